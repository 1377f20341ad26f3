#pragma once
// Makes its rectangle as tall as the nearest enclosing canvas, keeping its width, when it wakes
// and each time it is enabled (a strip that must reach from the top of the screen to the bottom
// whatever the screen's shape).
#include "engine/core/Component.h"

namespace OmrikVault {

class StretchRectTransfromHightToMatchScreen : public engine::Component {
 public:
  void Awake() override { Stretch(); }
  void OnEnable() override { Stretch(); }

 private:
  void Stretch();
};

}  // namespace OmrikVault
