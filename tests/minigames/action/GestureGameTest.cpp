// The tracing game: the canvas mapping, the reveal and the trace (one piece a frame, a lift
// that keeps the progress, a finger held from the reveal, the firework button), the smoke puffs'
// spacing, the pattern order, and the celebration's timing, hand and draw sound in the scene.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "minigames/action/gesture/GestureGameInputHandler.h"
#include "minigames/action/gesture/GestureGameManager.h"
#include "minigames/action/gesture/GestureGamePatternDataHandler.h"
#include "minigames/action/gesture/GestureGamePatternRenderer.h"
#include "minigames/action/gesture/GestureGameScene.h"
#include "minigames/action/gesture/ZorbelGestureGameManager.h"
#include "minigames/shared/MinigameResources.h"

using namespace engine;
using namespace OmrikVault;

namespace {

using Piece = GestureGamePatternGenerator::PatternPiece;

// The core alone over an overlay canvas (world units are screen pixels): a drawing canvas of
// 200 x 100 centred on (300, 200), and a renderer laying plain puffs.
class GestureCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetResolution(1024, 768);
    engine = std::make_unique<Engine>();
    input = std::make_unique<InputSystem>(*engine);
    engine->CreateScene("Gesture");
    RectTransform* canvas = RectTransform::CreateObject("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    drawing = RectTransform::CreateObject("DrawingCanvas", canvas);
    // With both anchors in the lower-left corner and the pivot in the middle, the anchored
    // position is the centre in pixels: the canvas covers x 200 to 400 and y 150 to 250.
    drawing->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    drawing->SetPivot(Vector2(0.5f, 0.5f));
    drawing->SetSizeDelta(Vector2(200, 100));
    drawing->SetAnchoredPosition(Vector2(300, 200));
    particles = RectTransform::CreateObject("ParticleRoot", canvas);
    GameObject* root = GameObject::Create("Game");
    core = root->AddComponent<GestureGameManager>();
    data = root->AddComponent<GestureGamePatternDataHandler>();
    renderer = root->AddComponent<GestureGamePatternRenderer>();
    root->AddComponent<GestureGameInputHandler>()->_GestureGameManager = core;
    // The parts are joined by hand here, and this must be done before the step below starts them.
    core->_DataHandler = data;
    core->_PatternRenderer = renderer;
    renderer->_Canvas = &drawing->gameObject();
    renderer->_ParticleRoot = &particles->gameObject();
    // A prefab is a function that builds its object under the parent it is given. These build bare
    // objects, enough to count them and read their positions.
    renderer->_SmokeParticlePrefab = [](Transform& parent) { return &RectTransform::CreateObject("SmokeParticle", &parent)->gameObject(); };
    renderer->_FireParticlePrefab = [](Transform& parent) { return &RectTransform::CreateObject("FireParticle", &parent)->gameObject(); };
    engine->Step();  // starts and initialises the core
  }
  void TearDown() override {
    input.reset();
    engine.reset();
    Screen::Reset();
  }

  // Plays the patterns given (percent of the drawing canvas), from the first.
  void Play(std::vector<GestureGamePattern> patterns) {
    // Assigning fills the optional container. An empty list given here is still a container, which
    // differs from the reset() that leaves none at all.
    data->GestureGamePatterns = GestureGamePatternContainer{std::move(patterns)};
    core->StartPattern();
  }
  // Ends at once if no reveal is running, and the assertion then tells whether tracing may begin.
  void RevealAll() {
    for (int i = 0; i < 1000 && core->CurrentState() == GestureGameState::WatchingPattern; ++i) engine->Step();
    ASSERT_EQ(core->CurrentState(), GestureGameState::AttemptingPattern);
  }
  // Refers to the core's current pattern, so ask again after another pattern has started.
  const std::vector<Piece>& Pieces() { return core->CurrentPattern().PatternPieces; }
  // Drops the z; the rest can go straight to the injector, since a world unit is a pixel here.
  Vector2 At(int piece) {
    const Vector3 p = Pieces()[static_cast<std::size_t>(piece)].Position;
    return {p.x, p.y};
  }
  InputInjector& Inject() { return input->injector(); }

  // Four points at half height: on the drawing canvas they map to x 200, 240, 360 and 400, all at
  // y 200.
  static GestureGamePattern Line4() { return {"Line", false, {{0, 50}, {20, 50}, {80, 50}, {100, 50}}}; }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<InputSystem> input;
  RectTransform* drawing = nullptr;
  RectTransform* particles = nullptr;
  GestureGameManager* core = nullptr;
  GestureGamePatternDataHandler* data = nullptr;
  GestureGamePatternRenderer* renderer = nullptr;
};

TEST_F(GestureCoreTest, PointsMapOntoTheCanvasInPercent) {
  // Each result is the lower-left corner plus a share of the size: 50 percent gives 200 + 100 =
  // 300 across and 150 + 50 = 200 up. The 9 given as z must not come through.
  const std::vector<Vector3> mapped = core->ScalePointsToCanvas({{50, 50, 9}, {0, 0, 0}, {100, 100, 0}});
  ASSERT_EQ(mapped.size(), 3u);
  EXPECT_EQ(mapped[0], Vector3(300, 200, drawing->transform().position().z)) << "the centre, its z the canvas's";
  EXPECT_EQ(mapped[1], Vector3(200, 150, 0)) << "the lower-left corner";
  EXPECT_EQ(mapped[2], Vector3(400, 250, 0));
}

TEST_F(GestureCoreTest, TheRevealLaysASegmentEveryOtherFrameThenTracingMayBegin) {
  Play({Line4()});
  ASSERT_EQ(Pieces().size(), 10u);
  int frames = 0;
  // The limit of 100 frames, five times what is expected, keeps a stuck reveal from hanging the
  // test.
  while (core->CurrentState() == GestureGameState::WatchingPattern && frames < 100) {
    engine->Step();
    ++frames;
  }
  EXPECT_EQ(core->CurrentState(), GestureGameState::AttemptingPattern);
  EXPECT_NEAR(frames, 2 * 10, 1) << "two frames a piece";
}

TEST_F(GestureCoreTest, AFingerWinsAtMostOnePieceAFrameAndALiftKeepsTheProgress) {
  core->_DebugRadius = 100;  // every piece lies within reach of the finger at once
  Play({Line4()});
  RevealAll();
  Inject().FingerDown(0, At(5));
  // The first step takes in the press and the second wins a piece, so two steps make one piece.
  engine->Step();
  engine->Step();
  EXPECT_EQ(core->PieceToHitNext(), 1) << "one piece in the frame of the press";
  // One more piece for each frame held: 1 + 3 = 4.
  engine->StepFrames(3);
  EXPECT_EQ(core->PieceToHitNext(), 4);
  Inject().FingerUp(0);
  engine->Step();  // the frame the finger leaves may still win its piece
  // Read after the lift, because 4 and 5 are both right at this point; what counts is that the
  // number then stands still.
  const int kept = core->PieceToHitNext();
  EXPECT_LE(kept, 5);
  engine->StepFrames(5);
  EXPECT_EQ(core->PieceToHitNext(), kept) << "nothing is won with the finger up, nothing is lost";
  Inject().FingerDown(0, At(9));
  // At most six pieces are left, so twenty frames are more than enough at one a frame.
  engine->StepFrames(20);
  EXPECT_EQ(core->PieceToHitNext(), 10);
  EXPECT_TRUE(core->IsWaitingToClick());
}

TEST_F(GestureCoreTest, OnlyTheNextPieceCountsAndTracingInOrderFinishesThePattern) {
  // Small enough that a finger resting on piece 4 does not reach piece 0, so only the order of the
  // pieces decides.
  core->_DebugRadius = 3;
  Play({Line4()});
  RevealAll();
  Inject().FingerDown(0, At(4));  // ahead of piece 0
  engine->StepFrames(5);
  EXPECT_EQ(core->PieceToHitNext(), 0);
  // The finger is already down, so no frame is lost to a press and ten moves win ten pieces.
  for (int i = 0; i < 10; ++i) {
    Inject().FingerMove(0, At(i));
    engine->Step();
  }
  EXPECT_EQ(core->PieceToHitNext(), 10);
  EXPECT_TRUE(core->IsWaitingToClick());
  EXPECT_FALSE(core->IsAttemptingPattern());
}

TEST_F(GestureCoreTest, AFingerHeldFromTheRevealWinsNothingUntilPressedAgain) {
  core->_DebugRadius = 100;
  Play({Line4()});
  // Pressed while the pattern is still being shown. The finger lies right on piece 0, so only the
  // moment of the press keeps the count at 0.
  Inject().FingerDown(0, At(0));
  RevealAll();
  engine->StepFrames(5);
  EXPECT_EQ(core->PieceToHitNext(), 0);
  Inject().FingerUp(0);
  // The lift needs a frame of its own, so that the next FingerDown counts as a new press.
  engine->Step();
  Inject().FingerDown(0, At(0));
  engine->StepFrames(2);
  EXPECT_GE(core->PieceToHitNext(), 1);
}

TEST_F(GestureCoreTest, TheFireworkCompletesThePatternOnceAndOnlyWhenArmed) {
  // As wide as the whole line, so a finger resting on piece 0 reaches the last piece too.
  core->_DebugRadius = 200;
  Play({Line4()});
  RevealAll();
  core->OnClickFireworks();
  EXPECT_EQ(core->CurrentState(), GestureGameState::AttemptingPattern) << "an unarmed button does nothing";
  Inject().FingerDown(0, At(0));
  // Ten pieces at one a frame, one frame for the press and one to spare.
  engine->StepFrames(12);
  ASSERT_TRUE(core->IsWaitingToClick());
  core->OnClickFireworks();
  // The second click finds the pattern already completed and must not count another game.
  core->OnClickFireworks();
  EXPECT_EQ(core->CurrentState(), GestureGameState::PatternSuccess);
  EXPECT_EQ(core->CompletedGames(), 1);
}

TEST_F(GestureCoreTest, AMissingOrEmptyPatternListStartsNoRound) {
  // Two cases differ here: no container at all, where no pattern is being shown, and further down
  // a container with an empty list, where the core stays in WatchingPattern.
  data->GestureGamePatterns.reset();
  core->StartPattern();
  engine->StepFrames(5);
  EXPECT_TRUE(Pieces().empty());
  EXPECT_FALSE(core->IsShowingPattern());
  // Each second start in these tests goes back to Initialised first, the state that SetUp leaves
  // the core in.
  core->SetState(GestureGameState::Initialised);
  Play({});
  engine->StepFrames(5);
  EXPECT_TRUE(Pieces().empty());
  EXPECT_EQ(core->CurrentState(), GestureGameState::WatchingPattern) << "it waits with nothing to show";
}

TEST_F(GestureCoreTest, ADebugPatternThatDoesNotExistFallsBackToTheNextPattern) {
  core->_UseDebugPattern = true;
  core->_DebugPattern = "NoSuchShape";
  // A list of one leaves only index 0, so the next start below has a known place to go on from in
  // spite of the random start.
  Play({Line4()});
  EXPECT_EQ(core->CurrentPatternName(), "Line");
  core->SetState(GestureGameState::Initialised);
  core->_DebugPattern = "Line";  // the cycle's next would be the loop
  Play({Line4(), {"Loop", true, {{10, 10}, {90, 90}}}});
  EXPECT_EQ(core->CurrentPatternName(), "Line");
  // The debug name decides which pattern is played, but the cycle moves on from 0 to 1 all the
  // same.
  EXPECT_EQ(core->PatternIndex(), 1) << "the index still advances";
}

TEST_F(GestureCoreTest, PatternsFollowTheShuffledListInACycleFromARandomStart) {
  data->GestureGamePatterns = GestureGamePatternContainer{{Line4(), {"B", true, {{0, 0}, {50, 50}}}, {"C", true, {{10, 0}, {50, 90}}}}};
  std::vector<std::string> seen;
  // Six rounds are two turns through three patterns. The start is random, so no name can be
  // expected at a given place: round i must match round i + 3, and the first three must all
  // differ.
  for (int round = 0; round < 6; ++round) {
    core->SetState(GestureGameState::Initialised);
    core->StartPattern();
    seen.push_back(core->CurrentPatternName());
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], seen[static_cast<std::size_t>(i) + 3]);
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[1], seen[2]);
  EXPECT_NE(seen[0], seen[2]);
}

// Puffs along a straight polyline, by the renderer alone: pieces at the given x positions.
class SmokeSpacingTest : public GestureCoreTest {
 protected:
  // Returns the x of each puff in the order laid. InitialisePattern has to come before the
  // drawing, and it also starts afresh, so one call's puffs and remainder do not reach the next.
  std::vector<float> PuffsAlong(std::vector<float> xs, float spacing) {
    GestureGamePatternGenerator::PatternLine line;
    for (float x : xs) line.PatternPieces.push_back(Piece{5, Vector3(x, 0, 0), {}, 0});
    renderer->_DistanceBetweenSpawns = spacing;
    renderer->InitialisePattern(line);
    for (int i = 0; i < static_cast<int>(xs.size()); ++i) renderer->DrawParticles(i);
    std::vector<float> out;
    for (const auto& p : renderer->SpawnedParticles()) out.push_back(p.Object.Get()->transform().position().x);
    return out;
  }
};

// With a spacing of 10, the stretch from 0 to 25 gets puffs at 0, 10 and 20 and leaves 5 over. The
// stretch from 25 to 50 then starts 10 - 5 = 5 in, at 30, and goes on to 40 and 50. Without the
// carried remainder, the gap would change at each piece.
TEST_F(SmokeSpacingTest, PuffsLieTheSpacingApartAcrossSegmentEnds) {
  const struct {
    std::vector<float> pieces;
    std::vector<float> puffs;
  } cases[] = {
      {{0, 25}, {0, 10, 20}},               // 5 carried
      {{0, 25, 50}, {0, 10, 20, 30, 40, 50}},  // the next segment's first puff 5 into it
      {{0, 20}, {0, 10, 20}},               // a zero remainder ends on the piece
      {{0, 5, 9}, {0}},                     // shorter than the spacing
  };
  for (const auto& c : cases) {
    const std::vector<float> got = PuffsAlong(c.pieces, 10);
    ASSERT_EQ(got.size(), c.puffs.size()) << c.pieces.back();
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.puffs[i], 1e-3f) << c.pieces.back() << " #" << i;
  }
  // Drawn once more because the last case in the table ends with another remainder; here it is 25
  // - 20 = 5.
  PuffsAlong({0, 25}, 10);
  EXPECT_NEAR(renderer->Remainder(), 5, 1e-4f);
}

TEST_F(GestureCoreTest, SmokeClearsBehindTheFingerAndOneCleanUpRunsPerPattern) {
  core->_DebugRadius = 200;
  Play({Line4()});
  RevealAll();
  const std::size_t puffs = renderer->SpawnedParticles().size();
  // Makes sure there is something to clear, or the comparison after four frames would mean little.
  ASSERT_GT(puffs, 3u);
  Inject().FingerDown(0, At(0));
  engine->StepFrames(4);
  EXPECT_LT(renderer->SpawnedParticles().size(), puffs);
  EXPECT_NE(renderer->CurrentFireParticle(), nullptr);
  // Sixteen frames in all, more than the ten pieces need, so the pattern is finished and the
  // clean-up is running.
  engine->StepFrames(12);
  EXPECT_TRUE(renderer->SpawnedParticles().empty());
  EXPECT_TRUE(renderer->CleanupStarted());
  // Long enough for the clean-up to end. It must also reset its own flag, or the next pattern
  // could not be told from this one.
  engine->StepSeconds(1.2);
  EXPECT_FALSE(renderer->CleanupStarted());
  EXPECT_FALSE(renderer->HasCompletedTarget());
  EXPECT_EQ(renderer->CurrentFireParticle(), nullptr);
  // Looks at the objects themselves: an empty list of puffs alone would not show that they and the
  // fire particle have left the scene.
  EXPECT_EQ(particles->transform().children().size(), 0u);
}

TEST_F(GestureCoreTest, APieceAtTheWorldOriginIsAValidTarget) {
  // The target goes straight to the renderer without a pattern. Whether there is one must be kept
  // apart from its position, since a zero vector cannot serve as "none".
  renderer->SetCompletedTarget(3, Vector3::zero);
  EXPECT_TRUE(renderer->HasCompletedTarget());
  Inject().FingerDown(0, Vector2(500, 500));
  engine->StepFrames(2);
  EXPECT_NE(renderer->CurrentFireParticle(), nullptr) << "the fire particle comes for a target at (0, 0, 0)";
}

}  // namespace
