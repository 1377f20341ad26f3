#include "app/FrontEndAnswers.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/contexts/OnBoarding.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/OmrikSceneManager.h"
#include "frontend/hub/FrontEndHandler.h"
#include "frontend/hub/HubDisplay.h"
#include "frontend/onboarding/HubOnBoarding.h"
#include "frontend/onboarding/OnBoardingManager.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"

namespace zorbel {

using namespace OmrikVault;

namespace {

constexpr std::string_view cOnBoardingCamera = "OnBoardingCamera";

// What the hub's door scene does as it ends, until the hub has a door scene of its own: a first
// visit starts the onboarding with the display off, any other gives the display back at once.
class HubArrival : public engine::Component {
 public:
  void Start() override {
    UserSaveDataManager* save = UserSaveDataManager::Get();
    if (save && save->UserSaveData().IsUserFinishHubOnBoarding) return;
    FrontEndHooks::TurnOnHudButtons(false);
    if (!FrontEndHooks::StartHubOnBoarding()) FrontEndHooks::TurnOnHudButtons(true);
  }
};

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
  scene.CreateObject("HubArrival", root)->AddComponent<HubArrival>();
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
  hooks.startHubOnBoarding = [] {
    OnBoardingManager* manager = OnBoardingManager::Get();
    return manager && manager->StartHubOnBoarding();
  };
  FrontEndHooks::Install(std::move(hooks));

  // The hub's camera is the state-driven rig of the hub's scene; its onboarding framing is a
  // camera trigger that the return to the player ends.
  HubOnBoardingRig rig;
  rig.hubCameraExists = [] {
    return StateDrivenCameraManager::Get() != nullptr && RealmLookup::CurrentRealm() == RealmID::Hub;
  };
  rig.setHubCameraState = [](HubOnBoardingRig::CameraState state) {
    StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get();
    if (!cameras) return;
    if (state == HubOnBoardingRig::CameraState::OnBoarding)
      cameras->SetCameraTrigger(cOnBoardingCamera);
    else
      cameras->EndCameraTrigger(cOnBoardingCamera);
  };
  rig.setPlayerMovement = [](bool enabled) {
    PlayerGlobals* player = PlayerGlobals::Get();
    if (!player || !player->MoveHandler) return;
    if (enabled)
      player->MoveHandler->EnableMovement();
    else
      player->MoveHandler->DisableMovement();
  };
  HubOnBoardingRig::Install(std::move(rig));

  if (auto builder = engine::SceneCatalog::Find(OmrikSceneManager::cHub)) {
    engine::SceneCatalog::Register(OmrikSceneManager::cHub, [builder](engine::Scene& scene) {
      (*builder)(scene);
      AddHubDisplay(scene);
    });
  }
}

}  // namespace zorbel
