/*
 * Checks which screen pixels a realm screenshot takes by painting one-pixel markers at computed
 * positions and reading them back from the captured texture. A test lays out the scene for a
 * screen size, adds its markers, asks for the capture and then steps the engine, because texture
 * and callback arrive with that frame. The colours at opposite corners, together with the
 * texture's size, fix where the band starts and ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "realms/contexts/RealmManager.h"

using namespace engine;
using OmrikVault::RealmManager;

namespace {

// An overlay canvas of blue with one-pixel markers at chosen screen pixels.
class RealmScreenshotTest : public ::testing::Test {
 protected:
  // The resolution is static and outlives the engine, so the next test would otherwise inherit it.
  ~RealmScreenshotTest() override { Screen::Reset(); }

  void Layout(int width, int height) {
    Screen::SetResolution(width, height);
    engine.CreateScene("Realm");
    realms = GameObject::Create("RealmManager")->AddComponent<RealmManager>();
    canvas = RectTransform::CreateObject("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    // The backdrop goes in first so that later markers draw over it.
    Marker(0, 0, width, height, Color::blue);
  }

  void Marker(int x, int y, int w, int h, Color c) {
    RectTransform* rt = RectTransform::CreateObject("Marker", canvas);
    // With anchors and pivot at the lower left corner, position and size read directly as screen
    // pixels, counted upwards from the bottom.
    rt->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    rt->SetPivot(Vector2(0, 0));
    rt->SetSizeDelta(Vector2(static_cast<float>(w), static_cast<float>(h)));
    rt->SetAnchoredPosition(Vector2(static_cast<float>(x), static_cast<float>(y)));
    rt->gameObject().AddComponent<Image>()->SetColor(c);
  }

  Engine engine;
  RealmManager* realms = nullptr;
  RectTransform* canvas = nullptr;
};

TEST_F(RealmScreenshotTest, CapturesTheCentredBandBelowTheTopRowAtTheEndOfTheFrame) {
  // 4:3 at 1024 x 768 with the default share 0.75: 768 x 576 from (128, 191).
  Layout(1024, 768);
  Marker(128, 191, 1, 1, Color::green);  // the band's first pixel
  Marker(895, 766, 1, 1, Color::red);    // its last
  Marker(128, 767, 768, 1, Color::white);  // the top row is not in it
  Marker(127, 191, 1, 576, Color::white);  // nor the column left of it
  int completed = 0;
  realms->SaveCurrentRealmScreenshot([&] { ++completed; });
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(realms->CurrentRealmTexture, nullptr);
  engine.Step();
  ASSERT_EQ(completed, 1);
  ASSERT_NE(realms->CurrentRealmTexture, nullptr);
  const Texture2D& t = *realms->CurrentRealmTexture;
  EXPECT_EQ(t.width(), 768);
  EXPECT_EQ(t.height(), 576);
  EXPECT_EQ(t.format(), TextureFormat::RGB24);
  EXPECT_EQ(t.GetPixel32(0, 0), Color32(0, 255, 0, 255));
  EXPECT_EQ(t.GetPixel32(767, 575), Color32(255, 0, 0, 255));
  // Texture row 575 is screen row 191 + 575 = 766; white here would mean the band had taken row
  // 767.
  EXPECT_EQ(t.GetPixel32(300, 575), Color32(0, 0, 255, 255));
  EXPECT_EQ(t.GetPixel32(0, 300), Color32(0, 0, 255, 255));
  EXPECT_GE(t.applyCount(), 1);
}

TEST_F(RealmScreenshotTest, OnAWideScreenTheBandKeepsTheProportionsOfFourToThree) {
  // 1920 x 1080: h = 810, w = 0.75 x (360 x 4) = 1080, from (420, 269).
  Layout(1920, 1080);
  Marker(420, 269, 1, 1, Color::green);
  // The last pixel is at 420 + 1080 - 1 = 1499 and 269 + 810 - 1 = 1078.
  Marker(1499, 1078, 1, 1, Color::red);
  // A null callback is accepted; the texture is stored all the same.
  realms->SaveCurrentRealmScreenshot(nullptr);
  engine.Step();
  ASSERT_NE(realms->CurrentRealmTexture, nullptr);
  EXPECT_EQ(realms->CurrentRealmTexture->width(), 1080);
  EXPECT_EQ(realms->CurrentRealmTexture->height(), 810);
  EXPECT_EQ(realms->CurrentRealmTexture->GetPixel32(0, 0), Color32(0, 255, 0, 255));
  EXPECT_EQ(realms->CurrentRealmTexture->GetPixel32(1079, 809), Color32(255, 0, 0, 255));
}

}  // namespace
