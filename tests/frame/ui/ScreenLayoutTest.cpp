/*
 * Checks layout code that reacts to the screen: the sorting of sizes into ratio classes, a
 * component that applies stored rectangle settings for the current class, one that stretches a
 * rectangle to the canvas height, and a helper that mirrors an object. The layout tests share a
 * fixture that sets a 4:3 screen before it builds a canvas, because the components read the screen
 * through static state. A test adds the component, may replace its settings, and then steps the
 * engine or toggles the object to make it act. Code that changes the resolution has to reset it,
 * or later tests would inherit the size.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Screen.h"
#include "frame/ui/FlipOrientation.h"
#include "frame/ui/ScreenRatioAlt.h"
#include "frame/ui/ScreenRatioRectTransform.h"
#include "frame/ui/StretchRectTransfromHightToMatchScreen.h"

using namespace engine;
using OmrikVaultCore::UI::ScreenAspectRatioAlt;
using OmrikVaultCore::UI::ScreenRatioSpecificRectTransform;
using Ratio = ScreenAspectRatioAlt::AspectRatio;

namespace {

struct RatioCase {
  const char* name;
  int width, height;
  Ratio expected;
};

// The cases run from wide to narrow, and the expected names are class labels rather than the shape
// tested: 2560 x 1600 (1.6) belongs to AspectRatio_3x2. The two "exactly" rows sit on a boundary
// and must stay in the wider class, so 2150 / 1000 goes with the 19.5:9 phone while 2160 / 1080 =
// 2.0 falls into the next class.
TEST(ScreenAspectRatioAltTest, ScreensFallIntoOrderedBuckets) {
  const RatioCase cases[] = {
      {"19.5:9 phone", 2532, 1170, Ratio::AspectRatio_16x10},
      {"exactly 2.15", 2150, 1000, Ratio::AspectRatio_16x10},
      {"18:9 phone", 2160, 1080, Ratio::AspectRatio_16x9},
      {"16:9", 1920, 1080, Ratio::AspectRatio_16x9},
      {"16:10 tablet", 2560, 1600, Ratio::AspectRatio_3x2},
      {"3:2", 2160, 1440, Ratio::AspectRatio_3x2},
      {"4:3 tablet", 2048, 1536, Ratio::AspectRatio_4x3},
      {"exactly 1.32", 1320, 1000, Ratio::AspectRatio_4x3},
      {"5:4", 1280, 1024, Ratio::other},
      {"portrait", 1080, 1920, Ratio::other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScreenAspectRatioAlt::ForSize(c.width, c.height), c.expected);
  }
  // GetAspectRatio takes its size from Screen instead of from arguments. The check below is an
  // EXPECT, so Reset still runs when it fails.
  Screen::SetResolution(2048, 1536);
  EXPECT_EQ(ScreenAspectRatioAlt::GetAspectRatio(), Ratio::AspectRatio_4x3);
  Screen::Reset();
}

class ScreenLayoutTest : public ::testing::Test {
 protected:
  ScreenLayoutTest() {
    Screen::SetResolution(2048, 1536);  // a 4:3 tablet
    engine.CreateScene("UI");
    canvasRect = RectTransform::CreateObject("Canvas");
    canvasRect->gameObject().AddComponent<Canvas>();
  }
  ~ScreenLayoutTest() override { Screen::Reset(); }
  Engine engine;
  RectTransform* canvasRect;
};

// Anchors and pivot are centred in each entry, so the tests differ only in ratio, position and
// scale.
ScreenRatioSpecificRectTransform::RatioSpecifcSettings Entry(Ratio r, Vector2 position, Vector3 scale) {
  ScreenRatioSpecificRectTransform::RatioSpecifcSettings s;
  s.AspectRatio = r;
  s.AnchoredPosition = position;
  s.AnchorMin = Vector2(0.5f, 0.5f);
  s.AnchorMax = Vector2(0.5f, 0.5f);
  s.LocalScale = scale;
  s.Pivot = Vector2(0.5f, 0.5f);
  return s;
}

TEST_F(ScreenLayoutTest, EntriesOfTheCurrentClassApplyInOrder) {
  RectTransform* rt = RectTransform::CreateObject("Panel", canvasRect);
  rt->SetAnchoredPosition(Vector2(7, 7));
  auto* layout = rt->gameObject().AddComponent<ScreenRatioSpecificRectTransform>();
  ASSERT_EQ(layout->RectTransformSettings.size(), 2u);  // 16:9 and 4:3 to fill in
  EXPECT_EQ(layout->RectTransformSettings[0].AspectRatio, Ratio::AspectRatio_16x9);
  // Both 4:3 entries match the 2048 x 1536 screen and are applied in list order, so the later one
  // decides: (10, 20) is overwritten by (30, 40). The 16:9 entry between them must leave no trace.
  layout->RectTransformSettings = {
      Entry(Ratio::AspectRatio_4x3, {10, 20}, {1, 1, 1}),
      Entry(Ratio::AspectRatio_16x9, {99, 99}, {3, 3, 3}),
      Entry(Ratio::AspectRatio_4x3, {30, 40}, {2, 2, 1}),
  };
  // Settings are applied when the component starts, which is why the list can still be replaced
  // after AddComponent.
  engine.Step();  // starts
  EXPECT_EQ(rt->anchoredPosition(), Vector2(30, 40));
  EXPECT_EQ(rt->localScale(), Vector3(2, 2, 1));

  // This reads the live rectangle and labels it with the ratio passed in; it is no lookup, since
  // the list holds no 16x10 entry.
  auto recorded = layout->GetCurrentSettings(Ratio::AspectRatio_16x10);
  EXPECT_EQ(recorded.AspectRatio, Ratio::AspectRatio_16x10);
  EXPECT_EQ(recorded.AnchoredPosition, Vector2(30, 40));
  EXPECT_EQ(recorded.LocalScale, Vector3(2, 2, 1));
}

TEST_F(ScreenLayoutTest, NoEntryForTheClassLeavesTheRectangleAsAuthored) {
  RectTransform* rt = RectTransform::CreateObject("Panel", canvasRect);
  rt->SetAnchoredPosition(Vector2(7, 8));
  auto* layout = rt->gameObject().AddComponent<ScreenRatioSpecificRectTransform>();
  layout->RectTransformSettings = {Entry(Ratio::AspectRatio_16x9, {99, 99}, {3, 3, 3})};
  engine.Step();
  EXPECT_EQ(rt->anchoredPosition(), Vector2(7, 8));
  EXPECT_EQ(rt->localScale(), Vector3(1, 1, 1));
}

TEST_F(ScreenLayoutTest, StretchTakesTheCanvasHeightAndKeepsTheWidth) {
  RectTransform* rt = RectTransform::CreateObject("Strip", canvasRect);
  rt->SetSizeDelta(Vector2(120, 10));
  rt->gameObject().AddComponent<OmrikVault::StretchRectTransfromHightToMatchScreen>();
  // No step is needed: the height has gone from 10 to the canvas's 1536 by the time AddComponent
  // returns.
  EXPECT_EQ(rt->rect().size(), Vector2(120, 1536));

  // Again when enabled on a screen of another size.
  rt->gameObject().SetActive(false);
  // The size changes while the object is inactive, so the new height of 500 has to come from the
  // enabling.
  Screen::SetResolution(1000, 500);
  rt->gameObject().SetActive(true);
  EXPECT_EQ(rt->rect().size(), Vector2(120, 500));
}

TEST(FlipOrientationTest, FlipTwiceRestoresTheObjectAndItsChildren) {
  Engine engine;
  engine.CreateScene("S");
  GameObject* piece = GameObject::Create("Piece");
  piece->transform().SetLocalScale(Vector3(0.8f, 1.2f, 1));
  GameObject* child = GameObject::Create("Sticker", piece);
  child->transform().SetLocalPosition(Vector3(3.5f, -2, 1));
  child->transform().SetLocalScale(Vector3(0.5f, 0.5f, 1));
  const Vector3 childWorld = child->transform().position();

  OmrikVault::FlipOrientation flip;
  // Flipping negates the object's x scale and also each child's local x and x scale. The child's
  // world offset survives: -0.8 * -3.5 equals 0.8 * 3.5.
  flip.FlipHorizontally(piece->transform());
  EXPECT_EQ(piece->transform().localScale(), Vector3(-0.8f, 1.2f, 1));
  EXPECT_EQ(child->transform().localPosition(), Vector3(-3.5f, -2, 1));
  // The child keeps its place and its look: mirrored twice over is not mirrored.
  EXPECT_EQ(child->transform().position(), childWorld);
  EXPECT_GT(child->transform().lossyScale().x, 0);

  // Negation loses no bits, so two flips can be compared for exact equality.
  flip.FlipHorizontally(piece->transform());
  EXPECT_EQ(piece->transform().localScale().x, 0.8f);  // exactly
  EXPECT_EQ(child->transform().localPosition().x, 3.5f);
  EXPECT_EQ(child->transform().localScale().x, 0.5f);

  flip.FlipHorizontally(piece->transform());
  // Reset sets the whole scale to one, so the y scale of 1.2 is lost as well. The child stays at
  // -3.5 from the third flip.
  flip.ResetHorizontally(piece->transform());
  EXPECT_EQ(piece->transform().localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(child->transform().localPosition().x, -3.5f);  // children are not touched
}

}  // namespace
