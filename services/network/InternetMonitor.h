#pragma once
// Whether the internet can be reached: a ping to the probe address (the setting
// internet_monitor.probe_address) every 15 s of game time, counted from the end of the last
// probe, with 20 s to answer. Other parts read InternetStatus before going online and can listen
// for the changes; each event is raised once per change.
#include <memory>
#include <optional>

#include "base/OmrikSingleton.h"
#include "engine/core/Event.h"
#include "engine/net/Ping.h"
#include "services/network/eInternetStatus.h"

namespace OmrikVault {

class InternetMonitor : public OmrikSingleton<InternetMonitor> {
 public:
  static constexpr float mPingInterval = 15.0f;
  static constexpr float mWaitingTime = 20.0f;

  eInternetStatus InternetStatus = eInternetStatus::INTERNET_UNKNOWN;
  engine::Event<InternetMonitor&> InternetIsUp;
  engine::Event<InternetMonitor&> InternetIsDown;

  void Update() override;

  // Whether the platform reports any network; says nothing about reaching the internet.
  static bool isInternetPossiblyReachable();

  // What every monitor reports from its next update, whatever the probe finds (scripted runs:
  // network up or down); nothing gives the probe's real answers back.
  static void SetForcedStatus(std::optional<eInternetStatus> status);
  static std::optional<eInternetStatus> ForcedStatus();

 private:
  void SetStatus(eInternetStatus status);

  std::unique_ptr<engine::Ping> mPing;
  double mPingStartTime = 0;
  double mPingResponseTime = -15;
};

}  // namespace OmrikVault
