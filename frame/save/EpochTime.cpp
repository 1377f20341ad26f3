/*
 * Converts between Unix seconds and tick-based date-times by shifting with kUnixEpochTicks. Both
 * ways back to a date check their range and end in FromTicks, which splits the ticks into calendar
 * parts. For a Local date ToUnixTime and DateTimeToUnixTimestamp differ by the offset, as only the
 * latter removes it.
 */
#include "frame/save/EpochTime.h"

#include <cmath>

namespace OmrikVault {
namespace {

constexpr std::int64_t kTicksPerSecond = engine::DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = engine::DateTime::kTicksPerDay;
// 9999-12-31T23:59:59.9999999.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;

struct CivilDate {
  int year;
  int month;
  int day;
};

// The proleptic Gregorian date of a day counted from 1970-01-01 (H. Hinnant's algorithm).
CivilDate CivilFromDays(std::int64_t z) {
  // Moves day 0 to 1 March of year 0, so that a leap day falls at the end of a counted year. For
  // 1970-01-01, z is 719468, era 4, yoe 369, doy 306 and mp 10, which gives 1 January.
  z += 719'468;
  const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const std::int64_t doe = z - era * 146'097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close a year that began in March, so they belong to the next calendar
  // year.
  const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

std::int64_t UtcTicks(const engine::DateTime& date) {
  if (date.Kind() != engine::DateTimeKind::Local) return date.Ticks();
  // The offset is counted in minutes, hence the factor 60.
  return date.Ticks() - static_cast<std::int64_t>(date.Offset().count()) * 60 * kTicksPerSecond;
}

}  // namespace

std::optional<engine::DateTime> EpochTime::FromTicks(std::int64_t ticks, engine::DateTimeKind kind) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  const std::int64_t days = ticks / kTicksPerDay;
  std::int64_t rest = ticks % kTicksPerDay;
  const CivilDate date = CivilFromDays(days - kDaysToUnixEpoch);
  // The fraction is taken before rest is cut down to whole seconds.
  const std::int64_t fraction = rest % kTicksPerSecond;
  rest /= kTicksPerSecond;
  return engine::DateTime::FromParts(date.year, date.month, date.day, static_cast<int>(rest / 3600),
                                     static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60), fraction, kind);
}

std::optional<engine::DateTime> EpochTime::FromUnixTime(std::int64_t seconds) {
  constexpr std::int64_t kMinSeconds = -kUnixEpochTicks / kTicksPerSecond;
  constexpr std::int64_t kMaxSeconds = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
  // Checked before the multiplication below, which could overflow for large inputs.
  if (seconds < kMinSeconds || seconds > kMaxSeconds) return std::nullopt;
  return FromTicks(kUnixEpochTicks + seconds * kTicksPerSecond, engine::DateTimeKind::Utc);
}

std::int64_t EpochTime::ToUnixTime(const engine::DateTime& date) {
  const std::int64_t ticks = date.Ticks() - kUnixEpochTicks;
  std::int64_t seconds = ticks / kTicksPerSecond;
  std::int64_t rest = ticks % kTicksPerSecond;
  // Division truncates toward zero, so dates before 1970 need a floor step. Half a second before
  // 1970 becomes seconds -1 with rest 5,000,000; that tie on an odd second then rounds up to 0.
  if (rest < 0) {
    rest += kTicksPerSecond;
    --seconds;
  }
  constexpr std::int64_t kHalf = kTicksPerSecond / 2;
  if (rest > kHalf || (rest == kHalf && seconds % 2 != 0)) ++seconds;
  return seconds;
}

double DateTimeExtensions::DateTimeToUnixTimestamp(const engine::DateTime& date) {
  return static_cast<double>(UtcTicks(date) - EpochTime::kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

std::optional<engine::DateTime> DoubleExtensions::UnixTimestampToDateTime(double seconds) {
  // NaN would pass both range comparisons below and reach the integer cast.
  if (!std::isfinite(seconds)) return std::nullopt;
  const double ticks = std::trunc(seconds * static_cast<double>(kTicksPerSecond));
  const double lowest = -static_cast<double>(EpochTime::kUnixEpochTicks);
  // As a double this rounds up by one tick; FromTicks rejects a value that lands there.
  const double highest = static_cast<double>(kMaxTicks - EpochTime::kUnixEpochTicks);
  if (ticks < lowest || ticks > highest) return std::nullopt;
  return EpochTime::FromTicks(EpochTime::kUnixEpochTicks + static_cast<std::int64_t>(ticks), engine::DateTimeKind::Utc);
}

}  // namespace OmrikVault
