/*
 * Feeds injected taps, drags and hovers to the UI event system and checks which objects receive
 * which pointer events, and in what order. Tests lay boxes on the fixture's canvas and put
 * recorders on them, which append to one log shared by the whole test. The Inject calls only queue
 * input; it is acted on when the engine steps, so assertions come after a step. Where a test has
 * several parts the log is cleared between them, because a count covers everything since the last
 * clear. The scroll tests read the content's position as well, since that is where a drag shows.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Records every pointer event it receives, by object name.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  // The log is borrowed, not owned: the vector has to exist for as long as events can reach this
  // component.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }

 private:
  // An entry reads "Name.event", such as "Above.click", with the object's name looked up when the
  // event arrives.
  void Note(const char* what) { log_->push_back(gameObject().name() + "." + what); }
  std::vector<std::string>* log_;
};

// All recorders of a test write to the same log, so the order of events across different objects
// can be checked too. GoogleTest builds a new fixture for each test, so the log starts empty.
class EventSystemTest : public UiFixture {
 protected:
  Recorder* Record(RectTransform* rt) { return rt->gameObject().AddComponent<Recorder>(&log); }
  // The cast gives a signed count, which compares with plain int literals without a sign mismatch.
  int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
  std::vector<std::string> log;
};

// The first click queues 100 down/up pairs and calls Process from inside the pass that is
// delivering it. That inner call must leave the new samples queued: clicks is still 1 after the
// tap, and the next step adds 100 to make 101.
TEST_F(EventSystemTest, InputFedAndProcessedByAHandlerWaitsForTheNextPass) {
  // Enough samples to outgrow the queue's reserve: a nested pass would move the list under the
  // pass walking it.
  struct Refeeder : Component, IPointerClickHandler {
    EventSystem* events = nullptr;
    Vector2 at;
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override {
      // Every click is counted, but only the first one feeds input back; otherwise each of the 100
      // new clicks would queue another 100.
      if (++clicks > 1) return;
      for (int i = 0; i < 100; ++i) {
        events->InjectPointerDown(1, at);
        events->InjectPointerUp(1, at);
      }
      events->Process();
    }
  };
  auto* refeeder = Box("Box", nullptr, {0, 0}, {100, 100})->gameObject().AddComponent<Refeeder>();
  // Both fields must be set before the tap, because the handler dereferences events.
  refeeder->events = events;
  refeeder->at = AtCentre();
  Tap(AtCentre());
  EXPECT_EQ(refeeder->clicks, 1);
  engine.Step();
  EXPECT_EQ(refeeder->clicks, 101);
}

TEST_F(EventSystemTest, ClickGoesToTheTopmostTargetOnly) {
  RectTransform* below = Box("Below", nullptr, {0, 0}, {200, 200});
  RectTransform* above = Box("Above", nullptr, {0, 0}, {100, 100});  // later sibling: drawn on top
  Record(below);
  Record(above);

  Tap(AtCentre());
  // Comparing the whole log also proves that Below received nothing, not even an enter. The click
  // follows the up, and the exit comes last because a lifted finger leaves what it was over.
  EXPECT_EQ(log, (std::vector<std::string>{"Above.enter", "Above.down", "Above.up", "Above.click", "Above.exit"}));

  // Outside the top box only the one beneath is hit.
  log.clear();
  // Above reaches 50 px from the centre and Below 100 px, so an offset of 80 falls on Below alone.
  Tap(AtCentre(80, 0));
  EXPECT_EQ(Count("Below.click"), 1);
  EXPECT_EQ(Count("Above.click"), 0);

  // Reordering the siblings changes which one is on top.
  log.clear();
  // The first sibling is drawn first and so lies beneath the rest, which puts Below on top at the
  // centre.
  above->SetAsFirstSibling();
  Tap(AtCentre());
  EXPECT_EQ(Count("Below.click"), 1);
  EXPECT_EQ(Count("Above.click"), 0);
}

// The two boxes cover the same pixels on different canvases, so only the canvases' sorting order
// can decide between them: 10 puts the popup in front, -1 puts it behind.
TEST_F(EventSystemTest, HigherSortingOrderCanvasWinsOverHierarchyOrder) {
  RectTransform* overlayRect = RectTransform::CreateObject("Popup canvas");
  auto* overlay = overlayRect->gameObject().AddComponent<Canvas>();
  overlayRect->gameObject().AddComponent<GraphicRaycaster>();
  overlay->SetSortingOrder(10);
  Record(Box("OnPopup", overlayRect, {0, 0}, {100, 100}));
  // Made later, so the plain canvas's raycaster would come second without the sorting order.
  RectTransform* late = Box("OnMain", nullptr, {0, 0}, {100, 100});
  Record(late);

  Tap(AtCentre());
  EXPECT_EQ(Count("OnPopup.click"), 1);
  EXPECT_EQ(Count("OnMain.click"), 0);

  log.clear();
  overlay->SetSortingOrder(-1);
  Tap(AtCentre());
  EXPECT_EQ(Count("OnMain.click"), 1);
}

TEST_F(EventSystemTest, TargetsThatDoNotTakeRaycastsLetThePointerThrough) {
  RectTransform* below = Box("Below", nullptr, {0, 0}, {200, 200});
  Record(below);
  RectTransform* decoration = Box("Decoration", nullptr, {0, 0}, {100, 100});
  Record(decoration);
  decoration->gameObject().GetComponent<Image>()->SetRaycastTarget(false);

  Tap(AtCentre());
  EXPECT_EQ(Count("Below.click"), 1);

  // A canvas group that does not block raycasts hides its whole subtree from hit tests.
  log.clear();
  // Switched back on so that the group alone can be the reason the decoration is passed over.
  decoration->gameObject().GetComponent<Image>()->SetRaycastTarget(true);
  RectTransform* group = RectTransform::CreateObject("Group", canvasRect);
  decoration->transform().SetParent(&group->transform(), false);
  group->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Tap(AtCentre());
  EXPECT_EQ(Count("Below.click"), 1);
  EXPECT_EQ(Count("Decoration.click"), 0);

  // An inactive object is not hit either.
  log.clear();
  // The group blocks raycasts again, which leaves the inactive state as the only thing that keeps
  // the decoration from being hit.
  group->gameObject().GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  decoration->gameObject().SetActive(false);
  Tap(AtCentre());
  EXPECT_EQ(Count("Below.click"), 1);
}

// The icon is the topmost hit but handles no click, so the search goes up through its parents and
// ends at the button.
TEST_F(EventSystemTest, ClickBubblesToTheNearestAncestorThatHandlesIt) {
  RectTransform* buttonRect = Box("Button", nullptr, {0, 0}, {200, 100});
  auto* button = buttonRect->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Box("Icon", buttonRect, {0, 0}, {50, 50});  // an image on the button with no handler

  Tap(AtCentre());
  EXPECT_EQ(clicks, 1);
}

// A covers x offsets -150 to -50 and B 50 to 150, so the move leaves one box and enters the other.
// Down, move and up are all queued before a single step and still have to be handled one after the
// other.
TEST_F(EventSystemTest, ReleasingElsewhereOrDraggingIsNoClick) {
  RectTransform* a = Box("A", nullptr, {-100, 0}, {100, 100});
  RectTransform* b = Box("B", nullptr, {100, 0}, {100, 100});
  Record(a);
  Record(b);

  events->InjectPointerDown(0, AtCentre(-100, 0));
  events->InjectPointerMove(0, AtCentre(100, 0));
  events->InjectPointerUp(0, AtCentre(100, 0));
  engine.Step();
  EXPECT_EQ(Count("A.down"), 1);
  EXPECT_EQ(Count("A.up"), 1);  // the up goes to what took the press
  EXPECT_EQ(Count("A.click"), 0);
  EXPECT_EQ(Count("B.click"), 0);
  EXPECT_EQ(Count("A.exit"), 1);
  EXPECT_EQ(Count("B.enter"), 1);

  // A cancelled touch gives the up but no click.
  log.clear();
  events->InjectPointerDown(0, AtCentre(-100, 0));
  // A cancel carries no position. The pressed object still gets its up, so it can drop its pressed
  // state.
  events->InjectPointerCancel(0);
  engine.Step();
  EXPECT_EQ(Count("A.up"), 1);
  EXPECT_EQ(Count("A.click"), 0);
}

// Hands its drag on to the enclosing scroll view, as a list item inside a scrolling page does.
class HandsDragOn : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData& data) override {
    ++begun;
    // The search starts at the parent; started at this object it would find this very component,
    // which is itself a begin-drag handler.
    GameObject* parent = ExecuteEvents::GetEventHandler<IBeginDragHandler>(&transform().parent()->gameObject());
    // Later drag and end-drag events go to whatever pointerDrag names, so from here on the parent
    // gets them. Its begin-drag has to be sent by hand, because the event system has already
    // delivered that event to this object.
    data.pointerDrag = parent;
    ExecuteEvents::Execute(parent, data, &IBeginDragHandler::OnBeginDrag);
  }
  void OnDrag(PointerEventData&) override { ++dragged; }
  void OnEndDrag(PointerEventData&) override { ++ended; }
  int begun = 0, dragged = 0, ended = 0;
};

class ScrollFixture : public EventSystemTest {
 protected:
  // Content 1000 high hangs from the top edge of a 200 high view. With the pivot and anchors at
  // the top, an anchored y of 0 shows the first row, and y grows as the content is pulled up, to
  // 800 at most when clamped.
  ScrollFixture() {
    viewRect = Box("View", nullptr, {0, 0}, {200, 200});
    view = viewRect->gameObject().AddComponent<ScrollRect>();
    content = RectTransform::CreateObject("Content", viewRect);
    content->SetSizeDelta(Vector2(200, 1000));
    content->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    content->SetPivot(Vector2(0.5f, 1));
    view->SetContent(content);
    view->SetHorizontal(false);
    // Without inertia the content stays where the drag left it, so its position can be compared
    // exactly.
    view->SetInertia(false);
    view->SetMovementType(ScrollRect::MovementType::Clamped);
    item = Box("Item", content, {0, 0}, {200, 100});
    item->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    item->SetAnchoredPosition(Vector2(0, -50));  // the first row: screen y 350
  }
  RectTransform* viewRect;
  ScrollRect* view;
  RectTransform* content;
  RectTransform* item;
};

// The recorder handles presses and clicks but no drags, so the drag goes up to the scroll view. Of
// the 100 px the first 20 are spent on recognising the drag, leaving 80, and the drag takes away
// the item's click.
TEST_F(ScrollFixture, DragOnAChildWithoutDragHandlersScrollsTheView) {
  Record(item);
  // Five moves of 20 px: the drag is recognised at the first (past the 10 px threshold) and
  // follows the pointer from there.
  Drag(AtCentre(0, 50), AtCentre(0, 150));
  EXPECT_EQ(content->anchoredPosition().y, 80);
  EXPECT_EQ(Count("Item.click"), 0);
}

// The 80 px go in four moves of 20. The first starts the drag and the other three scroll the view,
// giving 60.
TEST_F(ScrollFixture, DragHandedOnByAChildScrollsTheView) {
  auto* child = item->gameObject().AddComponent<HandsDragOn>();
  Drag(AtCentre(0, 50), AtCentre(0, 130), 4);
  EXPECT_EQ(child->begun, 1);
  EXPECT_EQ(child->dragged, 0);  // the rest of the drag went to the view
  EXPECT_EQ(child->ended, 0);
  EXPECT_EQ(content->anchoredPosition().y, 60);
  EXPECT_FALSE(view->isDragging());
}

// A single move of 5 px is below the 10 px threshold, so the press still counts as a click and the
// content stays put.
TEST_F(ScrollFixture, SmallMovesStayWithinTheDragThreshold) {
  Record(item);
  Drag(AtCentre(0, 50), AtCentre(0, 55), 1);
  EXPECT_EQ(content->anchoredPosition().y, 0);
  EXPECT_EQ(Count("Item.click"), 1);
}

TEST_F(EventSystemTest, PointerOverUiFollowsEachFinger) {
  Box("Panel", nullptr, {0, 0}, {100, 100});
  events->InjectPointerDown(0, AtCentre());
  // The panel ends 50 px from the centre, so the second finger, 300 px out, is over nothing. Each
  // pointer id keeps its own answer.
  events->InjectPointerDown(1, AtCentre(300, 0));
  engine.Step();
  EXPECT_TRUE(events->IsPointerOverGameObject(0));
  EXPECT_FALSE(events->IsPointerOverGameObject(1));
  events->InjectPointerUp(0, AtCentre());
  engine.Step();
  EXPECT_FALSE(events->IsPointerOverGameObject(0));  // a lifted finger is over nothing

  // Hover input has no finger id, and the call without an argument asks about this pointer.
  events->InjectHover(AtCentre());
  engine.Step();
  EXPECT_TRUE(events->IsPointerOverGameObject());
}

// The fingers lift in the opposite order to their presses, within one step. Both clicks arrive
// only if each pointer remembers its own pressed object.
TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
  Record(Box("Left", nullptr, {-200, 0}, {100, 100}));
  Record(Box("Right", nullptr, {200, 0}, {100, 100}));
  events->InjectPointerDown(0, AtCentre(-200, 0));
  events->InjectPointerDown(1, AtCentre(200, 0));
  events->InjectPointerUp(1, AtCentre(200, 0));
  events->InjectPointerUp(0, AtCentre(-200, 0));
  engine.Step();
  EXPECT_EQ(Count("Left.click"), 1);
  EXPECT_EQ(Count("Right.click"), 1);
}

TEST_F(EventSystemTest, AlphaThresholdIgnoresTransparentPixels) {
  // Left half transparent, right half opaque.
  std::vector<Color32> pixels(4 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels[y * 4 + x] = Color32(255, 255, 255, x < 2 ? 0 : 255);
  auto texture = std::make_shared<Texture2D>("half", 4, 4, pixels);
  RectTransform* below = Box("Below", nullptr, {0, 0}, {300, 300});
  RectTransform* shaped = Box("Shaped", nullptr, {0, 0}, {200, 200});
  Record(below);
  Record(shaped);
  auto* image = shaped->gameObject().GetComponent<Image>();
  image->SetSprite(Sprite::Create(texture));
  image->SetAlphaHitTestMinimumThreshold(0.1f);

  // Four texture columns over 200 px make each 50 px wide. The offset -50 falls in the transparent
  // half, columns 0 and 1, and passes through to Below; the offset 50 falls in the opaque half and
  // hits Shaped.
  Tap(AtCentre(-50, 0));
  Tap(AtCentre(50, 0));
  EXPECT_EQ(Count("Below.click"), 1);
  EXPECT_EQ(Count("Shaped.click"), 1);

  // Without pixel data the sprite counts as opaque.
  log.clear();
  image->SetSprite(Sprite::Create("no pixels", Vector2(4, 4)));
  Tap(AtCentre(-50, 0));
  EXPECT_EQ(Count("Shaped.click"), 1);
}

// A child lies above its parent and a later sibling above an earlier one, hence C, B, A. The event
// data is filled in by hand, as RaycastAll needs only a position and no queued input.
TEST_F(EventSystemTest, RaycastAllListsEveryHitTopmostFirst) {
  Box("A", nullptr, {0, 0}, {300, 300});
  RectTransform* b = Box("B", nullptr, {0, 0}, {200, 200});
  Box("C", b, {0, 0}, {100, 100});
  PointerEventData data(events);
  data.position = AtCentre();
  std::vector<RaycastResult> hits;
  events->RaycastAll(data, hits);
  // An assert rather than an expect, because the lines after it index into hits.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "C");
  EXPECT_EQ(hits[1].gameObject->name(), "B");
  EXPECT_EQ(hits[2].gameObject->name(), "A");
}

// A 200 x 200 viewport over a tall item (300 high) and a backdrop beneath both: where the
// viewport hides the item, a tap reaches the backdrop.
TEST_F(EventSystemTest, MasksClipHitsToTheirRectangle) {
  for (const char* kind : {"RectMask2D", "Mask", "nested"}) {
    SCOPED_TRACE(kind);
    log.clear();
    RectTransform* backdrop = Box("Backdrop", nullptr, {0, 0}, {600, 500});
    RectTransform* viewport = Box("Viewport", nullptr, {0, 0}, {200, 200});
    // The viewport's own image must not take hits, or the nested case's tap at y 50 would land on
    // it instead of the backdrop.
    viewport->gameObject().GetComponent<Image>()->SetRaycastTarget(false);
    RectTransform* holder = viewport;
    if (std::string(kind) == "Mask") {
      viewport->gameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    } else {
      viewport->gameObject().AddComponent<RectMask2D>();
    }
    if (std::string(kind) == "nested") {
      // An inner mask wider than the viewport but lower: the hits are clipped to both.
      holder = RectTransform::CreateObject("Inner", viewport);
      // This mask covers y offsets -100 to 0 of the viewport's -100 to 100, so the nested case
      // shows the item only in the lower half.
      holder->SetSizeDelta(Vector2(400, 100));
      holder->SetAnchoredPosition(Vector2(0, -50));
      holder->gameObject().AddComponent<RectMask2D>();
    }
    RectTransform* item = Box("Item", holder, {0, 0}, {100, 300});
    item->SetAnchoredPosition(Vector2(0, std::string(kind) == "nested" ? 50 : 0));  // centred on the viewport
    Record(backdrop);
    Record(item);

    Tap(AtCentre(0, -50));  // inside every mask
    EXPECT_EQ(Count("Item.click"), 1);
    // The item reaches up to 150 and the viewport only to 100, so 125 is on the item but clipped
    // away. Its count stays at 1 and the backdrop gets the click.
    Tap(AtCentre(0, 125));  // the item's hidden top
    EXPECT_EQ(Count("Item.click"), 1);
    EXPECT_EQ(Count("Backdrop.click"), 1);
    if (std::string(kind) == "nested") {
      Tap(AtCentre(0, 50));  // inside the viewport, above the inner mask
      EXPECT_EQ(Count("Item.click"), 1);
      EXPECT_EQ(Count("Backdrop.click"), 2);
    }

    // A mask switched off clips nothing.
    for (auto& c : viewport->gameObject().components())
      if (dynamic_cast<RectMask2D*>(c.get()) || dynamic_cast<Mask*>(c.get())) c->SetEnabled(false);
    // When nothing is nested, holder is the viewport and this finds the same component again, with
    // no further effect. When nested, the inner mask has to go too, since it would still hide y
    // 125.
    for (auto& c : holder->gameObject().components())
      if (dynamic_cast<RectMask2D*>(c.get())) c->SetEnabled(false);
    Tap(AtCentre(0, 125));
    EXPECT_EQ(Count("Item.click"), 2);

    GameObject::Destroy(&backdrop->gameObject());
    GameObject::Destroy(&viewport->gameObject());
    engine.Step();
  }
}

class Throws : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  RectTransform* box = Box("Faulty", nullptr, {0, 0}, {100, 100});
  // Both components sit on one object, so the recorder's click shows that the exception did not
  // end the delivery of the event.
  box->gameObject().AddComponent<Throws>();
  Record(box);
  // Has to exist before the tap to catch the error logged during it.
  LogCapture capture;
  Tap(AtCentre());
  EXPECT_EQ(Count("Faulty.click"), 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken handler"));
}

// The press is processed while the box exists, and a step runs after Destroy, so the up arrives
// when the pressed object is gone. It must produce no click, and the finger must count as over
// nothing.
TEST_F(EventSystemTest, ObjectDestroyedBetweenPressAndReleaseIsSafe) {
  RectTransform* box = Box("Gone", nullptr, {0, 0}, {100, 100});
  Record(box);
  events->InjectPointerDown(0, AtCentre());
  engine.Step();
  GameObject::Destroy(&box->gameObject());
  engine.Step();
  events->InjectPointerUp(0, AtCentre());
  engine.Step();
  EXPECT_EQ(Count("Gone.click"), 0);
  EXPECT_FALSE(events->IsPointerOverGameObject(0));
}

}  // namespace
