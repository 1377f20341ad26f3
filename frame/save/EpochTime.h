#pragma once
// Unix times (seconds since 1970-01-01 00:00:00 UTC) to and from the app's date-times. A result
// outside the date-time range (years 1 to 9999) is nothing rather than a wrapped date.
#include <cstdint>
#include <optional>

#include "engine/xml/DateTime.h"

namespace OmrikVault {

class EpochTime {
 public:
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks

  // 1970-01-01 UTC plus the seconds, as UTC.
  static std::optional<engine::DateTime> FromUnixTime(std::int64_t seconds);
  // Whole seconds, rounded to nearest with ties to even, from 1970-01-01 to the date's clock
  // value read as UTC whatever its kind.
  static std::int64_t ToUnixTime(const engine::DateTime& date);

  // The date-time with a given tick count and kind; nothing outside years 1 to 9999.
  static std::optional<engine::DateTime> FromTicks(std::int64_t ticks, engine::DateTimeKind kind);
};

class DateTimeExtensions {
 public:
  // Seconds with fractions from 1970-01-01 UTC to the date's instant: a local date less its
  // offset; UTC and unspecified dates read as UTC (the engine's rule for unspecified dates).
  static double DateTimeToUnixTimestamp(const engine::DateTime& date);
};

class DoubleExtensions {
 public:
  // 1970-01-01 UTC plus the seconds, the tick count truncated toward zero, as UTC; nothing for
  // a value that is not finite or leaves the date-time range.
  static std::optional<engine::DateTime> UnixTimestampToDateTime(double seconds);
};

}  // namespace OmrikVault
