#pragma once
// A section of the parents' corner screen. The screen's handler calls OnActive of every section
// each time the screen is switched on.
#include "engine/core/Component.h"

namespace OmrikVault {

class ParentsCornerSectionBase : public engine::Component {
 public:
  virtual void OnActive() {}
  virtual void OnDeActive() {}
};

}  // namespace OmrikVault
