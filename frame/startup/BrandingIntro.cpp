#include "frame/startup/BrandingIntro.h"

#include "frame/startup/OmrikSceneManager.h"

namespace OmrikVault {

std::shared_ptr<engine::AnimatorController> MakeBrandingLogoController(float clipLength) {
  auto controller = std::make_shared<engine::AnimatorController>("BrandingLogo");
  controller->AddState("Logo", clipLength).AddTransition("End").SetExitTime(1.0f);
  controller->AddState("End").AddStateMachineBehaviour<OnFinishLogoIntroAnimationState>();
  return controller;
}

}  // namespace OmrikVault
