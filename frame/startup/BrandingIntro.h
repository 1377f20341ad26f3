#pragma once
// The branding scene's logo animation: a controller with the logo clip and an end state whose
// state behaviour tells the scene manager that the intro has finished, and the component that
// draws the clip on the logo picture.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace OmrikVault {

// The logo's controller: "Logo" plays for the clip length, then "End" is entered.
std::shared_ptr<engine::AnimatorController> MakeBrandingLogoController(float clipLength = 2.0f);

// The logo at a point of its clip (0 to 1): it pops up from small with a little overshoot while
// it fades in, stands, and fades out at the end so that the loading screen follows softly.
struct BrandingLogoPose {
  float scale = 1;
  float alpha = 1;
};
BrandingLogoPose BrandingLogoPoseAt(float clipPoint);

// Beside the logo's animator and picture: poses the picture by the "Logo" state's time.
class BrandingLogoAnimation : public engine::Component {
 public:
  void Update() override;
};

// Builds "06_Branding": the ground, and the logo with its animator.
void BuildBrandingScene(engine::Scene& scene);

}  // namespace OmrikVault
