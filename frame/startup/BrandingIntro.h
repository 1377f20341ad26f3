#pragma once
// The branding scene's logo animation: a controller with the logo clip and an end state whose
// state behaviour tells the scene manager that the intro has finished.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace OmrikVault {

// The logo's controller: "Logo" plays for the clip length, then "End" is entered.
std::shared_ptr<engine::AnimatorController> MakeBrandingLogoController(float clipLength = 2.0f);

}  // namespace OmrikVault
