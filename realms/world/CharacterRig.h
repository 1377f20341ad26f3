#pragma once
// The walking characters of the hub and the realms: a rig of a few simple meshes (body, head,
// arms, legs) moved by an animator whose states are Idle, Walk, Jump, Climb and Interaction.
// The walk clip carries "FootstepEvent" events at each footfall; the climb state is entered by
// the four stair-climb triggers; "Jump" fires the jump.
#include <memory>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Scene;
}

namespace OmrikVault {

struct CharacterLook {
  engine::Color body{0.95f, 0.55f, 0.2f, 1};
  engine::Color head{1.0f, 0.85f, 0.7f, 1};
  engine::Color limbs{0.3f, 0.35f, 0.7f, 1};
  engine::Color hair{0.4f, 0.25f, 0.15f, 1};
  float scale = 1;
};

// The controller every character rig shares (parameters "Idle", "Walk", "Jump", the climb
// triggers, "Interaction" and the "RndInteraction" flags).
std::shared_ptr<const engine::AnimatorController> CharacterAnimatorController();

// Moves the parts of a rig by the animator's state and the time within it, after the animators
// have stepped; answers the footfall events of the walk clip.
class CharacterRigPose : public engine::Component, public engine::AnimationEventReceiver {
 public:
  CharacterRigPose();
  void LateUpdate() override;
  int footfalls() const { return footfalls_; }
  engine::Event<int> footfall;  // 0 left, 1 right

 private:
  int footfalls_ = 0;
};

// Builds a character rig under the parent: an object "Rig" with the animator and the pose,
// its parts as children. Returns the rig.
engine::GameObject* BuildCharacterRig(engine::Scene& scene, engine::GameObject& parent, const CharacterLook& look);

}  // namespace OmrikVault
