#pragma once
// A click area that ignores the transparent parts of its picture: while enabled, the image on its
// object takes clicks only where its alpha reaches AlphaThreshold; disabled, every pixel clicks.
#include "engine/core/Component.h"

namespace OmrikVault {

class AlphaButton : public engine::Component {
 public:
  float AlphaThreshold = 0.1f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace OmrikVault
