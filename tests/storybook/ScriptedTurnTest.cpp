// Scripted page turns: the corner carried along the parabola and committed with Flip one frame
// short of the turn's time, the guarded starts' refusals, turns the book cannot make (nothing
// moves, the completion runs at once, no flag stays set), the example turn falling back, timed
// flipping to the end, and the read event of the first arrival at the last spread.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BookWorld.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "services/analytics/EventsManager.h"
#include "storybook/book/AutoFlip.h"
#include "storybook/book/PageFlipper.h"

using namespace OmrikVault;

namespace {

class ScriptedTurn : public booktest::BookWorld {
 protected:
  ScriptedTurn() {
    reader().InitialiseBook(booktest::RealmBook(30), RealmID::Sabrae);  // papers 1 to 16 turn, 17 is the end spread
    flip = parts.autoFlip;
  }

  // Steps until `done` holds (at most `limit` frames); the frames it took.
  int StepUntil(const std::function<bool()>& done, int limit = 600) {
    int frames = 0;
    while (!done() && frames < limit) {
      engine.Step();
      ++frames;
      if (book().tweening) sawReleaseMotion = true;
      if (PageFlipper* flipper = book().gameObject().GetComponent<PageFlipper>(); flipper && flipper->isFlipping) {
        const float y = flipper->PathY(book().f.x);
        if (std::fabs(book().f.y - y) > 1e-3f) offPath = true;
      }
    }
    return frames;
  }

  AutoFlip* flip = nullptr;
  bool sawReleaseMotion = false;
  bool offPath = false;
};

TEST_F(ScriptedTurn, AOneSecondTurnFollowsTheParabolaAndCommitsOneFrameEarly) {
  struct Case {
    const char* name;
    int from, to;
  };
  const Case cases[] = {{"forward", 5, 6}, {"back", 6, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    book().SetCurrentPaper(c.from);
    sawReleaseMotion = offPath = false;
    ASSERT_TRUE(c.to > c.from ? flip->FlipRightPage() : flip->FlipLeftPage());
    EXPECT_TRUE(flip->isPageFlipping);
    book().OnMouseDragRightPage();  // the pointer cannot take over a scripted turn
    EXPECT_FALSE(book().isDraggingPage);
    const int frames = StepUntil([&] { return !flip->isPageFlipping; });
    EXPECT_EQ(frames, 59) << "one frame short of 60 at 60 frames a second";
    EXPECT_EQ(book().currentPaper, c.to);
    EXPECT_FALSE(sawReleaseMotion) << "committed with Flip, not the release motion";
    EXPECT_FALSE(offPath);
    EXPECT_FALSE(book().pageDragging);
    EXPECT_FALSE(book().scriptedTurn);
    EXPECT_FALSE(book().gameObject().GetComponent<PageFlipper>()->enabled());
  }
}

TEST_F(ScriptedTurn, GuardedStartsRefuseWithoutChangingAnything) {
  struct Case {
    const char* name;
    int paper;
    bool right;
  };
  const int papers = static_cast<int>(book().Pages.size());
  const Case cases[] = {{"left from paper 0", 0, false}, {"right past the last paper", papers, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    book().currentPaper = c.paper;
    EXPECT_FALSE(c.right ? flip->FlipRightPage() : flip->FlipLeftPage());
    EXPECT_FALSE(flip->isPageFlipping);
    EXPECT_FALSE(book().pageDragging);
    EXPECT_EQ(book().currentPaper, c.paper);
  }
  book().SetCurrentPaper(4);
  ASSERT_TRUE(flip->FlipRightPage());
  EXPECT_FALSE(flip->FlipRightPage()) << "a second guarded turn while one runs";
  EXPECT_FALSE(flip->FlipLeftPage());
  StepUntil([&] { return !flip->isPageFlipping; });
  EXPECT_EQ(book().currentPaper, 5);
}

TEST_F(ScriptedTurn, ATurnTheBookCannotMakeMovesNothingAndCompletesAtOnce) {
  const int end = book().EndFlippingPaper;
  struct Case {
    const char* name;
    int paper;
    bool right;
  };
  const Case cases[] = {{"forward from the end spread", end + 1, true}, {"back from the contents", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    book().SetCurrentPaper(c.paper);
    reader().IsSwiping = true;
    reader().mIsSkipingPage = true;
    bool ran = false;
    auto action = [&] {
      ran = true;
      reader().mIsSkipingPage = false;
    };
    c.right ? flip->FlipRightPage(action) : flip->FlipLeftPage(action);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(reader().mIsSkipingPage);
    EXPECT_FALSE(reader().IsSwiping);
    EXPECT_FALSE(book().pageDragging);
    engine.StepFrames(90);
    EXPECT_EQ(book().currentPaper, c.paper);
  }
  // A guarded start on the end spread passes its own check but the book has nothing to turn:
  // the flag clears at once, so the next turn back is taken.
  book().SetCurrentPaper(end + 1);
  EXPECT_TRUE(flip->FlipRightPage());
  EXPECT_FALSE(flip->isPageFlipping);
  EXPECT_TRUE(flip->FlipLeftPage());
  StepUntil([&] { return !flip->isPageFlipping; });
  EXPECT_EQ(book().currentPaper, end);
}

TEST_F(ScriptedTurn, TheExampleTurnFallsBackAtAThird) {
  book().SetCurrentPaper(1);  // the example turn is offered only before the scene's own papers run out
  flip->Test();
  ASSERT_TRUE(flip->isPageFlipping);
  const int frames = StepUntil([&] { return !flip->isPageFlipping; });
  EXPECT_NEAR(frames, 20, 1);
  EXPECT_TRUE(book().tweening) << "the page falls back with the release motion";
  StepUntil([&] { return !book().tweening; });
  EXPECT_EQ(book().currentPaper, 1);
  EXPECT_FALSE(book().pageDragging);
}

TEST_F(ScriptedTurn, TimedFlippingTurnsToTheEndAndStops) {
  flip->TimeBetweenPages = 0.5f;
  flip->DelayBeforeStart = 0.25f;
  book().SetCurrentPaper(14);
  flip->StartFlipping();
  engine.StepSeconds(0.2);
  EXPECT_FALSE(book().pageDragging) << "nothing before the delay";
  engine.StepSeconds(0.2);
  EXPECT_TRUE(book().pageDragging);
  StepUntil([&] { return !flip->flippingStarted; }, 1200);
  EXPECT_EQ(book().currentPaper, book().EndFlippingPaper + 1);
  EXPECT_FALSE(flip->enabled());
  EXPECT_FALSE(book().pageDragging);
}

TEST_F(ScriptedTurn, TheFirstSwipeArrivalAtTheLastSpreadReportsTheRealmsBookOnce) {
  engine::LogCapture log;
  scene->CreateObject("EventsManager")->AddComponent<EventsManager>()->CreateSubManagers();
  engine.Step();
  const int end = book().EndFlippingPaper;
  book().SetCurrentPaper(end - 1);
  for (bool right : {true, true, false, true}) {
    ASSERT_TRUE(right ? flip->FlipRightPage() : flip->FlipLeftPage());
    StepUntil([&] { return !flip->isPageFlipping; });
    EXPECT_FLOAT_EQ(reader().mTimeTilNextAnim, reader()._DelayAfterPageTurnBeforeNextAnim - 0.0f);
  }
  EXPECT_EQ(book().currentPaper, end + 1);
  EXPECT_EQ(log.Count("AnalyticsStoryBookRead( Sabrae )"), 1);
  EXPECT_TRUE(reader().mBookFinished);
}

}  // namespace
