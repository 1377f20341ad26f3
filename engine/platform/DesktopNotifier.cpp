/*
 * Shows desktop notifications over a private D-Bus connection, or does nothing when the bus or the
 * service cannot be had. Connect picks between the two kinds, so callers hold a usable notifier
 * either way. Show only sends its request; the id the server gives comes back in a later Pump,
 * which must be called regularly for replies and presses to be seen. The caller's keys and the
 * server's ids are matched through a pair of maps, used without a lock.
 */
#include "engine/platform/DesktopNotifier.h"

#include "engine/platform/DbusLibrary.h"

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"

namespace engine {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";

class UnavailableNotifier final : public DesktopNotifier {
 public:
  bool Available() const override { return false; }
  void Show(int, std::string_view, std::string_view) override {}
  void Close(int) override {}
  void Pump() override {}
};

class BusNotifier final : public DesktopNotifier {
 public:
  explicit BusNotifier(DBusConnection* connection) : connection_(connection) {
    // The connection keeps a bare pointer to this object, so the destructor has to take the filter
    // off again.
    Dbus().connection_add_filter(connection_, &BusNotifier::Filter, this, nullptr);
  }
  ~BusNotifier() override {
    Dbus().connection_remove_filter(connection_, &BusNotifier::Filter, this);
    for (auto& p : pending_) {
      // Each call still unanswered is cancelled and its reference given up. The connection is
      // private, so it must be closed before its last reference goes.
      Dbus().pending_call_cancel(p.call);
      Dbus().pending_call_unref(p.call);
    }
    Dbus().connection_close(connection_);
    Dbus().connection_unref(connection_);
  }

  bool Available() const override { return true; }

  // Appends the arguments in the fixed order of the Notify method: application name, id to
  // replace, icon, summary, body, actions, hints and expiry. A failed append skips the rest
  // through ok, and the message is released unsent.
  void Show(int key, std::string_view title, std::string_view body) override {
    DBusMessage* msg = Dbus().message_new_method_call(kService, kPath, kInterface, "Notify");
    if (!msg) return;
    const std::string app = Application::identity().appName;
    const std::string summary(title), text(body), icon;
    const char* appName = app.c_str();
    const char* iconName = icon.c_str();
    const char* summaryText = summary.c_str();
    const char* bodyText = text.c_str();
    // 0 asks for a new notification. Once Pump has read the answer to an earlier Show with this
    // key, its id goes here and that notification is replaced in place.
    dbus_uint32_t replaces = 0;
    auto found = serverIds_.find(key);
    if (found != serverIds_.end()) replaces = found->second;
    DBusMessageIter args, actions, hints;
    Dbus().message_iter_init_append(msg, &args);
    bool ok = Dbus().message_iter_append_basic(&args, DBUS_TYPE_STRING, &appName) &&
              Dbus().message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
              Dbus().message_iter_append_basic(&args, DBUS_TYPE_STRING, &iconName) &&
              Dbus().message_iter_append_basic(&args, DBUS_TYPE_STRING, &summaryText) &&
              Dbus().message_iter_append_basic(&args, DBUS_TYPE_STRING, &bodyText);
    // One default action, so that a press on the notification is reported back.
    const char* actionKey = "default";
    // Actions are a flat array in which each key is followed by its label.
    const char* actionLabel = "Open";
    ok = ok && Dbus().message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
         Dbus().message_iter_append_basic(&actions, DBUS_TYPE_STRING, &actionKey) &&
         Dbus().message_iter_append_basic(&actions, DBUS_TYPE_STRING, &actionLabel) &&
         Dbus().message_iter_close_container(&args, &actions);
    // No hints are given, but the empty array must still be there for the signature to match.
    ok = ok && Dbus().message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
         Dbus().message_iter_close_container(&args, &hints);
    // -1 leaves the time on screen to the server's own settings.
    dbus_int32_t expire = -1;
    ok = ok && Dbus().message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
    DBusPendingCall* call = nullptr;
    // The send can succeed and still leave call null when the connection is already lost, hence
    // the last test. Without an answer in 5000 milliseconds libdbus completes the call with an
    // error reply, so an entry does not wait for ever.
    if (ok && Dbus().connection_send_with_reply(connection_, msg, &call, 5000) && call) {
      pending_.push_back({call, key});
      Dbus().connection_flush(connection_);
    }
    Dbus().message_unref(msg);
  }

  // Works only for a key whose id Pump has already read; for any other key it does nothing.
  void Close(int key) override {
    auto found = serverIds_.find(key);
    if (found == serverIds_.end()) return;
    DBusMessage* msg = Dbus().message_new_method_call(kService, kPath, kInterface, "CloseNotification");
    if (!msg) return;
    dbus_uint32_t id = found->second;
    if (Dbus().message_append_args(msg, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
      Dbus().connection_send(connection_, msg, nullptr);
      Dbus().connection_flush(connection_);
    }
    Dbus().message_unref(msg);
    // keys_ goes first because the id is read through found, which the next line makes invalid. A
    // press on this id that is reported later finds no key and is ignored.
    keys_.erase(found->second);
    serverIds_.erase(found);
  }

  void Pump() override {
    // A timeout of 0 reads and writes what it can without blocking the caller.
    Dbus().connection_read_write(connection_, 0);
    // Each call handles one message at most, so it is repeated until the queue is empty. Filter
    // runs inside these calls.
    while (Dbus().connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    // The index moves on only past calls still waiting; erasing a finished one brings the next
    // into its place.
    for (std::size_t i = 0; i < pending_.size();) {
      if (!Dbus().pending_call_get_completed(pending_[i].call)) {
        ++i;
        continue;
      }
      if (DBusMessage* reply = Dbus().pending_call_steal_reply(pending_[i].call)) {
        dbus_uint32_t id = 0;
        // Error replies, the one for a timeout included, fail this test and leave both maps as
        // they were.
        if (Dbus().message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN &&
            Dbus().message_get_args(reply, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
          // If key 7 is answered with id 42, serverIds_[7] is 42 and keys_[42] is 7, so a press on
          // 42 invokes activated with 7.
          serverIds_[pending_[i].key] = id;
          keys_[id] = pending_[i].key;
        }
        Dbus().message_unref(reply);
      }
      Dbus().pending_call_unref(pending_[i].call);
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (dbus_uint32_t id : pressed_) {
      auto found = keys_.find(id);
      if (found != keys_.end()) activated.Invoke(found->second);
    }
    pressed_.clear();
  }

 private:
  // Signals of the service, seen while the connection dispatches (which also completes the
  // pending Notify calls).
  static DBusHandlerResult Filter(DBusConnection*, DBusMessage* msg, void* self) {
    // libdbus calls a plain function, so the object comes back through the pointer given to
    // connection_add_filter.
    auto* notifier = static_cast<BusNotifier*>(self);
    dbus_uint32_t id = 0;
    const char* action = nullptr;
    // The action's name is read but not compared, as Show offers only one. Presses on other
    // programs' notifications may arrive too; their ids are sorted out in Pump by the lookup in
    // keys_.
    if (Dbus().message_is_signal(msg, kInterface, "ActionInvoked") &&
        Dbus().message_get_args(msg, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action, DBUS_TYPE_INVALID)) {
      // Told after the pending answers are read, so a press that arrives with the answer counts.
      notifier->pressed_.push_back(id);
      return DBUS_HANDLER_RESULT_HANDLED;
    }
    // Everything else, method replies included, is left for libdbus to handle further.
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
  }

 private:
  struct Pending {
    // The reference is held here until Pump or the destructor releases it.
    DBusPendingCall* call;
    int key;
  };
  DBusConnection* connection_;
  std::vector<Pending> pending_;
  std::unordered_map<int, dbus_uint32_t> serverIds_;
  std::unordered_map<dbus_uint32_t, int> keys_;
  std::vector<dbus_uint32_t> pressed_;
};

// Every failure to connect ends here, so the caller gets a notifier that does nothing, never null.
std::shared_ptr<DesktopNotifier> Unavailable(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::make_shared<UnavailableNotifier>();
}

}  // namespace

std::shared_ptr<DesktopNotifier> DesktopNotifier::ConnectSessionBus(std::string* why) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) return Unavailable(why, "no session bus");
  return Connect(address, why);
}

std::shared_ptr<DesktopNotifier> DesktopNotifier::Connect(std::string_view address, std::string* why) {
  std::string missing;
  if (!DbusLibrary::Open(&missing)) return Unavailable(why, missing);
  DBusError error;
  Dbus().error_init(&error);
  const std::string where(address);
  DBusConnection* connection = Dbus().connection_open_private(where.c_str(), &error);
  if (!connection) {
    std::string reason = std::string("the session bus cannot be reached: ") + (error.message ? error.message : "");
    Dbus().error_free(&error);
    return Unavailable(why, reason);
  }
  // Losing the bus must not end the app, which is what libdbus does on a disconnect when this is
  // on.
  Dbus().connection_set_exit_on_disconnect(connection, false);
  // The shared way out once the connection is open: it frees a set error, then closes and releases
  // the connection, which no notifier owns yet.
  auto close = [&](std::string reason) {
    if (Dbus().error_is_set(&error)) Dbus().error_free(&error);
    Dbus().connection_close(connection);
    Dbus().connection_unref(connection);
    return Unavailable(why, std::move(reason));
  };
  // The bus accepts no other calls from a connection before it has registered.
  if (!Dbus().bus_register(connection, &error)) return close("the session bus refused the connection");
  // Only a service that is running now counts: the app does not wait for one to be started.
  if (!Dbus().bus_name_has_owner(connection, kService, &error)) return close("no desktop notification service");
  // Broadcast signals reach only connections that asked for them. Passing an error makes the call
  // wait for the bus's answer, so the check after it is meaningful.
  Dbus().bus_add_match(connection, "type='signal',interface='org.freedesktop.Notifications'", &error);
  if (Dbus().error_is_set(&error)) return close("the notification service's signals cannot be followed");
  // From here the notifier owns the connection and closes it in its destructor.
  return std::make_shared<BusNotifier>(connection);
}

}  // namespace engine
