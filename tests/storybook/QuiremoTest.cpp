// The page-curl book on the reader's 800 x 600 panel: its critical points, the corner's two
// constraints, how a release decides between finishing and falling back, the release motion,
// the automatic release at the edge, the paper clamp, and a reader that refuses drags.
#include <gtest/gtest.h>

#include <cmath>

#include "BookWorld.h"
#include "engine/ui/PointerEventData.h"
#include "storybook/book/Tween.h"
#include "storybook/reader/StoryBookBookmarkButton.h"

using namespace OmrikVault;
using booktest::BookWorld;
using engine::Vector3;

namespace {

// Each test gets a fresh book of 20 sides standing at paper 1, which is why several tests read
// currentPaper without setting it first. The base class is constructed before this constructor
// body, so reader() is ready for use there.
class QuiremoTest : public BookWorld {
 protected:
  QuiremoTest() { reader().InitialiseBook(booktest::RealmBook(20), RealmID::Sabrae); }

  // The tween is looked up on the book's own game object and dereferenced unchecked, so the book
  // must carry one.
  Tween& tween() { return *book().gameObject().GetComponent<Tween>(); }
  // Runs the release motion to its end.
  void FinishMotion() {
    // Stepping the tween directly moves the page without running engine frames. The cap of 40
    // steps is about 0.67 s, roughly twice the motion's length, so a motion that never ends fails
    // the test's next expectation instead of hanging it.
    for (int i = 0; i < 40 && book().tweening; ++i) tween().Step(1.0f / 60.0f);
  }
};

// The numbers follow from two pages of 400 x 600. radius1 is one page width, and radius2 is the
// page diagonal, sqrt(400^2 + 600^2) = 721.11. The shadows are 200 taller than that diagonal,
// 921.11, and their pivot lies 200 above the lower edge: 200 / 921.11 = 0.2171.
TEST_F(QuiremoTest, CriticalPointsShadowsAndClippingPlaneFollowThePanel) {
  EXPECT_FLOAT_EQ(book().radius1, 400.0f);
  EXPECT_NEAR(book().radius2, 721.11f, 0.01f);
  EXPECT_EQ(book().sb, Vector3(0, -300, 0));
  EXPECT_EQ(book().st, Vector3(0, 300, 0));
  EXPECT_EQ(book().ebr, Vector3(400, -300, 0));
  EXPECT_EQ(book().ebl, Vector3(-400, -300, 0));
  const auto& plane = engine::RectTransform::Ensure(book().ClippingPlane->gameObject());
  EXPECT_EQ(plane.sizeDelta(), engine::Vector2(1400, 1800));
  for (engine::Image* shadow : {book().Shadow, book().ShadowLTR, book().LeftPageShadow, book().RightPageShadow}) {
    const auto& rt = engine::RectTransform::Ensure(shadow->gameObject());
    EXPECT_FLOAT_EQ(rt.sizeDelta().x, 400.0f);
    EXPECT_NEAR(rt.sizeDelta().y, 921.11f, 0.01f);
    EXPECT_NEAR(rt.pivot().y, 0.2171f, 0.0001f);
  }
  // A pivot x of 1 lets a shadow extend to the left of its pivot, and 0 to the right, so the two
  // pairs mirror each other.
  auto pivotX = [](engine::Image* image) { return engine::RectTransform::Ensure(image->gameObject()).pivot().x; };
  EXPECT_EQ(pivotX(book().Shadow), 1);
  EXPECT_EQ(pivotX(book().LeftPageShadow), 1);
  EXPECT_EQ(pivotX(book().ShadowLTR), 0);
  EXPECT_EQ(pivotX(book().RightPageShadow), 0);
}

TEST_F(QuiremoTest, TheCornerStaysOnTheTwoCirclesAroundTheSpine) {
  struct Case {
    const char* what;
    Vector3 follow;
    Vector3 corner;
  };
  const float r2 = std::sqrt(400.0f * 400.0f + 600.0f * 600.0f);
  // The first circle has radius 400 around sb (0, -300), the second radius r2 around st (0, 300).
  // In the third case the point lies (600, 400) from sb, at distance 721.11; scaled to 400 that
  // offset becomes (332.8, 221.9), giving (332.8, -78.1). In the last case the first circle alone
  // would leave the corner at (0, -700), which is 1000 from st, so the second circle pulls it up
  // to 300 - 721.11 = -421.11.
  const Case cases[] = {
      {"inside radius1: unchanged", {100, -100, 0}, {100, -100, 0}},
      {"past radius1 on the bottom edge: onto its circle", {600, -300, 0}, {400, -300, 0}},
      {"past radius1 up and right: onto its circle", {600, 100, 0}, {400 * 0.8320503f, -300 + 400 * 0.5547002f, 0}},
      {"past radius2 below the spine: onto the circle around the top", {0, -800, 0}, {0, 300 - r2, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 got = book().Calc_C_Position(c.follow);
    EXPECT_NEAR(got.x, c.corner.x, 0.01f) << c.what;
    EXPECT_NEAR(got.y, c.corner.y, 0.01f) << c.what;
  }
}

TEST_F(QuiremoTest, ReleasingLeftOfTheSpineFinishesAndRightOfItFallsBack) {
  struct Case {
    float x;
    int paperAfter;
  };
  // The points at -1 and 1 sit just either side of the spine at x = 0. Both lie inside the two
  // circles, so the corner is not moved to another side before the release. The paper is set again
  // in each pass because the first one leaves the book at 2.
  for (const Case c : {Case{-1, 2}, Case{1, 1}}) {
    book().SetCurrentPaper(1);
    ASSERT_EQ(book().currentPaper, 1);
    book().DragRightPageToPoint({390, -290, 0});
    EXPECT_EQ(book().currentPaper, 2) << "a right-to-left turn advances at its start";
    book().UpdateBookRTLToPoint({c.x, 0, 0});
    book().ReleasePage();
    EXPECT_TRUE(book().tweening);
    FinishMotion();
    EXPECT_FALSE(book().tweening);
    EXPECT_FALSE(book().pageDragging);
    EXPECT_EQ(book().currentPaper, c.paperAfter) << "released at x = " << c.x;
  }
}

TEST_F(QuiremoTest, ATurnBackLeftOfTheSpineFallsBackAndPastItFinishes) {
  // Nothing resets the book between the two turns: the first falls back to paper 3, and the second
  // starts from there and commits to 2.
  book().SetCurrentPaper(3);
  book().DragLeftPageToPoint({-390, -290, 0});
  EXPECT_EQ(book().currentPaper, 3) << "a left-to-right turn keeps the paper until it commits";
  book().UpdateBookLTRToPoint({-1, 0, 0});
  book().ReleasePage();
  FinishMotion();
  EXPECT_EQ(book().currentPaper, 3);
  book().DragLeftPageToPoint({-390, -290, 0});
  book().UpdateBookLTRToPoint({1, 0, 0});
  book().ReleasePage();
  FinishMotion();
  EXPECT_EQ(book().currentPaper, 2);
}

// The two steps bracket the length: still running after 0.29 s, finished after 0.31 s. The final
// corner is 0.98 times (-400, -300), that is (-392, -294).
TEST_F(QuiremoTest, TheReleaseMotionLastsAThirdOfASecondAndEndsShortOfTheCorner) {
  book().DragRightPageToPoint({390, -290, 0});
  book().UpdateBookRTLToPoint({-100, 0, 0});
  book().ReleasePage();
  tween().Step(0.29f);
  EXPECT_TRUE(book().tweening);
  EXPECT_TRUE(tween().working);
  tween().Step(0.02f);
  EXPECT_FALSE(book().tweening);
  EXPECT_FALSE(tween().enabled());
  // The last corner move received exactly 98% of the bottom-left corner.
  EXPECT_EQ(book().f, book().ebl * 0.98f);
  // Halfway through, the eased share is 1 - (1 - 0.5)^2 = 0.75, so 0.75 of 10 is 7.5: fast at
  // first, slowing towards the end.
  EXPECT_EQ(Tween::QuadOut({0, 0, 0}, {10, 0, 0}, 1, 0.5f), Vector3(7.5f, 0, 0));
}

TEST_F(QuiremoTest, PullingTheCornerPastTheRightEdgeReleasesThePage) {
  book().DragRightPageToPoint({390, -290, 0});
  // The right edge lies at x = 400, so 401 is just past it. No ReleasePage call follows; the
  // update itself starts the release, and as the corner is right of the spine the page falls back
  // to paper 1.
  book().UpdateBookRTLToPoint({401, -200, 0});
  EXPECT_TRUE(book().isPageReleasing);
  EXPECT_FALSE(book().pageDragging);
  EXPECT_TRUE(book().tweening);
  FinishMotion();
  EXPECT_EQ(book().currentPaper, 1);
}

TEST_F(QuiremoTest, CurrentPaperClampsToTheTurnableRange) {
  book().SetCurrentPaper(1000);
  // The upper limit is one past the last turnable paper because that is where the book rests once
  // that paper has been turned.
  EXPECT_EQ(book().currentPaper, book().EndFlippingPaper + 1);
  book().SetCurrentPaper(-5);
  EXPECT_EQ(book().currentPaper, book().StartFlippingPaper);
}

TEST_F(QuiremoTest, AnOpenBookmarkKeepsThePageDown) {
  engine::PointerEventData press;
  reader().BookMark->OnPointerDown(press);
  ASSERT_EQ(reader().BookMark->State(), StoryBookBookmarkButton::BookmarkState::Open);
  // This entry point asks the reader first. A turn that had started would already show paper 2,
  // since right-to-left turns advance at their start, so paper 1 proves that nothing began.
  book().OnMouseDragRightPage();
  EXPECT_FALSE(book().pageDragging);
  EXPECT_FALSE(book().isDraggingPage);
  EXPECT_EQ(book().currentPaper, 1);
  // Closed again (after the tab's pause), the same press lifts the page.
  engine.StepFrames(120);
  // The tab ignores presses during its pause, so without the frames stepped above it would stay
  // open.
  reader().BookMark->OnPointerDown(press);
  ASSERT_EQ(reader().BookMark->State(), StoryBookBookmarkButton::BookmarkState::Closed);
  book().OnMouseDragRightPage();
  EXPECT_TRUE(book().pageDragging);
  EXPECT_TRUE(book().isDraggingPage);
}

TEST_F(QuiremoTest, TheBookmarkTabPausesOneSecondOpeningAndOneAndThreeQuartersClosing) {
  engine::PointerEventData press;
  StoryBookBookmarkButton& tab = *reader().BookMark;
  tab.OnPointerDown(press);
  EXPECT_FALSE(tab.Button->interactable());
  // At 60 frames a second the opening pause ends near frame 60, so the checks stand at 57 and 63.
  // The closing pause of 1.75 s ends near frame 105, with checks at 102 and 108.
  engine.StepFrames(57);
  EXPECT_FALSE(tab.Button->interactable());
  // This press calls the tab directly, so the tab itself has to refuse it, whatever its button
  // does. It must not restart the pause either, or six more frames would not be enough to end it.
  tab.OnPointerDown(press);
  EXPECT_EQ(tab.State(), StoryBookBookmarkButton::BookmarkState::Open) << "a press during the pause does nothing";
  engine.StepFrames(6);
  EXPECT_TRUE(tab.Button->interactable());
  tab.OnPointerDown(press);
  EXPECT_EQ(tab.State(), StoryBookBookmarkButton::BookmarkState::Closed);
  engine.StepFrames(102);
  EXPECT_FALSE(tab.Button->interactable());
  engine.StepFrames(6);
  EXPECT_TRUE(tab.Button->interactable());
}

TEST(QuiremoWithoutCanvas, SaysSoAndGoesOn) {
  engine::Engine engine;
  std::vector<std::string> errors;
  // The text arrives as a view, so each error is copied into a string that can still be read after
  // the logging call.
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  engine::SceneCatalog::Register("LooseBook", [](engine::Scene& s) { s.CreateObject("Book")->AddComponent<Quiremo>(); });
  ASSERT_NE(engine.LoadSceneNow("LooseBook"), nullptr);
  engine.StepFrames(2);
  engine::Log::RemoveSink(sink);
  // Exactly one error over the load and two frames means the complaint is not repeated every
  // frame.
  ASSERT_EQ(errors.size(), 1u);
  // The fragment is matched letter for letter, so a change to the message's wording has to be made
  // here too.
  EXPECT_NE(errors[0].find("Book Must be a child to canvas diectly or indirectly"), std::string::npos);
}

}  // namespace
