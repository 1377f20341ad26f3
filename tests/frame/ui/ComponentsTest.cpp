/*
 * Tests small interface components by stepping a real engine and reading the state they leave on
 * their objects. The scrolling tests inject pointer events into an EventSystem, which finds its
 * targets through the canvas's raycaster, while the others attach a component and step until it
 * has acted. Setup is done before the first Step, because several components do their first work
 * there. The screen is set to 800 x 600 ahead of the canvas, and the pointer positions rely on
 * that size.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/core/Screen.h"
#include "frame/ui/AlphaButton.h"
#include "frame/ui/GreenFade.h"
#include "frame/ui/HideOnLoad.h"
#include "frame/ui/RotateObject.h"
#include "frame/ui/ScrollRectExtension.h"

using namespace engine;
using namespace OmrikVault;

namespace {

class UiComponentsTest : public ::testing::Test {
 protected:
  UiComponentsTest() {
    Screen::SetResolution(800, 600);
    engine.CreateScene("UI");
    canvasRect = RectTransform::CreateObject("Canvas");
    canvasRect->gameObject().AddComponent<Canvas>();
    canvasRect->gameObject().AddComponent<GraphicRaycaster>();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // The resolution is process-wide and would otherwise carry over into the next test.
  ~UiComponentsTest() override { Screen::Reset(); }

  // Each event gets a frame of its own, as a real finger would give. From y 450 to 550 in five
  // steps the moves land on 470, 490, 510, 530 and 550, so the last one is exactly at the end
  // point. The casts keep i / steps from being a whole-number division.
  void Drag(Vector2 from, Vector2 to, int steps = 5) {
    events->InjectPointerDown(0, from);
    engine.Step();
    for (int i = 1; i <= steps; ++i) {
      events->InjectPointerMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      engine.Step();
    }
    events->InjectPointerUp(0, to);
    engine.Step();
  }

  Engine engine;
  RectTransform* canvasRect;
  EventSystem* events;
};

// A vertical page (400 x 400 at the screen's centre, content 400 x 2000) holding a horizontal
// list (400 x 100, content 2000 x 100) at its top.
class NestedScrollTest : public UiComponentsTest {
 protected:
  NestedScrollTest() {
    RectTransform* pageRect = RectTransform::CreateObject("Page", canvasRect);
    pageRect->SetSizeDelta(Vector2(400, 400));
    // The image gives the raycaster something to hit; the scroll area alone draws nothing.
    pageRect->gameObject().AddComponent<Image>();
    page = pageRect->gameObject().AddComponent<ScrollRect>();
    pageContent = RectTransform::CreateObject("PageContent", pageRect);
    // Anchored and pivoted at the top left, the content rests at (0, 0), so its position reads
    // directly as the distance scrolled.
    pageContent->SetAnchors(Vector2(0, 1), Vector2(0, 1));
    pageContent->SetPivot(Vector2(0, 1));
    pageContent->SetSizeDelta(Vector2(400, 2000));
    page->SetContent(pageContent);
    page->SetHorizontal(false);
    // Without inertia, and clamped, the content stops with the pointer, so the tests can compare
    // exact positions.
    page->SetInertia(false);
    page->SetMovementType(ScrollRect::MovementType::Clamped);

    RectTransform* listRect = RectTransform::CreateObject("List", pageContent);
    listRect->SetAnchors(Vector2(0, 1), Vector2(0, 1));
    listRect->SetPivot(Vector2(0, 1));
    listRect->SetSizeDelta(Vector2(400, 100));
    listRect->gameObject().AddComponent<Image>();
    list = listRect->gameObject().AddComponent<ScrollRectExtension>();
    listContent = RectTransform::CreateObject("ListContent", listRect);
    listContent->SetAnchors(Vector2(0, 1), Vector2(0, 1));
    listContent->SetPivot(Vector2(0, 1));
    listContent->SetSizeDelta(Vector2(2000, 100));
    list->SetContent(listContent);
    list->SetVertical(false);
    list->SetInertia(false);
    list->SetMovementType(ScrollRect::MovementType::Clamped);
  }
  ScrollRect* page;
  RectTransform* pageContent;
  ScrollRectExtension* list;
  RectTransform* listContent;
};

TEST_F(NestedScrollTest, MostlyVerticalDragScrollsThePage) {
  // The list covers screen y 400..500; drag up over it.
  Drag(Vector2(400, 450), Vector2(410, 550));
  // The pointer travels 100 pixels, but the first move of 20 only starts the drag, which leaves 80
  // for scrolling.
  EXPECT_EQ(pageContent->anchoredPosition().y, 80);
  EXPECT_EQ(listContent->anchoredPosition().x, 0);
  // The flag has to be down once the drag is over, or it would affect the next one.
  EXPECT_FALSE(list->routeToParent);
}

TEST_F(NestedScrollTest, MostlyHorizontalDragScrollsTheList) {
  Drag(Vector2(500, 450), Vector2(400, 460));
  // Again 100 pixels less the 20 that start the drag, negative because the pointer went left.
  EXPECT_EQ(listContent->anchoredPosition().x, -80);
  EXPECT_EQ(pageContent->anchoredPosition().y, 0);
}

TEST_F(NestedScrollTest, DoForParentsWalksNearestFirst) {
  std::vector<std::string> seen;
  list->DoForParents<Component>([&](Component& c) { seen.push_back(c.gameObject().name()); });
  // Component matches every component, so an object with several is seen several times; hence at
  // least three and no exact count. It is an ASSERT because front and back need a vector that is
  // not empty.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), "PageContent");
  EXPECT_EQ(seen.back(), "Canvas");
}

TEST_F(UiComponentsTest, AlphaButtonSetsTheThresholdWhileEnabled) {
  RectTransform* rt = RectTransform::CreateObject("Button", canvasRect);
  Image* image = rt->gameObject().AddComponent<Image>();
  auto* alpha = rt->gameObject().AddComponent<AlphaButton>();
  // No frame has been stepped: adding the component is enough to set its default threshold.
  EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold(), 0.1f);
  alpha->SetEnabled(false);
  EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold(), 0);
  // Changed while disabled, the new value reaches the image only on enabling.
  alpha->AlphaThreshold = 0.5f;
  alpha->SetEnabled(true);
  EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold(), 0.5f);
}

TEST_F(UiComponentsTest, HideOnLoadHidesForTheFirstFrameOnly) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  auto* hide = GameObject::Create("Hider")->AddComponent<HideOnLoad>();
  hide->ObjectsToHide = {a, b};
  engine.Step();  // starts: hidden
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  engine.Step();
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
}

TEST_F(UiComponentsTest, RotatorsTurnByTheirSpeedAboutTheirOwnAxes) {
  GameObject* go = GameObject::Create("Wheel");
  // The tilt separates the wheel's own z axis from the world's, so turning about the wrong one
  // would show.
  go->transform().SetLocalEulerAngles(Vector3(90, 0, 0));
  go->AddComponent<RotateObject>()->mRotateSpeed = Vector3(0, 0, 90);
  GameObject* sparks = GameObject::Create("Sparks");
  sparks->AddComponent<ParticleScript>()->Speed = Vector3(0, 45, 0);
  engine.StepSeconds(1);
  // A quarter turn about its own z, which the first rotation has laid along world -y.
  Quaternion expected = Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90);
  // Measures the angle between the rotations, because different Euler angles can describe the same
  // one.
  EXPECT_NEAR(Quaternion::Angle(go->transform().rotation(), expected), 0, 0.1f);
  EXPECT_NEAR(sparks->transform().eulerAngles().y, 45, 0.1f);
}

TEST_F(UiComponentsTest, TintFlashSettlesJustPastItsLimit) {
  GameObject* go = GameObject::Create("Prop");
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(Material::Create("Prop"));
  auto* flash = go->AddComponent<GreenFade>();
  flash->fadeTyp = GreenFade::FadeType::Red;
  engine.Step();
  EXPECT_EQ(renderer->material().GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.5f));
  engine.StepSeconds(1);
  // Growing by 2/60 a frame, fade stops at the first value past 0.35: 11 steps.
  EXPECT_NEAR(flash->fade, 11 * 2.0f / 60.0f, 1e-4f);
  // Ten steps give 0.333, still under the limit, and the eleventh gives 0.367. Red then ends near
  // 0.867, and green and blue, lowered by a quarter of the fade, near 0.408.
  float f = flash->fade;
  EXPECT_EQ(renderer->material().GetColor("_TintColor"), Color(0.5f + f, 0.5f - 0.25f * f, 0.5f - 0.25f * f, 0.5f));
  // The shared material is not changed, only this renderer's own copy.
  EXPECT_FALSE(renderer->sharedMaterial()->name() == "Prop");
}

TEST_F(UiComponentsTest, GreenTintAndMissingRenderer) {
  GameObject* go = GameObject::Create("Leaf");
  auto* renderer = go->AddComponent<MeshRenderer>();
  // No type is set, so this shows the default, green. The first frame uses the fade as given:
  // green becomes 0.5 + 0.2 = 0.7, and red and blue stay at 0.5, unlike in the red flash.
  go->AddComponent<GreenFade>()->fade = 0.2f;
  engine.Step();
  EXPECT_EQ(renderer->material().GetColor("_TintColor"), Color(0.5f, 0.7f, 0.5f, 0.5f));
  // Without a renderer there is nothing to tint and nothing fails.
  GameObject::Create("Bare")->AddComponent<GreenFade>();
  // There is nothing to check afterwards; getting through the frames is the test.
  engine.StepFrames(3);
}

}  // namespace
