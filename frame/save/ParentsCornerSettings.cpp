#include "frame/save/ParentsCornerSettings.h"

#include <chrono>

#include "engine/core/Clock.h"

namespace OmrikVault {

ParentsCornerSettings ParentsCornerSettings::Defaults() {
  ParentsCornerSettings record;
  const engine::Clock& clock = engine::Clock::Current();
  const engine::SystemTime now = clock.UtcNow();
  // The float constant widened to double, as the record has always been made.
  const double days = static_cast<double>(DAYS_TO_RESET_AGE_VERIFICATION_LOCK_TIMER);
  const auto back = std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(days * 86400.0));
  const engine::SystemTime at = now - back;
  record.LastSessionAt = engine::DateTime::FromSystemTime(at, engine::DateTimeKind::Local, clock.LocalOffset(at));
  return record;
}

}  // namespace OmrikVault
