#include "realms/cameras/RealmCameraRig.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/vcam/StateDrivenCamera.h"
#include "engine/vcam/VirtualCamera.h"
#include "realms/cameras/StateDrivenCameraManager.h"

namespace OmrikVault {
namespace {

struct CameraView {
  std::string_view name;
  engine::Vector3 offset;
  float fov;
};

// The climbs film from the side and higher, interactions close, the volumes from afar.
constexpr std::array<CameraView, 20> kViews{{
    {"PlayerCamera", {0, 8, -15}, 50},
    {"TopCamera", {0, 16, -10}, 50},
    {"BottomCamera", {0, 5, -16}, 50},
    {"InteractionCamera", {0, 4, -8}, 35},
    {"StairClimbCameraKe", {-9, 7, -9}, 45},
    {"StairClimbCameraOskor", {9, 7, -9}, 45},
    {"OnBoardingCamera", {0, 6, -12}, 45},
    {"ChristmasRoomCamera", {0, 10, -14}, 50},
    {"DoorsCamera", {0, 5, -10}, 45},
    {"SnowmanCamera", {4, 4, -8}, 40},
    {"ChristmasObjectCamera", {-4, 4, -8}, 40},
    {"SwitchCharacter", {0, 3, -7}, 35},
    {"CharacterSwitchCamera", {0, 3, -7}, 35},
    {"JumpCamera", {6, 5, -10}, 50},
    {"TobboTobboCamera", {0, 12, -18}, 55},
    {"BoatCamera", {0, 10, -20}, 55},
    {"LakeViewCamera", {-10, 12, -12}, 55},
    {"CastleViewCamera", {0, 14, -6}, 55},
    {"WheelViewCamera", {0, 6, -20}, 60},
    {"StreetViewCamera", {0, 20, -20}, 60},
}};

std::array<std::string_view, kViews.size()> Names() {
  std::array<std::string_view, kViews.size()> names{};
  for (std::size_t i = 0; i < kViews.size(); ++i) names[i] = kViews[i].name;
  return names;
}

}  // namespace

std::span<const std::string_view> RealmCameraNames() {
  static const std::array<std::string_view, kViews.size()> names = Names();
  return names;
}

std::shared_ptr<const engine::AnimatorController> RealmCameraRigController() {
  static std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("RealmCameraRig");
    for (std::string_view name : RealmCameraNames()) c->AddTrigger(std::string(name));
    for (std::string_view name : RealmCameraNames()) c->AddState(std::string(name));
    // A trigger fired for the state already live is used up by going to it again.
    for (std::string_view name : RealmCameraNames())
      c->AddAnyStateTransition(std::string(name)).AddCondition(engine::AnimatorConditionMode::If, std::string(name));
    return c;
  }();
  return shared;
}

engine::GameObject* BuildRealmCameraRig(engine::Scene& scene, engine::GameObject& root, engine::GameObject& player) {
  engine::GameObject* rig = scene.CreateObject("StateDrivenCamera", &root);
  auto* animator = rig->AddComponent<engine::Animator>(RealmCameraRigController());
  auto* sdc = rig->AddComponent<engine::StateDrivenCamera>();
  sdc->SetAnimatedTarget(animator);
  sdc->defaultBlend = {engine::CameraBlendDefinition::Style::EaseInOut, 1.0f};
  rig->AddComponent<StateDrivenCameraManager>()->_StateDrivenCamera = sdc;
  // The cameras look at a point a little beyond the player, fixed in the world's frame rather
  // than the player's, so that the player stays in the picture whichever way it walks.
  for (const CameraView& v : kViews) {
    engine::GameObject* go = scene.CreateObject(v.name, rig);
    auto* vcam = go->AddComponent<engine::VirtualCamera>();
    vcam->SetFollow(&player);
    vcam->SetLookAt(&player);
    vcam->lookAtOffset = engine::Vector3(0, 1.5f, 4);
    vcam->followOffset = v.offset;
    vcam->fieldOfView = v.fov;
  }
  return rig;
}

}  // namespace OmrikVault
