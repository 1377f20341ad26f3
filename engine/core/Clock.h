#pragma once
// Wall-clock time for the app's date logic (announcement windows, time stamps, notifications).
// The frame loop never reads it: simulated time comes from Time. Tests inject a fixed clock.
#include <chrono>
#include <memory>

namespace engine {

using SystemTime = std::chrono::system_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual SystemTime UtcNow() const = 0;
  // Offset of local time from UTC at the given instant.
  virtual std::chrono::minutes LocalOffset(SystemTime at) const = 0;

  // The wall clock of the machine, with the process's time zone.
  static std::shared_ptr<Clock> System();

  // The clock everything reads; System() unless replaced.
  static const Clock& Current();
  static void SetCurrent(std::shared_ptr<Clock> clock);
};

// A clock that stands still until moved: for tests and scripted runs.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(SystemTime now, std::chrono::minutes localOffset = std::chrono::minutes(0))
      : now_(now), offset_(localOffset) {}
  SystemTime UtcNow() const override { return now_; }
  std::chrono::minutes LocalOffset(SystemTime) const override { return offset_; }
  void Set(SystemTime now) { now_ = now; }
  void Advance(std::chrono::system_clock::duration by) { now_ += by; }
  void SetLocalOffset(std::chrono::minutes offset) { offset_ = offset; }

 private:
  SystemTime now_;
  std::chrono::minutes offset_;
};

}  // namespace engine
