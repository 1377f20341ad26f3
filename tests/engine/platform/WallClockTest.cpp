/*
 * Checks the parsing of local dates, the settable clock and the counting of permission prompts. A
 * time given to WallClock::Set is what Clock::Current() reports until Reset, and PhotoPermission
 * likewise keeps its state between calls. Both are global, so the tests that change them call
 * Reset to keep later tests unaffected.
 */
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/platform/PhotoPermission.h"

namespace {

TEST(WallClock, ReadsLocalDatesAndRefusesWhatIsNotOnTheCalendar) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Either a date alone or a date with T and full seconds is read. 2028 is a leap year and 2026 is
  // not, which decides the two 29 February rows.
  const Case cases[] = {{"2026-12-24", true},           {"2026-12-24T08:30:05", true}, {"2028-02-29", true},
                        {"2026-02-29", false},          {"2026-13-01", false},         {"2026-12-24T24:00:00", false},
                        {"2026-12-24 08:30:05", false}, {"2026-1-24", false},          {"1969-12-31", false},
                        {"", false},                    {"2026-12-24T08:30", false},   {"+026-12-24", false}};
  for (const Case& c : cases) EXPECT_EQ(engine::WallClock::ParseLocal(c.text).has_value(), c.valid) << c.text;

  // The instant read is that local time: broken down again in the machine's zone it gives it back.
  auto at = engine::WallClock::ParseLocal("2026-07-01T13:45:10");
  ASSERT_TRUE(at);
  const std::time_t t = std::chrono::system_clock::to_time_t(*at);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 2026 gives 126 and July gives 6.
  EXPECT_EQ(local.tm_year, 126);
  EXPECT_EQ(local.tm_mon, 6);
  EXPECT_EQ(local.tm_hour, 13);
  EXPECT_EQ(local.tm_sec, 10);
}

TEST(WallClock, StandsStillUntilMovedAndResetGivesTheMachineClockBack) {
  auto at = *engine::WallClock::ParseLocal("2020-12-24T08:00:00");
  engine::WallClock::Set(at);
  EXPECT_EQ(engine::Clock::Current().UtcNow(), at);
  engine::WallClock::Advance(std::chrono::hours(25));
  EXPECT_EQ(engine::Clock::Current().UtcNow(), at + std::chrono::hours(25));
  engine::WallClock::Reset();
  EXPECT_FALSE(engine::WallClock::IsSet());
  // A thousand hours is about 42 days, far more than the 25 hours advanced, so only the machine's
  // clock can pass.
  EXPECT_GT(engine::Clock::Current().UtcNow(), at + std::chrono::hours(1000));
}

TEST(PhotoPermission, NeverAnswersLaterRequestsWithoutAPromptUntilLifted) {
  engine::PhotoPermission::Reset();
  EXPECT_EQ(engine::PhotoPermission::Request()->status(), engine::PermissionStatus::Granted);  // no engine: at once
  engine::PhotoPermission::SetAnswer(engine::PermissionStatus::DeniedForever);
  EXPECT_EQ(engine::PhotoPermission::Request()->status(), engine::PermissionStatus::DeniedForever);
  auto again = engine::PhotoPermission::Request();
  EXPECT_TRUE(again->isDone());
  EXPECT_EQ(again->status(), engine::PermissionStatus::DeniedForever);
  // Three requests but two prompts: the third was answered from the stored DeniedForever. Setting
  // a new answer lifts that, and the next request prompts again.
  EXPECT_EQ(engine::PhotoPermission::PromptCount(), 2);
  engine::PhotoPermission::SetAnswer(engine::PermissionStatus::Granted);
  EXPECT_EQ(engine::PhotoPermission::Request()->status(), engine::PermissionStatus::Granted);
  EXPECT_EQ(engine::PhotoPermission::PromptCount(), 3);
  engine::PhotoPermission::Reset();
}

}  // namespace
