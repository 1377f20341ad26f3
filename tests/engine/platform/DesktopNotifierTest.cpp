/*
 * Runs the desktop notifier against a real D-Bus daemon started for the test, with a small
 * notification service on it in place of the desktop's. A scheduled notification travels from the
 * scheduler through the notifier to that service, which answers with an id; a press then comes
 * back as a signal carrying this id and ends as the scheduler's last notification. Both ends live
 * in one thread, so the test has to let them run in turn. Where the daemon cannot be started the
 * round trip is skipped.
 */
#include "engine/platform/DesktopNotifier.h"

#include <dbus/dbus.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/platform/NotificationScheduler.h"

// POSIX leaves this declaration to the program. It hands the test's own environment to the daemon.
extern char** environ;
namespace fs = std::filesystem;

namespace {

// A bus of the test's own (a private dbus-daemon on a socket in a temporary folder) and, on it, a
// stand-in for the desktop's notification service that answers Notify and can report a press.
class PrivateBus {
 public:
  // Every early way out leaves service_ null, which ready() reports. The process id in the folder
  // name keeps test processes running side by side apart.
  PrivateBus() {
    folder_ = fs::path(::testing::TempDir()) / ("bus-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path socket = folder_ / "bus";
    address_ = "unix:path=" + socket.string();
    const fs::path config = folder_ / "bus.conf";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the daemon reads it.
    std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig><type>session</type><listen>"
                          << address_
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                             "<allow own=\"*\"/></policy></busconfig>\n";
    const std::string configArg = "--config-file=" + config.string();
    // With --nofork the spawned process is the daemon itself, so pid_ is the right one to stop and
    // wait for later.
    const char* argv[] = {"dbus-daemon", configArg.c_str(), "--nofork", "--print-address", nullptr};
    // The daemon prints its address once it listens: reading that line is the wait for it.
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The daemon's standard output becomes the pipe's write end. The parent closes its own copy
    // after the spawn; otherwise a daemon that died early would leave the read below waiting for
    // ever.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // After a failed spawn pid_ has no dependable value. Zero keeps the destructor from signalling
    // some other process.
    if (posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string printed;
    char c;
    while (pid_ && ::read(out[0], &c, 1) == 1 && c != '\n') printed += c;
    ::close(out[0]);
    // An empty line means the daemon ended before it listened. The connection is private because
    // libdbus does not let a program close a shared one.
    if (pid_ && !printed.empty()) service_ = dbus_connection_open_private(address_.c_str(), nullptr);
    if (!service_) return;
    DBusError error;
    dbus_error_init(&error);
    // A connection opened by address has to register with the bus before it can ask for a name.
    // Without queueing, the answer is either ownership now or failure.
    if (!dbus_bus_register(service_, &error) ||
        dbus_bus_request_name(service_, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
      dbus_error_free(&error);
      dbus_connection_close(service_);
      dbus_connection_unref(service_);
      service_ = nullptr;
    }
  }
  // The connection is closed before the daemon is stopped, waitpid collects the ended process, and
  // the folder with the socket goes last.
  ~PrivateBus() {
    if (service_) {
      dbus_connection_close(service_);
      dbus_connection_unref(service_);
    }
    if (pid_) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(folder_);
  }
  bool ready() const { return service_ != nullptr; }
  const std::string& address() const { return address_; }

  // Answers the Notify calls that have arrived; true when one came.
  bool AnswerNotify(int waitMs) {
    // Waits up to waitMs for traffic, then the loop empties the queue. Needs ready(), since
    // service_ is used unchecked. Messages other than Notify are released without an answer.
    dbus_connection_read_write(service_, waitMs);
    bool answered = false;
    while (DBusMessage* msg = dbus_connection_pop_message(service_)) {
      if (dbus_message_is_method_call(msg, "org.freedesktop.Notifications", "Notify")) {
        const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        dbus_uint32_t replaces = 0;
        // Reads the first five arguments and leaves the rest. The strings point into the message,
        // so they are copied before it is released.
        dbus_message_get_args(msg, nullptr, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32, &replaces, DBUS_TYPE_STRING,
                              &icon, DBUS_TYPE_STRING, &summary, DBUS_TYPE_STRING, &body, DBUS_TYPE_INVALID);
        lastSummary = summary ? summary : "";
        lastBody = body ? body : "";
        DBusMessage* reply = dbus_message_new_method_return(msg);
        // Counts up from 40, so the first notification gets 41 and serverId afterwards holds the
        // latest id given out.
        dbus_uint32_t id = ++serverId;
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(service_, reply, nullptr);
        dbus_message_unref(reply);
        answered = true;
      }
      dbus_message_unref(msg);
    }
    dbus_connection_flush(service_);
    return answered;
  }

  // Sends the signal a desktop sends when the notification itself is clicked. The id must be one
  // given out in a Notify answer, not the scheduler's own.
  void Press(dbus_uint32_t id) {
    DBusMessage* signal =
        dbus_message_new_signal("/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked");
    const char* action = "default";
    dbus_message_append_args(signal, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action, DBUS_TYPE_INVALID);
    dbus_connection_send(service_, signal, nullptr);
    dbus_connection_flush(service_);
    dbus_message_unref(signal);
  }

  std::string lastSummary, lastBody;
  dbus_uint32_t serverId = 40;

 private:
  fs::path folder_;
  std::string address_;
  pid_t pid_ = 0;
  DBusConnection* service_ = nullptr;
};

TEST(DesktopNotifier, WithoutASessionBusNothingIsShownAndTheReasonIsTold) {
  std::string why;
  auto notifier = engine::DesktopNotifier::Connect("unix:path=/nonexistent/bus", &why);
  EXPECT_FALSE(notifier->Available());
  EXPECT_FALSE(why.empty());
  // Connect returns an object even when it fails, and its calls must then do nothing.
  notifier->Show(1, "t", "b");  // harmless
  notifier->Pump();
}

TEST(DesktopNotifier, ADeliveredNotificationIsShownOnTheDesktopAndAPressOnItOpensTheApp) {
  PrivateBus bus;
  if (!bus.ready()) GTEST_SKIP() << "dbus-daemon could not be started";
  std::string why;
  auto notifier = engine::DesktopNotifier::Connect(bus.address(), &why);
  ASSERT_TRUE(notifier->Available()) << why;

  const fs::path folder = fs::path(::testing::TempDir()) / "desktop-notifier";
  fs::remove_all(folder);
  engine::NotificationScheduler scheduler(folder.string(), notifier);
  engine::DeviceNotification n;
  n.title = "Les dragons t'attendent";
  n.body = "Viens jouer !";
  n.autoCancel = true;
  // Schedule fills in n.id, which is compared at the end. No delivery time is set, and the Deliver
  // that follows is expected to show it.
  ASSERT_TRUE(scheduler.Schedule(n));
  scheduler.Deliver();

  bool shown = false;
  // Up to 200 waits of 10 ms, so about two seconds before giving up; it stops at the first answer.
  for (int i = 0; i < 200 && !shown; ++i) shown = bus.AnswerNotify(10);
  ASSERT_TRUE(shown);
  EXPECT_EQ(bus.lastSummary, "Les dragons t'attendent");
  EXPECT_EQ(bus.lastBody, "Viens jouer !");

  // The notifier learns the desktop's id from the answer, then hears of the press.
  for (int i = 0; i < 20; ++i) {
    // Deliver lets the notifier's side run and AnswerNotify the service's side. A press sent
    // before the answer was read would carry an id the notifier does not know yet.
    scheduler.Deliver();
    bus.AnswerNotify(5);
  }
  bus.Press(bus.serverId);
  std::optional<engine::DeviceNotification> opened;
  for (int i = 0; i < 200 && !opened; ++i) {
    bus.AnswerNotify(5);
    scheduler.Deliver();
    opened = scheduler.LastNotification();
  }
  ASSERT_TRUE(opened.has_value());
  // The press carried the desktop's id, yet what comes back must be the scheduler's own
  // notification.
  EXPECT_EQ(*opened->id, *n.id);
  EXPECT_TRUE(scheduler.displayed().empty());
}

}  // namespace
