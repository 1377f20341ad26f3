/*
 * Builds the tracing game's scenes in code from a table of looks. RegisterGestureGameScenes hands
 * the scene catalogue a builder for each row, and all of them run BuildGestureGame, so a change
 * there reaches every look. The builder first adds the logic components to one root object and
 * links them, then creates the pictures, particle templates and effects and passes them to those
 * components. Several objects are made hidden or with emission off, so that they stay unseen until
 * a component switches them on.
 */
#include "minigames/action/gesture/GestureGameScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layers.h"
#include "frame/anim/PulseEffect.h"
#include "minigames/MinigameContext.h"
#include "minigames/action/gesture/GestureGameInputHandler.h"
#include "minigames/action/gesture/GestureGameManager.h"
#include "minigames/action/gesture/GestureGameOrvessaWaveBehaviour.h"
#include "minigames/action/gesture/GestureGamePatternDataHandler.h"
#include "minigames/action/gesture/GestureGamePatternGenerator.h"
#include "minigames/action/gesture/GestureGamePatternRenderer.h"
#include "minigames/action/gesture/GestureGameRocket.h"
#include "minigames/action/gesture/ZorbelGestureGameAudio.h"
#include "minigames/action/gesture/ZorbelGestureGameManager.h"
#include "minigames/action/gesture/ZorbelGestureGameUI.h"
#include "minigames/action/shared/ActionSounds.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"

namespace OmrikVault {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr int kGestureCanvasSortingOrder = 20;

// What sets one scene apart from the others: its pictures (under ActionGames/Gesture/<Look>/,
// drawn by tools/minigame_art) and the colours of its smoke, fire and glowing line.
struct GestureLook {
  // The scene field is the name the scene is registered under, while look names the picture
  // folder; the two differ, as in "GestureGameOrvessa" and "Sea".
  const char* scene;
  const char* look;
  Color sky, dusk, ground;  // shown where a picture is missing
  Color smoke, fire, line, sparks;
  bool waves;
};

// The table must outlive registration, because the builders keep references to its rows.
const GestureLook kLooks[] = {
    {"GestureGame", "Meadow", Color(0.08f, 0.1f, 0.3f, 1), Color(0.35f, 0.45f, 0.75f, 1), Color(0.3f, 0.55f, 0.25f, 1),
     Color(0.95f, 0.95f, 0.97f, 0.9f), Color(1, 0.6f, 0.15f, 1), Color(1, 0.85f, 0.3f, 1), Color(1, 0.9f, 0.5f, 1), false},
    {"GestureGameZamirel", "Desert", Color(0.2f, 0.07f, 0.25f, 1), Color(0.85f, 0.5f, 0.35f, 1), Color(0.85f, 0.65f, 0.35f, 1),
     Color(1, 0.93f, 0.85f, 0.9f), Color(1, 0.35f, 0.5f, 1), Color(0.6f, 0.9f, 1, 1), Color(0.85f, 0.6f, 1, 1), false},
    {"GestureGameOrvessa", "Sea", Color(0.02f, 0.12f, 0.22f, 1), Color(0.2f, 0.55f, 0.65f, 1), Color(0.85f, 0.8f, 0.6f, 1),
     Color(0.9f, 0.98f, 1, 0.9f), Color(0.3f, 1, 0.8f, 1), Color(0.5f, 1, 0.9f, 1), Color(0.7f, 1, 0.95f, 1), true},
};

std::string Picture(const GestureLook& look, const char* name) {
  return std::string("ActionGames/Gesture/") + look.look + "/" + name;
}

// A box spanning the whole width of its parent, from `bottom` to `top` units about its middle.
engine::RectTransform* Band(std::string_view name, engine::RectTransform* parent, float bottom, float top) {
  engine::RectTransform* rt = StretchedBox(name, parent);
  // The anchors span the parent's width at its middle height, so a size delta of 0 in x means full
  // width. With the pivot on the bottom edge, y is simply that edge: the sky band from 400 to 1250
  // gets y = 400 and a height of 850.
  rt->SetAnchors(Vector2(0, 0.5f), Vector2(1, 0.5f));
  rt->SetPivot(Vector2(0.5f, 0));
  rt->SetSizeDelta(Vector2(0, top - bottom));
  rt->SetAnchoredPosition(Vector2(0, bottom));
  return rt;
}

// A soft round picture tinted: smoke puffs and glows.
engine::Image* Blob(engine::RectTransform* box, Color colour, std::string_view picture = "ActionGames/Spark") {
  engine::Image* image = PictureOn(box, picture, colour);
  // The tint is set outright here, so it holds whatever PictureOn does with its colour argument.
  image->SetColor(colour);
  // Puffs and glows lie over the play area, so they must not catch the presses meant for what is
  // under them.
  image->SetRaycastTarget(false);
  return image;
}

// A square particle object of the interface, placed by the renderer.
engine::RectTransform* ParticleBox(std::string_view name, engine::Transform& parent, float size) {
  engine::RectTransform* rt = engine::RectTransform::CreateObject(name, &parent);
  rt->gameObject().SetLayer(engine::Layers::UI);
  rt->SetSizeDelta(Vector2(size, size));
  return rt;
}

engine::ParticleSystem* Sparks(engine::GameObject& on, Color colour, float speed, float size, float lifetime) {
  auto* ps = on.AddComponent<engine::ParticleSystem>();
  ps->main.startColor = colour;
  ps->main.startSpeed = speed;
  ps->main.startSize = size;
  ps->main.startLifetime = lifetime;
  ps->main.maxParticles = 400;
  ps->shape.angle = 180;
  // With a rate of 0 the system emits nothing over time until its owner sets one. The fire sets 30
  // a second with a lifetime of 0.5 s, about 15 sparks alive; the sky bursts set 60 with 1.4 s,
  // about 84, both well below the cap of 400.
  ps->emission.rateOverTime = 0;
  ps->material().SetColor(Color::white);
  return ps;
}

std::shared_ptr<engine::AnimatorController> RocketController() {
  auto c = std::make_shared<engine::AnimatorController>("GestureGameRocket");
  c->AddTrigger("Play");
  // GestureGameRocket compares the state names "Launch" and "Gone" as strings, so renaming a state
  // here without changing it there would leave the rocket standing in its box.
  c->AddState("Idle").AddTransition("Launch").AddCondition(engine::AnimatorConditionMode::If, "Play");
  c->AddState("Launch", 1.0f).AddTransition("Gone").SetExitTime(1.0f);
  // The way back needs "Play" to be unset, so the rocket stays gone for as long as the trigger
  // remains set.
  c->AddState("Gone").AddTransition("Idle").AddCondition(engine::AnimatorConditionMode::IfNot, "Play");
  return c;
}

std::shared_ptr<engine::AnimatorController> WaveController() {
  auto c = std::make_shared<engine::AnimatorController>("GestureGameOrvessaWave");
  c->AddState("Roll", 6.0f).AddTransition("Rest").SetExitTime(1.0f);
  c->GetState("Roll")->AddStateMachineBehaviour<GestureGameOrvessaWaveBehaviour>();
  // "Rest" has no transition out, which is what makes a wave roll a single time, for six seconds.
  c->AddState("Rest");
  return c;
}

void BuildGestureGame(engine::Scene& scene, const GestureLook& look) {
  GameScreen screen = BuildGameScreen(scene, look.scene, look.sky);
  auto* canvas = screen.canvas->gameObject().GetComponent<engine::Canvas>();
  // Pieces, puffs and the finger are compared in screen pixels: the canvas lies over the screen.
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kGestureCanvasSortingOrder);
  engine::GameObject& root = *screen.root;

  // All the components are added before any is linked, since some point at each other: the core
  // holds the game manager and the game manager holds the core.
  auto* core = root.AddComponent<GestureGameManager>();
  auto* generator = root.AddComponent<GestureGamePatternGenerator>();
  auto* data = root.AddComponent<GestureGamePatternDataHandler>();
  auto* renderer = root.AddComponent<GestureGamePatternRenderer>();
  auto* input = root.AddComponent<GestureGameInputHandler>();
  auto* game = root.AddComponent<ZorbelGestureGameManager>();
  auto* audio = root.AddComponent<ZorbelGestureGameAudio>();
  auto* ui = root.AddComponent<ZorbelGestureGameUI>();
  auto* exit = root.AddComponent<MinigameUiHandler>();
  core->_PatternGenerator = generator;
  core->_PatternRenderer = renderer;
  core->_DataHandler = data;
  core->_GameManager = game;
  // A finger is a broad thing: a piece counts within 24 canvas units of its point.
  core->_DebugRadius = 24;
  input->_GestureGameManager = core;
  game->_GestureGameManager = core;
  game->_AudioController = audio;

  // A clip that is null costs no more than its own sound, because ZorbelGestureGameAudio checks
  // each clip before using it.
  audio->_FireworkAudioClip = action::LoadActionSound("FireworkMain");
  audio->_BackgroundFireworksAudioClip = action::LoadActionSound("FireworkBackground");
  audio->_BoxParticlesAudioClip = action::LoadActionSound("BoxParticles");
  audio->_FireworkStartAudioClip = action::LoadActionSound("FireworkStart");
  audio->_FireworkLoopAudioClip = action::LoadActionSound("FireworkLoop");
  audio->_FireworkEndAudioClip = action::LoadActionSound("FireworkEnd");
  audio->_GestureLoop = action::LoadActionSound("GestureLoop");
  audio->_GestureDrawLoop = action::LoadActionSound("GestureDrawLoop");

  // The camera rig and the view it looks at: the sky above, the drawing view in the middle and
  // the ground with the firework box below.
  engine::RectTransform* rig = AnchoredBox("CameraRig", screen.canvas, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(0, 0));
  engine::RectTransform* view = StretchedBox("View", screen.canvas);
  game->_Camera = &rig->gameObject();
  game->_ViewSpace = &view->gameObject();

  // The bands overlap on purpose of coverage: sky and dusk share the 20 units from 400 to 420,
  // dusk and ground the 40 from -420 to -380, so no strip of the backing shows between them.
  PictureOn(Band("SkyBackdrop", view, 400, 1250), Picture(look, "Sky"), look.sky)->SetRaycastTarget(false);
  PictureOn(Band("DuskBackdrop", view, -420, 420), Picture(look, "Dusk"), look.dusk)->SetRaycastTarget(false);
  PictureOn(Band("GroundBackdrop", view, -760, -380), Picture(look, "Ground"), look.ground)->SetRaycastTarget(false);
  if (look.waves) {
    // Orvessa's waves roll along the shore once and are gone.
    for (int i = 0; i < 3; ++i) {
      engine::RectTransform* holder =
          AnchoredBox("Wave" + std::to_string(i), view, Vector2(0.5f, 0.5f), Vector2(-380.0f + 380.0f * i, -400), Vector2(260, 70));
      // The holder fixes the wave's place, at x = -380, 0 or 380, and the crest that fills it
      // carries the animator. Each wave gets a controller of its own.
      engine::RectTransform* wave = StretchedBox("WaveCrest", holder);
      PictureOn(wave, Picture(look, "Wave"), Color(0.85f, 0.97f, 1, 0.85f))->SetRaycastTarget(false);
      wave->gameObject().AddComponent<engine::Animator>(WaveController());
    }
  }

  // The drawing canvas: the patterns' percentages are of this rectangle.
  engine::RectTransform* drawing = AnchoredBox("DrawingCanvas", view, Vector2(0.5f, 0.5f), Vector2(0, 10), Vector2(620, 460));
  drawing->SetPivot(Vector2(0.5f, 0.5f));
  drawing->SetAnchoredPosition(Vector2(0, 10));
  renderer->_Canvas = &drawing->gameObject();
  // This box is for spawned particles alone: the renderer's CleanUp destroys all its children, so
  // anything lasting placed here would be lost with the first finished pattern.
  engine::RectTransform* particles = StretchedBox("ParticleRoot", view);
  renderer->_ParticleRoot = &particles->gameObject();
  renderer->_MoveSpeed = 900;
  // Puffs are 34 wide and 22 apart, so at a canvas scale of 1 neighbours on a straight stretch
  // overlap by 12 units and the trail looks unbroken.
  renderer->_DistanceBetweenSpawns = 22;
  // The colours are copied so that the templates can capture them by value; they are called long
  // after this function has returned.
  const Color smoke = look.smoke, fire = look.fire;
  renderer->_SmokeParticlePrefab = [smoke](engine::Transform& parent) {
    engine::RectTransform* puff = ParticleBox("SmokeParticle", parent, 34);
    Blob(puff, smoke, "ActionGames/Smoke");
    return &puff->gameObject();
  };
  renderer->_FireParticlePrefab = [fire](engine::Transform& parent) {
    engine::RectTransform* flame = ParticleBox("FireParticle", parent, 46);
    Blob(flame, fire);
    engine::ParticleSystem* sparks = Sparks(flame->gameObject(), fire, 60, 6, 0.5f);
    sparks->emission.rateOverTime = 30;
    return &flame->gameObject();
  };

  // The ground: the firework box, its rocket, and the button that lights it.
  engine::RectTransform* box = AnchoredBox("FireworkBox", view, Vector2(0.5f, 0.5f), Vector2(0, -540), Vector2(150, 110));
  box->SetPivot(Vector2(0.5f, 0.5f));
  box->SetAnchoredPosition(Vector2(0, -540));
  PictureOn(box, Picture(look, "Box"), Color(0.75f, 0.2f, 0.2f, 1))->SetRaycastTarget(false);
  // The rocket is a child of the box, so the rest height that GestureGameRocket records, and the
  // rise it adds, are in the box's local space.
  engine::RectTransform* rocket = AnchoredBox("Rocket", box, Vector2(0.5f, 1), Vector2(0, -10), Vector2(44, 110));
  rocket->SetPivot(Vector2(0.5f, 0));
  PictureOn(rocket, Picture(look, "Rocket"), Color(0.95f, 0.85f, 0.3f, 1))->SetRaycastTarget(false);
  // One animator serves two owners: GestureGameRocket reads its state to pose the rocket, and the
  // game manager gets the same pointer.
  auto* rocketAnimator = rocket->gameObject().AddComponent<engine::Animator>(RocketController());
  rocket->gameObject().AddComponent<GestureGameRocket>()->Animator = rocketAnimator;
  game->_RocketAnimator = rocketAnimator;
  engine::RectTransform* boxSparks = AnchoredBox("BoxSparks", box, Vector2(0.5f, 1), Vector2(0, 0), Vector2(10, 10));
  Sparks(boxSparks->gameObject(), look.sparks, 140, 7, 0.7f);

  // The button's callback holds a handle and not the raw pointer, so a click that comes after the
  // manager is gone finds null and does nothing.
  engine::Handle<GestureGameManager> coreHandle(core);
  engine::Button* fireworkButton = IconButton("FireworkButton", view, Vector2(0.5f, 0.5f), Vector2(190, -540), Vector2(130, 130),
                                              Picture(look, "FireworkButton"), [coreHandle] {
                                                if (GestureGameManager* c = coreHandle.Get()) c->OnClickFireworks();
                                              });
  auto* fireworkRect = fireworkButton->GetComponent<engine::RectTransform>();
  fireworkRect->SetPivot(Vector2(0.5f, 0.5f));
  fireworkRect->SetAnchoredPosition(Vector2(190, -540));
  // Visibility, interactability and the pulse below are three separate switches, all off at the
  // start, so activating the object alone does not make the button clickable.
  fireworkButton->SetInteractable(false);
  fireworkButton->gameObject().SetActive(false);
  auto* pulse = fireworkButton->gameObject().AddComponent<PulseEffect>();
  pulse->_PulseWaitTime = 0.6f;
  pulse->SetEnabled(false);
  core->_FireworkButton = fireworkButton;
  core->_FireworkButtonPulse = pulse;
  engine::RectTransform* glow = AnchoredBox("FireworkParticle", fireworkRect, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(190, 190));
  glow->SetPivot(Vector2(0.5f, 0.5f));
  glow->SetAnchoredPosition(Vector2(0, 0));
  Blob(glow, Color(look.sparks.r, look.sparks.g, look.sparks.b, 0.6f));
  // As the first sibling, the glow comes before the button's other children and is drawn behind
  // them. Being a child, it can show only while the button itself is active.
  glow->transform().SetAsFirstSibling();
  glow->gameObject().SetActive(false);
  core->_FireworkParticle = &glow->gameObject();

  // The sky: the bursting fireworks and the rocket particle that redraws the pattern.
  engine::RectTransform* burst = AnchoredBox("FireworkBursts", view, Vector2(0.5f, 0.5f), Vector2(0, 700), Vector2(10, 10));
  engine::ParticleSystem* bursts = Sparks(burst->gameObject(), look.sparks, 260, 9, 1.4f);
  bursts->emission.rateOverTime = 60;
  bursts->shape.radius = 420;
  // Rate and radius are already set, so enabling emission is all it takes to start the bursts.
  bursts->emission.enabled = false;
  game->_FireworkParticleSystem = bursts;

  engine::RectTransform* particle = AnchoredBox("RocketParticle", view, Vector2(0.5f, 0.5f), Vector2(0, -330), Vector2(36, 36));
  particle->SetPivot(Vector2(0.5f, 0.5f));
  particle->SetAnchoredPosition(Vector2(0, -330));
  Blob(particle, look.line);
  auto* trail = particle->gameObject().AddComponent<engine::TrailRenderer>();
  trail->SetWidthMultiplier(12);
  // A lifetime of 0 and no emission keep the particle from drawing a line as it is moved into
  // place; both have to be raised before the trail shows.
  trail->SetTime(0);
  trail->SetEmitting(false);
  trail->minVertexDistance = 4;
  // The colour runs from the look's line colour to white, while alpha is 1 at both ends, so the
  // line changes hue without fading out.
  trail->SetColorGradient(engine::Gradient({{look.line, 0}, {Color(1, 1, 1, 1), 1}}, {{1, 0}, {1, 1}}));
  game->_SolidLineTrail = trail;
  game->_TrailParticles = Sparks(particle->gameObject(), look.sparks, 40, 6, 0.8f);
  // The halo is a child of the rocket particle, so it travels with it and shows only when both
  // objects are active.
  engine::RectTransform* patternFx = AnchoredBox("PatternParticles", particle, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(70, 70));
  patternFx->SetPivot(Vector2(0.5f, 0.5f));
  patternFx->SetAnchoredPosition(Vector2(0, 0));
  Blob(patternFx, Color(look.line.r, look.line.g, look.line.b, 0.5f));
  patternFx->gameObject().SetActive(false);
  game->_PatternParticles = &patternFx->gameObject();
  particle->gameObject().SetActive(false);
  game->_Particle = &particle->gameObject();

  // The hand that shows the first pattern.
  engine::RectTransform* hand = AnchoredBox("OnboardingHand", view, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(90, 90));
  // The pivot lies 27 units from the left and 81 from the bottom of the 90-unit picture, so
  // placing the hand puts that spot, and not its middle, on the target.
  hand->SetPivot(Vector2(0.3f, 0.9f));
  PictureOn(hand, "ActionGames/Hand", Color(1, 0.9f, 0.8f, 1))->SetRaycastTarget(false);
  hand->gameObject().SetActive(false);
  game->_OnboardingHand = &hand->gameObject();

  // The state label and menu are the scene's own aids and start hidden.
  engine::RectTransform* menu = AnchoredBox("MenuUI", screen.canvas, Vector2(0.5f, 1), Vector2(0, -20), Vector2(300, 40));
  menu->gameObject().SetActive(false);
  ui->_MenuUI = &menu->gameObject();
  // The text sits on the menu object itself, so hiding the menu hides the state label too.
  ui->_StateText = menu->gameObject().AddComponent<engine::Text>();

  engine::Handle<MinigameUiHandler> exitHandle(exit);
  // The exit button hangs on the screen canvas and not on the view, so it keeps its corner when
  // the view is moved.
  IconButton("ExitButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88), kArtBackButton, [exitHandle] {
    if (MinigameUiHandler* h = exitHandle.Get()) h->OnClickExitMinigame();
  });
}

}  // namespace

void RegisterGestureGameScenes() {
  // The lambda's reference is to the row in kLooks, not to a copy local to the loop, so it is
  // still valid when the scene is built later.
  for (const GestureLook& look : kLooks)
    engine::SceneCatalog::Register(look.scene, [&look](engine::Scene& scene) { BuildGestureGame(scene, look); });
}

}  // namespace OmrikVault
