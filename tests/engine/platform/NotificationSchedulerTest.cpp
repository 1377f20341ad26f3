/*
 * Checks the scheduler through its saved file as much as through its calls. A restart is played by
 * building a second scheduler on the same folder, which has to find there what the first one held.
 * Time comes from a manual clock installed as the current one, so a notification falls due when a
 * test advances it and no test has to wait. The later tests put damaged, extreme or unwritable
 * files in the folder and check that scheduling carries on and damaged bytes are kept.
 */
#include "engine/platform/NotificationScheduler.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::DeviceNotification;
using engine::NotificationScheduler;

namespace {

class NotificationSchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::path(::testing::TempDir()) /
             ("scheduler-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Starts at a fixed 20000 days and moves by Advance alone. It has to be current before a
    // scheduler is built, because the constructor already decides what fell due.
    clock = std::make_shared<engine::ManualClock>(engine::SystemTime(std::chrono::hours(24 * 20000)));
    engine::Clock::SetCurrent(clock);
  }
  // The current clock is global, so a stopped one left here would reach whatever runs next in the
  // process.
  void TearDown() override { engine::Clock::SetCurrent(nullptr); }

  // The delivery time is absolute, counted from the clock's present moment. The id stays unset,
  // leaving the scheduler to choose one.
  DeviceNotification Due(std::chrono::seconds in, std::string title) {
    DeviceNotification n;
    n.title = std::move(title);
    n.body = "body";
    n.data = R"({"Id": "x"})";
    n.autoCancel = true;
    n.deliveryTime = clock->UtcNow() + in;
    return n;
  }

  fs::path folder;
  std::shared_ptr<engine::ManualClock> clock;
};

TEST_F(NotificationSchedulerTest, WhatFellDueWhileClosedIsDisplayedAndReportedAtTheNextStartButNotReceived) {
  {
    NotificationScheduler scheduler(folder.string());
    scheduler.RegisterChannel({"main", "Reminders", "Come back and play", 3});
    scheduler.SetDefaultChannel("main");
    auto soon = Due(60s, "Soon");
    auto later = Due(3600s, "Later");
    // Schedule writes back into its argument: the id, the default channel and the scheduled mark
    // are read from it below.
    ASSERT_TRUE(scheduler.Schedule(soon));
    ASSERT_TRUE(scheduler.Schedule(later));
    EXPECT_TRUE(soon.scheduled);
    EXPECT_NE(*soon.id, *later.id);
    EXPECT_EQ(soon.channel, "main");
  }
  // At 120 seconds the one due at 60 has passed and the one due at 3600 has not.
  clock->Advance(120s);
  NotificationScheduler next(folder.string());
  int received = 0;
  // What fell due while closed is told through dueWhileClosed(), so this counter must stay at 0
  // for it.
  next.received.Add([&](const DeviceNotification&) { ++received; });
  ASSERT_EQ(next.dueWhileClosed().size(), 1u);
  EXPECT_EQ(next.dueWhileClosed()[0].title, "Soon");
  ASSERT_EQ(next.displayed().size(), 1u);
  ASSERT_EQ(next.scheduled().size(), 1u);
  EXPECT_EQ(next.scheduled()[0].title, "Later");
  EXPECT_EQ(next.channels().size(), 1u);
  next.Deliver();
  EXPECT_EQ(received, 0) << "nothing else is due yet";

  clock->Advance(3600s);
  next.Deliver();
  // The second call finds nothing left to deliver, so the count stays at 1.
  next.Deliver();
  EXPECT_EQ(received, 1) << "a notification is received once, in the frame it falls due";
  EXPECT_TRUE(next.scheduled().empty());
}

TEST_F(NotificationSchedulerTest, AnIdAlreadyHeldReplacesThatNotificationAndCancelsReachTheFile) {
  NotificationScheduler scheduler(folder.string());
  auto first = Due(60s, "First");
  first.id = 7;
  ASSERT_TRUE(scheduler.Schedule(first));
  auto second = Due(90s, "Second");
  second.id = 7;
  ASSERT_TRUE(scheduler.Schedule(second));
  auto other = Due(90s, "Other");
  ASSERT_TRUE(scheduler.Schedule(other));
  ASSERT_EQ(scheduler.scheduled().size(), 2u);
  // The replacement holds the first place, and the notification without an id is given one other
  // than 7.
  EXPECT_EQ(scheduler.scheduled()[0].title, "Second");
  EXPECT_NE(*other.id, 7);

  scheduler.Cancel(7);
  {
    // Opened while the first scheduler is still alive, so the cancel must have been written at
    // once and not on closing.
    NotificationScheduler reread(folder.string());
    ASSERT_EQ(reread.scheduled().size(), 1u);
    EXPECT_EQ(reread.scheduled()[0].title, "Other");
  }
  scheduler.CancelAll();
  NotificationScheduler reread(folder.string());
  EXPECT_TRUE(reread.scheduled().empty());
}

TEST_F(NotificationSchedulerTest, TheNotificationThatOpenedTheAppIsToldOnceEvenAfterARestart) {
  int id = 0;
  {
    NotificationScheduler scheduler(folder.string());
    // Due at this very moment: a delivery time equal to the present counts as due.
    auto n = Due(0s, "Tap me");
    ASSERT_TRUE(scheduler.Schedule(n));
    id = *n.id;
    scheduler.Deliver();
    ASSERT_EQ(scheduler.displayed().size(), 1u);
    // Pressed on the desktop while the app was closing: it is the next start that opens.
    scheduler.MarkOpenedFrom(id);
    EXPECT_TRUE(scheduler.displayed().empty()) << "an auto-cancel notification goes when pressed";
  }
  NotificationScheduler next(folder.string());
  // The press was saved with the schedule, so the new scheduler knows of it. Reading it uses it
  // up, and the second call below returns nothing.
  auto opened = next.LastNotification();
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(*opened->id, id);
  EXPECT_EQ(opened->title, "Tap me");
  EXPECT_FALSE(next.LastNotification().has_value());
}

TEST_F(NotificationSchedulerTest, ADamagedFileIsKeptAsideAndSchedulingStartsAfresh) {
  const fs::path file = folder / std::string(NotificationScheduler::kFileName);
  // Three kinds of damage: text that is not JSON, valid JSON with an id of the wrong type, and
  // 200000 open brackets, nested deeply enough to exhaust the stack of a reader that calls itself
  // for each level.
  for (const std::string& damaged : {std::string("{not json"), std::string(R"({"scheduled": [{"id": "seven"}]})"),
                                    std::string(200000, '[')}) {
    // Starts each pass clean, so a file set aside in the pass before cannot satisfy the check.
    fs::remove_all(folder);
    fs::create_directories(folder);
    { std::ofstream(file) << damaged; }
    NotificationScheduler scheduler(folder.string());
    EXPECT_TRUE(scheduler.scheduled().empty());
    EXPECT_TRUE(fs::exists(folder / (std::string(NotificationScheduler::kFileName) + ".unreadable")));
    auto n = Due(60s, "Fresh");
    EXPECT_TRUE(scheduler.Schedule(n));
    // Read after a new notification was saved, so writing the fresh schedule must not touch the
    // file set aside.
    EXPECT_EQ(engine::ReadWholeFile((folder / (std::string(NotificationScheduler::kFileName) + ".unreadable")).string()),
              damaged)
        << "the damaged bytes are kept as they were";
  }
}

TEST_F(NotificationSchedulerTest, AFileWithAMemberOfTheWrongFormOrATimeOutOfRangeIsKeptAsideWithOneWarning) {
  const fs::path file = folder / std::string(NotificationScheduler::kFileName);
  const fs::path aside = folder / (std::string(NotificationScheduler::kFileName) + ".unreadable");
  // The sound part of an entry, so that each case below has a single thing wrong with it.
  const std::string reminder = R"("title": "t", "body": "b", "channel": "main")";
  // One bad member condemns the whole file; entries are not picked over. Among the numbers,
  // 99999999999 does not fit in 32 bits, 9223372036854775807 is the largest 64-bit integer, and
  // 253402300800000 is one millisecond past the last time accepted in the next test. A negative
  // time and 1e300 are refused as well.
  for (const std::string& bad : {
           std::string(R"({"channels": [{"id": "main", "importance": "3"}]})"),
           std::string(R"({"default_channel": 5})"),
           std::string(R"({"channels": [{"id": 5}]})"),
           std::string(R"({"channels": {"id": "main"}})"),
           std::string(R"({"next_id": "2"})"),
           std::string(R"({"next_id": 99999999999})"),
           std::string(R"({"scheduled": [{"id": 1, "auto_cancel": "yes", )" + reminder + "}]}"),
           std::string(R"({"scheduled": [{"id": 1, "badge": 1.5, )" + reminder + "}]}"),
           std::string(R"({"scheduled": [{"id": 1, "delivery_ms": 9223372036854775807, )" + reminder + "}]}"),
           std::string(R"({"scheduled": [{"id": 1, "delivery_ms": 253402300800000, )" + reminder + "}]}"),
           std::string(R"({"scheduled": [{"id": 1, "delivery_ms": -1, )" + reminder + "}]}"),
           std::string(R"({"scheduled": [{"id": 1, "delivery_ms": 1e300, )" + reminder + "}]}"),
       }) {
    SCOPED_TRACE(bad);
    fs::remove_all(folder);
    fs::create_directories(folder);
    { std::ofstream(file) << bad; }
    // Has to exist before the scheduler, since the file is read and the warning logged in the
    // constructor.
    engine::LogCapture log;
    NotificationScheduler scheduler(folder.string());
    EXPECT_TRUE(scheduler.scheduled().empty());
    EXPECT_TRUE(scheduler.channels().empty());
    EXPECT_EQ(log.Count("Notification schedule is damaged"), 1);
    EXPECT_EQ(engine::ReadWholeFile(aside.string()), bad);
  }
}

// The largest time accepted. In nanoseconds it is about 2.5e20, far over the 9.2e18 a signed
// 64-bit count can hold, so a comparison made in nanoseconds could wrap round and take it for long
// past.
TEST_F(NotificationSchedulerTest, ATimeLateInTheYear9999IsKeptAndNeverFallsDue) {
  const fs::path file = folder / std::string(NotificationScheduler::kFileName);
  { std::ofstream(file) << R"({"scheduled": [{"id": 4, "title": "Far", "delivery_ms": 253402300799999}]})"; }
  NotificationScheduler scheduler(folder.string());
  ASSERT_EQ(scheduler.scheduled().size(), 1u);
  EXPECT_TRUE(scheduler.dueWhileClosed().empty());
  scheduler.Deliver();
  EXPECT_TRUE(scheduler.displayed().empty());
  EXPECT_FALSE(fs::exists(folder / (std::string(NotificationScheduler::kFileName) + ".unreadable")));
}

TEST_F(NotificationSchedulerTest, ATextThatIsNotUtf8NeitherStopsTheWriteNorTheOtherReminders) {
  {
    NotificationScheduler scheduler(folder.string());
    // The bytes FF and FE occur nowhere in valid UTF-8, and a JSON writer may refuse such text.
    // The title is closed off before " back" by the escape's own end at the space.
    auto broken = Due(60s, "Come \xFF\xFE back");
    auto fine = Due(120s, "Fine");
    EXPECT_TRUE(scheduler.Schedule(broken));
    EXPECT_TRUE(scheduler.Schedule(fine));
  }
  NotificationScheduler next(folder.string());
  ASSERT_EQ(next.scheduled().size(), 2u);
  // Both entries come back in the order they were scheduled. What became of the broken title is
  // left unchecked.
  EXPECT_EQ(next.scheduled()[1].title, "Fine");
}

TEST_F(NotificationSchedulerTest, AScheduleThatCannotBeWrittenIsNotHeld) {
  NotificationScheduler scheduler(folder.string());
  // The file's name taken by a folder: the atomic write refuses to replace it.
  fs::create_directories(folder / std::string(NotificationScheduler::kFileName));
  // The folder takes the name after the scheduler was built, so it is the write that fails and not
  // the reading at the start.
  auto n = Due(60s, "Lost");
  EXPECT_FALSE(scheduler.Schedule(n));
  // A failed write must leave no trace in memory either, or the app would count on a reminder that
  // is lost at the next start.
  EXPECT_TRUE(scheduler.scheduled().empty());
  EXPECT_FALSE(n.scheduled);
}

}  // namespace
