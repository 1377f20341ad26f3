#pragma once
// Breathes a transform's scale between two sizes, uniformly, with a period of 2 s driven by the
// time since the app started (min at even seconds, max at odd ones).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace OmrikVault {

class PulseAnimation : public engine::Component {
 public:
  void Update() override;

  float MinScale = 1.0f;
  float MaxScale = 1.0f;
  // The object whose transform is scaled; nothing is scaled while it is unset or gone.
  engine::Handle<engine::GameObject> TransformToScale;
  void SetTransformToScale(engine::Transform* t) { TransformToScale = t ? &t->gameObject() : nullptr; }
};

}  // namespace OmrikVault
