/*
 * Holds two sets of callbacks in function-local statics and forwards each question or request to
 * the matching callback. An empty std::function throws when called, so the forwarding methods test
 * it first and fall back to false or to doing nothing.
 */
#include "frame/contexts/OnBoarding.h"

namespace OmrikVault {
namespace {

// Built on first use, so an Install from another file's static initialiser finds a live object.
FrontEndHooks& Installed() {
  static FrontEndHooks hooks;
  return hooks;
}

HubOnBoardingRig& InstalledRig() {
  static HubOnBoardingRig rig;
  return rig;
}

}  // namespace

void FrontEndHooks::Install(FrontEndHooks hooks) { Installed() = std::move(hooks); }
void FrontEndHooks::Uninstall() { Installed() = FrontEndHooks{}; }

void FrontEndHooks::TurnOnHudButtons(bool state) {
  const FrontEndHooks& h = Installed();
  if (h.turnOnHudButtons) h.turnOnHudButtons(state);
}

bool FrontEndHooks::StartHubOnBoarding() {
  const FrontEndHooks& h = Installed();
  return h.startHubOnBoarding ? h.startHubOnBoarding() : false;
}

// Replaces the whole set: a callback left empty in rig does not keep its predecessor.
void HubOnBoardingRig::Install(HubOnBoardingRig rig) { InstalledRig() = std::move(rig); }
void HubOnBoardingRig::Uninstall() { InstalledRig() = HubOnBoardingRig{}; }

bool HubOnBoardingRig::HubCameraExists() {
  const HubOnBoardingRig& r = InstalledRig();
  return r.hubCameraExists ? r.hubCameraExists() : false;
}

void HubOnBoardingRig::SetHubCameraState(CameraState state) {
  const HubOnBoardingRig& r = InstalledRig();
  if (r.setHubCameraState) r.setHubCameraState(state);
}

void HubOnBoardingRig::SetPlayerMovement(bool enabled) {
  const HubOnBoardingRig& r = InstalledRig();
  if (r.setPlayerMovement) r.setPlayerMovement(enabled);
}

}  // namespace OmrikVault
