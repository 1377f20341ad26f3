#pragma once
// Placing the realms' inhabitants and places into a scene: named characters a press reaches, the
// crowd with its spawner and doors, and volumes (snow, ambient sound, trigger points).
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "realms/world/CharacterRig.h"
#include "realms/world/SceneKit.h"
#include "services/analytics/EventManagers.h"
#include "services/audio/GameSFX.h"

namespace OmrikVault {

// A named character standing at `base` that a press reaches: the basic interaction, or with
// `configurable` the one whose player and character animations are picked at random. With an
// `area` (a box collider) it wanders inside it between interactions.
engine::GameObject* AddNamedCharacter(LevelBuilder& b, std::string_view name, engine::Vector3 base, const CharacterLook& look,
                                      RealmsEventsManager::InteractionPoints point, engine::BoxCollider* area = nullptr,
                                      bool configurable = false);
// A trigger volume (no body) of that size standing on its base.
engine::GameObject* AddVolume(LevelBuilder& b, std::string_view name, engine::Vector3 base, engine::Vector3 size);
// An ambient sound area of that size: the loop (a resource of "Audio/Ambient/") louder towards
// its centre, and the footsteps' surface inside it.
engine::GameObject* AddAmbientArea(LevelBuilder& b, std::string_view name, engine::Vector3 base, engine::Vector3 size,
                                   std::string_view loop, GameSFX::Footstep inside, GameSFX::Footstep outside);
// The crowd's spawner on a ground box of that centre and size, and its doors.
engine::GameObject* AddCrowd(LevelBuilder& b, engine::Vector3 centre, engine::Vector3 size, int walkers,
                             std::initializer_list<engine::Vector3> doors);

}  // namespace OmrikVault
