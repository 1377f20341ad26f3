/*
 * Converts between calendar fields, system clock instants and XML text, with one tick count as the
 * meeting point. Parsing ends in FromParts, which does the range checks, and writing gets the
 * fields back from the ticks by division and remainder. The ticks hold the clock value as written,
 * so a local offset is added when coming from an instant and subtracted when going back. FromParts
 * and FromSystemTime both keep the count between 0 and kMaxTicks, and the field getters rely on it
 * not being negative.
 */
#include "engine/xml/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <ratio>

namespace engine {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
using SystemClock = std::chrono::system_clock;

constexpr std::chrono::sys_days kFirstDay = std::chrono::year{1} / std::chrono::January / 1;
constexpr std::chrono::sys_days kUnixDay = std::chrono::year{1970} / std::chrono::January / 1;
// 719162 days lie between the two dates, which gives 621'355'968'000'000'000 ticks.
constexpr std::int64_t kUnixEpochTicks = (kUnixDay - kFirstDay).count() * DateTime::kTicksPerDay;
// The last tick of year 9999: adding a day reaches the following midnight, and taking one tick off
// gives 9999-12-31T23:59:59.9999999.
constexpr std::int64_t kMaxTicks =
    ((std::chrono::sys_days(std::chrono::year{9999} / std::chrono::December / 31) - kFirstDay).count() + 1) *
        DateTime::kTicksPerDay -
    1;

std::chrono::year_month_day CivilDate(std::int64_t ticks) {
  return std::chrono::year_month_day(kFirstDay + std::chrono::days(ticks / DateTime::kTicksPerDay));
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads exactly `count` decimal digits at `pos`.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // Written on success alone, so a failed read leaves the caller's value as it was.
  out = value;
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind,
                                            std::chrono::minutes offset) {
  // Checked on the plain ints first, because the chrono types store narrower values and a month
  // such as 257 could turn into a valid one.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // Catches days the month does not have: 2023-02-29 is refused, 2024-02-29 passes.
  if (!date.ok()) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (fractionTicks < 0 || fractionTicks >= kTicksPerSecond) return std::nullopt;
  std::int16_t offsetMinutes = 0;
  // For other kinds the offset stays zero, which also matters for equality, since that compares
  // the offset too.
  if (kind == DateTimeKind::Local) {
    if (offset.count() < -kMaxOffsetMinutes || offset.count() > kMaxOffsetMinutes) return std::nullopt;
    offsetMinutes = static_cast<std::int16_t>(offset.count());
  }
  const std::int64_t days = (std::chrono::sys_days(date) - kFirstDay).count();
  const std::int64_t ticks =
      days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond + fractionTicks;
  return DateTime(ticks, kind, offsetMinutes);
}

DateTime DateTime::FromSystemTime(SystemClock::time_point instant, DateTimeKind kind,
                                  std::chrono::minutes localOffset) {
  std::int16_t offsetMinutes = 0;
  if (kind == DateTimeKind::Local)
    offsetMinutes = static_cast<std::int16_t>(
        std::clamp<std::int64_t>(localOffset.count(), -kMaxOffsetMinutes, kMaxOffsetMinutes));
  // Floor, not truncation, so that instants before 1970 also go to the earlier tick: 50 ns before
  // the epoch becomes -1, not 0.
  const std::int64_t sinceUnix = std::chrono::floor<TickDuration>(instant.time_since_epoch()).count();
  const std::int64_t ticks = std::clamp<std::int64_t>(
      sinceUnix + kUnixEpochTicks + std::int64_t{offsetMinutes} * 60 * kTicksPerSecond, 0, kMaxTicks);
  return DateTime(ticks, kind, offsetMinutes);
}

SystemClock::time_point DateTime::ToSystemTime() const {
  const std::int64_t sinceUnix =
      ticks_ - kUnixEpochTicks - std::int64_t{offsetMinutes_} * 60 * kTicksPerSecond;
  using ClockDuration = SystemClock::duration;
  if constexpr (std::ratio_less_equal_v<ClockDuration::period, TickDuration::period>) {
    // The clock counts in ticks or finer: its range is the narrower one, so clamp first.
    const std::int64_t lowest = std::chrono::duration_cast<TickDuration>(ClockDuration::min()).count();
    const std::int64_t highest = std::chrono::duration_cast<TickDuration>(ClockDuration::max()).count();
    // One tick is kept clear at each end so that scaling back to the clock's unit stays in range.
    // A nanosecond clock reaches from about 1677 to 2262, so the default year 1 value comes out in
    // 1677.
    const TickDuration clamped(std::clamp(sinceUnix, lowest + 1, highest - 1));
    return SystemClock::time_point(std::chrono::duration_cast<ClockDuration>(clamped));
  } else {
    return SystemClock::time_point(std::chrono::floor<ClockDuration>(TickDuration(sinceUnix)));
  }
}

int DateTime::Year() const { return static_cast<int>(CivilDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).day())); }
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond)); }
int DateTime::Minute() const {
  // Days are whole numbers of hours, so one remainder removes both the date and the hour.
  return static_cast<int>(ticks_ % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond));
}
int DateTime::Second() const { return static_cast<int>(ticks_ % (60 * kTicksPerSecond) / kTicksPerSecond); }

std::string DateTime::ToXmlString() const {
  char buffer[48];
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(),
                             Hour(), Minute(), Second());
  std::string text(buffer, static_cast<std::size_t>(length));
  if (std::int64_t fraction = FractionTicks(); fraction != 0) {
    int digits = 7;
    // Ends because the fraction is not zero. For 5 ms, 50'000 loses four zeros and becomes 5 with
    // 3 digits left, and the padded width then writes ".005".
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    length = std::snprintf(buffer, sizeof buffer, ".%0*lld", digits, static_cast<long long>(fraction));
    text.append(buffer, static_cast<std::size_t>(length));
  }
  if (kind_ == DateTimeKind::Utc) {
    text += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    // The sign is taken off before the split so that it is written once: -90 gives "-01:30".
    const int magnitude = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    length = std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+',
                           magnitude / 60, magnitude % 60);
    text.append(buffer, static_cast<std::size_t>(length));
  }
  return text;
}

std::optional<DateTime> DateTime::FromXmlString(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);

  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The length test must come before the first direct index; ReadDigits checks its own bounds.
  // After it, the separators up to position 16 can be read freely.
  if (!ReadDigits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !ReadDigits(text, 5, 2, month) ||
      text[7] != '-' || !ReadDigits(text, 8, 2, day) || text[10] != 'T' || !ReadDigits(text, 11, 2, hour) ||
      text[13] != ':' || !ReadDigits(text, 14, 2, minute) || text[16] != ':' ||
      !ReadDigits(text, 17, 2, second))
    return std::nullopt;

  std::size_t pos = 19;
  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Further digits are counted but not added, which cuts the fraction without rounding and
      // keeps a very long one from overflowing.
      if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
      ++digits;
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    // Scales a short fraction to ticks: ".5" is read as 5 and multiplied by ten six times, giving
    // 5'000'000.
    for (int d = digits; d < 7; ++d) fraction *= 10;
  }

  DateTimeKind kind = DateTimeKind::Unspecified;
  int offset = 0;
  if (pos < text.size()) {
    const char zone = text[pos];
    if (zone == 'Z' && pos + 1 == text.size()) {
      kind = DateTimeKind::Utc;
    } else if ((zone == '+' || zone == '-') && pos + 6 == text.size()) {
      int offsetHours = 0, offsetMinutes = 0;
      if (!ReadDigits(text, pos + 1, 2, offsetHours) || text[pos + 3] != ':' ||
          !ReadDigits(text, pos + 4, 2, offsetMinutes) || offsetMinutes > 59)
        return std::nullopt;
      // The sign covers hours and minutes together, so "-05:30" is -330. Hours are not limited
      // here; "+15:00" gives 900 and is refused by FromParts, whose limit is 840.
      offset = (offsetHours * 60 + offsetMinutes) * (zone == '-' ? -1 : 1);
      kind = DateTimeKind::Local;
    } else {
      return std::nullopt;
    }
  }
  return FromParts(year, month, day, hour, minute, second, fraction, kind, std::chrono::minutes(offset));
}

}  // namespace engine
