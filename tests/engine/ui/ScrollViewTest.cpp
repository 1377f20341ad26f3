/*
 * Drives a scroll view and a paged scroller with injected pointer input and checks where their
 * content comes to rest. Both fixtures build their widgets on the canvas of the shared UI fixture.
 * Drag and Tap step the engine themselves, so a test steps further only to let a glide, inertia or
 * a spring run on. Results are read mostly from the content's anchored position, where scrolling
 * right makes x negative. The paging tests call Start first, since it sets the starting page and
 * discards start-up events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/PaginationManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class ScrollViewTest : public UiFixture {
 protected:
  // A 200 x 200 view at the screen's centre over 600 x 1000 content pinned at its top-left.
  ScrollViewTest() {
    viewRect = Box("View", nullptr, {0, 0}, {200, 200});
    view = viewRect->gameObject().AddComponent<ScrollRect>();
    content = RectTransform::CreateObject("Content", viewRect);
    // With anchors and pivot at the top-left, the anchored position is the scroll offset itself: x
    // runs from 0 to 200 - 600 = -400, and y from 0 to 1000 - 200 = 800.
    content->SetAnchors(Vector2(0, 1), Vector2(0, 1));
    content->SetPivot(Vector2(0, 1));
    content->SetSizeDelta(Vector2(600, 1000));
    view->SetContent(content);
    // Without inertia the content stays where the drag left it, so tests can compare exact
    // positions after the lift.
    view->SetInertia(false);
    view->SetMovementType(ScrollRect::MovementType::Clamped);
    view->onValueChanged.AddListener([this](Vector2 p) { changes.push_back(p); });
  }
  RectTransform* viewRect;
  ScrollRect* view;
  RectTransform* content;
  std::vector<Vector2> changes;
};

TEST_F(ScrollViewTest, NormalisedPositionMapsToTheContentPosition) {
  // At rest the top-left of the content shows: left edge (x 0) and top edge (y 1).
  EXPECT_EQ(view->normalizedPosition(), Vector2(0, 1));
  view->SetNormalizedPosition(Vector2(1, 0));
  EXPECT_EQ(content->anchoredPosition(), Vector2(-400, 800));
  view->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_EQ(content->anchoredPosition().x, -200);
  EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.5f, 1e-5f);
  // Stops the test here if no change was reported, because back() on an empty vector is undefined.
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().x, 0.5f, 1e-5f);
}

TEST_F(ScrollViewTest, ClampedDragStopsAtTheEdges) {
  // Left by more than the content's hidden width, and down (which would pull the top edge in).
  Drag(AtCentre(50, 50), AtCentre(-550, -450), 10);
  EXPECT_EQ(content->anchoredPosition(), Vector2(-400, 0));
  EXPECT_EQ(view->normalizedPosition(), Vector2(1, 1));
}

TEST_F(ScrollViewTest, AnAxisThatDoesNotScrollStaysPut) {
  view->SetHorizontal(false);
  // Nine steps of 10 units on each axis. The first is spent on recognising the drag, so y follows
  // for 90 - 10 = 80.
  Drag(AtCentre(0, 0), AtCentre(-90, 90), 9);
  EXPECT_EQ(content->anchoredPosition().x, 0);
  EXPECT_EQ(content->anchoredPosition().y, 80);  // followed from the first step past the threshold
}

TEST_F(ScrollViewTest, InertiaCarriesOnAndSlowsDown) {
  view->SetInertia(true);
  // No edge can stop the content or pull it back, so only the decay of the velocity ends this
  // movement.
  view->SetMovementType(ScrollRect::MovementType::Unrestricted);
  Drag(AtCentre(0, 0), AtCentre(0, 100), 5);
  float released = content->anchoredPosition().y;
  EXPECT_GT(view->velocity().y, 0);
  engine.StepFrames(5);
  float later = content->anchoredPosition().y;
  EXPECT_GT(later, released);
  engine.StepSeconds(10);
  // Exactly zero, not merely slow: a remaining velocity would keep the content creeping and break
  // the settled comparison below.
  EXPECT_EQ(view->velocity(), Vector2::zero);
  float settled = content->anchoredPosition().y;
  engine.StepFrames(3);
  EXPECT_EQ(content->anchoredPosition().y, settled);
}

TEST_F(ScrollViewTest, ElasticContentSpringsBackAfterOverscroll) {
  view->SetMovementType(ScrollRect::MovementType::Elastic);
  Drag(AtCentre(0, 0), AtCentre(0, -100), 5);  // pulls the top edge down into the view
  EXPECT_LT(content->anchoredPosition().y, 0);
  // After the first step of 20, a drag without resistance would reach -80, so a higher value shows
  // that the overscroll is damped.
  EXPECT_GT(content->anchoredPosition().y, -80);  // less than the pointer moved
  engine.StepSeconds(2);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollViewTest, ScrollToChildGlidesItToTheCentreAndStopsAtTheEdge) {
  RectTransform* row = RectTransform::CreateObject("Row", content);
  row->SetAnchors(Vector2(0, 1), Vector2(0, 1));
  row->SetSizeDelta(Vector2(100, 100));
  row->SetAnchoredPosition(Vector2(300, -500));  // centre 500 below the content's top
  view->ScrollToChild(*row, 0.5f);
  engine.Step();
  EXPECT_TRUE(view->isScrollingToChild());
  float halfway = content->anchoredPosition().y;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 400);
  engine.StepSeconds(1);
  EXPECT_FALSE(view->isScrollingToChild());
  // The view's centre is 100 in from its left and top edges: x = 100 - 300 = -200 and y = 500 -
  // 100 = 400.
  EXPECT_EQ(content->anchoredPosition(), Vector2(-200, 400));  // row centre at the view centre

  // A row at the very end can only come as far as the edge allows.
  row->SetAnchoredPosition(Vector2(550, -980));
  // A duration of 0 moves the content within the call, so no step follows. Centring would need x =
  // 100 - 550 = -450 and y = 980 - 100 = 880, which clamp to -400 and 800.
  view->ScrollToChild(*row, 0);
  EXPECT_EQ(content->anchoredPosition(), Vector2(-400, 800));
}

// The snap and the pagination are wired both ways: a page change lights a toggle, and a tap on a
// toggle changes the page.
class ScrollSnapTest : public UiFixture {
 protected:
  // Four pages in a 200 wide view, with a pagination of four toggles.
  ScrollSnapTest() {
    RectTransform* viewRect = Box("Snap", nullptr, {0, 0}, {200, 100});
    scroll = viewRect->gameObject().AddComponent<ScrollRect>();
    content = RectTransform::CreateObject("Content", viewRect);
    scroll->SetContent(content);
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // The 10 x 10 size does not set the page width: the snap lays pages out 200 apart, the width
    // of the view.
    for (int i = 0; i < 4; ++i) Box("Page", content, {0, 0}, {10, 10});
    snap = viewRect->gameObject().AddComponent<HorizontalScrollSnap>();
    RectTransform* pagination = RectTransform::CreateObject("Pagination", canvasRect);
    pagination->SetAnchoredPosition(Vector2(0, -200));
    manager = pagination->gameObject().AddComponent<PaginationManager>();
    for (int i = 0; i < 4; ++i) {
      // The dots' centres are at x -60, -20, 20 and 60. At 30 wide they leave gaps of 10, so a tap
      // on a centre hits one dot only.
      RectTransform* t = Box("Dot", pagination, {-60.0f + 40.0f * static_cast<float>(i), 0}, {30, 30});
      t->gameObject().AddComponent<Toggle>();
    }
    manager->SetScrollSnap(snap);
    snap->SetPagination(&pagination->gameObject());
    snap->OnSelectionPageChangedEvent.AddListener([this](int p) { pages.push_back(p); });
  }
  // Sets the starting page ahead of the first frame, then clears the record so that a test sees
  // only the page changes it causes.
  void Start(int startingScreen = 0) {
    snap->StartingScreen = startingScreen;
    engine.Step();
    pages.clear();
  }
  float X() const { return content->anchoredPosition().x; }
  // Index of the first toggle that is on, or -1 when none is.
  int OnToggle() const {
    for (int i = 0; i < manager->PageCount(); ++i)
      if (manager->GetToggle(i)->isOn()) return i;
    return -1;
  }
  ScrollRect* scroll;
  RectTransform* content;
  HorizontalScrollSnap* snap;
  PaginationManager* manager;
  std::vector<int> pages;
};

TEST_F(ScrollSnapTest, PagesSitSideBySideAndGoToScreenGlidesExactlyThere) {
  Start();
  EXPECT_EQ(content->rect().width, 800);
  // Page 2 has its centre at 2.5 * 200 = 500 from the content's left edge.
  EXPECT_EQ(snap->GetChild(2)->GetComponent<RectTransform>()->anchoredPosition().x, 500);
  snap->GoToScreen(2);
  engine.Step();
  EXPECT_LT(X(), 0);
  EXPECT_GT(X(), -400);  // on its way
  engine.StepSeconds(3);
  EXPECT_EQ(X(), -400);
  EXPECT_FALSE(snap->IsMoving());
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_EQ(OnToggle(), 2);
  // One event, for the destination: passing page 1 on the way reports nothing.
  EXPECT_EQ(pages, (std::vector<int>{2}));
  pages.clear();

  snap->GoToChild(snap->GetChild(1));
  engine.StepSeconds(3);
  EXPECT_EQ(snap->CurrentPage(), 1);

  snap->GoToScreen(9);  // clamped to the last page
  engine.StepSeconds(3);
  EXPECT_EQ(snap->CurrentPage(), 3);
}

TEST_F(ScrollSnapTest, SwipeTurnsOnePageAndShortDragsSnapBack) {
  Start();
  Drag(AtCentre(50, 0), AtCentre(-50, 0), 5);  // 80 px of a 200 px page counted
  engine.StepSeconds(3);
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_EQ(X(), -200);

  // This drag starts from page 1, so snapping back means returning to -200, not to 0.
  Drag(AtCentre(0, 0), AtCentre(-30, 0), 3);  // 20 px counted: under the threshold
  engine.StepSeconds(3);
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_EQ(X(), -200);
}

TEST_F(ScrollSnapTest, TappingAPageToggleGoesToItsPage) {
  Start();
  Tap(AtCentre(20, -200));  // the third dot
  engine.StepSeconds(3);
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_EQ(OnToggle(), 2);
}

TEST_F(ScrollSnapTest, StartsOnItsStartingScreenWithThatToggleOn) {
  Start(2);
  engine.StepSeconds(1);
  EXPECT_EQ(X(), -400);
  EXPECT_EQ(OnToggle(), 2);
  EXPECT_EQ(manager->GetToggle(0)->isOn(), false);
}

TEST_F(ScrollSnapTest, PagesCanBeTakenOutAndPutBack) {
  Start();
  // Stands on the page about to go, so the removal has to choose another current page.
  snap->SetScreenImmediate(3);
  GameObject* removed = snap->RemoveChild(3);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(snap->ChildCount(), 3);
  EXPECT_EQ(content->rect().width, 600);
  EXPECT_EQ(snap->CurrentPage(), 2);  // the last page there is
  EXPECT_EQ(snap->RemoveChild(7), nullptr);

  // The removed page is still alive and goes back in at the end, with its centre at 3.5 * 200 =
  // 700. No frame runs in between, so the layout is updated within the calls.
  snap->AddChild(removed);
  EXPECT_EQ(snap->ChildCount(), 4);
  EXPECT_EQ(snap->GetChild(3), removed);
  EXPECT_EQ(removed->GetComponent<RectTransform>()->anchoredPosition().x, 700);
}

}  // namespace
