/*
 * Connects the front end to the hub and the player through structs of lambdas that are handed to
 * Install. The lambdas look up their manager or display at each call and not at installation, so
 * they can be installed before those objects exist; when one is missing, the call does nothing or
 * answers false. The hub scene's registered builder is wrapped in one that also adds the display.
 */
#include "app/FrontEndAnswers.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/contexts/OnBoarding.h"
#include "frame/startup/OmrikSceneManager.h"
#include "frontend/hub/FrontEndHandler.h"
#include "frontend/hub/HubDisplay.h"
#include "frontend/onboarding/HubOnBoarding.h"
#include "frontend/onboarding/OnBoardingManager.h"
#include "realms/hub/HubComponents.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"

namespace zorbel {

using namespace OmrikVault;

namespace {

// Finds the hub's root object by name among the scene's roots; if several share the name, the last
// one is taken, and without one the scene is left as it is.
void AddHubDisplay(engine::Scene& scene) {
  engine::GameObject* root = nullptr;
  for (engine::GameObject* go : scene.GetRootGameObjects())
    if (go->name() == OmrikSceneManager::cHub) root = go;
  if (!root) return;
  FrontEndHandler* display = BuildHubDisplay(scene, *root);
  // The display's back button is the hub's; the realm world's storybook button goes with the
  // display, so that the child cannot leave while the camera shows the hub.
  if (engine::Transform* back = root->transform().Find("RealmHUD/BackButton")) back->gameObject().SetActive(false);
  if (engine::Transform* book = root->transform().Find("RealmHUD/StoryBookButton"))
    display->_HudUI.emplace_back(&book->gameObject());
}

}  // namespace

void BuildOnBoardingManager(engine::Scene& scene) {
  engine::GameObject* manager = scene.CreateObject("OnBoardingManager");
  manager->AddComponent<OnBoardingManager>();
  scene.CreateObject("HubOnBoarding", manager)->AddComponent<HubOnBoarding>();
}

void InstallFrontEndAnswers() {
  FrontEndHooks hooks;
  hooks.turnOnHudButtons = [](bool state) {
    if (FrontEndHandler* display = FrontEndHandler::Get()) display->TurnOnHudButtons(state);
  };
  // True only when a manager exists and its own StartHubOnBoarding returns true.
  hooks.startHubOnBoarding = [] {
    OnBoardingManager* manager = OnBoardingManager::Get();
    return manager && manager->StartHubOnBoarding();
  };
  FrontEndHooks::Install(std::move(hooks));

  // The hub's camera is its camera manager's: the onboarding framing is one of its states, and
  // the return to the player another.
  HubOnBoardingRig rig;
  rig.hubCameraExists = [] { return RigcamHubManager::Get() != nullptr; };
  rig.setHubCameraState = [](HubOnBoardingRig::CameraState state) {
    RigcamHubManager* cameras = RigcamHubManager::Get();
    if (!cameras) return;
    // Two states are passed on: OnBoarding maps to its counterpart, and whatever else the rig asks
    // for becomes Player.
    cameras->SetState(state == HubOnBoardingRig::CameraState::OnBoarding ? RigcamHubManager::CameraState::OnBoarding
                                                                         : RigcamHubManager::CameraState::Player);
  };
  rig.setPlayerMovement = [](bool enabled) {
    PlayerGlobals* player = PlayerGlobals::Get();
    // Without a player or its move handler the request is dropped, not kept for later.
    if (!player || !player->MoveHandler) return;
    if (enabled)
      player->MoveHandler->EnableMovement();
    else
      player->MoveHandler->DisableMovement();
  };
  HubOnBoardingRig::Install(std::move(rig));

  // The earlier builder has to run before AddHubDisplay, which looks for the root object by name
  // and would return without adding anything to a scene that is still empty. If no builder is
  // found under the name, nothing is registered here.
  if (auto builder = engine::SceneCatalog::Find(OmrikSceneManager::cHub)) {
    engine::SceneCatalog::Register(OmrikSceneManager::cHub, [builder](engine::Scene& scene) {
      (*builder)(scene);
      AddHubDisplay(scene);
    });
  }
}

}  // namespace zorbel
