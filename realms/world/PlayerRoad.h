#pragma once
// The player's road through a hub or realm scene, added by the scene builder once its ground,
// player and camera rig stand: the player's handlers and footsteps, the heads-up display with
// its back and storybook buttons, the play popup, the activity and storybook trigger points,
// camera bands and volumes, and what a realm has of its own (the carnival stairs and their
// climbs, the wrapping street, the plain-camera set).
#include <string_view>

#include "base/ActivityID.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
}

namespace OmrikVault {

// The activity trigger points of a scene, in the order they are placed.
struct RoadActivity {
  ActivityID activity;
  engine::Vector3 position;
  bool changeToEventRealm = false;
};

void AddPlayerRoad(engine::Scene& scene, engine::GameObject& root, std::string_view sceneName);

// The templates the road instantiates: "PopUps/PopupPlay", the location particles of each realm,
// the activity icon and the footprint.
void RegisterPlayerRoadTemplates();

}  // namespace OmrikVault
