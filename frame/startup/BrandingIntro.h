#pragma once
// The branding scene's logo animation: plays for its clip length, then enters its end state,
// whose state behaviour tells the scene manager that the intro has finished.
#include "engine/core/Component.h"

namespace OmrikVault {

class BrandingIntro : public engine::Component {
 public:
  float _ClipLength = 2.0f;
  void Start() override;

 private:
  engine::Routine Play();
};

}  // namespace OmrikVault
