/*
 * Keeps InternetStatus current by running one ping at a time from Update. A probe goes from due to
 * outstanding to answered or timed out, and its end starts the wait for the next. SetStatus
 * carries each result to the listeners.
 */
#include "services/network/InternetMonitor.h"

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/io/Settings.h"

namespace OmrikVault {

namespace {
std::optional<eInternetStatus>& Forced() {
  static std::optional<eInternetStatus> forced;
  return forced;
}
}  // namespace

bool InternetMonitor::isInternetPossiblyReachable() { return engine::IsNetworkReachable(); }

void InternetMonitor::SetForcedStatus(std::optional<eInternetStatus> status) { Forced() = status; }
std::optional<eInternetStatus> InternetMonitor::ForcedStatus() { return Forced(); }

void InternetMonitor::SetStatus(eInternetStatus status) {
  if (InternetStatus == status) return;
  // Stored before the events, so a listener that reads InternetStatus sees the new value.
  InternetStatus = status;
  if (status == eInternetStatus::INTERNET_UP) InternetIsUp.Invoke(*this);
  if (status == eInternetStatus::INTERNET_DOWN) InternetIsDown.Invoke(*this);
}

void InternetMonitor::Update() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  const double now = e->time().time;
  if (Forced()) {
    // A forced answer replaces the probe; the probe starts afresh once it is lifted.
    mPing.reset();
    // Backdated by one interval, so a probe is due on the first update after the forced status is
    // lifted.
    mPingResponseTime = now - mPingInterval;
    SetStatus(*Forced());
    return;
  }
  if (!mPing) {
    if (now - mPingResponseTime < mPingInterval) return;
    if (isInternetPossiblyReachable()) {
      mPing = std::make_unique<engine::Ping>(engine::Settings::Get("internet_monitor.probe_address"));
      mPingStartTime = now;
    } else {
      // No network: checked again every frame, the event raised only on the change.
      SetStatus(eInternetStatus::INTERNET_DOWN);
    }
    return;
  }
  if (mPing->isDone()) {
    SetStatus(eInternetStatus::INTERNET_UP);
    mPing.reset();
    mPingResponseTime = now;
    return;
  }
  // A ping sent at 100 s without an answer is given up at 120 s, and the next is due at 135 s. The
  // earlier status stands while a ping is outstanding.
  if (now - mPingStartTime < mWaitingTime) return;
  SetStatus(eInternetStatus::INTERNET_DOWN);
  DebugUtils::LogMessage(MessageFilter::Network, "Ping timed out!");
  mPing.reset();
  mPingResponseTime = now;
}

}  // namespace OmrikVault
