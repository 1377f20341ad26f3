/*
 * Replaces the engine's current clock with one that stands still, and parses local date texts into
 * instants for it. One shared slot holds the stopped clock; an empty slot means none was set here.
 * Set fills the slot and installs the clock, Advance moves it, and Reset empties the slot and
 * uninstalls it.
 */
#include "engine/platform/WallClock.h"

#include <charconv>
#include <ctime>
#include <memory>

namespace engine::WallClock {
namespace {

// Reads the instant it was set to, and the machine's time zone rules for the local offset.
class StoppedClock final : public Clock {
 public:
  explicit StoppedClock(SystemTime now) : now_(now) {}
  SystemTime UtcNow() const override { return now_; }
  std::chrono::minutes LocalOffset(SystemTime at) const override { return Clock::System()->LocalOffset(at); }
  SystemTime now_;
};

std::shared_ptr<StoppedClock>& Slot() {
  static std::shared_ptr<StoppedClock> clock;
  return clock;
}

// Reads exactly `digits` digits at `at`; in "2026-07-04", position 5 with 2 digits gives 7. The
// digit test is needed because from_chars alone would accept a minus sign or stop early.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  for (std::size_t i = at; i < at + digits; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return std::from_chars(text.data() + at, text.data() + at + digits, out).ec == std::errc();
}

}  // namespace

std::optional<SystemTime> ParseLocal(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The two lengths are the date alone and date with time; fixing them first keeps the indexing
  // below in range.
  if (text.size() != 10 && text.size() != 19) return std::nullopt;
  if (!ReadNumber(text, 0, 4, year) || text[4] != '-' || !ReadNumber(text, 5, 2, month) || text[7] != '-' ||
      !ReadNumber(text, 8, 2, day))
    return std::nullopt;
  if (text.size() == 19 && (text[10] != 'T' || !ReadNumber(text, 11, 2, hour) || text[13] != ':' ||
                            !ReadNumber(text, 14, 2, minute) || text[16] != ':' || !ReadNumber(text, 17, 2, second)))
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // mktime would silently turn 30 February into a day in March, so the calendar is checked before
  // it. ok() knows month lengths and leap years.
  if (year < 1970 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  std::tm local{};
  // tm counts years from 1900 and months from 0: July 2026 is 126 and 6.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;  // the time zone's rules decide
  const std::time_t t = std::mktime(&local);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(t);
}

void Set(SystemTime utc) {
  // An existing clock object is reused, so anyone already holding it sees the new instant.
  if (!Slot()) Slot() = std::make_shared<StoppedClock>(utc);
  Slot()->now_ = utc;
  Clock::SetCurrent(Slot());
}

void Advance(std::chrono::system_clock::duration by) {
  // Set fills the slot, which the next line relies on. A negative `by` moves the clock back.
  if (!Slot()) Set(Clock::System()->UtcNow());
  Slot()->now_ += by;
}

bool IsSet() { return Slot() != nullptr; }

void Reset() {
  // With nothing set here, a clock installed by other code is left in place.
  if (!Slot()) return;
  Slot().reset();
  Clock::SetCurrent(nullptr);
}

}  // namespace engine::WallClock
