// The surfing game: the picks of a game, the smoothing, the skyline's recycling and its gap,
// the ride along the line and the landing, the trace's dots and the ice path, the character's
// facing, the background, the strip, the draw sound and the testers' shortcut.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "minigames/action/brevik/BrevikGameCharacter.h"
#include "minigames/action/brevik/BrevikGameController.h"
#include "minigames/action/brevik/BrevikGameCurveDraw.h"
#include "minigames/action/brevik/BrevikGameLineSmoother.h"
#include "minigames/action/brevik/BrevikGameScene.h"
#include "minigames/action/brevik/BrevikGameStates.h"
#include "minigames/shared/MinigameResources.h"

using namespace engine;
using namespace OmrikVault;

namespace {

// Engine and input are held by pointer so that each test gets new ones and TearDown can choose the
// order in which they go.
class BrevikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetResolution(1024, 768);
    engine = std::make_unique<Engine>();
    input = std::make_unique<InputSystem>(*engine);
    engine->CreateScene("Brevik");
  }
  void TearDown() override {
    // The input system was built on the engine, so it has to be released before it.
    input.reset();
    engine.reset();
    MinigameResources::ClearCache();
    Screen::Reset();
    // The build flag is global and one test changes it, so it is put back for the tests that
    // follow.
    Application::SetDevelopmentBuild(ENGINE_DEVELOPMENT_BUILD_DEFAULT);
  }
  std::unique_ptr<Engine> engine;
  std::unique_ptr<InputSystem> input;
};

TEST(BrevikGameLineSmootherTest, InteriorSamplesFollowTheSegmentSizeOnTheCurve) {
  const struct {
    float apart;
    std::size_t points;
  } cases[] = {{0.35f, 3}, {0.25f, 2}, {0.29f, 2}, {0.46f, 4}};
  for (const auto& c : cases) {
    const Vector3 pts[] = {{0, 0, 0}, {c.apart, 0, 0}};
    const auto out = BrevikGameLineSmoother::SmoothLine(std::span<const Vector3>(pts), 0.15f);
    EXPECT_EQ(out.size(), c.points) << c.apart;
    EXPECT_EQ(out.front(), pts[0]);
    EXPECT_EQ(out.back(), pts[1]) << "every input point is kept";
  }
  const Vector3 pair[] = {{0, 0, 0}, {0.35f, 0, 0}};
  // The samples divide the gap evenly instead of being a segment size apart: 0.35 / 2 = 0.175, not
  // 0.15.
  EXPECT_NEAR(BrevikGameLineSmoother::SmoothLine(std::span<const Vector3>(pair), 0.15f)[1].x, 0.175f, 1e-5f) << "at the middle";
  // Three points: the first key's slope is its segment's, the middle one's the chord's: the
  // sample at half way is the Hermite point (0.5, 0.625).
  const Vector2 arch[] = {{0, 0}, {1, 1}, {2, 0}};
  const auto out = BrevikGameLineSmoother::SmoothLine(std::span<const Vector2>(arch), 0.6f);
  // Each side is about 1.414 long, and 1.414 / 0.6 rounds down to 2 segments. That adds one sample
  // a side to the three input points.
  ASSERT_EQ(out.size(), 5u);
  EXPECT_NEAR(out[1].x, 0.5f, 1e-4f);
  // The first slope is 1 and the middle one is (0 - 0) / 2 = 0. Half way, the Hermite curve gives
  // 0.5 * 1 for the end value plus 0.125 * 1 for the first slope, which is 0.625.
  EXPECT_NEAR(out[1].y, 0.625f, 1e-4f);
  EXPECT_EQ(out[2], Vector3(1, 1, 0));
}

// Forty games need 120 picks from ten patterns, so used patterns must return to the pool, but not
// before the next game has drawn.
TEST_F(BrevikTest, AGameOfThreeFromTenNeverSharesAPatternWithTheGameBefore) {
  auto* c = GameObject::Create("Controller")->AddComponent<BrevikGameController>();
  c->_GesturesToComplete = 3;
  c->FillPool(10);
  std::vector<int> previous;
  bool cameBackTwoGamesLater = false;
  std::vector<std::vector<int>> games;
  for (int game = 0; game < 40; ++game) {
    c->SetCurrentPatternIndices();
    const std::vector<int> picks = c->CurrentPatterns();
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 3u) << "all different";
    for (int p : picks) EXPECT_EQ(std::count(previous.begin(), previous.end(), p), 0) << "game " << game;
    // The current picks are not stored yet, so the last entry is the previous game and the one at
    // size - 2 is the game before that.
    if (games.size() >= 2)
      for (int p : picks) cameBackTwoGamesLater |= std::count(games[games.size() - 2].begin(), games[games.size() - 2].end(), p) > 0;
    // Ten less the three in play. It holds after every draw, so the previous game's three are back
    // in the pool by then.
    EXPECT_EQ(c->AllPatterns().size(), 7u);
    games.push_back(picks);
    previous = picks;
  }
  EXPECT_TRUE(cameBackTwoGamesLater);
}

// With four patterns, one is left after the first game, too few for three picks. Two games in a
// row must then share at least 3 + 3 - 4 = 2 patterns, so the rule against repeats cannot hold
// here and is not checked. Within one game the picks still differ.
TEST_F(BrevikTest, APoolTooSmallForAGameIsRefilledRatherThanDrawnEmpty) {
  auto* c = GameObject::Create("Controller")->AddComponent<BrevikGameController>();
  c->_GesturesToComplete = 3;
  c->FillPool(4);
  for (int game = 0; game < 5; ++game) {
    c->SetCurrentPatternIndices();
    const std::vector<int> picks = c->CurrentPatterns();
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 3u);
    for (int p : picks) EXPECT_TRUE(p >= 0 && p < 4);
  }
  c->FillPool(2);
  c->SetCurrentPatternIndices();
  // Here even a full pool is smaller than a game, so the game gets shorter and no pattern is
  // repeated.
  EXPECT_EQ(c->CurrentPatterns().size(), 2u) << "fewer curves than a game: each once";
  c->FillPool(0);
  c->SetCurrentPatternIndices();
  EXPECT_TRUE(c->CurrentPatterns().empty());
  // With no patterns at all the index stays at 0, so it must not be used on the list without a
  // check for empty.
  EXPECT_EQ(c->PatternIndex(), 0);
}

TEST(BrevikGameCurveDataTest, ACurveWithoutPointsIsRefusedAndTheShippedDataHoldsTwoGames) {
  BrevikGameCurveData data;
  // Only the middle curve has no points. The single-point curves on both sides must survive in
  // their order, so the former third becomes index 1.
  data.Curves = {{0.1f, 0.2f, {{0.1f, 0.5f}}}, {0.3f, 0.4f, {}}, {0.5f, 0.6f, {{0.2f, 0.2f}}}};
  data.DropEmptyCurves();
  ASSERT_EQ(data.Curves.size(), 2u);
  EXPECT_FLOAT_EQ(data.Curves[1].StartHeight, 0.5f);
  const std::optional<BrevikGameCurveData> shipped = BrevikGameCurveData::Load();
  ASSERT_TRUE(shipped);
  // Six lets a game of three avoid all three patterns of the game before it.
  EXPECT_GE(shipped->Curves.size(), 6u) << "at least twice the three patterns of a game";
  for (const BrevikGameCurve& c : shipped->Curves) {
    // The shipped curves are held to more than the loader's filter asks: one point passes the
    // filter, but a line needs two.
    EXPECT_GE(c.PointPositions.size(), 2u);
    // Start and end heights are fractions from 0 to 1, not positions in units.
    EXPECT_TRUE(c.StartHeight >= 0 && c.StartHeight <= 1 && c.EndHeight >= 0 && c.EndHeight <= 1);
  }
}

// A skyline of four 100-unit buildings at x 0, 100, 200, 300 and the character.
class SkylineTest : public BrevikTest {
 protected:
  void SetUp() override {
    // The base class makes the engine and the scene, which must exist before any object is created
    // here.
    BrevikTest::SetUp();
    GameObject* parent = GameObject::Create("Machine");
    character = parent->AddComponent<BrevikGameBrevikController>();
    brevikRect = RectTransform::CreateObject("Brevik");
    character->Brevik = brevikRect;
    character->_BrevikRectTransform = brevikRect;
    draw = parent->AddComponent<BrevikGameCurveDraw>();
    GameObject* statesObject = GameObject::Create("States", &parent->transform());
    gap = statesObject->AddComponent<BrevikGameStatePatternFinished>();
    surf = statesObject->AddComponent<BrevikGameStateSurfing>();
    drawing = statesObject->AddComponent<BrevikGameStateDrawingPattern>();
    GameObject* skylineObject = GameObject::Create("Skyline");
    for (int i = 0; i < 4; ++i) {
      RectTransform* rt = RectTransform::CreateObject("Building" + std::to_string(i));
      rt->SetSizeDelta(Vector2(100, 300));
      // The height of 50 gives the gap state something to change when it brings a building to the
      // end height.
      rt->transform().SetLocalPosition(Vector3(100.0f * i, 50, 0));
      auto* b = rt->gameObject().AddComponent<BrevikGameBuilding>();
      b->RectTransform = rt;
      built.push_back(b);
    }
    skyline = skylineObject->AddComponent<BrevikGameBuildings>();
    for (auto* b : built) skyline->_Buildings.emplace_back(b);
    skyline->Awake();  // as a scene's build would, once its buildings are set
    skyline->MoveSpeed = 60;  // one unit a frame
    skyline->ResetHeightSpeed = 60;
    gap->_BuildingsData = skyline;
    drawing->_BuildingsData = skyline;
    drawing->_CurveDrawHandler = draw;
    // Lets the new components start before a test calls their states by hand.
    engine->Step();
  }
  // The index is the order of creation. The skyline reorders its own list as buildings go round,
  // but built does not change, so X(0) still means the same building after it has moved to the
  // back.
  float X(int i) { return built[static_cast<std::size_t>(i)]->RectTransform.Get()->transform().localPosition().x; }
  float Y(int i) { return built[static_cast<std::size_t>(i)]->RectTransform.Get()->transform().localPosition().y; }

  BrevikGameBrevikController* character = nullptr;
  RectTransform* brevikRect = nullptr;
  BrevikGameCurveDraw* draw = nullptr;
  BrevikGameStatePatternFinished* gap = nullptr;
  BrevikGameStateSurfing* surf = nullptr;
  BrevikGameStateDrawingPattern* drawing = nullptr;
  BrevikGameBuildings* skyline = nullptr;
  std::vector<BrevikGameBuilding*> built;
};

TEST_F(SkylineTest, TheHeadBuildingGoesBehindTheLastOncePastMinusOneAndAHalfWidths) {
  EXPECT_FLOAT_EQ(skyline->BuildingWidth, 100);
  // At one unit a frame, 150 frames bring building 0 to exactly -150, one and a half widths of
  // 100. The limit itself does not count as past it.
  for (int f = 0; f < 150; ++f) ScrollSkyline(*skyline, 1.0f / 60, [] {});
  EXPECT_NEAR(X(0), -150, 1e-3f) << "not yet below -150";
  ScrollSkyline(*skyline, 1.0f / 60, [] {});
  // After frame 151 building 3 is at 300 - 151 = 149, so building 0 belongs at 249. Its place is
  // taken from the last building and not from a fixed x, which keeps the row without a seam.
  EXPECT_NEAR(X(0), X(3) + 100, 1e-3f) << "behind the last";
  EXPECT_EQ(skyline->Buildings.back().Get(), built[0]);
}

TEST_F(SkylineTest, TheGapStateLeavesOneBuildingEmptyThenClosesUpAtTheEndHeight) {
  gap->StateEnter();
  // The limit on frames turns a state that never completes into a failed assertion instead of a
  // hanging test.
  for (int f = 0; f < 2000 && !gap->StateComplete(); ++f) {
    gap->StateUpdate();
    engine->Step();
  }
  ASSERT_TRUE(gap->StateComplete());
  // Building 0 went round first, two widths after building 3; building 1 one width after it.
  EXPECT_NEAR(X(0) - X(3), 200, 1e-3f);
  EXPECT_NEAR(X(1) - X(0), 100, 1e-3f);
  // The building was set up at 50, so it has been moved to the height where the drawn curve ends.
  EXPECT_FLOAT_EQ(Y(0), draw->GetBuildingEndHeight());
  EXPECT_NEAR(brevikRect->transform().localPosition().x, -0.5f * 100 - gap->_BuildingEdgeOffset, 1e-3f)
      << "at the edge of the last building before the gap";
}

TEST_F(SkylineTest, TheRideSnapsVertexToVertexAndLandsAtTheMirroredX) {
  auto* lineObject = GameObject::Create("Line");
  auto* line = lineObject->AddComponent<LineRenderer>();
  std::vector<Vector3> pts;
  for (int i = 0; i < 41; ++i) pts.emplace_back(-3 + 0.15f * i, 2, 0);
  line->SetPositions(pts);
  surf->_LineData = line;
  surf->_JumpSpeed = 3;
  // Called by hand because the lookups below run before StateEnter.
  surf->SetTotalDistanceAtEachPoint();
  // 3 units a second, 0.05 a frame: the next vertex every third frame.
  const struct {
    float moved;
    int vertex;
  } cases[] = {{0, 1}, {0.1f, 1}, {0.14f, 1}, {0.16f, 2}, {5.9f, 40}, {100, 40}};
  // The answer is the next vertex ahead, never vertex 0: 0.14 is short of vertex 1 at 0.15, and
  // 0.16 is past it, so it gives 2. 5.9 lies between vertex 39 at 5.85 and vertex 40 at 6. A
  // distance beyond the end stays on the last vertex.
  for (const auto& c : cases) EXPECT_EQ(surf->GetClosestPosition(c.moved), c.vertex) << c.moved;

  // A start at -1 has its mirror image at +1, which is where the ride has to land.
  brevikRect->transform().SetLocalPosition(Vector3(-1, 0, 0));
  surf->StateEnter();
  EXPECT_TRUE(BrevikGameParallaxEffect::Paused);
  EXPECT_FLOAT_EQ(surf->PlayerEndPosLocal().x, 1) << "the mirrored x";
  int frames = 0;
  for (; frames < 2000 && !surf->StateComplete(); ++frames) {
    engine->Step();
    surf->StateUpdate();
  }
  ASSERT_TRUE(surf->StateComplete());
  EXPECT_TRUE(surf->ReachedFirstPoint());
  EXPECT_EQ(brevikRect->transform().localPosition(), surf->PlayerEndPosLocal());
  // The ride turns the character along the line, so landing must also bring it upright again.
  EXPECT_FLOAT_EQ(character->Angle(), 0);
  surf->StateExit();
  // The pause flag is static and outlives this scene, so leaving the state has to clear it or
  // later backgrounds would stay still.
  EXPECT_FALSE(BrevikGameParallaxEffect::Paused);
}

// The same state object goes through both builds. Release comes first and must ignore the key.
TEST_F(SkylineTest, SpaceEndsTheDrawingStateInDevelopmentBuildsOnly) {
  for (bool development : {false, true}) {
    Application::SetDevelopmentBuild(development);
    drawing->StateEnter();
    input->injector().KeyDown(KeyCode::Space);
    // The injected key has to pass through an engine step before the state can see it as pressed.
    engine->Step();
    drawing->StateUpdate();
    EXPECT_EQ(drawing->StateComplete(), development) << (development ? "development" : "release");
    // Released and stepped before the next pass, so that the next KeyDown counts as a new press.
    input->injector().KeyUp(KeyCode::Space);
    engine->Step();
    drawing->StateExit();
  }
}

TEST(BrevikGameCharacterTest, FacingFollowsTheDirectionAndEqualPointsLeaveIt) {
  const struct {
    // Angles are in degrees, counter-clockwise from the positive x axis. The last case needs the
    // signs of both coordinates: a plain arctangent of y / x would give -45, not 135.
    Vector3 to;
    double angle;
  } cases[] = {{{0, 1, 0}, 90}, {{0, -1, 0}, -90}, {{1, 0, 0}, 0}, {{-1, 1, 0}, 135}};
  for (const auto& c : cases) EXPECT_NEAR(BrevikGameBrevikController::GetAngle(Vector3::zero, c.to), c.angle, 1e-9);
  Engine e;
  e.CreateScene("Facing");
  auto* character = GameObject::Create("Brevik")->AddComponent<BrevikGameBrevikController>();
  RectTransform* rt = RectTransform::CreateObject("Picture");
  character->_BrevikRectTransform = rt;
  character->SetRotationWithPoints(Vector3::zero, Vector3(0, 5, 0));
  EXPECT_NEAR(character->Angle(), 90, 1e-3f);
  // Two equal points have no direction. Taking an angle from them would give 0 and flip a
  // character that faces up, so the old angle of 90 must stay.
  character->SetRotationWithPoints(Vector3(2, 2, 0), Vector3(2, 2, 0));
  EXPECT_NEAR(character->Angle(), 90, 1e-3f) << "unchanged";
  character->ResetRotation();
  EXPECT_NEAR(character->Angle(), 0, 1e-3f);
}

TEST(BrevikGameBackgroundTest, TheHeadJumpsFromBelowMinus1200By2400) {
  Engine e;
  e.CreateScene("Back");
  auto* parallax = GameObject::Create("Background")->AddComponent<BrevikGameParallaxEffect>();
  std::vector<RectTransform*> parts;
  for (int i = 0; i < 3; ++i) {
    parts.push_back(RectTransform::CreateObject("Part" + std::to_string(i)));
    parts.back()->SetSizeDelta(Vector2(800, 600));
    // Three parts of 800 lie side by side, 2400 units in all.
    parts.back()->transform().SetLocalPosition(Vector3(800.0f * i, 0, 0));
    parallax->_ParallaxObjects.emplace_back(parts.back());
  }
  parallax->_ScrollSpeed = 100;
  e.Step();  // starts it (and scrolls a frame): back to the start
  for (int i = 0; i < 3; ++i) parts[static_cast<std::size_t>(i)]->transform().SetLocalPosition(Vector3(800.0f * i, 0, 0));
  // 100 units a second for 12 seconds is 1200, which puts the head exactly on the limit of one and
  // a half widths.
  parallax->Scroll(12.0f);  // to exactly -1200: not below yet
  EXPECT_FLOAT_EQ(parts[0]->transform().localPosition().x, -1200);
  parallax->Scroll(0.01f);
  // One more unit takes it past the limit. Adding the full 2400 gives 1199 and keeps the extra
  // unit, so the part joins the end of the row without a gap.
  EXPECT_FLOAT_EQ(parts[0]->transform().localPosition().x, -1201 + 2400);
}

TEST(BrevikGameProgressTest, TheLastBuildingFadesWithNoMarkerAfterItAndResetShowsTheFirst) {
  Engine e;
  e.CreateScene("Strip");
  auto* strip = GameObject::Create("Strip")->AddComponent<BrevikGameProgressUI>();
  std::vector<Image*> images;
  std::vector<GameObject*> markers;
  for (int i = 0; i < 3; ++i) {
    images.push_back(RectTransform::CreateObject("B" + std::to_string(i))->gameObject().AddComponent<Image>());
    markers.push_back(GameObject::Create("M" + std::to_string(i)));
    strip->_Buildings.emplace_back(images.back());
    strip->_BrevikPositions.emplace_back(markers.back());
  }
  strip->Reset();
  // Completing building i moves the marker on to i + 1. For the last building there is no such
  // marker, and the strip must not reach past the end of its list.
  for (int i = 0; i < 3; ++i) strip->SetBuildingComplete(i);
  for (int i = 0; i < 3; ++i) {
    // A completed building stays visible at a quarter of its opacity.
    EXPECT_FLOAT_EQ(images[static_cast<std::size_t>(i)]->color().a, 0.25f);
    EXPECT_FALSE(markers[static_cast<std::size_t>(i)]->activeSelf());
  }
  // Reset has to undo everything: full opacity for the faded images and only the first marker for
  // the start of a game.
  strip->Reset();
  EXPECT_TRUE(markers[0]->activeSelf());
  EXPECT_FALSE(markers[2]->activeSelf());
  EXPECT_FLOAT_EQ(images[2]->color().a, 1);
}

TEST(BrevikGameAudioTest, TracingPointsPulseTheDrawSound) {
  Engine e;
  e.CreateScene("Audio");
  auto* audio = GameObject::Create("Audio")->AddComponent<BrevikGameAudio>();
  audio->OnDraw();
  EXPECT_FLOAT_EQ(audio->DrawVolume(), 1);
  audio->FadeDraw(0.3f);
  // The volume falls by one a second, so 0.3 seconds leave 0.7. Tracing another point sets it back
  // to full, which makes the pulse.
  EXPECT_NEAR(audio->DrawVolume(), 0.7f, 1e-5f) << "just before the next point";
  audio->OnDraw();
  EXPECT_FLOAT_EQ(audio->DrawVolume(), 1);
  audio->FadeDraw(1.5f);
  // 1 - 1.5 would be negative; the volume stops at 0.
  EXPECT_FLOAT_EQ(audio->DrawVolume(), 0);
}

// 100 dots on 201 vertices fall on every second vertex, rounded down. The last dot is at vertex
// 198, so the dots end a little before the line does, at vertex 200.
TEST(BrevikGameCurveDrawTest, GesturePointsSpreadOverTheVerticesByIndex) {
  const struct {
    int i, vertex;
  } cases[] = {{0, 0}, {1, 2}, {50, 100}, {99, 198}};
  for (const auto& c : cases) EXPECT_EQ(BrevikGameCurveDraw::VertexOfGesturePoint(c.i, 201, 100), c.vertex) << c.i;
}

// The scene's curve draw, its curve shown anew with a counting callback.
class BrevikSceneTest : public BrevikTest {
 protected:
  void SetUp() override {
    BrevikTest::SetUp();
    // The scene is loaded by name below, so it has to be registered first.
    RegisterBrevikGameScene();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    engine->LoadSceneNow("BrevikGame");
    std::vector<BrevikGameCurveDraw*> draws;
    engine->FindObjectsOfType(draws, false);
    // Should this fail, googletest skips the test body, so no test goes on with a null draw.
    ASSERT_EQ(draws.size(), 1u);
    draw = draws[0];
    engine->StepSeconds(2.5);  // the game's own first pattern is up
    // The game has already shown a curve with its own callback. Resetting and showing it again
    // puts the counting callback in its place.
    draw->ResetCurve();
    draw->ShowCurve([this] { ++completions; });
    // Gives the curve time to appear with all of its 100 dots.
    engine->StepSeconds(1.2);
    ASSERT_EQ(draw->GesturePoints().size(), 100u);
  }
  // The position of a dot in the scene is used directly as the point of a touch.
  Vector2 ScreenOf(int i) {
    const Vector3 p = draw->GesturePoints()[static_cast<std::size_t>(i)].Get()->transform().position();
    return {p.x, p.y};
  }
  BrevikGameCurveDraw* draw = nullptr;
  int completions = 0;
};

TEST_F(BrevikSceneTest, NinetySixDotsCompleteTheTraceAndTheCallbackRunsOnce) {
  // Only the dot due next takes touches, so the player cannot start in the middle of the curve.
  EXPECT_TRUE(draw->GesturePoints()[0].Get()->IsRaycastTarget());
  EXPECT_FALSE(draw->GesturePoints()[1].Get()->IsRaycastTarget());
  draw->OnGesturePointComplete(ScreenOf(3));
  EXPECT_EQ(draw->GesturePointIndex(), 0) << "far from the target dot: nothing";
  int entries = 0;
  while (!draw->GestureCompleted() && entries < 200) {
    // Reads the target index anew each time, because every accepted entry moves it.
    draw->OnGesturePointComplete(ScreenOf(draw->GesturePointIndex()));
    ++entries;
    if (!draw->GestureCompleted()) {
      // While the trace is open the target is at most dot 95. Dots 0 to 95 are the 96 needed, so
      // the player may stop a little before the end.
      EXPECT_LE(draw->GesturePointIndex(), 95);
    }
  }
  ASSERT_TRUE(draw->GestureCompleted());
  EXPECT_EQ(completions, 1);
  // The last four dots were never touched, yet finishing the trace marks them complete too.
  for (const auto& p : draw->GesturePoints()) EXPECT_TRUE(p.Get()->IsComplete());
  draw->OnGesturePointComplete(ScreenOf(99));
  EXPECT_EQ(completions, 1) << "entries after the end change nothing";
}

TEST_F(BrevikSceneTest, TheIcePathLaysTilesOnPointsZeroTo98AndStops) {
  // Runs on to 1.2 on purpose: progress above 1 must not lay tiles past the last allowed point.
  for (float progress = 0; progress <= 1.2f; progress += 0.01f) draw->DrawIcePathPoint(progress);
  engine->StepSeconds(1);
  // Dot 99 is the only one that stays bare, since a tile is laid on dots 0 to 98.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(draw->GesturePoints()[static_cast<std::size_t>(i)].Get()->HasIceTile(), i <= 98) << i;
  EXPECT_EQ(draw->CurrentDrawnPoint(), 98);
  draw->HideIcePath();
  // -1 stands for no tile drawn, because 0 is already a valid point.
  EXPECT_EQ(draw->CurrentDrawnPoint(), -1);
  EXPECT_FALSE(draw->GesturePoints()[5].Get()->HasIceTile());
}

}  // namespace
