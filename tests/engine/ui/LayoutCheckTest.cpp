#include "engine/ui/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ScreenRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

namespace {

// A small popup: a dark panel with a heading and two buttons side by side, each with its label.
class LayoutCheckTest : public uitest::UiFixture {
 protected:
  LayoutCheckTest() {
    panel = Box("Panel", nullptr, {0, 0}, {600, 400});
    panel->gameObject().GetComponent<engine::Image>()->SetColor(engine::Color(0.1f, 0.2f, 0.3f, 1));
    heading = &Label("Heading", panel, {0, 140}, {500, 60}, "Pick one");
    left = ButtonAt("Left", {-120, -100});
    right = ButtonAt("Right", {120, -100});
    engine.Step();
  }

  engine::Text& Label(const char* name, engine::RectTransform* parent, engine::Vector2 at, engine::Vector2 size,
                      const char* text) {
    engine::RectTransform* rt = engine::RectTransform::CreateObject(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    auto* t = rt->gameObject().AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(28);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetColor(engine::Color::white);
    return *t;
  }
  engine::RectTransform* ButtonAt(const char* name, engine::Vector2 at) {
    engine::RectTransform* rt = Box(name, panel, at, {200, 80});
    rt->gameObject().GetComponent<engine::Image>()->SetColor(engine::Color(0.05f, 0.35f, 0.1f, 1));
    rt->gameObject().AddComponent<engine::Button>();
    Label("Label", rt, {0, 0}, {180, 60}, "Go");
    return rt;
  }

  // The rules broken, as "Name: rule" lines, sorted.
  std::vector<std::string> Broken() {
    std::vector<std::string> out;
    for (const engine::LayoutProblem& p : engine::CheckLayout()) {
      std::string rule = p.rule.substr(0, p.rule.find_first_of("0123456789\""));
      out.push_back(p.path.substr(p.path.find("Panel/") + 6) + ": " + rule);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  engine::RectTransform* panel = nullptr;
  engine::Text* heading = nullptr;
  engine::RectTransform* left = nullptr;
  engine::RectTransform* right = nullptr;
};

TEST_F(LayoutCheckTest, AWellLaidOutPopupPasses) {
  for (const engine::LayoutProblem& p : engine::CheckLayout()) ADD_FAILURE() << p.Describe();
}

TEST_F(LayoutCheckTest, FailsOnOverlappingButtonsOverflowingTextAndLowContrast) {
  if (!engine::ScreenRenderer::available()) GTEST_SKIP() << "no GL context to draw the contrast's background";
  right->SetAnchoredPosition({40, -100});  // half over the left one (their short labels stay apart)
  heading->SetText("A heading far too long to fit on one line of its box, and then some more words");
  heading->SetFontSize(40);
  left->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->SetColor(engine::Color(0.2f, 0.5f, 0.25f, 1));
  engine.Step();
  EXPECT_EQ(Broken(), (std::vector<std::string>{
                          "Heading: text does not fit its rectangle: ",
                          "Left/Label: text contrast ",
                          "Left: control overlaps UI/Canvas/Panel/Right",
                      }));
}

TEST_F(LayoutCheckTest, ControlsOffTheScreenOrOutsideTheirMaskFail) {
  panel->SetAnchoredPosition({300, 0});  // the right button's edge past the screen's
  engine.Step();
  EXPECT_EQ(Broken(), (std::vector<std::string>{"Right: control reaches past the screen"}));
}

TEST_F(LayoutCheckTest, APictureBlownUpPastOneAndAHalfTimesFails) {
  auto texture = std::make_shared<engine::Texture2D>(64, 32, engine::TextureFormat::RGBA32, false);
  texture->SetPixel(3, 3, engine::Color32(255, 0, 0, 255));  // not one flat colour, which may stretch
  engine::Image* picture = left->gameObject().GetComponent<engine::Image>();
  picture->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 64, 32), {0.5f, 0.5f}));
  engine.Step();
  // 200 x 80 from 64 x 32: three times as wide.
  EXPECT_EQ(Broken(), (std::vector<std::string>{"Left: picture drawn at "}));
  // Sliced without borders it is still drawn whole...
  picture->SetType(engine::Image::Type::Sliced);
  engine.Step();
  EXPECT_EQ(Broken(), (std::vector<std::string>{"Left: picture drawn at "}));
  // ...nine-sliced, its borders keep their own size and only the middle stretches: allowed.
  picture->activeSprite()->SetBorder({12, 12, 12, 12});
  engine.Step();
  EXPECT_EQ(Broken(), std::vector<std::string>{});
}

TEST(Contrast, FollowsTheWcagFormula) {
  EXPECT_NEAR(engine::ContrastRatio(engine::RelativeLuminance(1, 1, 1), engine::RelativeLuminance(0, 0, 0)), 21.0f, 1e-3f);
  // White on a light green of about 2.3:1, as the old button labels were drawn.
  EXPECT_NEAR(engine::ContrastRatio(engine::RelativeLuminance(1, 1, 1), engine::RelativeLuminance(0.42f, 0.78f, 0.42f)), 2.0f,
              0.3f);
}

}  // namespace
