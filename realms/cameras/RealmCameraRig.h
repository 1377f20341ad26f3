#pragma once
// The state-driven camera rig of the hub and realm scenes: an animator whose parameters are every
// camera name of the realm world (camera states and camera triggers alike: a trigger parameter
// also answers as a bool), one state per name entered from any state when its parameter is set,
// and one child virtual camera per name, each framing the player its own way.
#include <memory>
#include <span>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace engine {
class GameObject;
class Scene;
}

namespace OmrikVault {

// Every camera name of the realm world, "PlayerCamera" first.
std::span<const std::string_view> RealmCameraNames();
std::shared_ptr<const engine::AnimatorController> RealmCameraRigController();

// Builds "StateDrivenCamera" under root, filming the player, with its camera manager. Returns it.
engine::GameObject* BuildRealmCameraRig(engine::Scene& scene, engine::GameObject& root, engine::GameObject& player);

}  // namespace OmrikVault
