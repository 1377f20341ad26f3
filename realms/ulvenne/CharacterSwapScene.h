#pragma once
// Puts the two-character swap into a realm scene that has one: the player's own rig becomes
// "Character1", a second character "Character2" waits at its spot, and the heads-up display
// gets the swap button "SwitchCharacterButton".
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace OmrikVault {

void AddCharacterSwap(engine::Scene& scene, engine::GameObject& root, engine::GameObject& player,
                      std::string_view sceneName);

}  // namespace OmrikVault
