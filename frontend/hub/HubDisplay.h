#pragma once
// Builds the hub's heads-up display ("HubDisplay"): a screen canvas over the hub with the back
// button ("BackButton", top left) and the parents' corner button ("HudParentsCornerButton", top
// right), both in the display's list of switched objects.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace OmrikVault {

class FrontEndHandler;

FrontEndHandler* BuildHubDisplay(engine::Scene& scene, engine::GameObject& root);

}  // namespace OmrikVault
