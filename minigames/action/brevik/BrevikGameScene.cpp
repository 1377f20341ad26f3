/*
 * Builds the whole object tree of the scene in code and wires its components together through
 * their public fields. The curve data lives in a component on the root and is shared by pointer;
 * the states, the character and the curve drawing sit under one world node whose origin is the
 * bottom middle of the screen. Parts are created before the fields that refer to them are filled,
 * so the order of the blocks matters. Callbacks look up the controller when called or hold
 * handles, and so cope with objects that are gone.
 */
#include "minigames/action/brevik/BrevikGameScene.h"

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layers.h"
#include "frame/contexts/GameContextManager.h"
#include "minigames/MinigameContext.h"
#include "minigames/action/brevik/BrevikGameCharacter.h"
#include "minigames/action/brevik/BrevikGameController.h"
#include "minigames/action/brevik/BrevikGameCurveData.h"
#include "minigames/action/brevik/BrevikGameCurveDraw.h"
#include "minigames/action/brevik/BrevikGameCurvedLine.h"
#include "minigames/action/brevik/BrevikGameStates.h"
#include "minigames/action/shared/ActionSounds.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"
#include "minigames/shared/MinigameResources.h"

namespace OmrikVault {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr int kBrevikCanvasSortingOrder = 20;
constexpr float kBuildingWidth = 620;
constexpr float kBuildingHeight = 720;
constexpr int kBuildingCount = 4;
constexpr float kBackgroundWidth = 1200;

// The curves of the scene, read once when it is built; the game's parts point at them.
class BrevikGameCurveAsset : public engine::Component {
 public:
  // Held by value in a component on the root, so the pointers given to the controller and the
  // curve drawing stay valid as long as that component lives.
  BrevikGameCurveData Data;
};

// Both anchors sit in the parent's centre, which makes the size delta the actual size. The
// position is set last because it depends on the anchors and pivot.
engine::RectTransform* Box(std::string_view name, engine::RectTransform* parent, Vector2 pivot, Vector2 size, Vector3 at) {
  engine::RectTransform* rt = engine::RectTransform::CreateObject(name, parent);
  rt->gameObject().SetLayer(engine::Layers::UI);
  rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->transform().SetLocalPosition(at);
  return rt;
}

// Used by the point factories: it sets no anchors and no position, so placing the new object is
// left to whoever calls the factory.
engine::RectTransform* Box(std::string_view name, engine::Transform& parent, Vector2 pivot, Vector2 size) {
  engine::RectTransform* rt = engine::RectTransform::CreateObject(name, &parent);
  rt->gameObject().SetLayer(engine::Layers::UI);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  return rt;
}

// Pictures do not catch the pointer, so decoration drawn over a control cannot swallow its clicks
// or drags.
engine::Image* Picture(engine::RectTransform* box, std::string_view name, Color fallback) {
  engine::Image* image = PictureOn(box, "ActionGames/Brevik/" + std::string(name), fallback);
  image->SetRaycastTarget(false);
  return image;
}

// The transitions start from any state, so a trigger switches the animation whichever one is
// playing, and the states need no links among themselves.
std::shared_ptr<engine::AnimatorController> CharacterController() {
  auto c = std::make_shared<engine::AnimatorController>("Brevik");
  c->AddTrigger("Run");
  c->AddTrigger("Stop");
  c->AddTrigger("Surf");
  c->AddState("Run", 0.5f, true);
  c->AddState("Surf", 0.5f, true);
  c->AddState("Stop", 0.5f, true);
  c->AddAnyStateTransition("Surf").AddCondition(engine::AnimatorConditionMode::If, "Surf");
  c->AddAnyStateTransition("Stop").AddCondition(engine::AnimatorConditionMode::If, "Stop");
  c->AddAnyStateTransition("Run").AddCondition(engine::AnimatorConditionMode::If, "Run");
  return c;
}

void BuildBrevikGame(engine::Scene& scene) {
  GameScreen screen = BuildGameScreen(scene, "BrevikGame", Color(0.2f, 0.2f, 0.4f, 1));
  auto* canvas = screen.canvas->gameObject().GetComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kBrevikCanvasSortingOrder);
  engine::GameObject& root = *screen.root;
  auto* asset = root.AddComponent<BrevikGameCurveAsset>();
  // If loading fails the component keeps its default data, and the pointers to it handed out below
  // are still valid.
  if (std::optional<BrevikGameCurveData> data = BrevikGameCurveData::Load()) asset->Data = std::move(*data);
  auto* exit = root.AddComponent<MinigameUiHandler>();

  // The far skyline, scrolling behind everything.
  auto* parallax = root.AddComponent<BrevikGameParallaxEffect>();
  engine::RectTransform* back = StretchedBox("Background", screen.canvas);
  // The three parts stand side by side at x = 0, 1200 and 2400, each exactly one background width
  // from the last.
  for (int i = 0; i < 3; ++i) {
    engine::RectTransform* part = Box("Background" + std::to_string(i), back, Vector2(0.5f, 0.5f), Vector2(kBackgroundWidth, 768),
                                      Vector3(kBackgroundWidth * static_cast<float>(i), 0, 0));
    Picture(part, "Background" + std::to_string(i), Color(0.3f, 0.25f, 0.5f, 1));
    parallax->_ParallaxObjects.emplace_back(part);
  }
  parallax->_ScrollSpeed = 30;

  // The game's space: its origin at the middle of the screen's bottom edge.
  engine::RectTransform* game = StretchedBox("Game", screen.canvas);
  engine::RectTransform* world = Box("World", game, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector3(0, -384, 0));
  // Box anchors to the centre, so the anchors are moved to the bottom edge here and the offset is
  // then zeroed. This ties the origin to the bottom of the screen at other heights too, where the
  // fixed -384 would not.
  world->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
  world->SetAnchoredPosition(Vector2(0, 0));

  // The states' parent carries the character, the curve draw and the states' object.
  engine::GameObject* machine = engine::GameObject::Create("BrevikGameStateMachine", &world->transform());
  // The states look for the character and the curve drawing on their parent object, the former in
  // Awake, so both are added here before the states' object is created below.
  auto* character = machine->AddComponent<BrevikGameBrevikController>();
  auto* curveDraw = machine->AddComponent<BrevikGameCurveDraw>();
  engine::GameObject* statesObject = engine::GameObject::Create("GameStates", &machine->transform());
  auto* drawing = statesObject->AddComponent<BrevikGameStateDrawingPattern>();
  auto* gap = statesObject->AddComponent<BrevikGameStatePatternFinished>();
  auto* surfing = statesObject->AddComponent<BrevikGameStateSurfing>();
  auto* over = statesObject->AddComponent<BrevikGameStateGameOver>();

  auto* controller = root.AddComponent<BrevikGameController>();
  controller->_GameStatesRoot = statesObject;
  controller->_GameData = &asset->Data;
  // Has to be set before the progress strip is built, since its loop reads this count.
  controller->_GesturesToComplete = 3;

  // The rooftops.
  engine::RectTransform* skylineRect = Box("Skyline", world, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector3(0, 0, 0));
  auto* skyline = skylineRect->gameObject().AddComponent<BrevikGameBuildings>();
  for (int i = 0; i < 4; ++i) skyline->_BuildingSprites.push_back(MinigameResources::LoadSprite("ActionGames/Brevik/Building" + std::to_string(i)));
  // Sprites that could not be loaded are dropped, so a later pick from the list cannot return a
  // null one.
  std::erase(skyline->_BuildingSprites, nullptr);
  for (int i = 0; i < kBuildingCount; ++i) {
    // The pivot is at the middle of the top edge, so a building's local y is the height of its
    // roof, here 50. The four start at x = -620, 0, 620 and 1240: one to the left of the screen's
    // middle, one on it and two to the right.
    engine::RectTransform* b = Box("Building" + std::to_string(i), skylineRect, Vector2(0.5f, 1), Vector2(kBuildingWidth, kBuildingHeight),
                                   Vector3(kBuildingWidth * static_cast<float>(i - 1), 50, 0));
    auto* building = b->gameObject().AddComponent<BrevikGameBuilding>();
    building->RectTransform = b;
    building->BuildingImage = Picture(b, "Building" + std::to_string(i % 4), Color(0.45f, 0.35f, 0.6f, 1));
    skyline->_Buildings.emplace_back(building);
  }
  // In units a second: a building of 620 passes in about 1.3 seconds, and a height difference of
  // 250 is levelled in just under one.
  skyline->MoveSpeed = 480;
  skyline->ResetHeightSpeed = 260;
  drawing->_BuildingsData = skyline;
  gap->_BuildingsData = skyline;
  over->_BuildingsData = skyline;

  // The character on the rooftops, and its trail.
  engine::RectTransform* brevik = Box("Brevik", world, Vector2(0.5f, 0), Vector2(110, 110), Vector3(0, 50, 0));
  engine::RectTransform* picture = StretchedBox("BrevikPicture", brevik);
  Picture(picture, "Character", Color(0.95f, 0.95f, 1, 1));
  auto* animator = picture->gameObject().AddComponent<engine::Animator>(CharacterController());
  character->_BrevikAnimator = animator;
  character->_BrevikRectTransform = picture;
  character->Brevik = brevik;
  character->_RotateSpeed = 180;
  auto* trail = brevik->gameObject().AddComponent<engine::TrailRenderer>();
  // The trail stays off until the surfing state switches it on along the curve.
  trail->SetEmitting(false);
  trail->SetTime(0.6f);
  trail->SetWidthMultiplier(14);
  trail->minVertexDistance = 4;
  trail->SetColorGradient(engine::Gradient({{Color(0.7f, 0.95f, 1, 1), 0}, {Color(1, 1, 1, 1), 1}}, {{0.9f, 0}, {0, 1}}));
  // The tuning values of the states are gathered here. Speeds are in canvas units a second, times
  // in seconds.
  surfing->_BrevikTrail = trail;
  surfing->_JumpSpeed = 420;
  surfing->_IceDrawTime = 1.6f;
  gap->_BuildingEdgeOffset = 40;
  drawing->_PlayerReturnSpeed = 220;
  over->_PlayerReturnSpeed = 220;
  over->_DelayBeforeEnd = 1;

  // The curve in the sky: its line, the drawing area with the control points below it, the
  // dotted guide and the dots.
  engine::RectTransform* curved = Box("CurvedLine", world, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector3(0, 420, 0));
  auto* line = curved->gameObject().AddComponent<engine::LineRenderer>();
  // The line starts without points, so nothing is drawn before a curve has been set up.
  line->SetPositionCount(0);
  line->material().SetColor(Color(1, 1, 1, 0.35f));
  auto* smoother = curved->gameObject().AddComponent<BrevikGameCurvedLineRenderer>();
  // The curve is measured in canvas-sized units, so the small defaults of the class would give far
  // too many samples. At 6, two points 60 apart get trunc(60 / 6) - 1 = 9 samples between them.
  smoother->lineSegmentSize = 6;
  smoother->lineWidth = 10;
  // The control points are children of this box and take their drag limits from it: 320 to either
  // side and 130 up and down.
  engine::RectTransform* lines = Box("LinesRoot", curved, Vector2(0.5f, 0.5f), Vector2(640, 260), Vector3(0, 0, 0));
  curveDraw->_LinesRoot = lines;
  curveDraw->_LineRenderer = line;
  curveDraw->_CurvedLineRenderer = smoother;
  curveDraw->_CurveData = &asset->Data;
  // Rooftops from 50 to 300 units, so that the curve above them fits a wide screen too.
  curveDraw->_BuildingHeightVariance = 250;
  // The parent is passed at creation because the point's Awake measures it to find its drag
  // limits.
  curveDraw->_Point = [](engine::Transform& parent) {
    engine::RectTransform* p = Box("CurvePoint", parent, Vector2(0.5f, 0.5f), Vector2(1, 1));
    p->gameObject().AddComponent<BrevikGameCurvedLinePoint>();
    return &p->gameObject();
  };
  engine::RectTransform* dottedRoot = Box("DottedLineRoot", world, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector3(0, 0, 0));
  engine::RectTransform* dotted = Box("DottedLine", dottedRoot, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector3(0, 0, 0));
  auto* dottedLine = dotted->gameObject().AddComponent<engine::LineRenderer>();
  dottedLine->SetPositionCount(0);
  dottedLine->SetWidthMultiplier(3);
  dottedLine->material().SetColor(Color(1, 1, 1, 0.5f));
  curveDraw->_DottedLine = dottedLine;
  drawing->_DottedLineRoot = &dottedRoot->gameObject();
  // The guide is hidden through its root; the drawing state shows it when the curve appears and
  // hides it again on leaving.
  dottedRoot->gameObject().SetActive(false);
  engine::RectTransform* dots = Box("GesturePoints", world, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector3(0, 0, 0));
  curveDraw->_GesturePointRoot = &dots->gameObject();
  curveDraw->_GesturePoint = [](engine::Transform& parent) {
    // The dot takes the pointer over a square whose corners lie within the completing reach,
    // so that any entry into it counts.
    engine::RectTransform* p = Box("GesturePoint", parent, Vector2(0.5f, 0.5f), Vector2(14, 14));
    auto* point = p->gameObject().AddComponent<BrevikGameGesturePoint>();
    engine::Image* dot = Picture(p, "Dot", Color::white);
    point->_Image = dot;
    engine::RectTransform* waiting = StretchedBox("Incomplete", p);
    waiting->SetSizeDelta(Vector2(12, 12));
    // The tint is applied again after the picture is made, so the dot is at 60% opacity whatever
    // was done with the fallback colour.
    Picture(waiting, "Dot", Color(1, 1, 1, 0.6f))->SetColor(Color(1, 1, 1, 0.6f));
    waiting->gameObject().SetActive(false);
    point->_ParticleIncomplete = &waiting->gameObject();
    engine::RectTransform* done = StretchedBox("Complete", p);
    done->SetSizeDelta(Vector2(8, 8));
    Picture(done, "DotDone", Color(0.5f, 0.9f, 1, 1));
    done->gameObject().SetActive(false);
    point->_ParticleComplete = &done->gameObject();
    // The tile belongs to the dot but starts hidden like the two markers above, so a new point
    // shows just its plain dot.
    engine::RectTransform* tile = StretchedBox("IceTile", p);
    tile->SetSizeDelta(Vector2(20, 2));
    Picture(tile, "IceTile", Color(0.6f, 0.85f, 1, 1));
    tile->gameObject().SetActive(false);
    point->_SurfingPath = &tile->gameObject();
    return &p->gameObject();
  };
  curveDraw->_IcePathSpawnPoint = Box("IcePathSpawn", world, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector3(0, 900, 0));
  // The controller is looked up at each call instead of being captured, and without one the first
  // pattern is used.
  curveDraw->PatternIndex = [] {
    BrevikGameController* c = BrevikGameController::Get();
    return c ? c->PatternIndex() : 0;
  };
  // Returns null when the controller or its audio is absent, so the result has to be checked. The
  // audio component is assigned further down, which is fine because this runs later.
  curveDraw->Audio = [] {
    BrevikGameController* c = BrevikGameController::Get();
    return c ? c->AudioController.Get() : nullptr;
  };
  drawing->_CurveDrawHandler = curveDraw;
  over->_CurveDrawHandler = curveDraw;
  // The surf follows the solid line filled by the smoother, not the dotted guide, so the ridden
  // path is the smoothed one.
  surfing->_LineData = line;

  // The hand hint over the line.
  engine::RectTransform* hand = Box("BrevikOnboardingHand", world, Vector2(0.3f, 0.9f), Vector2(90, 90), Vector3(0, 0, 0));
  auto* handImage = PictureOn(hand, "ActionGames/Hand", Color(1, 0.9f, 0.8f, 1));
  handImage->SetRaycastTarget(false);
  // Fully transparent at first, so the hand is not seen until its alpha is raised.
  handImage->SetColor(Color(1, 1, 1, 0));
  auto* onboarding = hand->gameObject().AddComponent<BrevikGameOnboarding>();
  onboarding->_Image = handImage;
  onboarding->_LineData = line;
  onboarding->_HandOffset = Vector3(0, -20, 0);

  // The progress strip: one small building a pattern, the character's marker over the next.
  auto* strip = root.AddComponent<BrevikGameProgressUI>();
  engine::RectTransform* stripRect = AnchoredBox("ProgressStrip", screen.canvas, Vector2(0.5f, 1), Vector2(0, -10), Vector2(180, 84));
  // One building and one marker are added per pattern, in the same order, so equal indices in the
  // two lists belong together. With three patterns the buildings are placed at 8, 68 and 128.
  for (int i = 0; i < controller->_GesturesToComplete; ++i) {
    engine::RectTransform* b = AnchoredBox("StripBuilding" + std::to_string(i), stripRect, Vector2(0, 0), Vector2(8.0f + 60.0f * i, 0),
                                           Vector2(44, 44));
    strip->_Buildings.emplace_back(Picture(b, "StripBuilding", Color(0.5f, 0.4f, 0.7f, 1)));
    engine::RectTransform* m = AnchoredBox("StripMarker" + std::to_string(i), stripRect, Vector2(0, 0), Vector2(15.0f + 60.0f * i, 50),
                                           Vector2(30, 30));
    Picture(m, "Marker", Color::white);
    strip->_BrevikPositions.emplace_back(&m->gameObject());
  }
  controller->_ProgressUI = strip;

  // The sounds.
  auto* audio = root.AddComponent<BrevikGameAudio>();
  audio->_PatternShowSfx = action::LoadActionSound("PatternShow");
  audio->_SurfSfx = action::LoadActionSound("Surf");
  audio->_DrawSfx = action::LoadActionSound("Draw");
  // The states reach the sounds through this field of the controller and skip them while it is
  // empty.
  controller->AudioController = audio;

  // The button keeps a handle, not a raw pointer, so a click after the component is gone does
  // nothing.
  engine::Handle<MinigameUiHandler> exitHandle(exit);
  IconButton("ExitButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88), kArtBackButton, [exitHandle] {
    if (MinigameUiHandler* h = exitHandle.Get()) h->OnClickExitMinigame();
  });

  // The game-over popup: a blocker over the game, the whole strip shown big, and two buttons.
  engine::RectTransform* popupRect = StretchedBox("BrevikGameOverPopup", screen.canvas);
  auto* popup = popupRect->gameObject().AddComponent<AnimatedOmrikPopup>();
  popupRect->gameObject().AddComponent<engine::Image>()->SetColor(Color(0.05f, 0.05f, 0.15f, 0.6f));
  engine::RectTransform* panel = AnchoredBox("Panel", popupRect, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(460, 320));
  panel->SetPivot(Vector2(0.5f, 0.5f));
  // Changing the pivot changes which spot of the panel the offset refers to, so the offset is set
  // again to centre it.
  panel->SetAnchoredPosition(Vector2(0, 0));
  panel->gameObject().AddComponent<engine::Image>()->SetColor(Color(0.95f, 0.97f, 1, 1));
  engine::RectTransform* trophy = AnchoredBox("Brevik", panel, Vector2(0.5f, 1), Vector2(0, -20), Vector2(150, 150));
  Picture(trophy, "Character", Color::white);
  engine::Handle<BrevikGameStateGameOver> overHandle(over);
  IconButton("PlayAgainButton", panel, Vector2(0.5f, 0), Vector2(-80, 24), Vector2(110, 110), kArtChangeButton, [overHandle] {
    if (BrevikGameStateGameOver* s = overHandle.Get()) s->OnClickPlayAgain();
  });
  IconButton("GoBackButton", panel, Vector2(0.5f, 0), Vector2(80, 24), Vector2(110, 110), kArtBackButton, [overHandle] {
    if (BrevikGameStateGameOver* s = overHandle.Get()) s->OnClickGoBack();
  });
  // Hidden once its content is built; the game-over state brings it up with Show after its delay.
  popupRect->gameObject().SetActive(false);
  over->_GameOverPopup = popup;
  // Leaving the game is injected as a callback, so the state itself needs no knowledge of the game
  // contexts.
  over->GoBack = [] {
    if (GameContextManager* contexts = GameContextManager::Get()) contexts->GoToPreviousContext();
  };
}

}  // namespace

void RegisterBrevikGameScene() { engine::SceneCatalog::Register("BrevikGame", BuildBrevikGame); }

}  // namespace OmrikVault
