#include "frame/contexts/OnBoarding.h"

namespace OmrikVault {
namespace {

FrontEndHooks& Installed() {
  static FrontEndHooks hooks;
  return hooks;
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

}  // namespace OmrikVault
