/*
 * Equips a realm scene for swapping between two characters, if the scene has an entry in the
 * settings table. AddCharacterSwap wraps the player's rig in a character object, builds the second
 * character near the start, and puts the swap controller on the player. It then links the
 * controller with both characters, the camera and the button. The parts depend on order: agents
 * and rigs come before the behaviours that look for them.
 */
#include "realms/ulvenne/CharacterSwapScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectTransform.h"
#include "realms/ulvenne/UlvenneCharacterSwap.h"
#include "realms/world/CharacterRig.h"

namespace OmrikVault {
namespace {

using engine::GameObject;
using engine::Vector3;

// One realm's second character: its offset, its yaw in degrees and its look.
struct SwapSetting {
  std::string_view scene;
  Vector3 secondAt;  // from the player's start
  float secondFacing;
  CharacterLook secondLook;
};

const SwapSetting* SettingOf(std::string_view sceneName) {
  // Static, so the returned pointer stays valid after the call. A further realm needs only another
  // entry here.
  static const SwapSetting settings[] = {
      {"Ulvenne", {4, 0, 3}, 200,
       {{0.35f, 0.6f, 0.95f, 1}, {0.95f, 0.8f, 0.65f, 1}, {0.9f, 0.85f, 0.3f, 1}, {0.95f, 0.8f, 0.3f, 1}, 0.9f}},
  };
  for (const SwapSetting& s : settings)
    if (s.scene == sceneName) return &s;
  return nullptr;
}

// Searches depth first: a child's whole subtree comes before its next sibling, and the first match
// wins. The starting object itself is not tested.
GameObject* FindDescendant(GameObject& from, std::string_view name) {
  for (engine::Transform* child : from.transform().children()) {
    if (child->gameObject().name() == name) return &child->gameObject();
    if (GameObject* deeper = FindDescendant(child->gameObject(), name)) return deeper;
  }
  return nullptr;
}

// The character's volume, where the other one's arrival offers the swap.
void AddTouchVolume(GameObject& character) {
  // Two such spheres touch when the characters are 3 apart. The Ulvenne offset of (4, 0, 3) starts
  // them 5 apart, so the swap is not offered at once.
  auto* sphere = character.AddComponent<engine::SphereCollider>();
  sphere->SetIsTrigger(true);
  sphere->SetCenter(Vector3(0, 1, 0));
  sphere->SetRadius(1.5f);
}

engine::Button* AddSwapButton(engine::Scene& scene, GameObject& root) {
  engine::Transform* hudTransform = root.transform().Find("RealmHUD");
  // Without the display there is no button, but the rest of the swap is still set up.
  if (!hudTransform) return nullptr;
  GameObject* go = scene.CreateObject("SwitchCharacterButton", &hudTransform->gameObject());
  go->SetLayer(engine::Layers::UI);
  engine::RectTransform& rt = engine::RectTransform::Ensure(*go);
  rt.SetAnchors({0.5f, 0}, {0.5f, 0});
  rt.SetPivot({0.5f, 0});
  rt.SetSizeDelta({140, 140});
  rt.SetAnchoredPosition({0, 28});
  auto* image = go->AddComponent<engine::Image>();
  image->SetColor(engine::Color(0.95f, 0.55f, 0.2f, 0.95f));
  auto* button = go->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  // Two arrows, one each way: a swap.
  for (int i = 0; i < 2; ++i) {
    GameObject* bar = scene.CreateObject(i == 0 ? "ArrowRight" : "ArrowLeft", go);
    bar->SetLayer(engine::Layers::UI);
    engine::RectTransform& b = engine::RectTransform::Ensure(*bar);
    b.SetSizeDelta({76, 14});
    b.SetAnchoredPosition({0, i == 0 ? 18.0f : -18.0f});
    bar->AddComponent<engine::Image>()->SetColor(engine::Color::white);
    GameObject* tip = scene.CreateObject("Tip", bar);
    tip->SetLayer(engine::Layers::UI);
    engine::RectTransform& t = engine::RectTransform::Ensure(*tip);
    t.SetSizeDelta({26, 26});
    t.SetAnchoredPosition({i == 0 ? 34.0f : -34.0f, 0});
    tip->transform().SetLocalEulerAngles(Vector3(0, 0, 45));
    tip->AddComponent<engine::Image>()->SetColor(engine::Color::white);
  }
  // Starts hidden; the swap controller's Update shows it on request.
  go->SetActive(false);
  return button;
}

}  // namespace

void AddCharacterSwap(engine::Scene& scene, GameObject& root, GameObject& player, std::string_view sceneName) {
  const SwapSetting* setting = SettingOf(sceneName);
  if (!setting) return;
  engine::Transform* rig1 = player.transform().Find("Rig");
  // Both early returns come before the first change, so a scene without a setting or rig is left
  // as it was.
  if (!rig1) return;

  // Character 1: the player's own rig, now under a character object of its own.
  GameObject* first = scene.CreateObject("Character1", &player);
  // The true argument keeps the rig's world placement under its new parent.
  rig1->SetParent(&first->transform(), true);
  auto* firstAgent = first->AddComponent<engine::NavMeshAgent>();
  // Off at first, since the player root carries this character; ReturnToStartPoint turns it on
  // after a swap.
  firstAgent->SetEnabled(false);
  AddTouchVolume(*first);
  // Added after the agent and the rig, because its Awake looks up the agent and puts the children
  // on the Player layer.
  auto* c1 = first->AddComponent<UlvenneCharacterBehaviour>();
  c1->Animator = rig1->gameObject().GetComponent<engine::Animator>();
  GameObject* start1 = scene.CreateObject("Character1Start", &root);
  // The start markers hang under the scene root, so they stay put when the characters move.
  start1->transform().SetPosition(player.transform().position());
  c1->_StartPoint = &start1->transform();

  // Character 2 waits beside the start.
  GameObject* characters = scene.CreateObject("Characters", &root);
  GameObject* second = scene.CreateObject("Character2", characters);
  const Vector3 at = player.transform().position() + setting->secondAt;
  second->transform().SetPosition(at);
  second->transform().SetRotation(engine::Quaternion::Euler(0, setting->secondFacing, 0));
  GameObject* rig2 = BuildCharacterRig(scene, *second, setting->secondLook);
  auto* secondAgent = second->AddComponent<engine::NavMeshAgent>();
  secondAgent->SetSpeed(3.5f);
  // The arrival test compares the remaining distance with this value.
  secondAgent->SetStoppingDistance(0.3f);
  AddTouchVolume(*second);
  // Kinematic, so the agent moves the character and physics forces do not.
  second->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* c2 = second->AddComponent<UlvenneCharacterBehaviour>();
  c2->Animator = rig2->GetComponent<engine::Animator>();
  GameObject* start2 = scene.CreateObject("Character2Start", &root);
  start2->transform().SetPosition(at);
  start2->transform().SetRotation(second->transform().rotation());
  c2->_StartPoint = &start2->transform();

  auto* swap = player.AddComponent<UlvenneCharacterSwap>();
  swap->_PlayerRoot = &player.transform();
  swap->_CharactersRoot = &characters->transform();
  swap->_Character1Behaviour = c1;
  swap->_Character2Behaviour = c2;
  swap->_Character1Rig = rig1;
  swap->_Character2Rig = &rig2->transform();
  // The camera is optional: without it the controller has no cameras to ease.
  if (GameObject* cam = FindDescendant(root, "PlayerCamera"))
    if (auto* vcam = cam->GetComponent<engine::VirtualCamera>()) swap->_PlayerCams = {vcam};
  c1->_UlvenneCharacterSwap = swap;
  c2->_UlvenneCharacterSwap = swap;
  if (engine::Button* button = AddSwapButton(scene, root)) {
    swap->_SwitchCharacterPopup = &button->gameObject();
    // The listener may outlive the controller, so it goes through a handle and does nothing once
    // the controller is gone.
    engine::Handle<UlvenneCharacterSwap> handle(swap);
    button->onClick.AddPersistentListener([handle] { if (auto* s = handle.Get()) s->OnSwitchCharacter(); },
                                          "OnSwitchCharacter");
  }
}

}  // namespace OmrikVault
