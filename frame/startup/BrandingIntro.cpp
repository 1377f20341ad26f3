#include "frame/startup/BrandingIntro.h"

#include "frame/startup/OmrikSceneManager.h"

namespace OmrikVault {

void BrandingIntro::Start() { StartRoutine(Play(), "Logo"); }

engine::Routine BrandingIntro::Play() {
  co_await engine::Seconds(_ClipLength);
  OnFinishLogoIntroAnimationState::OnStateEnter();
}

}  // namespace OmrikVault
