#pragma once
// A calendar date and time of day as the app's files store them: a clock value counted in ticks
// of 100 ns from 0001-01-01T00:00:00, and a kind telling whether that clock value is UTC, local
// time, or unspecified. A local value also keeps the offset of its local clock from UTC, so that
// writing it is deterministic and reading a written offset keeps the instant.
//
// The text form is the platform serialiser's round-trip form:
//   2024-03-05T14:23:11.1234567+01:00   local
//   2024-03-05T13:23:11.1234567Z        UTC
//   2024-03-05T13:23:11.1234567         unspecified
// with trailing zeros of the fraction left out (and the dot too when the fraction is zero).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr int kMaxOffsetMinutes = 14 * 60;

  // 0001-01-01T00:00:00, unspecified: the value a fresh record holds.
  constexpr DateTime() = default;

  // A date in years 1 to 9999 with a valid day of month, a time of day with seconds 0-59 and a
  // fraction below one second, and (for local values) an offset within +-14 hours; nothing
  // otherwise. The offset is ignored unless the kind is Local.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, std::int64_t fractionTicks = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified,
                                           std::chrono::minutes offset = {});

  // The clock value of an instant: for Local, the instant shifted by the local offset; for Utc
  // and Unspecified, the instant's UTC clock value. The offset is clamped to +-14 hours.
  static DateTime FromSystemTime(std::chrono::system_clock::time_point instant,
                                 DateTimeKind kind = DateTimeKind::Utc,
                                 std::chrono::minutes localOffset = {});

  // The instant: a local value less its offset; UTC and unspecified values read as UTC.
  // Dates outside what the system clock can hold are clamped to its range.
  std::chrono::system_clock::time_point ToSystemTime() const;

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  // Offset of the local clock from UTC; zero unless the kind is Local.
  std::chrono::minutes Offset() const { return std::chrono::minutes(offsetMinutes_); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // Ticks past the whole second, 0 to 9'999'999.
  std::int64_t FractionTicks() const { return ticks_ % kTicksPerSecond; }

  std::string ToXmlString() const;
  // Reads yyyy-MM-ddTHH:mm:ss with an optional fraction of any length (digits past the seventh
  // are dropped) and an optional zone: Z gives Utc, +hh:mm or -hh:mm gives Local with that
  // offset, none gives Unspecified. Whitespace around the text is allowed.
  static std::optional<DateTime> FromXmlString(std::string_view text);

  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind, std::int16_t offsetMinutes)
      : ticks_(ticks), kind_(kind), offsetMinutes_(offsetMinutes) {}

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  std::int16_t offsetMinutes_ = 0;
};

}  // namespace engine
