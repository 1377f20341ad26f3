// Dot-to-dot: dots join only in order, a lift and the resumption from the last dot, the closing
// loop and the picture's fade, play-again timed from 0, and the gallery.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "frame/contexts/RealmLookup.h"
#include "minigames/creative/dottodot/DotToDotGame.h"
#include "minigames/creative/dottodot/DotToDotGameScene.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/MinigameSceneRun.h"

using namespace engine;
using namespace OmrikVault;

namespace {

class DotToDotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetResolution(1024, 768);
    RegisterDotToDotGameScene();
  }
  // The scene is closed first, while the cached resources it may still use are there; the cache
  // and the screen size are global and would otherwise carry over to the next test.
  void TearDown() override {
    run.Close();
    MinigameResources::ClearCache();
    Screen::Reset();
  }
  void Open(RealmID realm = RealmID::Sabrae) { run.Open("DotToDotGame", realm); }
  // Opens the realm's second picture (the house, 11 dots).
  DotToDotImageController* Level() {
    // Goes the way a player does: the gallery opens, its button is clicked, and two frames later
    // the picture's controller exists.
    Open();
    GameObject::Find("Sabrae_DotToDot_02")->GetComponent<DotToDotGalleryButton>()->OnClickPicture();
    engine->StepFrames(2);
    return DotToDotImageController::Get();
  }
  // Calls the dot's handler directly with blank event data, so a stroke needs no finger in the
  // input system.
  void Enter(DotToDotImageController* c, int number) {
    PointerEventData data;
    c->Dot(number)->OnPointerEnter(data);
  }
  // A finger lifted far from every dot.
  void Lift() {
    // Press and release are in separate steps, so that the input system sees a finger that was
    // down and then went up.
    input->injector().FingerDown(0, Vector2(1000, 20));
    engine->Step();
    input->injector().FingerUp(0);
    engine->Step();
  }
  void Seconds(float s) { run.Seconds(s); }

  minigametest::MinigameSceneRun run;
  // References to the run's own pointers, so they follow each Open and Close. They must stay
  // declared below `run`, because members are initialised in order of declaration.
  std::unique_ptr<Engine>& engine = run.engine;
  std::unique_ptr<InputSystem>& input = run.input;
};

TEST_F(DotToDotTest, DotsJoinOnlyInOrderAndOneStrokeJoinsSeveral) {
  DotToDotImageController* c = Level();
  ASSERT_EQ(c->NumberOfDots(), 11);
  // Dot 3 is tried before any other: it doesn't connect, and the line doesn't even get a first
  // point.
  Enter(c, 3);
  EXPECT_EQ(c->Line()->positionCount(), 0);
  EXPECT_FALSE(c->Dot(3)->connected());
  Enter(c, 1);
  Enter(c, 2);
  EXPECT_TRUE(c->Dot(2)->connected());
  EXPECT_EQ(c->DotsLeft, 9);
  // Dot 1, dot 2 and the end that follows the finger.
  ASSERT_EQ(c->Line()->positionCount(), 3);
  EXPECT_EQ(c->Line()->GetPosition(1), c->Dot(2)->transform().position());
  // Index of the trailing point, the third of three. Joining dot 3 would fix that point in place.
  EXPECT_EQ(c->NextPos, 2);
  EXPECT_EQ(c->Dot(3)->targetScale().x, 1);   // the next dot grows
  EXPECT_FALSE(c->Dot(1)->_DotImage.Get()->enabled());  // dot 1 is a star now
}

TEST_F(DotToDotTest, AfterALiftTheLineResumesOnlyFromTheLastDot) {
  DotToDotImageController* c = Level();
  Enter(c, 1);
  Enter(c, 2);
  Lift();
  EXPECT_TRUE(c->IsFingerRelease());
  EXPECT_EQ(c->Line()->positionCount(), 2);  // the trailing end is gone
  EXPECT_EQ(c->Dot(3)->targetScale().x, 0.5f);  // dot 3 stops growing
  // While the finger counts as released, even the right next dot is refused; dot 2, the last one
  // joined, has to be entered first.
  Enter(c, 3);
  EXPECT_FALSE(c->Dot(3)->connected());
  Enter(c, 2);  // back on the last dot: the line follows again
  EXPECT_FALSE(c->IsFingerRelease());
  EXPECT_EQ(c->Line()->positionCount(), 3);
  Enter(c, 3);
  EXPECT_TRUE(c->Dot(3)->connected());
  EXPECT_EQ(c->Line()->GetPosition(2), c->Dot(3)->transform().position());
}

TEST_F(DotToDotTest, TheLastDotClosesTheLoopAndThePictureFadesInOverASecond) {
  DotToDotImageController* c = Level();
  for (int k = 1; k <= 11; ++k) Enter(c, k);
  EXPECT_TRUE(c->GameFinish());
  EXPECT_TRUE(c->Line()->loop());
  // One point per dot: the trailing end is gone, and the line closes through its loop flag, not
  // through a twelfth point on dot 1.
  EXPECT_EQ(c->Line()->positionCount(), 11);
  // Halfway through the one-second fade the picture and the dot numbers are both at half alpha.
  // The next wait brings the total to 1.1 seconds, just past the end.
  Seconds(0.5f);
  EXPECT_NEAR(c->_FinalImage.Get()->color().a, 0.5f, 0.05f);
  EXPECT_NEAR(c->Dot(4)->_NumberText.Get()->color().a, 0.5f, 0.05f);
  EXPECT_FALSE(c->endAnimFinished());
  Seconds(0.6f);
  EXPECT_TRUE(c->endAnimFinished());
  EXPECT_EQ(c->_FinalImage.Get()->color().a, 1);
  EXPECT_FALSE(c->Line()->gameObject().activeSelf());
}

TEST_F(DotToDotTest, PlayAgainMakesAFreshPictureTimedFromZero) {
  DotToDotImageController* c = Level();
  DotToDotManager* level = GameObject::FindObjectOfType<DotToDotManager>();
  // Time spent before the first dot counts too, so the result must be about two seconds although
  // the strokes themselves take none.
  Seconds(2);
  for (int k = 1; k <= 11; ++k) Enter(c, k);
  engine->Step();
  EXPECT_TRUE(level->endPopupShown());
  const float first = level->timeToComplete();
  EXPECT_GT(first, 1.9f);
  level->RestartLevel();
  engine->StepFrames(2);
  // The restart builds a new controller, so the old pointer must not be used from here on.
  c = DotToDotImageController::Get();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->GameFinish());
  EXPECT_EQ(c->DotsLeft, 11);
  EXPECT_FALSE(c->Dot(1)->connected());
  // The two frames since the restart are all that has been counted; the earlier two seconds are
  // not carried over.
  EXPECT_LT(level->timeToComplete(), 0.1f);
  EXPECT_FALSE(level->endPopupShown());
}

TEST_F(DotToDotTest, TheGalleryShowsTheRealmsPicturesAndNothingForARealmItLacks) {
  Open();
  auto* gallery = GameObject::FindObjectOfType<DotToDotGalleryManager>();
  ASSERT_EQ(gallery->buttons().size(), 3u);
  EXPECT_EQ(gallery->buttons()[0].Get()->name(), "Sabrae_DotToDot_01");
  run.Close();
  // Opening again builds a new scene, so the gallery is looked up afresh instead of through the
  // pointer from the first one.
  Open(RealmID::Pavrel);
  EXPECT_TRUE(GameObject::FindObjectOfType<DotToDotGalleryManager>()->buttons().empty());
}

}  // namespace
