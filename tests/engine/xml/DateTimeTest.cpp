/*
 * Checks DateTime's XML text in both directions and its conversion to and from the system clock. A
 * value carries a fraction in ticks of 100 nanoseconds, seven digits at most, and a kind that
 * decides the suffix: Z for Utc, an offset for Local, nothing when unspecified. Parsing returns an
 * optional, which is empty for refused text.
 */
#include <gtest/gtest.h>

#include "engine/xml/DateTime.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using std::chrono::minutes;

TEST(DateTime, WritesThePlatformRoundTripForm) {
  struct Case {
    DateTime value;
    const char* text;
  };
  // Trailing zeros of the fraction are dropped and leading ones kept: 5000000 ticks gives .5, and
  // 120 ticks, 0000120 in seven digits, gives .000012.
  const Case cases[] = {
      {*DateTime::FromParts(2024, 3, 5, 13, 23, 11, 1234567, DateTimeKind::Utc),
       "2024-03-05T13:23:11.1234567Z"},
      {*DateTime::FromParts(2024, 3, 5, 14, 23, 11, 5000000, DateTimeKind::Local, minutes(60)),
       "2024-03-05T14:23:11.5+01:00"},
      {*DateTime::FromParts(2024, 3, 5, 8, 0, 0, 120, DateTimeKind::Local, minutes(-330)),
       "2024-03-05T08:00:00.000012-05:30"},
      {*DateTime::FromParts(2020, 1, 1), "2020-01-01T00:00:00"},
      {*DateTime::FromParts(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Local), "2020-01-01T00:00:00+00:00"},
      {DateTime(), "0001-01-01T00:00:00"},
      {*DateTime::FromParts(9999, 12, 31, 23, 59, 59, 9999999), "9999-12-31T23:59:59.9999999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToXmlString(), c.text);
    EXPECT_EQ(DateTime::FromXmlString(c.text), c.value) << c.text;
  }
}

TEST(DateTime, ReadsVariantsAndRefusesInvalidDates) {
  const auto longFraction = DateTime::FromXmlString(" 2024-03-05T13:23:11.123456789Z\n");
  ASSERT_TRUE(longFraction.has_value());
  // Nine digits are cut to seven, not rounded; rounding .123456789 would give 1234568.
  EXPECT_EQ(longFraction->FractionTicks(), 1234567);
  EXPECT_EQ(longFraction->Kind(), DateTimeKind::Utc);
  ASSERT_TRUE(DateTime::FromXmlString("2024-02-29T00:00:00").has_value());
  const auto local = DateTime::FromXmlString("2024-03-05T13:23:11-14:00");
  ASSERT_TRUE(local.has_value());
  EXPECT_EQ(local->Kind(), DateTimeKind::Local);
  // 14 hours are 840 minutes, and the hour stays as written rather than being moved to UTC.
  EXPECT_EQ(local->Offset(), minutes(-840));
  EXPECT_EQ(local->Hour(), 13);

  // Covers calendar limits, such as 29 February in a common year, and form, such as a bare dot or
  // a one-digit offset hour.
  for (const char* bad :
       {"", "2023-02-29T00:00:00", "2024-04-31T00:00:00", "2024-13-01T00:00:00", "0000-01-01T00:00:00",
        "2024-03-05T24:00:00", "2024-03-05T12:60:00", "2024-03-05T12:00:60", "2024-03-05",
        "2024-03-05 12:00:00", "2024-03-05T12:00:00.", "2024-03-05T12:00:00.Z", "2024-03-05T12:00:00+1:00",
        "2024-03-05T12:00:00+15:00", "2024-03-05T12:00:00+01:60", "2024-03-05T12:00:00z",
        "2024-03-05T12:00:00Z ", "+2024-03-05T12:00:00"}) {
    // A trailing space is trimmed, so that one reads; every other one is refused.
    if (std::string_view(bad) == "2024-03-05T12:00:00Z ") {
      EXPECT_TRUE(DateTime::FromXmlString(bad).has_value());
      continue;
    }
    EXPECT_FALSE(DateTime::FromXmlString(bad).has_value()) << bad;
  }
}

TEST(DateTime, ConvertsToAndFromTheSystemClock) {
  const auto instant = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)) +
                       std::chrono::microseconds(250);
  // 22:13:20 UTC plus 120 minutes passes midnight, so the date moves to the 15th; 250 microseconds
  // are 2500 ticks, written .00025.
  const DateTime local = DateTime::FromSystemTime(instant, DateTimeKind::Local, minutes(120));
  EXPECT_EQ(local.ToXmlString(), "2023-11-15T00:13:20.00025+02:00");
  EXPECT_EQ(local.ToSystemTime(), instant);
  const DateTime utc = DateTime::FromSystemTime(instant);
  EXPECT_EQ(utc.ToXmlString(), "2023-11-14T22:13:20.00025Z");
  EXPECT_EQ(utc.ToSystemTime(), instant);
  EXPECT_EQ(DateTime::FromSystemTime(std::chrono::system_clock::time_point()).ToXmlString(),
            "1970-01-01T00:00:00Z");

  // Dates the system clock cannot hold are clamped, not wrapped around.
  EXPECT_LT(DateTime().ToSystemTime(), std::chrono::system_clock::time_point());
  // Only the order is compared, as the clock's tick length, and so its limits, depend on the
  // standard library.
  EXPECT_GT(DateTime::FromParts(9999, 12, 31)->ToSystemTime(), instant);
}

}  // namespace
