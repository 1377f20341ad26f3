// The tracing game's scene: the hand shown in the first round only, the draw sound's volume from
// the gaps between hits, and the celebration's timing from the firework press to the next round.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "minigames/action/gesture/GestureGameManager.h"
#include "minigames/action/gesture/GestureGameScene.h"
#include "minigames/action/gesture/ZorbelGestureGameManager.h"
#include "minigames/shared/MinigameResources.h"

using namespace engine;
using namespace OmrikVault;

namespace {

// Each test loads the registered GestureGame scene into a new engine and plays it frame by frame
// with an injected finger. WaitFor steps the engine to a state, Trace then wins the pieces of the
// current pattern and leaves the core waiting for the firework click, and the tests read the
// camera, hand and trail through the game object. Trace needs the AttemptingPattern state, so a
// test waits for that first. The last test stands outside the fixture and plays the Orvessa scene
// with its own set-up and clean-up.
class GestureSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetResolution(1024, 768);
    RegisterGestureGameScenes();
    engine = std::make_unique<Engine>();
    input = std::make_unique<InputSystem>(*engine);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    engine->LoadSceneNow("GestureGame");
    engine->FindObjectsOfType(cores, false);
    engine->FindObjectsOfType(games, false);
    ASSERT_EQ(cores.size(), 1u);
    core = cores[0];
    game = games[0];
    // Set before the first step, so that the rounds played here trace one known shape whatever
    // order the patterns would come in.
    core->_UseDebugPattern = true;
    core->_DebugPattern = "Triangle";
    engine->Step();
  }
  void TearDown() override {
    // The input system was built on the engine, so it has to go while the engine still exists.
    input.reset();
    engine.reset();
    MinigameResources::ClearCache();
    Screen::Reset();
  }
  // The frame limit turns a state that is never reached into a failure instead of an endless loop;
  // 2000 frames are about 33 seconds at 60 a second. A failed ASSERT leaves only this helper, not
  // the calling test.
  void WaitFor(GestureGameState state, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && core->CurrentState() != state; ++i) engine->Step();
    ASSERT_EQ(core->CurrentState(), state);
  }
  // Traces the current pattern piece by piece, a frame each, and lifts the finger.
  void Trace() {
    // A copy, because the engine steps while the loop walks the pieces.
    const auto pieces = core->CurrentPattern().PatternPieces;
    input->injector().FingerDown(0, Vector2(pieces[0].Position.x, pieces[0].Position.y));
    engine->Step();
    // The walk begins at piece 0 again, so the press has had a frame of its own before the finger
    // moves on.
    for (const auto& piece : pieces) {
      input->injector().FingerMove(0, Vector2(piece.Position.x, piece.Position.y));
      engine->Step();
    }
    input->injector().FingerUp(0);
    engine->StepFrames(2);
    ASSERT_TRUE(core->IsWaitingToClick());
  }
  float CameraY() { return game->_Camera.Get()->transform().localPosition().y; }
  GameObject* Hand() { return game->_OnboardingHand.Get(); }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<InputSystem> input;
  std::vector<GestureGameManager*> cores;
  std::vector<ZorbelGestureGameManager*> games;
  GestureGameManager* core = nullptr;
  ZorbelGestureGameManager* game = nullptr;
};

TEST_F(GestureSceneTest, TheHandShowsTheFirstPatternUntilThePressAndNeverAgain) {
  WaitFor(GestureGameState::AttemptingPattern);
  engine->StepSeconds(0.5);
  ASSERT_TRUE(Hand()->activeSelf());
  Trace();
  EXPECT_FALSE(Hand()->activeSelf()) << "the first press hides it";
  core->OnClickFireworks();
  // The celebration takes about eight seconds, and the rest is enough for the second reveal to
  // end.
  engine->StepSeconds(10);
  ASSERT_EQ(core->CurrentState(), GestureGameState::AttemptingPattern) << "the next round began";
  // Twice the half second that was enough for the hand to appear in the first round.
  engine->StepSeconds(1);
  EXPECT_FALSE(Hand()->activeSelf()) << "the second round shows no hand";
}

TEST_F(GestureSceneTest, TheDrawSoundIsLoudForQuickHitsAndSoftForSlowOnes) {
  const struct {
    int frames;  // between two hits, at 60 a second
    float volume;
  } cases[] = {{3, 0.778f}, {6, 0.5f}, {0, 1.0f}};
  for (const auto& c : cases) {
    // The first call only marks where the gap begins; the volume read below comes from the second.
    // Three frames are 0.05 s and give 0.778, six are 0.1 s and give 0.5, and two hits in one
    // frame give the full 1.0.
    game->PlayGestureDrawAudio(0);
    engine->StepFrames(c.frames);
    game->PlayGestureDrawAudio(0.1f);
    EXPECT_NEAR(game->GestureDrawVolume(), c.volume, 0.01f) << c.frames << " frames apart";
  }
}

TEST_F(GestureSceneTest, TheCelebrationMovesTheCameraTracesAndFadesOnItsTimes) {
  WaitFor(GestureGameState::AttemptingPattern);
  Trace();
  engine->StepSeconds(0.9);
  EXPECT_FLOAT_EQ(CameraY(), 0) << "a second before the camera goes down";
  engine->StepSeconds(1.2);
  EXPECT_FLOAT_EQ(CameraY(), game->_GroundOffset);
  core->OnClickFireworks();
  EXPECT_EQ(game->CelebrationsStarted(), 1);
  core->OnClickFireworks();
  EXPECT_EQ(game->CelebrationsStarted(), 1) << "the firework completes once";
  // From here the times add up from the first firework press: 0.95, 1.45, 2.05, 4.05, 5.55, 6.15
  // and 8.1 s. Each check lies a little beside a change, so a frame more or less does not upset
  // it.
  engine->StepSeconds(0.95);
  EXPECT_FLOAT_EQ(CameraY(), game->_GroundOffset) << "the rocket's second";
  engine->StepSeconds(0.5);
  EXPECT_GT(CameraY(), game->_GroundOffset);
  EXPECT_LT(CameraY(), game->_SkyOffset);
  engine->StepSeconds(0.6);  // 2.05 s: in the sky, tracing
  EXPECT_FLOAT_EQ(CameraY(), game->_SkyOffset);
  EXPECT_TRUE(game->_SolidLineTrail.Get()->emitting());
  engine->StepSeconds(2.0);  // 4.05 s: the trace took 2 s
  EXPECT_FALSE(game->_SolidLineTrail.Get()->emitting());
  EXPECT_GT(game->_SolidLineTrail.Get()->positionCount(), 10);
  engine->StepSeconds(1.5);  // 5.55 s: the fade, begun at 5 s, is past its middle
  // The fade is linear over one second: 0.55 s into it the alpha is 1 - 0.55 = 0.45.
  EXPECT_NEAR(game->_SolidLineTrail.Get()->endColor().a, 0.45f, 0.05f);
  engine->StepSeconds(0.6);  // 6.15 s: faded and cleared
  EXPECT_EQ(game->_SolidLineTrail.Get()->positionCount(), 0);
  EXPECT_FLOAT_EQ(CameraY(), game->_SkyOffset);
  engine->StepSeconds(1.95);  // 8.1 s: back down, the next pattern shown
  EXPECT_FLOAT_EQ(CameraY(), 0);
  EXPECT_EQ(core->CurrentState(), GestureGameState::WatchingPattern);
  EXPECT_EQ(core->CompletedGames(), 1);
}

}  // namespace

namespace {

TEST(GestureOrvessaTest, AWaveIsHiddenWhenItsAnimationStateEnds) {
  Screen::SetResolution(1024, 768);
  RegisterGestureGameScenes();
  auto engine = std::make_unique<Engine>();
  engine->LoadSceneNow("GestureGameOrvessa");
  engine->Step();
  GameObject* wave = GameObject::Find("Wave0");
  ASSERT_NE(wave, nullptr);
  EXPECT_TRUE(wave->activeSelf());
  engine->StepSeconds(7);  // its roll lasts six seconds
  // The wave is hidden, not destroyed, so its pointer can still be read as long as the engine
  // lives.
  EXPECT_FALSE(wave->activeSelf());
  engine.reset();
  MinigameResources::ClearCache();
  Screen::Reset();
}

}  // namespace
