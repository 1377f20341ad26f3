/*
 * Draws small scenes and compares single pixels, or counts of them, with values worked out by
 * hand. Coordinates start at the lower left, and the screen is 200 x 100 unless a test changes it.
 * ScreenRenderer::Frame() draws on demand and hands out the same picture again within one engine
 * frame, so code that changes the scene without stepping has to call Invalidate before reading.
 * Other tests draw a camera into a target texture, copy pixels with ReadPixels, or ask
 * DrawForPresenting whether a window's picture had to be drawn anew.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

using namespace engine;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::Near;

namespace {

// Adds a pixel count to the shared fixture, so a test can check that nothing was drawn, or just as
// much as before, without naming pixels.
class GlRendererTest : public rendertest::RenderFixture {
 protected:
  // Pixels of the screen inside (x0..x1, y0..y1) that are not black.
  static int InkIn(int x0, int y0, int x1, int y1) {
    // Without this a second count in the same engine frame would read the picture drawn before the
    // latest change.
    ScreenRenderer::Invalidate();
    const FrameBuffer& f = ScreenRenderer::Frame();
    int ink = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (f.Get(x, y) != kBlack) ++ink;
    return ink;
  }
};

TEST_F(GlRendererTest, LaterSiblingsCoverEarlierOnesAndCanvasGroupsFadeTheirSubtree) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Box("A", canvas, 20, 20, 80, 40, Color::red);
  Box("B", canvas, 60, 30, 80, 40, Color::green);
  // Lies apart from the other boxes, over black, so half alpha gives 0.5 x 255, about 128 red.
  Box("HalfRed", canvas, 0, 80, 40, 20, Color(1, 0, 0, 0.5f));

  // The group starts at x 140, so InGroup covers x 150..189, y 60..89 and InInner the same columns
  // at y 10..39. White at alpha 0.5 over black gives 128; inside both groups 0.5 x 0.5 gives 64.
  RectTransform* group = Place("Group", canvas, 140, 0, 60, 100);
  group->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Box("InGroup", group, 10, 60, 40, 30, Color::white);
  RectTransform* inner = Place("Inner", group, 0, 0, 60, 50);
  inner->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Box("InInner", inner, 10, 10, 40, 30, Color::white);

  EXPECT_TRUE(Near(At(30, 30), kRed));
  EXPECT_TRUE(Near(At(70, 45), kGreen)) << "the later sibling is on top";
  EXPECT_TRUE(Near(At(130, 60), kGreen));
  EXPECT_TRUE(Near(At(5, 5), kBlack));
  EXPECT_TRUE(Near(At(10, 90), Color32(128, 0, 0, 255))) << "the colour's own alpha blends";
  EXPECT_TRUE(Near(At(170, 75), Color32(128, 128, 128, 255))) << "one group at half alpha";
  EXPECT_TRUE(Near(At(170, 25), Color32(64, 64, 64, 255))) << "groups multiply down the hierarchy";
  // Edges: the rectangle (20, 20, 80, 40) covers pixels 20..99 and 20..59.
  EXPECT_TRUE(Near(At(20, 20), kRed));
  EXPECT_TRUE(Near(At(19, 20), kBlack));
  // Column 59 is the last one before B begins at x 60, so the top edge of A is read without B over
  // it.
  EXPECT_TRUE(Near(At(59, 59), kRed));
  EXPECT_TRUE(Near(At(59, 60), kBlack));
}

TEST_F(GlRendererTest, CanvasesDrawBySortingOrderThenHierarchy) {
  // Made first but sorted last of the three plain canvases, so drawing in order of creation would
  // show blue at (50, 50) instead of red.
  RectTransform* high = MakeCanvas("High", 5);
  Box("Red", high, 0, 0, 100, 100, Color::red);
  RectTransform* low = MakeCanvas("Low", 0);
  Box("Blue", low, 0, 0, 200, 100, Color::blue);
  RectTransform* sameAsLow = MakeCanvas("AlsoZero", 0);
  Box("GreenRight", sameAsLow, 150, 0, 50, 100, Color::green);
  // A nested canvas that sorts on its own draws above the order-5 canvas.
  RectTransform* nested = Place("Nested", low, 0, 0, 200, 100);
  Canvas* nestedCanvas = nested->gameObject().AddComponent<Canvas>();
  nestedCanvas->SetOverrideSorting(true);
  nestedCanvas->SetSortingOrder(10);
  // This corner lies under the red box too, so white here shows that order 10 beats order 5 and
  // not just the parent's 0.
  Box("White", nested, 0, 0, 20, 20, Color::white);

  EXPECT_TRUE(Near(At(50, 50), kRed)) << "order 5 over order 0, though made first";
  EXPECT_TRUE(Near(At(120, 50), kBlue));
  EXPECT_TRUE(Near(At(170, 50), kGreen)) << "same order: the later canvas on top";
  EXPECT_TRUE(Near(At(10, 10), kWhite)) << "the nested canvas at order 10";
}

TEST_F(GlRendererTest, HiddenObjectsComponentsAndCanvasesDrawNothing) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Box("Inactive", canvas, 0, 0, 40, 100, Color::red)->gameObject().SetActive(false);
  Box("Disabled", canvas, 40, 0, 40, 100, Color::red)->SetEnabled(false);
  Box("Clear", canvas, 80, 0, 40, 100, Color(1, 0, 0, 0));
  RectTransform* off = MakeCanvas("Off");
  Box("UnderOff", off, 120, 0, 80, 100, Color::red);
  off->gameObject().GetComponent<Canvas>()->SetEnabled(false);
  // The boxes stand side by side, three of 40 x 100 and one of 80 x 100, so any one drawn by
  // mistake would add 4000 or 8000 pixels.
  EXPECT_EQ(InkIn(0, 0, 200, 100), 0);
}

TEST_F(GlRendererTest, SpritesAndRawImagesAreTheirPixelsTimesTheColour) {
  // Rows run from the bottom up: red and green below, blue and white above. In a 40 x 40 box each
  // texture pixel becomes a 20 x 20 square, so (30, 10) is green and (10, 30) is blue.
  auto texture = std::make_shared<Texture2D>("Quad", 2, 2, std::vector<Color32>{kRed, kGreen, kBlue, kWhite});
  RectTransform* canvas = MakeCanvas("Canvas");
  Box("Whole", canvas, 0, 0, 40, 40, Color::white)->SetSprite(Sprite::Create(texture));
  Box("Tinted", canvas, 50, 0, 40, 40, Color(0.5f, 0.5f, 0.5f, 1))->SetSprite(Sprite::Create(texture));
  // The rectangle is in texture pixels and picks the green one. With the whole texture, (105, 35)
  // would fall in the blue square.
  Box("Part", canvas, 100, 0, 40, 40, Color::white)->SetSprite(Sprite::Create(texture, Rect(1, 0, 1, 1)));
  Box("NoPixels", canvas, 150, 0, 40, 40, Color::blue)->SetSprite(Sprite::Create("Sized", Vector2(8, 8)));
  auto* raw = Place("Raw", canvas, 0, 50, 40, 40)->gameObject().AddComponent<RawImage>();
  raw->SetTexture(texture);
  // This rectangle is in fractions of the texture, unlike the sprite's: its upper right quarter is
  // the white pixel. With the full texture (5, 55) would be red.
  raw->SetUvRect(Rect(0.5f, 0.5f, 0.5f, 0.5f));

  EXPECT_TRUE(Near(At(10, 10), kRed));
  EXPECT_TRUE(Near(At(30, 10), kGreen));
  EXPECT_TRUE(Near(At(10, 30), kBlue));
  EXPECT_TRUE(Near(At(30, 30), kWhite));
  EXPECT_TRUE(Near(At(60, 10), Color32(128, 0, 0, 255)));
  EXPECT_TRUE(Near(At(80, 30), Color32(128, 128, 128, 255)));
  EXPECT_TRUE(Near(At(105, 35), kGreen)) << "only the sprite's part of the texture";
  EXPECT_TRUE(Near(At(170, 20), kBlue)) << "a sprite without pixels counts as white";
  EXPECT_TRUE(Near(At(5, 55), kWhite)) << "the raw image's uv rectangle";
}

TEST_F(GlRendererTest, FilledImagesShowOnlyTheirShare) {
  // A quarter from the left fills x 50..74, so 60 is inside and 90 outside; from the right it
  // fills x 125..149. A quarter of Radial360 from the bottom fills the lower left, x 50..99 and y
  // 0..49, so (60, 40) is inside and (60, 60) is not.
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    int inX, inY, outX, outY;  // a pixel inside the filled part and one outside
  };
  // The image covers x 50..149, y 0..99.
  const Case cases[] = {
      {"horizontal from the left", Image::FillMethod::Horizontal, 0, 0.25f, 60, 50, 90, 50},
      {"horizontal from the right", Image::FillMethod::Horizontal, 1, 0.25f, 140, 50, 110, 50},
      {"vertical from the bottom", Image::FillMethod::Vertical, 0, 0.5f, 100, 25, 100, 75},
      {"vertical from the top", Image::FillMethod::Vertical, 1, 0.5f, 100, 75, 100, 25},
      // Clockwise from six o'clock, a quarter reaches nine o'clock.
      {"radial 360 from the bottom", Image::FillMethod::Radial360, 0, 0.25f, 60, 40, 140, 40},
      {"radial 360, not past nine", Image::FillMethod::Radial360, 0, 0.25f, 60, 40, 60, 60},
      // Around the lower-left corner, clockwise from straight up: half is the upper-left wedge.
      {"radial 90 from the corner", Image::FillMethod::Radial90, 0, 0.5f, 70, 80, 130, 20},
  };
  RectTransform* canvas = MakeCanvas("Canvas");
  Image* image = Box("Filled", canvas, 50, 0, 100, 100, Color::red);
  image->SetType(Image::Type::Filled);
  // One image serves all rows, so each row sets method, origin and amount; a value left out would
  // carry over from the row before.
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    EXPECT_TRUE(Near(At(c.inX, c.inY), kRed)) << c.name;
    EXPECT_TRUE(Near(At(c.outX, c.outY), kBlack)) << c.name;
  }
  image->SetFillAmount(0);
  EXPECT_EQ(InkIn(0, 0, 200, 100), 0);
}

// Draws every text with the built-in bitmap font while it lives, as on a machine without fonts.
struct BuiltInFontOnly {
  // The switch sits in the shared FontLibrary, so the destructor turns it back on even when a
  // failed assertion leaves the test early. It does so whatever the state was before, so use one
  // of these at a time.
  BuiltInFontOnly() { FontLibrary::Shared().SetSystemFontsEnabled(false); }
  ~BuiltInFontOnly() { FontLibrary::Shared().SetSystemFontsEnabled(true); }
};

TEST_F(GlRendererTest, WithoutFontFilesTextDrawsTheBitmapGlyphsAtTheLayoutsPlaces) {
  BuiltInFontOnly builtIn;
  RectTransform* canvas = MakeCanvas("Canvas");
  RectTransform* box = Place("Label", canvas, 20, 20, 100, 40);
  Text* text = box->gameObject().AddComponent<Text>();
  text->SetText("I");
  text->SetFontSize(24);  // glyph pixels of 2 x 2, a cell 12 wide
  text->SetColor(Color::white);

  // Upper left: the line's top is the box's top (y 60), the glyph 5 units (2.5 pixels) lower.
  // Row 0 of "I" is .###. (x 23..28, y 53..54); row 1 is ..#.. (x 25..26, y 51..52).
  EXPECT_TRUE(Near(At(23, 54), kWhite));
  EXPECT_TRUE(Near(At(28, 53), kWhite));
  EXPECT_TRUE(Near(At(21, 54), kBlack));
  EXPECT_TRUE(Near(At(25, 52), kWhite));
  EXPECT_TRUE(Near(At(23, 52), kBlack));
  // The ink of one glyph is the unit for the checks below, which compare with it rather than with
  // a fixed count.
  const int oneGlyph = InkIn(0, 0, 200, 100);
  EXPECT_EQ(InkIn(20, 20, 120, 60), oneGlyph) << "nothing outside the box";

  text->SetAlignment(TextAnchor::LowerRight);
  EXPECT_EQ(InkIn(108, 20, 120, 44), oneGlyph) << "in the last cell of the bottom line";

  // Two 24-pixel lines do not fit the 40-pixel box: the second is cut off unless it may overflow.
  text->SetText("I\nI");
  EXPECT_EQ(InkIn(0, 0, 200, 100), oneGlyph);
  text->SetVerticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_EQ(InkIn(0, 0, 200, 100), 2 * oneGlyph);

  // Rich-text tags take no room and draw nothing.
  text->SetText("<b>I</b>");
  EXPECT_EQ(InkIn(0, 0, 200, 100), oneGlyph);
  // Emptied so that the ink counted next is the rich label's alone.
  text->SetText("");
  RichTextLabel* label = Place("Rich", canvas, 130, 20, 60, 40)->gameObject().AddComponent<RichTextLabel>();
  label->SetFontSize(24);
  label->SetText("<color=#fff>I</color>");
  label->SetColor(Color::white);
  EXPECT_EQ(InkIn(0, 0, 200, 100), oneGlyph);
}

TEST_F(GlRendererTest, TextDrawsARealFontsSmoothGlyphs) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Text* text = Place("Label", canvas, 0, 0, 200, 100)->gameObject().AddComponent<Text>();
  // This font has to be found on the machine: drawn with the bitmap font, the text would have no
  // partly covered pixels, as the last check shows.
  text->SetFont(Font::Create("DejaVu Sans"));
  text->SetFontSize(48);
  text->SetColor(Color::white);
  text->SetText("Sog");
  // Edge pixels between none and full coverage, which the square bitmap cells never make.
  auto count = [&](auto&& keep) {
    ScreenRenderer::Invalidate();
    const FrameBuffer& f = ScreenRenderer::Frame();
    int n = 0;
    for (int y = 0; y < f.height(); ++y)
      for (int x = 0; x < f.width(); ++x) n += keep(f.Get(x, y)) ? 1 : 0;
    return n;
  };
  // White text on black makes the red channel alone a measure of coverage. The limits of 20 and
  // 235 keep nearly empty and nearly full pixels out of the soft edges.
  auto partial = [](Color32 c) { return c.r > 20 && c.r < 235; };
  auto full = [](Color32 c) { return c.r >= 235; };
  const int smooth = count(partial), solid = count(full);
  EXPECT_GT(solid, 300) << "the glyphs have bodies";
  EXPECT_GT(smooth, 60) << "and anti-aliased edges";
  // The g's descender reaches below the baseline of S and o.
  ScreenRenderer::Invalidate();
  const FrameBuffer& f = ScreenRenderer::Frame();
  auto rowsWithInk = [&](int x0, int x1) {
    // Starts at the frame's height, so columns without ink return 100. Rows count upwards, so a
    // smaller result reaches lower.
    int lowest = 100;
    for (int y = 0; y < f.height(); ++y)
      for (int x = x0; x < x1; ++x)
        if (f.Get(x, y).r > 128) lowest = std::min(lowest, y);
    return lowest;
  };
  TextLayoutSettings one;
  one.fontSize = 48;
  one.wrap = false;
  one.font = "DejaVu Sans";
  // The width of "So" tells where the g begins. Leaving out 2 pixels on either side keeps the
  // edges of o and g out of each other's range.
  const float sWidth = TextLayout::Measure("So", one).width;
  // The g must reach more than 5 rows lower, since round letters such as S and o may dip slightly
  // below the baseline themselves.
  EXPECT_LT(rowsWithInk(static_cast<int>(sWidth) + 2, 200), rowsWithInk(0, static_cast<int>(sWidth) - 2) - 5);

  // Lasts to the end of the test; count invalidates the frame, so the same text is drawn again
  // with the bitmap font.
  BuiltInFontOnly builtIn;
  EXPECT_EQ(count(partial), 0) << "the bitmap font's cells at whole pixels have no soft edges";
}

TEST_F(GlRendererTest, TheScreenIsDrawnWhenReadNotEveryFrame) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Image* box = Box("Box", canvas, 0, 0, 50, 50, Color::red);
  engine.StepFrames(2);

  // The counter is static and goes on from earlier draws, so the checks below are relative to this
  // value.
  const std::uint64_t first = ScreenRenderer::renderCount();
  engine.StepFrames(30);
  EXPECT_EQ(ScreenRenderer::renderCount(), first) << "headless frames draw nothing";
  EXPECT_TRUE(Near(ScreenRenderer::Frame().Get(10, 10), kRed));
  EXPECT_TRUE(Near(ScreenRenderer::Frame().Get(10, 10), kRed));
  EXPECT_EQ(ScreenRenderer::renderCount(), first + 1) << "two reads in one frame draw once";

  box->SetColor(Color::green);
  engine.Step();
  EXPECT_TRUE(Near(ScreenRenderer::Frame().Get(10, 10), kGreen)) << "a new frame is drawn again";
  EXPECT_EQ(ScreenRenderer::renderCount(), first + 2);

  Screen::SetResolution(100, 60);
  // No engine step comes between the new size and this read: the changed size alone must make the
  // old frame out of date.
  EXPECT_EQ(ScreenRenderer::Frame().width(), 100) << "a new screen size is drawn again at once";
  EXPECT_EQ(ScreenRenderer::Frame().height(), 60);
}

TEST_F(GlRendererTest, AFrameForAWindowIsDrawnOnlyWhenItsPictureChanged) {
  using Draw = GlRenderer::ScreenDraw;
  RectTransform* canvas = MakeCanvas("Canvas");
  Image* box = Box("Box", canvas, 0, 0, 50, 50, Color::red);
  // Kept in a variable because a later change rewrites its pixels while the sprite and texture
  // objects stay the same.
  auto texture = Texture2D::CreateFilled("Pixels", 4, 4, kBlue);
  Image* picture = Box("Picture", canvas, 60, 0, 40, 40, Color::white);
  picture->SetSprite(Sprite::Create(texture));
  engine.Step();
  if (!ScreenRenderer::available()) GTEST_SKIP() << "no GL context";
  // Drops whatever picture the window is taken to show, so the first draw must happen and earlier
  // tests have no say in it.
  GlRenderer::ForgetPresented();
  ASSERT_EQ(ScreenRenderer::DrawForPresenting(), Draw::Drawn);
  engine.Step();
  EXPECT_EQ(ScreenRenderer::DrawForPresenting(), Draw::Unchanged) << "nothing moved";

  // A screenshot in between draws, but the window still shows the same picture.
  EXPECT_TRUE(Near(At(10, 10), kRed));
  // The pixel read above drew the screen for a reader, which must not count as a change to what
  // the window shows.
  EXPECT_EQ(ScreenRenderer::DrawForPresenting(), Draw::Unchanged);

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes build on each other, so their order matters: the box is moved before it is hidden,
  // as moving a hidden box would leave the picture the same. The last entry changes nothing in the
  // scene and must still cause a draw.
  for (const Change& c : {Change{"a colour", [&] { box->SetColor(Color::green); }},
                          Change{"a picture's pixels", [&] { texture->SetPixel(0, 0, kRed);
                            texture->Apply(); }},
                          Change{"a move", [&] { box->rectTransform().SetAnchoredPosition(Vector2(5, 0)); }},
                          Change{"a hidden object", [&] { box->gameObject().SetActive(false); }},
                          Change{"the screen's size", [&] { Screen::SetResolution(180, 100); }},
                          Change{"an uncovered window", [] { GlRenderer::ForgetPresented(); }}}) {
    c.make();
    engine.Step();
    EXPECT_EQ(ScreenRenderer::DrawForPresenting(), Draw::Drawn) << c.what;
    // A second step without a change shows that the new picture was taken over as the one to
    // compare with.
    engine.Step();
    EXPECT_EQ(ScreenRenderer::DrawForPresenting(), Draw::Unchanged) << "after " << c.what;
  }

  // A camera that draws a world is drawn every frame: its pixels are not known before.
  auto* cameraObject = GameObject::Create("Camera");
  cameraObject->AddComponent<Camera>();
  auto* cube = GameObject::Create("Cube");
  cube->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
  cube->AddComponent<MeshRenderer>();
  cube->transform().SetPosition(Vector3(0, 0, 5));
  // The first frame would be drawn anyway because the cube is new; the second shows that a world
  // in which nothing moves is drawn again too.
  for (int i = 0; i < 2; ++i) {
    engine.Step();
    EXPECT_EQ(ScreenRenderer::DrawForPresenting(), Draw::Drawn) << "frame " << i << " with a world";
  }
}

TEST_F(GlRendererTest, ACameraDrawsItsCanvasAndSpritesButNoOverlayIntoItsTarget) {
  GameObject* cameraObject = scene->CreateObject("Camera");
  cameraObject->transform().SetPosition(Vector3(0, 0, -10));
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->SetOrthographic(true);
  // The size is half the view's height, so one unit is one target pixel and the world's origin
  // falls on pixel (50, 25). The sprite's centre at (10, 5) therefore lands on (60, 30).
  camera->SetOrthographicSize(25);  // 50 units over the target's 50 pixels
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::blue);
  auto target = RenderTexture::Create(100, 50);
  camera->SetTargetTexture(target);

  // A 40 x 20 unit sprite centred at (10, 5): target pixels 40..79 by 20..39.
  GameObject* spriteObject = scene->CreateObject("Sprite");
  spriteObject->transform().SetPosition(Vector3(10, 5, 0));
  auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
  // One pixel per unit, so the 40 x 20 texture becomes 40 x 20 world units.
  sprite->SetSprite(Sprite::Create(Texture2D::CreateFilled("Red", 40, 20, kRed), 1.0f));

  // A camera canvas in front of the sprite; its lower-left quarter is the target's.
  RectTransform* canvasRect = RectTransform::CreateObject("CameraCanvas");
  Canvas* canvas = canvasRect->gameObject().AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  // The camera stands at z -10, so a distance of 5 puts the canvas at z -5, before the sprite at z
  // 0. The distance of 20 set later puts it at z 10, behind the sprite.
  canvas->SetPlaneDistance(5);
  canvas->SetWorldCamera(camera->canvasCamera());
  // Covers target pixels 0..49 by 0..24 and meets the sprite only in a small corner, so (10, 10)
  // and (60, 30) each belong to just one of them.
  Box("Green", canvasRect, 0, 0, 100, 50, Color::green);

  RectTransform* overlay = MakeCanvas("Overlay");
  // Covers the whole screen, so if the overlay reached the target, the sampled pixels would turn
  // magenta.
  Box("Magenta", overlay, 0, 0, 200, 100, Color::magenta);

  camera->Render();
  // A reference, not a copy: the checks after the second Render read the new picture through it.
  const FrameBuffer& out = target->colourBuffer();
  EXPECT_TRUE(Near(out.Get(10, 10), kGreen));
  EXPECT_TRUE(Near(out.Get(60, 30), kRed));
  EXPECT_TRUE(Near(out.Get(85, 30), kBlue));
  EXPECT_TRUE(Near(out.Get(60, 45), kBlue));

  // The canvas moves behind the sprite: drawn first, the sprite covers it.
  canvas->SetPlaneDistance(20);
  Box("GreenAll", canvasRect, 0, 0, 200, 100, Color::green);
  camera->Render();
  EXPECT_TRUE(Near(out.Get(60, 30), kRed));
  EXPECT_TRUE(Near(out.Get(85, 30), kGreen));
}

TEST_F(GlRendererTest, ReadPixelsCopiesFromTheActiveTargetOrTheScreen) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Box("Red", canvas, 0, 0, 100, 100, Color::red);
  Box("Green", canvas, 100, 0, 100, 100, Color::green);

  Texture2D picture(4, 4, TextureFormat::RGB24, false);
  // Columns 98..101 straddle the border at x 100, so texture columns 0 and 1 come out red and 2
  // and 3 green.
  EXPECT_TRUE(picture.ReadPixels(Rect(98, 10, 4, 4), 0, 0));
  EXPECT_EQ(picture.GetPixel32(1, 0), kRed);
  EXPECT_EQ(picture.GetPixel32(2, 3), kGreen);

  auto target = RenderTexture::Create(8, 8);
  // Four different values, so swapped channels would show, and an alpha of 40 tells a kept alpha
  // from one set to 255.
  target->colourBuffer().Clear(Color32(10, 20, 30, 40));
  // From here on ReadPixels copies from this texture and no longer from the screen.
  RenderTexture::SetActive(target);
  Texture2D withAlpha(4, 4, TextureFormat::RGBA32, false);
  EXPECT_TRUE(withAlpha.ReadPixels(Rect(0, 0, 4, 4), 0, 0));
  EXPECT_EQ(withAlpha.GetPixel32(3, 3), Color32(10, 20, 30, 40));
  EXPECT_TRUE(picture.ReadPixels(Rect(0, 0, 4, 4), 0, 0));
  EXPECT_EQ(picture.GetPixel32(3, 3), Color32(10, 20, 30, 255)) << "an RGB texture keeps no alpha";

  // A rectangle that reaches past the source copies what is inside and says so.
  Texture2D clipped(4, 4, TextureFormat::RGBA32, false);
  LogCapture log;
  // The source is 8 x 8, so of columns and rows 6..9 only 6 and 7 exist. They fill pixels 0 and 1
  // of the copy; (2, 2) gets nothing and stays zero.
  EXPECT_FALSE(clipped.ReadPixels(Rect(6, 6, 4, 4), 0, 0));
  EXPECT_EQ(clipped.GetPixel32(1, 1), Color32(10, 20, 30, 40));
  EXPECT_EQ(clipped.GetPixel32(2, 2), Color32(0, 0, 0, 0));
  EXPECT_TRUE(log.Contains("reaches outside"));
}

}  // namespace
