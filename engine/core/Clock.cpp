/*
 * Supplies the machine's clock and holds the one that Current() hands out, which starts as the
 * system clock.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {
namespace {

class SystemClock final : public Clock {
 public:
  SystemTime UtcNow() const override { return std::chrono::system_clock::now(); }
  std::chrono::minutes LocalOffset(SystemTime at) const override {
    // The offset is looked up for the given instant, so summer and winter dates can differ; 3600
    // seconds become 60 minutes.
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
  }
};

std::shared_ptr<Clock>& CurrentSlot() {
  static std::shared_ptr<Clock> current = Clock::System();
  return current;
}

}  // namespace

std::shared_ptr<Clock> Clock::System() {
  static std::shared_ptr<Clock> system = std::make_shared<SystemClock>();
  return system;
}

const Clock& Clock::Current() { return *CurrentSlot(); }

// Null brings the system clock back.
void Clock::SetCurrent(std::shared_ptr<Clock> clock) { CurrentSlot() = clock ? std::move(clock) : System(); }

}  // namespace engine
