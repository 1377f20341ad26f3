#pragma once
// Alpha, interaction and hit-testing for a whole subtree. Nested groups multiply their alphas and
// combine their flags, up to a group that ignores its parents.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // The combined alpha of the enabled groups on the object and above it.
  static float GroupAlpha(const GameObject& go);
  // False when an enabled group on the object or above it is not interactable.
  static bool AllowsInteraction(const GameObject& go);
  // False when an enabled group on the object or above it does not block raycasts, which hides
  // the subtree from hit tests.
  static bool AllowsRaycasts(const GameObject& go);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
