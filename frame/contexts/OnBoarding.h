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

// What the hub's onboarding asks of the realm world: the hub camera's two framings and the
// player's movement. With nothing installed there is no hub camera, the camera stays where it is
// and the player's movement is left alone.
struct HubOnBoardingRig {
  enum class CameraState { OnBoarding = 0, Player = 1 };

  std::function<bool()> hubCameraExists;
  std::function<void(CameraState)> setHubCameraState;
  // Lets the player move (true) or holds it where it stands (false).
  std::function<void(bool)> setPlayerMovement;

  static void Install(HubOnBoardingRig rig);
  static void Uninstall();

  static bool HubCameraExists();
  static void SetHubCameraState(CameraState state);
  static void SetPlayerMovement(bool enabled);
};

}  // namespace OmrikVault
