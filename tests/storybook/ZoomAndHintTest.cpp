// The reader's zoom onto a text (the field of view's ease, the camera's slide and pan inside its
// bounds, what is off while zoomed, the way out) and the page-corner hint (when it lifts the
// corner, that the book ignores the pointer meanwhile, when it waits).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "BookWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichTextLabel.h"
#include "storybook/book/AutoFlip.h"
#include "storybook/reader/StoryBookBookmarkButton.h"
#include "storybook/reader/StoryBookCameraZoom.h"
#include "storybook/reader/StoryBookZoomHandler.h"

using namespace OmrikVault;
using booktest::BookWorld;

namespace {

// Runs a reader with a 20-page book frame by frame and compares the camera, the hot spots, the
// bookmark and the page state with what the timing predicts. Two fixtures differ in one switch:
// Zoom turns AnimatePreview off, and Hint turns it on with a lift of known length. A test acts on
// the reader, the book or the zoom handler, then steps the engine so that slides, turns and
// countdowns can run. Waits are counted in frames at 60 a second, so kFps + 2 is one second and a
// little slack. Table tests share one reader between their cases, so each case has to leave it
// idle for the next.
constexpr int kFps = 60;

class Zoom : public booktest::BookWorld {
 protected:
  Zoom() {
    reader().InitialiseBook(booktest::RealmBook(20), RealmID::Sabrae);
    // Paper 3 has pages to turn on both sides, so the hot spots of both can be active before and
    // after a zoom.
    book().SetCurrentPaper(3);
    // A hint makes the book ignore the pointer while it lifts the corner, and ZoomInCamera refuses
    // in that state, so a hint at the wrong moment would break these tests.
    reader().AnimatePreview = false;
    engine.Step();
  }
  engine::Transform& camera() { return parts.camera->transform(); }
  StoryBookZoomHandler& zoom() { return *parts.zoom; }
  // True only when every spot on both sides is active; a single inactive one makes it false.
  bool HotSpotsActive() {
    for (auto* list : {&reader()._LeftHotSpots, &reader()._RightHotSpots})
      for (engine::GameObject* spot : *list)
        if (!spot->activeSelf()) return false;
    return true;
  }
  // Lets a turn or a falling page finish. It gives up silently after 600 frames, so a stuck turn
  // shows in the caller's next expectations.
  void StepUntilIdle() {
    for (int f = 0; f < 10 * kFps && (book().scriptedTurn || book().tweening); ++f) engine.Step();
  }
  static engine::PointerEventData At(float x, float y) {
    engine::PointerEventData data;
    data.position = {x, y};
    return data;
  }
};

TEST_F(Zoom, AtHalfSpeedTheSlideAndTheFieldOfViewTakeTwoSeconds) {
  reader()._CameraZoomSpeed = 0.5f;
  // Read before the zoom starts. Half way through, the field of view must lie strictly between
  // this value and _CameraZoomFOV, which rules out a jump to either end.
  const float from = reader().mCameraDefaultFOV;
  reader().ZoomInCamera({100, 80, 665});
  EXPECT_TRUE(reader().IsZoomedIn);
  EXPECT_FALSE(HotSpotsActive()) << "no page turns while zoomed";
  EXPECT_FALSE(reader().BookMark->Button->interactable());
  engine.StepFrames(kFps);
  EXPECT_NEAR(camera().position().x, 50, 1.5f) << "half way after one second";
  EXPECT_GT(parts.camera->fieldOfView(), reader()._CameraZoomFOV + 1);
  EXPECT_LT(parts.camera->fieldOfView(), from - 1);
  // The slide lasts 1 / 0.5 = 2 seconds, or 120 frames: 60 have run, and these 61 finish it with
  // one to spare.
  engine.StepFrames(kFps + 1);
  EXPECT_NEAR(parts.camera->fieldOfView(), reader()._CameraZoomFOV, 0.01f);
  EXPECT_NEAR(camera().position().x, 100, 0.01f);
  EXPECT_NEAR(camera().position().y, 80, 0.01f);
  EXPECT_NEAR(camera().position().z, 0, 0.01f) << "the slide ends at depth 0";
}

TEST_F(Zoom, TheSlideAndThePanStopAtTheBounds) {
  // Both coordinates are meant to lie outside the bounds, so the slide ends in the corner at +x,
  // -y, and the pan below starts from there.
  reader().ZoomInCamera({900, -900, 665});
  engine.StepFrames(kFps + 2);
  EXPECT_NEAR(camera().position().x, StoryBookScene::cZoomBounds.x, 0.01f);
  EXPECT_NEAR(camera().position().y, -StoryBookScene::cZoomBounds.y, 0.01f);

  engine::PointerEventData drag = At(500, 400);
  zoom().OnBeginDrag(drag);
  // The pointer moves by (30, 20) and the camera goes the opposite way, one unit per pixel. x
  // drops by 30, while y would drop by 20 but is already at its lower bound.
  drag = At(530, 420);
  zoom().OnDrag(drag);
  EXPECT_NEAR(camera().position().x, StoryBookScene::cZoomBounds.x - 30, 0.01f) << "dragging right moves the camera left";
  EXPECT_NEAR(camera().position().y, -StoryBookScene::cZoomBounds.y, 0.01f) << "dragging up stops at the lower bound";
  // A huge move to the left and up pushes the camera right and down, past both bounds, so it must
  // be clamped on each axis again.
  drag = At(-5000, 5000);
  zoom().OnDrag(drag);
  EXPECT_NEAR(camera().position().x, StoryBookScene::cZoomBounds.x, 0.01f);
  EXPECT_NEAR(camera().position().y, -StoryBookScene::cZoomBounds.y, 0.01f);
  zoom().OnEndDrag(drag);
  EXPECT_FALSE(zoom().mIsDragging);
}

TEST_F(Zoom, ASecondTapOrAClickOnTheAreaZoomsOutAndGivesEverythingBack) {
  struct Case {
    const char* name;
    std::function<void()> zoomOut;
  };
  // The second tap names another target on purpose: while zoomed in, ZoomInCamera zooms out and
  // must ignore the position it is given.
  const Case cases[] = {
      {"a second tap on a text", [this] { reader().ZoomInCamera({-150, 100, 665}); }},
      {"a click on the zoom area", [this] {
         engine::PointerEventData click = At(400, 300);
         zoom().OnPointerClick(click);
       }},
  };
  // Taken once, before either case, so the second case also fails if the first left the camera
  // displaced.
  const engine::Vector3 start = camera().position();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reader().ZoomInCamera({100, 80, 665});
    engine.StepFrames(kFps + 2);
    c.zoomOut();
    EXPECT_FALSE(reader().IsZoomedIn);
    EXPECT_EQ(reader().mCameraZoomModifier, -1);
    EXPECT_TRUE(HotSpotsActive());
    EXPECT_TRUE(reader().BookMark->Button->interactable());
    engine.StepFrames(kFps + 2);
    EXPECT_NEAR(parts.camera->fieldOfView(), reader().mCameraDefaultFOV, 0.01f);
    EXPECT_NEAR((camera().position() - start).magnitude(), 0, 0.01f) << "back where it started, not re-targeted";
  }
}

TEST_F(Zoom, AClickThatEndsAPanDoesNotZoomOutAndADragFromBeforeTheZoomDoesNotPan) {
  engine::PointerEventData drag = At(500, 400);
  zoom().OnBeginDrag(drag);  // not zoomed yet
  reader().ZoomInCamera({0, 0, 665});
  engine.StepFrames(kFps + 2);
  // 60 pixels to the right would move the camera left of 0 if this drag counted as a pan. It began
  // before the zoom, so x has to stay at 0.
  drag = At(560, 400);
  zoom().OnDrag(drag);
  EXPECT_NEAR(camera().position().x, 0, 0.01f);

  drag = At(500, 400);
  zoom().OnBeginDrag(drag);
  zoom().OnPointerClick(drag);  // the click of the finger that panned arrives before its drag end
  EXPECT_TRUE(reader().IsZoomedIn);
}

TEST_F(Zoom, ATapWhileTheBookIsBusyDoesNotZoomButTheHandGoesAndAnOpenBookmarkRefusesBoth) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool handGoes;
  };
  // The first five cases keep the book busy in different ways: the zoom is refused, but the tap
  // still removes the helper hand and records it as shown. An open bookmark is refused before
  // that, so the hand stays.
  const Case cases[] = {
      {"a finger drags a page", [this] { book().isDraggingPage = true; }, true},
      {"a page falls into place", [this] { book().tweening = true; }, true},
      {"a swipe turn runs", [this] { reader().IsSwiping = true; }, true},
      {"the book ignores the pointer", [this] { book().interactable = false; }, true},
      {"a chapter jump runs", [this] { parts.autoFlip->FlipRightPage([] {}); }, true},
      {"the bookmark is open",
       [this] { reader().BookMark->SetState(StoryBookBookmarkButton::BookmarkState::Open); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    global->HelperHandShown = false;
    // A new hand for each case, because a busy case clears the pointer; without it the next case
    // would find no hand to remove.
    reader().mHelperHandObject = engine::GameObject::Create("Hand", &book().Pages[1].Back->transform());
    c.arrange();
    reader().ZoomInCamera({100, 80, 665});
    EXPECT_FALSE(reader().IsZoomedIn);
    // 0 means that no zoom has started in either direction; a zoom out would leave -1 here.
    EXPECT_EQ(reader().mCameraZoomModifier, 0);
    EXPECT_EQ(global->HelperHandShown, c.handGoes);
    EXPECT_EQ(reader().mHelperHandObject == nullptr, c.handGoes);
    // Undoes whatever the case arranged. The chapter jump is a real turn rather than a flag, so
    // StepUntilIdle has to run it to its end before the next case.
    book().isDraggingPage = book().tweening = false;
    book().interactable = true;
    reader().IsSwiping = false;
    reader().BookMark->SetState(StoryBookBookmarkButton::BookmarkState::Closed);
    StepUntilIdle();
  }
}

TEST_F(Zoom, ATapOnATextZoomsTowardsItsFirstCharacter) {
  engine::GameObject* box = nullptr;
  for (engine::Transform* child : book().Pages[3].Front->transform().children())
    if (child->gameObject().name() == "StoryBookText_3_0") box = &child->gameObject();
  ASSERT_NE(box, nullptr);
  auto* tap = box->GetComponent<StoryBookCameraZoom>();
  ASSERT_NE(tap, nullptr);
  auto* label = box->GetComponent<engine::RichTextLabel>();
  // A known, non-empty text guarantees a first character, whose corner is unwrapped without a
  // check below.
  label->SetText("Hello");
  const engine::Vector2 corner = label->FirstCharacterTopLeft().value();
  // GetWorldPos divides the local point by 7 before taking it to world space, so the expected
  // point does the same.
  const engine::Vector3 expected = box->transform().TransformPoint(engine::Vector3(corner.x, corner.y, 0) / 7.0f);
  EXPECT_NEAR((tap->GetWorldPos({corner.x, corner.y, 0}, "test2") - expected).magnitude(), 0, 0.01f);

  // Goes through the button rather than calling ZoomInCamera, so the link from the text's click to
  // the reader is tested too.
  box->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(reader().IsZoomedIn);
  engine.StepFrames(kFps + 2);
  // The camera follows the text only as far as the bounds allow, so the expected point is clamped
  // as the slide clamps it.
  EXPECT_NEAR(camera().position().x, std::clamp(expected.x, -StoryBookScene::cZoomBounds.x, StoryBookScene::cZoomBounds.x), 0.01f);
  EXPECT_NEAR(camera().position().y, std::clamp(expected.y, -StoryBookScene::cZoomBounds.y, StoryBookScene::cZoomBounds.y), 0.01f);
  int probes = 0;
  for (engine::Transform* child : box->transform().children()) probes += child->gameObject().name() == "test2";
  EXPECT_EQ(probes, 0) << "the probe objects are gone";
}

class Hint : public booktest::BookWorld {
 protected:
  Hint() {
    reader().InitialiseBook(booktest::RealmBook(20), RealmID::Sabrae);
    book().SetCurrentPaper(3);
    reader().AnimatePreview = true;
    reader()._Speed = 2.0f;  // a lift of half a second
  }
  // Frames until the corner lifts, or -1 within `limit` frames.
  int FramesUntilLift(int limit) {
    // Counts from 1, so the result is the number of frames stepped. Any page being dragged counts
    // as a lift, so no turn may be running at the call.
    for (int f = 1; f <= limit; ++f) {
      engine.Step();
      if (book().pageDragging) return f;
    }
    return -1;
  }
};

TEST_F(Hint, LiftsTheCornerAfterTheFirstPauseThenEveryFewSecondsAndTheBookIgnoresThePointerMeanwhile) {
  const int first = FramesUntilLift(10 * kFps);
  EXPECT_NEAR(first, reader()._InitialTimeBeforePageAnim * kFps, 2);
  EXPECT_FALSE(book().interactable);
  // Lifting the right page already moves currentPaper from 3 to 4; it returns to 3 once the corner
  // has fallen back.
  EXPECT_EQ(book().currentPaper, 4) << "the right page is lifted";
  book().OnMouseDragLeftPage();
  EXPECT_FALSE(book().isDraggingPage) << "the child cannot take the page during the hint";
  engine.StepFrames(kFps / 2 + 1);
  EXPECT_TRUE(book().interactable) << "the lift ends after 1 / _Speed seconds";
  engine.StepFrames(kFps / 2);
  EXPECT_FALSE(book().pageDragging);
  EXPECT_EQ(book().currentPaper, 3) << "the corner fell back";
  const int next = FramesUntilLift(10 * kFps);
  // 31 + 30 = 61 frames have passed since the first lift, and kFps stands for them; the tolerance
  // of 2 absorbs the odd frame.
  EXPECT_NEAR(next + kFps, reader()._TimeBetweenEachAnim * kFps, 2) << "counted from the previous hint's start";
}

TEST_F(Hint, WaitsWhileTheBookIsBusyAndNeverLiftsOnTheLastSpread) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  // For 20 pages the last paper that turns is 11, so paper 12 shows the last spread.
  const int end = 20 / 2 + 1;
  const Case cases[] = {
      {"the last spread", [this, end] { book().SetCurrentPaper(end + 1); }},
      {"a swipe turn runs", [this] { reader().IsSwiping = true; }},
      {"zoomed in", [this] { reader().IsZoomedIn = true; }},
      {"the bookmark is open",
       [this] { reader().BookMark->SetState(StoryBookBookmarkButton::BookmarkState::Open); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    book().SetCurrentPaper(3);
    // The hint would be due after 30 frames, so 480 frames without a lift show that the state
    // holds it back and not the countdown.
    reader().mTimeTilNextAnim = 0.5f;
    c.arrange();
    EXPECT_EQ(FramesUntilLift(8 * kFps), -1);
    reader().IsSwiping = reader().IsZoomedIn = false;
    reader().BookMark->SetState(StoryBookBookmarkButton::BookmarkState::Closed);
  }
  // The control for the cases above: with the same countdown and nothing in the way, the corner
  // must lift.
  book().SetCurrentPaper(3);
  reader().mTimeTilNextAnim = 0.5f;
  EXPECT_GT(FramesUntilLift(8 * kFps), 0) << "idle again, the hint comes back";
}

TEST_F(Hint, ATurnTheChildMakesPutsTheNextHintOffAsASwipeDoes) {
  // Short enough to run out during a turn of about a second. If the turn did not restart the
  // countdown, the value at its end would be far from the full delay.
  reader().mTimeTilNextAnim = 0.5f;
  // A chapter jump's turn, which does not end through the swipe's end.
  parts.autoFlip->FlipRightPage([] {});
  // The countdown may already have run a few frames when this loop sees the turn end, hence the
  // tolerance of 0.1 seconds, or 6 frames.
  for (int f = 0; f < 10 * kFps && book().scriptedTurn; ++f) engine.Step();
  EXPECT_NEAR(reader().mTimeTilNextAnim, reader()._DelayAfterPageTurnBeforeNextAnim, 0.1f);
}

TEST_F(BookWorld, TheRightHotSpotsStandOnlyWhileAPageIsLeftAndContentsReplaceAPagesOwn) {
  reader().InitialiseBook(booktest::RealmBook(20), RealmID::Sabrae);
  // The pairs close in on the switch: the right spots are still active at paper 9 and off from
  // paper 10, before the last spread at 12.
  for (const auto& [paper, active] : {std::pair{3, true}, std::pair{9, true}, std::pair{10, false}, std::pair{12, false}}) {
    book().SetCurrentPaper(paper);
    reader().UpdateInteractivity();
    EXPECT_EQ(reader()._RightHotSpots.front()->activeSelf(), active) << "paper " << paper;
  }
  engine::RectTransform& side = *book().Pages[3].Front;
  engine::GameObject* placed = reader().SetUpContents(std::string(StoryBookScene::cRightPictureTemplate), side);
  ASSERT_NE(placed, nullptr);
  // The page's own objects, its text among them, are switched off but remain children of the side,
  // so the loop meets them next to the placed contents.
  for (engine::Transform* child : side.transform().children()) {
    engine::GameObject& go = child->gameObject();
    if (&go == placed) continue;
    EXPECT_FALSE(go.activeSelf()) << go.name() << " is hidden under the contents";
  }
  EXPECT_EQ(placed->transform().parent(), &side.transform());
}

}  // namespace
