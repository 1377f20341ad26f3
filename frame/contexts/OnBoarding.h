#pragma once
// The hub and the realms reach the front end's heads-up display and its onboarding dispatcher
// only through these: the realms sit beside the front end and never include it. The front end
// installs the answers (the app does so as it starts); with none installed, `TurnOnHudButtons`
// does nothing and `StartHubOnBoarding` answers false, so that a caller gives the display and
// the player's movement back itself instead of waiting for an onboarding that never comes.
#include <functional>

#include "base/GameContextId.h"

namespace OmrikVault {

// One context's onboarding sequence (the hub's, a realm's). The front end's dispatcher collects
// the components that implement it and starts the one of the context entered.
class IRealmOnBoarding {
 public:
  virtual ~IRealmOnBoarding() = default;
  virtual void OnStartOnBoarding() = 0;
  virtual void OnFinishOnBoarding() = 0;
  virtual GameContextId GetOnBoardingId() const = 0;
};

struct FrontEndHooks {
  // Shows (true) or hides (false) the hub's heads-up display.
  std::function<void(bool)> turnOnHudButtons;
  // Starts the hub's onboarding sequence; false when none is registered.
  std::function<bool()> startHubOnBoarding;

  // Replaces the installed answers; Uninstall forgets them.
  static void Install(FrontEndHooks hooks);
  static void Uninstall();

  static void TurnOnHudButtons(bool state);
  static bool StartHubOnBoarding();
};

}  // namespace OmrikVault
