/*
 * Turns a bare realm scene into a playable one: it puts movement and animation handlers on the
 * player, draws the buttons over the world, and lays invisible trigger boxes for activities, the
 * story book and cameras. What a scene receives comes from a static table keyed by scene name,
 * with extra steps for a few named scenes. A separate registration step supplies builders for the
 * particles, location icon, footprint and play popup. The popup and footprint are asked for by
 * name from here, so registration has to happen before a scene needs them.
 */
#include "realms/world/PlayerRoad.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/skins/RealmUiImage.h"
#include "services/audio/components/ButtonSfx.h"
#include "realms/activities/ActivityTriggerPoint.h"
#include "realms/activities/PlayMinigamePopUp.h"
#include "realms/cameras/CameraController.h"
#include "realms/cameras/RealmCameraTrigger.h"
#include "realms/cameras/RigcamRealmManager.h"
#include "realms/contexts/RealmUiHandler.h"
#include "realms/contexts/TriggerChangeRealm.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/CharacterRigHandler.h"
#include "realms/player/ClimbTriggerPoint.h"
#include "realms/player/FootstepHandler.h"
#include "realms/player/MountedPlayerHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/ulvenne/CharacterSwapScene.h"
#include "realms/world/SceneKit.h"
#include "realms/world/WorldWrap.h"
#include "services/audio/AudioContent.h"

namespace OmrikVault {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Used twice: as the name each FootstepHandler is given and as the key its builder is registered
// under. Keeping one constant stops the two from drifting apart.
constexpr std::string_view kFootprintTemplate = "Footprints/Footprint";
// Edge of the cubes around activities and the story book. A trigger at z = -4 therefore covers z
// from -5.5 to -2.5.
constexpr float kTriggerSide = 3;

// The clips of the eight surfaces, read once for every scene.
const std::vector<FootstepData>& FootstepTable() {
  // Filled on the first call, not at program start, so the clips are first loaded when a player
  // with a rig is set up. Later calls return the same rows.
  static const std::vector<FootstepData> table = [] {
    std::vector<FootstepData> rows;
    // Walks the enum's own entries, so a new Footstep value gets its row without a change here.
    for (const auto& entry : engine::EnumTraits<GameSFX::Footstep>::kEntries)
      rows.push_back({entry.value, AudioContent::LoadFootstepClips(entry.value)});
    return rows;
  }();
  return table;
}

// --- the player ---

void AddPlayerHandlers(GameObject& player, bool mounts) {
  // The rig is optional. Without it the handlers are still added, but the move handler holds a
  // null rig transform, and the animator, rig list and footsteps are left unset.
  engine::Transform* rigTransform = player.transform().Find("Rig");
  GameObject* rig = rigTransform ? &rigTransform->gameObject() : nullptr;
  auto* move = player.AddComponent<CharacterMoveHandler>();
  move->PlayerRigTransform = rigTransform;
  auto* animation = player.AddComponent<CharacterAnimationHandler>();
  auto* rigs = player.AddComponent<CharacterRigHandler>();
  if (rig) {
    animation->_DefaultAnimator = rig->GetComponent<engine::Animator>();
    rigs->_Rigs = {rig};
    auto* steps = rig->AddComponent<FootstepHandler>();
    steps->_FootstepData = FootstepTable();
    // Paths are relative to the rig, so renaming Body or a leg in the player's hierarchy breaks
    // this lookup. The result is stored without a check.
    steps->_LeftFoot = rigTransform->Find("Body/LeftLeg");
    steps->_RightFoot = rigTransform->Find("Body/RightLeg");
    steps->_FootPrint = std::string(kFootprintTemplate);
  }
  if (mounts) player.AddComponent<MountedPlayerHandler>();
  player.AddComponent<PlayerGlobals>();
}

// --- the heads-up display and the play popup ---

engine::RectTransform& UiObject(engine::Scene& scene, std::string_view name, GameObject* parent) {
  // The layer is set on every UI object separately, children included, and Ensure supplies the
  // RectTransform that the callers then size and place.
  GameObject* go = scene.CreateObject(name, parent);
  go->SetLayer(engine::Layers::UI);
  return engine::RectTransform::Ensure(*go);
}

// One anchor value serves as both anchors and as the pivot, so the position is the gap between a
// screen corner and the same corner of the button. With {0, 1} and {24, -24} the button's top left
// corner sits 24 units in from the left and 24 below the top.
engine::Button& HudButton(engine::Scene& scene, engine::RectTransform& parent, std::string_view name, Vector2 anchor,
                          Vector2 position) {
  engine::RectTransform& rt = UiObject(scene, name, &parent.gameObject());
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(anchor);
  rt.SetSizeDelta({120, 120});
  rt.SetAnchoredPosition(position);
  // A plain disc of colour: the skins' button pictures are too small to be drawn this large.
  auto* image = rt.gameObject().AddComponent<engine::Image>();
  image->SetColor(engine::Color(0.16f, 0.42f, 0.78f, 0.92f));
  auto* button = rt.gameObject().AddComponent<engine::Button>();
  // The disc is the graphic that shows the button's state, and the marks laid over it keep their
  // white.
  button->SetTargetGraphic(image);
  return *button;
}

// A white mark drawn on a button from plain rectangles.
void Mark(engine::Scene& scene, engine::RectTransform& button, Vector2 position, Vector2 size, float angle = 0) {
  engine::RectTransform& rt = UiObject(scene, "Mark", &button.gameObject());
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  rt.gameObject().transform().SetLocalEulerAngles(Vector3(0, 0, angle));
  auto* image = rt.gameObject().AddComponent<engine::Image>();
  image->SetColor(engine::Color::white);
  // A mark lies over the disc, so it must not catch presses itself; they go through to the disc's
  // image, which the button uses.
  image->SetRaycastTarget(false);
}

// Builds the canvas, its two buttons and, where possible, the play popup. The handler is created
// before the buttons because their listeners need a handle to it, and it is given the finished
// buttons afterwards.
void AddHud(engine::Scene& scene, GameObject& root) {
  engine::RectTransform& canvasRect = UiObject(scene, "RealmHUD", &root);
  GameObject& hud = canvasRect.gameObject();
  auto* canvas = hud.AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(10);
  auto* scaler = hud.AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // All HUD sizes are in units of a 1024 by 768 screen. At 2048 by 1536 both ratios are 2, so a
  // 120 unit button covers 240 pixels; on other shapes width and height count equally.
  scaler->SetReferenceResolution({1024, 768});
  scaler->SetMatchWidthOrHeight(0.5f);
  hud.AddComponent<engine::GraphicRaycaster>();

  auto* handler = hud.AddComponent<RealmUiHandler>();
  // The listeners capture a handle, not the raw pointer, and test it on each press. A press that
  // comes after the handler is gone then does nothing.
  engine::Handle<RealmUiHandler> self(handler);
  engine::Button& back = HudButton(scene, canvasRect, "BackButton", {0, 1}, {24, -24});
  back.onClick.AddPersistentListener([self] { if (auto* h = self.Get()) h->OnClickReturnToFrontEnd(); }, "OnClickReturnToFrontEnd");
  // A left-pointing arrow.
  engine::RectTransform& backRect = *engine::RectTransform::Of(back.gameObject());
  Mark(scene, backRect, {4, 0}, {56, 14});
  // The shaft runs from x = -24 to 32. This stroke is 36 long, so at 45 degrees it reaches about
  // 12.7 each way from its centre, from (-24.7, -0.7) to (0.7, 24.7). Its mirror image below
  // starts at the same place, which makes the arrow's tip.
  Mark(scene, backRect, {-12, 12}, {36, 14}, 45);
  Mark(scene, backRect, {-12, -12}, {36, 14}, -45);
  engine::Button& book = HudButton(scene, canvasRect, "StoryBookButton", {1, 1}, {-24, -24});
  book.onClick.AddPersistentListener([self] { if (auto* h = self.Get()) h->OnClickStoryBook(); }, "OnClickStoryBook");
  // An open book: two pages and the spine.
  engine::RectTransform& bookRect = *engine::RectTransform::Of(book.gameObject());
  // Upright, pages 32 wide centred at -18 and 18 would leave a gap of 4 units between them. The
  // opposite tilts of 8 degrees close that gap at the top and widen it towards the foot.
  Mark(scene, bookRect, {-18, 0}, {32, 48}, -8);
  Mark(scene, bookRect, {18, 0}, {32, 48}, 8);
  handler->_BackButton = &back;
  handler->_StoryBookButton = &book;

  // The popup is optional: with no current engine, or no object from the template, the HUD keeps
  // its buttons and gets no RealmPopupHandler. Instantiate is passed the same name that
  // RegisterPlayerRoadTemplates registers.
  engine::Engine* e = engine::Engine::Current();
  GameObject* popupObject = e ? e->Instantiate("PopUps/PopupPlay", &hud.transform()) : nullptr;
  if (!popupObject) return;
  popupObject->SetName("PopupPlay");
  auto* popups = hud.AddComponent<RealmPopupHandler>();
  popups->PlayPopUp = popupObject->GetComponent<PlayMinigamePopUp>();
}

// --- trigger points ---

GameObject* TriggerVolume(engine::Scene& scene, GameObject& parent, std::string_view name, Vector3 position, Vector3 size) {
  GameObject* go = scene.CreateObject(name, &parent);
  go->SetLayer(engine::Layers::IgnoreRaycast);
  go->transform().SetPosition(position);
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  // The box is raised by half its height, so the given position is the middle of its foot. A
  // height of 3 at y = 0 covers y from 0 to 3, and callers can pass ground level directly.
  box->SetCenter(Vector3(0, size.y * 0.5f, 0));
  box->SetSize(size);
  return go;
}

// Makes one trigger cube that starts an activity. The object's name ends in the enum's name, so
// renaming an ActivityID also renames the object in the scene.
void AddActivityPoint(engine::Scene& scene, GameObject& parent, const RoadActivity& a) {
  GameObject* go = TriggerVolume(scene, parent, "ActivityTrigger_" + std::string(engine::EnumName(a.activity)), a.position,
                                 Vector3(kTriggerSide, kTriggerSide, kTriggerSide));
  auto* point = go->AddComponent<ActivityTriggerPoint>();
  point->_ActivityType = a.activity;
  point->_ActivityIcon = PopupTemplates::DefaultSprite("HudButton");
  // The realm change sits on the same object as the activity point and is linked to it. Its target
  // is fixed to SarandorEvent, whatever the activity; in the table, School_hub's BrevikGame row
  // asks for it.
  if (a.changeToEventRealm) {
    auto* change = go->AddComponent<TriggerChangeRealm>();
    change->_RealmdId = RealmID::SarandorEvent;
    point->_ChangeRealm = change;
  }
}

// --- what each scene has ---

struct CameraBand {
  // Limits for the camera rig: left and right are world x, while bottom and top are world z, not
  // heights.
  float left, right, bottom, top;
};

// One RealmCameraTrigger box. The position is the middle of its foot, as TriggerVolume expects,
// and the name becomes the object's name.
struct CameraVolume {
  std::string_view name;
  Vector3 position;
  Vector3 size;
};

// Rows are filled in member order and may stop early, leaving the defaults. To give volumes
// without a band, a row must still spell out what comes before, as Maxovars does with {0, 0, 14},
// false and {}.
struct SceneRoad {
  std::string_view scene;
  std::vector<RoadActivity> activities;
  Vector3 storybook{0, 0, 14};
  // The band's numbers are read only when this is true, so a row that gives limits must set it
  // too.
  bool band = false;
  CameraBand cameraBand{};
  std::vector<CameraVolume> volumes{};
};

const std::vector<SceneRoad>& Roads() {
  using A = ActivityID;
  // Boxes in a row should stay apart so that one spot does not set off two of them. In Kestrow4
  // the wheel camera covers z from 8.5 to 11.5 and the story book 12.5 to 15.5, which leaves 1
  // unit between.
  static const std::vector<SceneRoad> roads = {
      {"School_hub", {{A::PaintingGame, {0, 0, -4}}, {A::BrevikGame, {14, 0, 0}, true}}, {-14, 0, 0}},
      {"Quenmoor",
       {{A::JigsawGame, {0, 0, -4}}, {A::StickersGame, {-14, 0, 0}}, {A::DressingUpGame, {14, 0, 0}}},
       {0, 0, 14},
       true,
       {-24, 0, -30, 18},
       {{"LakeViewCamera", {0, 0, 6}, {6, 4, 3}}}},
      {"Pellomar", {{A::ColoringGame, {0, 0, -4}}}},
      {"Ulvenne", {{A::JigsawGame, {0, 0, -4}}, {A::MatchingPairsGame, {14, 0, 0}}}},
      {"Zintobo2", {{A::DotToDotGame, {0, 0, -4}}, {A::GestureGame, {-14, 0, 0}}}},
      {"Maxovars", {{A::HiddenObjectGame, {0, 0, -4}}, {A::CatchGame, {14, 0, 0}}}, {0, 0, 14}, false, {},
       {{"StreetViewCamera", {-14, 0, 0}, {4, 4, 6}}}},
      {"Pavrel", {{A::WordSearchGame, {0, 0, -4}}}},
      {"Kestrow4", {{A::SwipeGame, {0, 0, -4}}, {A::MusicGame, {14, 0, 0}}}, {0, 0, 14}, true, {-8, 8, -30, 20},
       {{"WheelViewCamera", {0, 0, 10}, {6, 4, 3}}}},
      {"Ulvenne2", {{A::CreateAToyGame, {0, 0, -4}}}},
      {"ChristmasEvent", {{A::IceSculptureGame, {0, 0, -4}}}, {0, 0, 9}},
      {"SarandorEvent", {{A::BrevikGame, {0, 0, -4}}}},
      {"Sarandor", {{A::PaintingGame, {0, 0, -4}}, {A::MatchingPairsGame, {-14, 0, 0}}}},
      {"Orvessa", {{A::GestureGameOrvessa, {0, 0, -4}}}},
      {"Zamirel", {{A::GestureGameZamirel, {0, 0, -4}}, {A::MazeGame, {14, 0, 0}}}},
  };
  return roads;
}

// Finds a row by exact, case-sensitive name and gives null when there is none. The pointer goes
// into the static table, so it stays good for the whole run.
const SceneRoad* RoadOf(std::string_view scene) {
  for (const SceneRoad& r : Roads())
    if (r.scene == scene) return &r;
  return nullptr;
}

// Kestrow4's carnival stairs, both sides: a climb up from the foot, a climb down from the top,
// and on the top a second volume whose leaving lets the next climb start.
void AddCarnivalClimbs(engine::Scene& scene, GameObject& root, GameObject& level) {
  struct Side {
    const char* name;
    float x;
    ClimbAnimationsEnum up, down;
  };
  const Side sides[] = {{"Left", -20, ClimbAnimationsEnum::LeftCarnivalStairsClimbUp, ClimbAnimationsEnum::LeftCarnivalStairsClimbDown},
                        {"Right", 20, ClimbAnimationsEnum::RightCarnivalStairsClimbUp,
                         ClimbAnimationsEnum::RightCarnivalStairsClimbDown}};
  // Foot, front and top centre are z positions; stairs and top are heights. The landing fills the
  // difference, 4.6 - 4.0 = 0.6 thick, and its near edge at z = 18 - 4 = 14 meets the front value.
  constexpr float kFoot = 12.0f, kFront = 14.0f, kStairs = 4.0f, kTop = 4.6f, kTopCentre = 18.5f;
  for (const Side& s : sides) {
    const std::string name = std::string(s.name) + "CarnivalStairs";
    // Makes an empty object that marks where a climb begins or ends and which way the character
    // faces: yaw 0 looks along +z, into the stairs, and 180 looks back out.
    auto point = [&](std::string_view n, Vector3 p, float yaw) {
      GameObject* go = scene.CreateObject(name + std::string(n), &root);
      go->transform().SetPosition(p);
      go->transform().SetEulerAngles(Vector3(0, yaw, 0));
      return &go->transform();
    };
    // A landing on the stairs' top is walked on (above the step that the stairs claim), and kept
    // in the navigation mesh although no walk reaches it.
    GameObject* landing = scene.CreateObject(name + "Landing", &level);
    landing->SetLayer(RealmLayers::Path);
    landing->transform().SetPosition(Vector3(s.x, kStairs, 18));
    auto* floor = landing->AddComponent<engine::BoxCollider>();
    floor->SetCenter(Vector3(0, (kTop - kStairs) * 0.5f, 0));
    floor->SetSize(Vector3(4, kTop - kStairs, 8));
    AddShape(*landing, Shape::Cube, engine::Color(0.85f, 0.3f, 0.35f), Vector3(0, (kTop - kStairs) * 0.5f, 0),
             Vector3(4, kTop - kStairs, 8));
    // The start point lies on the landing's upper face, at y = 4.6, because a point in or below
    // the slab would not name that surface. Each side adds its own.
    if (auto* surface = level.GetComponent<engine::NavMeshSurface>()) surface->startPoints.push_back(Vector3(s.x, kTop, 18));
    engine::Transform* footStart = point("FootStart", Vector3(s.x, 0, kFoot + 0.8f), 0);
    // Each climb ends outside the box of the opposite climb, so arriving does not set that one
    // off. Going up ends at z = 18.5, past the down box that stops at 15.2; going down ends at
    // 10.5, short of the up box that begins at 11.25.
    engine::Transform* topEnd = point("TopEnd", Vector3(s.x, kTop, kTopCentre), 0);
    engine::Transform* topStart = point("TopStart", Vector3(s.x, kTop, kFront + 1.0f), 180);
    engine::Transform* footEnd = point("FootEnd", Vector3(s.x, 0, kFoot - 1.5f), 180);

    GameObject* up = TriggerVolume(scene, level, name + "ClimbUp", Vector3(s.x, 0, kFoot), Vector3(3, 3, 1.5f));
    auto* climbUp = up->AddComponent<CharacterAnimationClimbTriggerPoint>();
    climbUp->_ClimbAnimation = s.up;
    climbUp->_ClimbStartPosition = footStart;
    climbUp->_ClimbEndPosition = topEnd;
    GameObject* down = TriggerVolume(scene, level, name + "ClimbDown", Vector3(s.x, kTop, kFront + 0.6f), Vector3(3, 3, 1.2f));
    auto* climbDown = down->AddComponent<CharacterAnimationClimbTriggerPoint>();
    climbDown->_ClimbAnimation = s.down;
    climbDown->_ClimbStartPosition = topStart;
    climbDown->_ClimbEndPosition = footEnd;
    // Centred on the spot where the upward climb ends, and linked to the downward trigger, the one
    // that starts from this level.
    GameObject* topHelper = TriggerVolume(scene, level, name + "TopHelper", Vector3(s.x, kTop, kTopCentre), Vector3(3, 3, 2));
    topHelper->AddComponent<CharacterAnimationClimbTriggerPointHelper>()->_TriggerPoint = &down->transform();
    // The foot has the same arrangement, centred on the end of the downward climb and linked to
    // the upward trigger.
    GameObject* footHelper = TriggerVolume(scene, level, name + "FootHelper", Vector3(s.x, 0, kFoot - 1.5f), Vector3(3, 3, 2));
    footHelper->AddComponent<CharacterAnimationClimbTriggerPointHelper>()->_TriggerPoint = &up->transform();
  }
}

// Maxovars' street wraps between x = -30 and 30, inside the walkable ground.
void AddWorldWrap(engine::Scene& scene, GameObject& root, GameObject& player) {
  GameObject* go = scene.CreateObject("WorldWrap", &root);
  go->SetLayer(engine::Layers::IgnoreRaycast);
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  // With its centre at y = 2 the box covers y from 0 to 4, x from -30 to 30 and z from -39 to 39
  // around the object. Its width sets the distance between the street's two ends.
  box->SetCenter(Vector3(0, 2, 0));
  box->SetSize(Vector3(60, 4, 78));
  go->AddComponent<WorldWrap>()->_PlayerTransform = &player.transform();
}

// Pavrel is filmed by a plain camera that follows the player, with height framing; the camera
// rig stays (its manager is what the player's start waits for) but does not steer the camera.
void AddPlainCameraSet(engine::Scene& scene, GameObject& root, GameObject& player) {
  engine::Transform* cameraTransform = root.transform().Find("Main Camera");
  if (!cameraTransform) return;
  GameObject& camera = cameraTransform->gameObject();
  // The brain must stop first; otherwise it and the CameraController would both move the same
  // camera.
  if (auto* brain = camera.GetComponent<engine::CameraBrain>()) brain->SetEnabled(false);
  camera.transform().SetEulerAngles(Vector3(28, 0, 0));
  auto* controller = camera.AddComponent<CameraController>();
  controller->_CharacterTransform = &player.transform();
  // The pitch and the offset belong together: 22 back at 28 degrees drops about 11.7, so from 12
  // up the view passes close to the character's origin. Change one and the other has to follow.
  controller->_CameraOffset = Vector3(0, 12, -22);
  controller->_NormalViewFOV = 45;
  controller->MinZPosition = -50;
  controller->MaxZPosition = 10;
  // The lerp manager takes its limits as transforms, so each limit is an empty object. Only one
  // axis of each position differs from zero: z for upper and lower, x for left and right.
  auto threshold = [&](std::string_view name, Vector3 p) {
    GameObject* go = scene.CreateObject(name, &root);
    go->transform().SetPosition(p);
    return &go->transform();
  };
  auto* lerp = camera.AddComponent<CameraLerpManager>();
  lerp->_CameraController = controller;
  lerp->_Player = &player;
  lerp->_UpperThreshold = threshold("CameraUpperThreshold", Vector3(0, 0, 20));
  lerp->_LowerThreshold = threshold("CameraLowerThreshold", Vector3(0, 0, -30));
  lerp->_LeftThreshold = threshold("CameraLeftThreshold", Vector3(-30, 0, 0));
  lerp->_RightThreshold = threshold("CameraRightThreshold", Vector3(30, 0, 0));
}

}  // namespace

// Expects a root that already has a child named Player, and does nothing without one. A root
// without a Level child is itself used as the level.
void AddPlayerRoad(engine::Scene& scene, GameObject& root, std::string_view sceneName) {
  engine::Transform* playerTransform = root.transform().Find("Player");
  if (!playerTransform) return;
  GameObject& player = playerTransform->gameObject();
  // Done before the table lookup, so a scene with no row still gets a player that moves. Orvessa
  // alone adds the mounted handler.
  AddPlayerHandlers(player, sceneName == "Orvessa");
  const SceneRoad* road = RoadOf(sceneName);
  if (!road) return;  // the television room has no road of its own
  AddHud(scene, root);
  engine::Transform* levelTransform = root.transform().Find("Level");
  GameObject& level = levelTransform ? levelTransform->gameObject() : root;
  GameObject* points = scene.CreateObject("TriggerPoints", &root);
  for (const RoadActivity& a : road->activities) AddActivityPoint(scene, *points, a);
  TriggerVolume(scene, *points, "StoryBookTrigger", road->storybook, Vector3(kTriggerSide, kTriggerSide, kTriggerSide))
      ->AddComponent<StoryBookTriggerPoint>();
  if (road->band) {
    GameObject* bands = scene.CreateObject("RigcamRealmManager", &root);
    auto* manager = bands->AddComponent<RigcamRealmManager>();
    manager->_PlayerTransform = &player.transform();
    manager->_LeftXPosition = road->cameraBand.left;
    manager->_RightXPosition = road->cameraBand.right;
    manager->_BottomZPosition = road->cameraBand.bottom;
    manager->_TopZPosition = road->cameraBand.top;
  }
  for (const CameraVolume& v : road->volumes)
    TriggerVolume(scene, *points, v.name, v.position, v.size)->AddComponent<RealmCameraTrigger>();
  // These extras come after the table check, so each of the three names needs its row in Roads()
  // as well. Renaming a scene means changing both places.
  if (sceneName == "Kestrow4") AddCarnivalClimbs(scene, root, level);
  if (sceneName == "Maxovars") AddWorldWrap(scene, root, player);
  if (sceneName == "Pavrel") AddPlainCameraSet(scene, root, player);
  AddCharacterSwap(scene, root, player, sceneName);
}

namespace {

engine::Color RealmParticleColour(std::string_view realm) {
  std::uint32_t h = 2166136261u;
  // Mixes each byte into a 32-bit value whose overflow wraps, as unsigned arithmetic defines. The
  // cast keeps bytes above 127 from being sign-extended. A realm thus gets the same colour on
  // every run, though two realms may land on similar hues.
  for (char c : realm) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  // The remainder picks a hue in whole degrees: 90 gives 90 / 360 = 0.25. Half saturation at full
  // brightness keeps every realm's sparkles pale.
  return engine::Color::HSVToRGB(static_cast<float>(h % 360u) / 360.0f, 0.5f, 1.0f, false);
}

}  // namespace

// Stores builders by name; each one runs later on a fresh root object, so nothing is created here.
void RegisterPlayerRoadTemplates() {
  using engine::TemplateCatalog;
  for (const auto& realm : engine::EnumTraits<RealmID>::kEntries) {
    // An owned copy, which the builder below captures by value because it outlives this loop.
    const std::string name(realm.name);
    TemplateCatalog::Register("Particles/" + name + std::string(ActivityTriggerPoint::cUnlockedParticlesResourcePath),
                              [name](GameObject& root) {
                                root.SetName("LocationParticlesUnlocked");
                                GameObject* sparkles = GameObject::Create("Sparkles", &root);
                                sparkles->transform().SetLocalPosition(Vector3(0, 0.2f, 0));
                                auto* particles = sparkles->AddComponent<engine::ParticleSystem>();
                                particles->main.startColor = RealmParticleColour(name);
                                particles->main.startLifetime = 1.5f;
                                particles->main.startSpeed = 1.2f;
                                particles->main.startSize = 0.25f;
                                // A cap with room to spare: 12 particles a second living 1.5
                                // seconds make about 18 alive at once.
                                particles->main.maxParticles = 40;
                                particles->emission.rateOverTime = 12;
                              });
  }
  TemplateCatalog::Register(ActivityTriggerPoint::cIconTemplate, [](GameObject& root) {
    root.SetName("ActivitiesLocationIcon");
    root.transform().SetLocalPosition(Vector3(0, 3.2f, 0));
    auto* icon = root.AddComponent<ActivityLocationIcon>();
    icon->SpriteRenderer = root.AddComponent<engine::SpriteRenderer>();
  });
  TemplateCatalog::Register(kFootprintTemplate, [](GameObject& root) {
    root.SetName("Footprint");
    AddShape(root, Shape::Plane, engine::Color(0.3f, 0.3f, 0.35f, 0.6f), Vector3(0, 0, 0), Vector3(0.25f, 1, 0.4f));
  });
  // Builds the popup's animator, panel, button and label, then hands the parts to
  // PlayMinigamePopUp, which works through those fields.
  TemplateCatalog::Register("PopUps/PopupPlay", [](GameObject& root) {
    root.SetLayer(engine::Layers::UI);
    engine::RectTransform& rt = PopupTemplates::Stretch(root);
    auto* popup = root.AddComponent<PlayMinigamePopUp>();
    auto controller = std::make_shared<engine::AnimatorController>("PopupPlay");
    controller->AddTrigger("Show");
    controller->AddTrigger("Hide");
    controller->AddState("Hidden");
    controller->AddState("Shown", PopupTemplates::cOpenClipLength);
    // Both transitions leave from any state, so Show and Hide take effect whichever state is
    // current. The names must match the triggers and states added above.
    controller->AddAnyStateTransition("Shown").AddCondition(engine::AnimatorConditionMode::If, "Show");
    controller->AddAnyStateTransition("Hidden").AddCondition(engine::AnimatorConditionMode::If, "Hide");
    popup->_PopUpAnimator = root.AddComponent<engine::Animator>(controller);
    // A panel at the foot of the screen with the Play button, clear of the world in the middle.
    engine::RectTransform* body = engine::RectTransform::CreateObject("Body", &rt);
    body->gameObject().SetLayer(engine::Layers::UI);
    // Anchors and pivot share the middle of the bottom edge, so the panel stands 40 units above it
    // and reaches 40 + 170 = 210, centred across the screen.
    body->SetAnchors({0.5f, 0}, {0.5f, 0});
    body->SetPivot({0.5f, 0});
    body->SetSizeDelta({420, 170});
    body->SetAnchoredPosition({0, 40});
    // Plain colours: the skins' pictures are too small to be drawn at this size.
    auto* panel = body->gameObject().AddComponent<engine::Image>();
    panel->SetColor(engine::Color(0.97f, 0.95f, 0.88f, 0.96f));
    popup->BackgroundImage = panel;
    engine::RectTransform* playRect = engine::RectTransform::CreateObject("PlayButton", body);
    playRect->gameObject().SetLayer(engine::Layers::UI);
    playRect->SetSizeDelta({300, 110});
    playRect->SetAnchoredPosition({0, 0});
    auto* face = playRect->gameObject().AddComponent<engine::Image>();
    face->SetColor(engine::Color(0.13f, 0.45f, 0.2f, 1));
    auto* play = playRect->gameObject().AddComponent<engine::Button>();
    play->SetTargetGraphic(face);
    // No tint: the body's fade switches its group's interactivity, which must not grey the face.
    play->SetTransition(engine::Selectable::Transition::None);
    // A handle again, so a press after the popup is destroyed finds nothing to call.
    engine::Handle<PlayMinigamePopUp> self(popup);
    play->onClick.AddPersistentListener([self] {
      if (auto* p = self.Get()) p->OnPressPlay();
    }, "OnPressPlay");
    playRect->gameObject().AddComponent<ButtonSfx>();
    engine::Text& label = PopupTemplates::AddText(*playRect, "Label", PlayMinigamePopUp::cPlayLocTag, 48, {0, 0}, {280, 100});
    label.SetColor(engine::Color::white);
    popup->_Text = &label;
    popup->_Body = &body->gameObject();
    // The body starts unseen and inert. Alpha alone would not be enough: an invisible panel that
    // still blocked raycasts would swallow presses meant for the world behind it.
    auto* fade = body->gameObject().AddComponent<engine::CanvasGroup>();
    fade->SetAlpha(0);
    fade->SetInteractable(false);
    fade->SetBlocksRaycasts(false);
  });
}

}  // namespace OmrikVault
