/*
 * Checks the UI helpers: setting a toggle without raising its events, changing only the alpha of a
 * graphic, moving anchors onto a rectangle's own corners, and asking whether the pointer is over
 * the UI. The fixture builds a canvas with a raycaster and an event system on an 800 x 600 screen,
 * and tests place boxes on it by their centre. Pointer questions go through the event system to
 * the raycaster, and the hits are then narrowed to the UI layer. Injected input has to be followed
 * by an engine step before its effect is read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Layers.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Screen.h"
#include "frame/UiExtensions.h"

using namespace engine;
using namespace OmrikVault;

namespace {

class UiExtensionsTest : public ::testing::Test {
 protected:
  UiExtensionsTest() {
    // With this size the canvas centre lies at screen point (400, 300), so a box placed at {0, 0}
    // is hit by a pointer there. The screen is static state, hence the Reset in the destructor.
    Screen::SetResolution(800, 600);
    engine.CreateScene("UI");
    canvasRect = RectTransform::CreateObject("Canvas");
    canvasRect->gameObject().AddComponent<Canvas>();
    canvasRect->gameObject().AddComponent<GraphicRaycaster>();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  ~UiExtensionsTest() override { Screen::Reset(); }
  // Makes a box under the canvas, with its centre measured from the canvas centre. The Image gives
  // the raycaster something to hit, and the layer decides whether a hit counts as UI.
  RectTransform* Box(const char* name, Vector2 centre, Vector2 size, int layer) {
    RectTransform* rt = RectTransform::CreateObject(name, canvasRect);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    rt->gameObject().AddComponent<Image>();
    rt->gameObject().SetLayer(layer);
    return rt;
  }
  Engine engine;
  RectTransform* canvasRect;
  EventSystem* events;
};

TEST_F(UiExtensionsTest, SetValueOnAToggleRaisesNothingAndLaterChangesDo) {
  Toggle* toggle = Box("Toggle", {0, 0}, {100, 100}, Layers::UI)->gameObject().AddComponent<Toggle>();
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  // One listener of each kind is registered, so a normal change adds two entries to seen and a
  // silent one adds none. A count of one would mean that SetValue had brought back only one kind.
  toggle->onValueChanged.AddPersistentListener([&](bool) { seen.push_back(false); });

  UIEventSyncExtensions::SetValue(*toggle, true);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(seen.empty());

  toggle->SetIsOn(false);  // the handlers are back in place
  EXPECT_EQ(seen.size(), 2u);
  seen.clear();
  // Press and release at the centre of the box make one click, which turns the toggle from off
  // back to on through the event system.
  events->InjectPointerDown(0, Vector2(400, 300));
  events->InjectPointerUp(0, Vector2(400, 300));
  engine.Step();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(seen.size(), 2u);
  // A second silent set still works (the shared empty event stayed empty).
  seen.clear();
  UIEventSyncExtensions::SetValue(*toggle, false);
  EXPECT_TRUE(seen.empty());
}

// Through a toggle group the silent set raises the others' events; a listener there that sets
// another toggle silently must not run this toggle's listeners, and one that throws must not leave
// this toggle without its listeners.
TEST_F(UiExtensionsTest, SetValueIsReentrantThroughAGroupAndKeepsListenersWhenOneThrows) {
  GameObject* groupObject = GameObject::Create("Group");
  auto* group = groupObject->AddComponent<ToggleGroup>();
  auto makeToggle = [&](const char* name, Vector2 at) {
    Toggle* t = Box(name, at, {50, 50}, Layers::UI)->gameObject().AddComponent<Toggle>();
    return t;
  };
  Toggle* a = makeToggle("A", {0, 0});
  Toggle* b = makeToggle("B", {100, 0});
  Toggle* c = makeToggle("C", {200, 0});
  // B is on before it joins the group, so switching A on later forces B off and raises B's event
  // in the middle of the silent set on A.
  b->SetIsOnWithoutNotify(true);
  a->SetGroup(group);
  b->SetGroup(group);
  std::vector<std::string> seen;
  bool throwInB = false;
  a->onValueChanged.AddListener([&](bool) { seen.push_back("A"); });
  c->onValueChanged.AddListener([&](bool) { seen.push_back("C"); });
  // This listener runs while SetValue on A is still in progress and calls SetValue again on C. If
  // both calls parked their listeners in the same place, the inner call could overwrite those of
  // A.
  b->onValueChanged.AddListener([&](bool) {
    seen.push_back("B");
    if (throwInB) throw std::runtime_error("listener failed");
    UIEventSyncExtensions::SetValue(*c, !c->isOn());
  });

  // A goes on silently, the group turns B off, B's listener records "B" and silently flips C from
  // off to on. Neither "A" nor "C" may appear in seen.
  UIEventSyncExtensions::SetValue(*a, true);
  EXPECT_EQ(seen, std::vector<std::string>{"B"});
  EXPECT_TRUE(c->isOn());

  throwInB = true;
  b->SetIsOnWithoutNotify(true);  // A goes off with it, silently
  // A has to be off here, or the next call would change nothing and B's throwing listener would
  // not be reached.
  ASSERT_FALSE(a->isOn());
  // The exception must reach the caller, and A's listeners must be restored on the way out as they
  // are on a normal return.
  EXPECT_THROW(UIEventSyncExtensions::SetValue(*a, true), std::runtime_error);
  EXPECT_EQ(a->onValueChanged.GetRuntimeListenerCount(), 1) << "the listeners came back";
  seen.clear();
  // A count alone does not show which listener came back, so the event is raised directly and has
  // to record "A".
  a->onValueChanged.Invoke(true);
  EXPECT_EQ(seen, std::vector<std::string>{"A"});
}

TEST_F(UiExtensionsTest, SetAlphaKeepsTheColour) {
  RectTransform* rt = Box("Picture", {0, 0}, {10, 10}, Layers::UI);
  Image* image = rt->gameObject().GetComponent<Image>();
  image->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
  ImageExtensions::SetAlpha(*image, 0.25f);
  EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.25f));

  Text* text = RectTransform::CreateObject("Label", canvasRect)->gameObject().AddComponent<Text>();
  text->SetColor(Color(1, 0, 0, 1));
  TextExtensions::SetAlpha(*text, 0);
  EXPECT_EQ(text->color(), Color(1, 0, 0, 0));

  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->SetColor(Color(0, 1, 0, 1));
  ImageExtensions::SetAlpha(*sprite, 0.5f);
  EXPECT_EQ(sprite->color(), Color(0, 1, 0, 0.5f));

  // This image was given no colour, so the expected red, green and blue are the default white.
  auto* raw = RectTransform::CreateObject("Raw", canvasRect)->gameObject().AddComponent<RawImage>();
  ImageExtensions::SetAlpha(*raw, 0.75f);
  EXPECT_EQ(raw->color(), Color(1, 1, 1, 0.75f));
}

TEST_F(UiExtensionsTest, SetAnchorsKeepsTheRectangleWhereItIs) {
  RectTransform* parent = RectTransform::CreateObject("Parent", canvasRect);
  parent->SetSizeDelta(Vector2(400, 200));
  RectTransform* rt = RectTransform::CreateObject("Child", parent);
  rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
  // An off-centre pivot makes the check stricter: code that took the anchored position for the
  // rectangle's centre would put the anchors in the wrong place.
  rt->SetPivot(Vector2(0.25f, 0.75f));
  rt->SetSizeDelta(Vector2(100, 50));
  rt->SetAnchoredPosition(Vector2(30, -20));
  Vector3 before[4];
  rt->GetWorldCorners(before);

  // The anchors move to the rectangle's corners as fractions of the parent's size, and both
  // offsets drop to zero. The world corners must not move.
  RectTransformExtensions::SetAnchors(*rt);
  Vector3 after[4];
  rt->GetWorldCorners(after);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << "corner " << i;
  EXPECT_EQ(rt->offsetMin(), Vector2::zero);
  EXPECT_EQ(rt->offsetMax(), Vector2::zero);
  // Corners from the parent's lower-left: x 200 + 30 - 25 .. + 100 of 400, y 100 - 20 - 37.5 ..
  // + 50 of 200.
  EXPECT_EQ(rt->anchorMin(), Vector2(205.0f / 400.0f, 42.5f / 200.0f));
  EXPECT_EQ(rt->anchorMax(), Vector2(305.0f / 400.0f, 92.5f / 200.0f));

  // Now it stretches with its parent.
  parent->SetSizeDelta(Vector2(800, 200));
  // The anchors span (305 - 205) / 400 = 0.25 of the parent's width, and 0.25 * 800 = 200.
  EXPECT_EQ(rt->rect().width, 200);
}

TEST_F(UiExtensionsTest, SetAnchorsLeavesAnAxisWithoutParentSizeAlone) {
  RectTransform* parent = RectTransform::CreateObject("Parent", canvasRect);
  parent->SetSizeDelta(Vector2(400, 0));
  RectTransform* rt = RectTransform::CreateObject("Child", parent);
  rt->SetSizeDelta(Vector2(100, 50));
  // The parent has no height, so a vertical fraction would mean dividing by zero; that axis keeps
  // its anchors and its height of 50. The x axis is still converted: the left edge is 400 / 2 - 50
  // = 150 of 400.
  RectTransformExtensions::SetAnchors(*rt);
  EXPECT_EQ(rt->anchorMin(), Vector2(150.0f / 400.0f, 0.5f));
  EXPECT_EQ(rt->rect().height, 50);
  EXPECT_FALSE(std::isnan(rt->anchorMin().y));
}

TEST_F(UiExtensionsTest, PointerOverUiCountsOnlyHitsOnTheUiLayer) {
  Box("Scenery", {-100, 0}, {300, 300}, Layers::Default);  // on another layer, under the pointer too
  Box("Panel", {0, 0}, {100, 100}, Layers::UI);  // screen x 350..450, over the scenery's 150..450
  EXPECT_FALSE(UiMouseUtils::IsPointerOverUIElement(Vector2(250, 300)));  // scenery only
  EXPECT_TRUE(UiMouseUtils::IsPointerOverUIElement(Vector2(400, 300)));   // panel over scenery
  EXPECT_FALSE(UiMouseUtils::IsPointerOverUIElement(Vector2(700, 300)));  // nothing
  // The raw result list is not filtered by layer, so it holds the panel and the scenery behind it.
  EXPECT_EQ(UiMouseUtils::GetEventSystemRaycastResults(Vector2(400, 300)).size(), 2u);
}

TEST_F(UiExtensionsTest, PointerOverUiReadsTheMouseOrTheFirstTouch) {
  Box("Panel", {0, 0}, {100, 100}, Layers::UI);
  InputSystem input(engine);
  InputInjector inject(input);
  inject.MouseMove(Vector2(400, 300));
  engine.Step();
  EXPECT_TRUE(UiMouseUtils::IsPointerOverUIElement());
  inject.MouseMove(Vector2(10, 10));
  engine.Step();
  EXPECT_FALSE(UiMouseUtils::IsPointerOverUIElement());
  // The mouse still rests at (10, 10), off the panel, so a true answer can only come from the
  // finger at (410, 310). A touch therefore goes before the mouse.
  inject.FingerDown(0, Vector2(410, 310));
  engine.Step();
  EXPECT_TRUE(UiMouseUtils::IsPointerOverUIElement());
}

// Uses no fixture, so that the scene has no event system. Both calls have to cope with that and
// report no hits.
TEST(UiMouseUtilsTest, NoEventSystemMeansNoHits) {
  Engine engine;
  engine.CreateScene("Empty");
  EXPECT_TRUE(UiMouseUtils::GetEventSystemRaycastResults(Vector2(1, 1)).empty());
  EXPECT_FALSE(UiMouseUtils::IsPointerOverUIElement(Vector2(1, 1)));
}

}  // namespace
