/*
 * Checks NotificationManager together with the device scheduler: what is handed over and when,
 * which ids it remembers, what it reports, and what survives a restart. Queue() builds an
 * initialised manager in the current scene, Make() builds a notification due relative to the
 * injected clock, and Held() looks at the device's side. Time moves when a test advances the
 * clock, a delivery happens on Deliver(), and OnApplicationFocus(false) stands for the app going
 * to the background. After Launch() the old manager is gone with its scene, so Queue() must be
 * called again on the same folder.
 */
#include "services/notifications/NotificationManager.h"

#include <set>

#include "NotificationTestSupport.h"
#include "engine/core/GameObject.h"

namespace {

using namespace std::chrono_literals;
using OmrikVault::NotificationManager;
using OmrikVault::NotificationManagerError;
using Mode = NotificationManager::OperatingMode;
using OmrikVault::NotificationSamples::OneTimeNotificationsSerializer;

class NotificationQueueTest : public notiftest::NotificationFixture {
 protected:
  // The mode is set before Initialize(), so start-up already runs in it. One channel is
  // registered.
  NotificationManager* Queue(Mode mode) {
    auto* queue = scene->CreateObject("NotificationManager")->AddComponent<NotificationManager>();
    queue->mode = mode;
    queue->Initialize({{"reminders", "Reminders", "Gentle reminders"}});
    return queue;
  }
  // Uses id both as the title, which Held() searches, and as the Id in the data, by which the
  // manager recognises one-time notifications. The numbers go in as JSON strings: Make(q, "daily",
  // 2, 1h) gives {"Id": "daily", "UserType": "1", "Type": "2"}. In these tests type 0 is one-time
  // and type 2 recurring. Without a value for in, deliveryTime is left untouched.
  engine::DeviceNotification Make(NotificationManager& queue, const std::string& id, int type,
                                  std::optional<std::chrono::seconds> in) {
    engine::DeviceNotification n = queue.CreateNotification();
    n.title = id;
    n.data = "{\"Id\": \"" + id + "\", \"UserType\": \"1\", \"Type\": \"" + std::to_string(type) + "\"}";
    if (in) n.deliveryTime = clock->UtcNow() + *in;
    return n;
  }
  // Searches what the device holds, not the manager's pending list; the two differ while
  // notifications are queued.
  const engine::DeviceNotification* Held(const std::string& title) const {
    for (const auto& n : scheduler->scheduled())
      if (n.title == title) return &n;
    return nullptr;
  }
};

TEST_F(NotificationQueueTest, CallsBeforeInitializeAndASecondInitializeFail) {
  auto* queue = scene->CreateObject("q")->AddComponent<NotificationManager>();
  // EXPECT_THROW checks the type alone, so the inner catch compares the message and throws the
  // same exception on.
  EXPECT_THROW(
      {
        try {
          queue->CreateNotification();
        } catch (const NotificationManagerError& e) {
          EXPECT_STREQ(e.what(), "Must call Initialize() first.");
          throw;
        }
      },
      NotificationManagerError);
  EXPECT_THROW(queue->ScheduleNotification({}), NotificationManagerError);
  queue->Initialize({{"a", "A", ""}});
  // The first channel passed in becomes the device's default.
  EXPECT_EQ(scheduler->defaultChannel(), "a");
  EXPECT_THROW(queue->Initialize({}), NotificationManagerError);
}

TEST_F(NotificationQueueTest, AOneTimeNotificationIsScheduledOncePerInstallation) {
  NotificationManager* queue = Queue(Mode::NoQueue);
  // A null result means the notification was refused; otherwise the pending entry comes back.
  EXPECT_NE(queue->ScheduleNotification(Make(*queue, "welcome", 0, 1h)), nullptr);
  EXPECT_EQ(queue->ScheduleNotification(Make(*queue, "welcome", 0, 1h)), nullptr) << "the second time in the run";
  EXPECT_EQ(scheduler->scheduled().size(), 1u);
  // No backgrounding has happened yet, so the id is written to the file as part of scheduling and
  // would survive the app being killed.
  EXPECT_EQ(OneTimeNotificationsSerializer::Decode(ReadFile(NotificationManager::OneTimeNotificationsFile)).ids,
            std::vector<std::string>{"welcome"});
  EXPECT_TRUE(queue->NotificationAlreadyShown("welcome"));
  EXPECT_FALSE(queue->NotificationAlreadyShown("Welcome")) << "ids compare exactly";

  // The new manager can know "welcome" only from the files in the folder.
  Launch();
  queue = Queue(Mode::NoQueue);
  EXPECT_EQ(queue->ScheduleNotification(Make(*queue, "welcome", 0, 1h)), nullptr) << "after a restart";
  EXPECT_NE(queue->ScheduleNotification(Make(*queue, "daily", 2, 1h)), nullptr) << "recurring ones always go";
}

TEST_F(NotificationQueueTest, InQueueModeOnlyNotificationsDueLaterThanTwoSecondsAreHandedOverAtBackgrounding) {
  NotificationManager* queue = Queue(Mode::Queue);
  queue->ScheduleNotification(Make(*queue, "soon", 2, 1s));
  queue->ScheduleNotification(Make(*queue, "later", 2, 10s));
  queue->ScheduleNotification(Make(*queue, "now", 2, std::nullopt));
  EXPECT_EQ(scheduler->scheduled().size(), 1u) << "one without a time goes to the device at once";
  ASSERT_NE(Held("now"), nullptr);
  // Going to the background hands the queue over: "later", 10 s away, reaches the device, while
  // "soon", 1 s away, is under the two-second limit and does not.
  queue->OnApplicationFocus(false);
  EXPECT_EQ(Held("soon"), nullptr);
  EXPECT_NE(Held("later"), nullptr);
  EXPECT_EQ(queue->PendingNotifications().size(), 2u);
}

TEST_F(NotificationQueueTest, QueuedNotificationsAreBadgedInDeliveryOrderAndTheBadgesClearedBeforeSaving) {
  NotificationManager* queue = Queue(Mode::QueueClearAndReschedule);
  // Added in the order 30, 10, 20 minutes, so numbering by insertion would give "thirty" badge 1;
  // by delivery time it gets 3.
  queue->ScheduleNotification(Make(*queue, "thirty", 2, 30min));
  queue->ScheduleNotification(Make(*queue, "ten", 2, 10min));
  queue->ScheduleNotification(Make(*queue, "twenty", 2, 20min));
  queue->OnApplicationFocus(false);
  ASSERT_NE(Held("thirty"), nullptr);
  EXPECT_EQ(Held("thirty")->badge, 3);
  EXPECT_EQ(Held("ten")->badge, 1);
  EXPECT_EQ(Held("twenty")->badge, 2);
  // The numbers exist on the device's copies only. Left in the pending list, they would be saved
  // along with it.
  for (const auto& p : queue->PendingNotifications()) EXPECT_FALSE(p.Notification.badge) << p.Notification.title;
}

TEST_F(NotificationQueueTest, QueuedIdsStayDistinctAndPositiveWhenMadeInTheSameInstant) {
  NotificationManager* queue = Queue(Mode::Queue);
  std::set<int> ids;
  // The clock is never advanced in this loop, so an id taken from the time alone would come out
  // the same 50 times.
  for (int i = 0; i < 50; ++i) {
    auto* entry = queue->ScheduleNotification(Make(*queue, "n" + std::to_string(i), 2, 1h));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Notification.id);
    EXPECT_GT(*entry->Notification.id, 0);
    ids.insert(*entry->Notification.id);
  }
  EXPECT_EQ(ids.size(), 50u) << "the clock stood still; every id is still its own";
  queue->OnApplicationFocus(false);
  EXPECT_EQ(scheduler->scheduled().size(), 50u) << "none replaced another at the device";
}

TEST_F(NotificationQueueTest, AnOpeningFromANotificationIsSeenOnceAtBackgroundingAndAtAColdStart) {
  NotificationManager* queue = Queue(Mode::NoQueue);
  int clicked = 0;
  queue->OnNotificationClicked.Add([&](const engine::DeviceNotification& n) {
    ++clicked;
    EXPECT_EQ(NotificationManager::GetNotificationArbitraryData(n).Id, "story");
  });
  auto* entry = queue->ScheduleNotification(Make(*queue, "story", 2, 1min));
  // Copied out at once, so nothing below depends on the entry outliving the delivery.
  const int id = *entry->Notification.id;
  clock->Advance(2min);
  scheduler->Deliver();
  // Stands for the user pressing the notification; the manager notices it at the backgrounding
  // that follows.
  scheduler->MarkOpenedFrom(id);
  queue->OnApplicationFocus(false);
  EXPECT_EQ(clicked, 1);
  EXPECT_TRUE(queue->CameFromNotification());
  // Asking clears the answer, so one press cannot be handled twice.
  EXPECT_FALSE(queue->CameFromNotification()) << "read once";

  // Delivered while the app was closed, then pressed: the next launch starts from it.
  queue->ScheduleNotification(Make(*queue, "story", 2, 1min));
  // The newest entry is at the back. The same Id may be scheduled again because type 2 is
  // recurring.
  const int second = *queue->PendingNotifications().back().Notification.id;
  // The hour passes without a Deliver() call, so the notification is overdue when the relaunched
  // scheduler reads its file.
  clock->Advance(1h);
  Launch();
  ASSERT_EQ(scheduler->dueWhileClosed().size(), 1u);
  // Has to come before Queue(), since the manager looks for an opening while it initialises.
  scheduler->MarkOpenedFrom(second);
  queue = Queue(Mode::NoQueue);
  EXPECT_TRUE(queue->CameFromNotification()) << "seen at start, not only at the next backgrounding";
}

TEST_F(NotificationQueueTest, ADeliveryIsReportedOnlyWhileTheAppIsInFront) {
  NotificationManager* queue = Queue(Mode::NoQueue);
  int delivered = 0;
  queue->OnNotificationDelivered.Add([&](const engine::DeviceNotification&) { ++delivered; });
  queue->ScheduleNotification(Make(*queue, "a", 2, 1min));
  queue->ScheduleNotification(Make(*queue, "b", 2, 5min));
  queue->ScheduleNotification(Make(*queue, "c", 2, 10min));
  // At 2 minutes "a" (1 min) is due, while "b" (5 min) and "c" (10 min) are still pending.
  clock->Advance(2min);
  scheduler->Deliver();
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(queue->GetAllCurrentlyScheduledNotificationIds(), (std::vector<std::string>{"b", "c"}));
  queue->OnApplicationFocus(false);
  // Now 6 minutes in, "b" is due too, but the app is in the background and the handler must stay
  // silent.
  clock->Advance(4min);
  scheduler->Deliver();
  EXPECT_EQ(delivered, 1) << "in the background";
}

TEST_F(NotificationQueueTest, ThePendingListComesBackAtTheNextForegrounding) {
  NotificationManager* queue = Queue(Mode::NoQueue);
  queue->ScheduleNotification(Make(*queue, "past", 2, 1min));
  queue->ScheduleNotification(Make(*queue, "future", 2, 1h));
  // The ten minutes that follow overtake "past" but not "future", so just one of the two may come
  // back.
  queue->OnApplicationFocus(false);
  clock->Advance(10min);
  Launch();
  queue = Queue(Mode::NoQueue);
  // An ASSERT, because the next line indexes the first entry.
  ASSERT_EQ(queue->GetAllCurrentlyScheduledNotificationIds(), std::vector<std::string>{"future"});
  EXPECT_TRUE(queue->PendingNotifications()[0].Notification.scheduled) << "the device still holds it";
}

TEST_F(NotificationQueueTest, DamagedFilesAreKeptAsideAndStartUpGoesOn) {
  // Both files are put in place before the manager exists, so it meets them during Initialize().
  WriteFile(NotificationManager::DefaultFilename, "garbage that is no pending list");
  // Two ids announced, one readable.
  WriteFile(NotificationManager::OneTimeNotificationsFile, std::string("\0\2\0\0\0\1a\x7f", 8));
  NotificationManager* queue = nullptr;
  ASSERT_NO_THROW(queue = Queue(Mode::NoQueue));
  EXPECT_TRUE(KeptAside(NotificationManager::DefaultFilename));
  EXPECT_TRUE(KeptAside(NotificationManager::OneTimeNotificationsFile));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Pending notifications are damaged"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "One-time notification ids are damaged"));
  EXPECT_TRUE(queue->PendingNotifications().empty());
  EXPECT_EQ(queue->OneTimeNotificationIds(), std::vector<std::string>{"a"}) << "what was readable is kept";
  // The salvaged list is written back in good form right away, so the next start does not meet the
  // damage again.
  EXPECT_EQ(ReadFile(NotificationManager::OneTimeNotificationsFile), OneTimeNotificationsSerializer::Encode({"a"}));
  // The salvaged id still blocks its one-time notification.
  EXPECT_EQ(queue->ScheduleNotification(Make(*queue, "a", 0, 1h)), nullptr);
}

TEST_F(NotificationQueueTest, NotificationDataReadsBackOrGivesAnEmptyRecord) {
  struct Case {
    const char* data;
    const char* id;
    int userType;
    int type;
  };
  // UserType and Type may be strings or plain numbers. One unreadable field empties the whole
  // record: with UserType "one" even the valid Id "x" is dropped. Text that is no JSON, and JSON
  // that is no object, give the same empty record.
  const Case cases[] = {
      {R"({"Id": "weekly", "UserType": "2", "Type": "2"})", "weekly", 2, 2},
      {R"({"Id": "x", "UserType": 1, "Type": 0})", "x", 1, 0},
      {R"({"Id": "x", "UserType": "one", "Type": "0"})", "", 0, 0},
      {R"(not json)", "", 0, 0},
      {R"(["Id"])", "", 0, 0},
      {"", "", 0, 0},
  };
  for (const Case& c : cases) {
    // Adds the input text to a failure message, as all cases share the same expectations.
    SCOPED_TRACE(c.data);
    engine::DeviceNotification n;
    n.data = c.data;
    auto data = NotificationManager::GetNotificationArbitraryData(n);
    EXPECT_EQ(data.Id, c.id);
    EXPECT_EQ(static_cast<int>(data.UserType), c.userType);
    EXPECT_EQ(static_cast<int>(data.Type), c.type);
  }
}

}  // namespace
