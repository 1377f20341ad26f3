/*
 * Checks the float colour and the byte colour together: converting between them, blending and
 * tinting, HSV in both directions, and parsing of HTML colour text. Most checks are tables or
 * single expressions with hand-worked results. The conversion tests go through Color32's
 * constructor from Color and the implicit conversion back, so a change in scaling or rounding on
 * either side shows up here.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {
namespace {

TEST(ColorTest, Color32FromColorClampsAndRoundsHalvesToEven) {
  // c * 255 lands exactly on k + 0.5 for these inputs (checked first, so the table stays honest).
  struct Half {
    // The scaled channel is k + 0.5, so an even k rounds down and an odd k rounds up: 2.5 gives 2,
    // while 133.5 gives 134.
    int k;
    std::uint8_t expected;
  } halves[] = {{0, 0}, {1, 2}, {2, 2}, {127, 128}, {128, 128}, {133, 134}};
  for (const Half& h : halves) {
    float c = (static_cast<float>(h.k) + 0.5f) / 255.0f;
    ASSERT_EQ(c * 255.0f, static_cast<float>(h.k) + 0.5f);
    EXPECT_EQ(Color32(Color(c, 0, 0, 1)).r, h.expected) << h.k << ".5";
  }
  struct Case {
    float in;
    std::uint8_t expected;
  } cases[] = {{-1.0f, 0}, {0.0f, 0}, {0.2f, 51}, {0.999f, 255}, {1.0f, 255}, {7.0f, 255},
               {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(Color32(Color(0, c.in, 0, 1)).g, c.expected) << c.in;
}

TEST(ColorTest, EveryByteSurvivesTheRoundTrip) {
  for (int v = 0; v < 256; ++v) {
    auto byte = static_cast<std::uint8_t>(v);
    // Green runs opposite to red and blue. Since v and 255 - v are never equal, swapping green
    // with either of them fails at every step.
    Color32 original(byte, static_cast<std::uint8_t>(255 - v), byte, 255);
    Color asFloat = original;
    EXPECT_EQ(Color32(asFloat), original) << v;
  }
  Color fromBytes = Color32(255, 0, 51, 128);
  EXPECT_FLOAT_EQ(fromBytes.b, 0.2f);
  EXPECT_FLOAT_EQ(fromBytes.a, 128.0f / 255.0f);
}

TEST(ColorTest, InterpolationAndTinting) {
  EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 3) == Color::white);
  EXPECT_TRUE(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0.5f) == Color(0.5f, 0.25f, 0.2f, 0.5f));
  EXPECT_TRUE(Color::white * 0.5f == Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_TRUE(Color::clear == Color(0, 0, 0, 0));
  // Byte lerp truncates the fraction.
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f).r, 127);
  // Unclamped applies to the factor only: 200 * 2 = 400 still saturates at 255 instead of wrapping
  // round to 144.
  EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 0), Color32(200, 0, 0, 0), 2.0f).r, 255);
}

TEST(ColorTest, HsvConversionsAgree) {
  EXPECT_TRUE(Color::HSVToRGB(0, 1, 1) == Color::red);
  EXPECT_TRUE(Color::HSVToRGB(1.0f / 3, 1, 1) == Color::green);
  EXPECT_TRUE(Color::HSVToRGB(2.0f / 3, 1, 1) == Color::blue);
  EXPECT_TRUE(Color::HSVToRGB(1, 1, 1) == Color::red);  // hue wraps
  EXPECT_TRUE(Color::HSVToRGB(0, 0, 0.25f) == Color(0.25f, 0.25f, 0.25f));
  // With the last argument true a value above 1 passes through; with false it is cut to 1, which
  // gives white.
  EXPECT_TRUE(Color::HSVToRGB(0, 0, 2, true) == Color(2, 2, 2));
  EXPECT_TRUE(Color::HSVToRGB(0, 0, 2, false) == Color::white);

  // Saturation and value stay above zero in each row, because hue cannot be recovered from a grey
  // or from black.
  const float hsv[][3] = {{0.1f, 0.5f, 0.8f}, {0.55f, 1, 0.3f}, {0.9f, 0.2f, 1}, {0.7f, 0.75f, 0.6f}};
  for (const auto& in : hsv) {
    float h, s, v;
    Color::RGBToHSV(Color::HSVToRGB(in[0], in[1], in[2]), h, s, v);
    EXPECT_NEAR(h, in[0], 1e-5f);
    EXPECT_NEAR(s, in[1], 1e-5f);
    EXPECT_NEAR(v, in[2], 1e-5f);
  }
  // Starting at -1 shows that the call writes all three outputs, even where hue has no meaning.
  float h = -1, s = -1, v = -1;
  Color::RGBToHSV(Color(0.4f, 0.4f, 0.4f), h, s, v);  // grey: no hue, no saturation
  EXPECT_EQ(h, 0);
  EXPECT_EQ(s, 0);
  EXPECT_FLOAT_EQ(v, 0.4f);
}

TEST(ColorTest, TryParseHtmlReadsHexFormsAndNamesAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool ok;
    // Short forms double each digit, so the 8 in #0F08 becomes 0x88, or 136 / 255. Forms without
    // alpha digits come out opaque.
    Color expected;
  };
  const Case cases[] = {
      {"#f00", true, Color(1, 0, 0, 1)},
      {"#0F08", true, Color(0, 1, 0, 0x88 / 255.0f)},
      {"#3366cc", true, Color(0x33 / 255.0f, 0x66 / 255.0f, 0xcc / 255.0f, 1)},
      {"#3366cc80", true, Color(0x33 / 255.0f, 0x66 / 255.0f, 0xcc / 255.0f, 0x80 / 255.0f)},
      {"orange", true, Color(1, 0xa5 / 255.0f, 0, 1)},
      {"", false, {}},
      {"#", false, {}},
      {"#12345", false, {}},
      {"#12g", false, {}},
      {"3366cc", false, {}},
      {"Orange", false, {}},
      {" #fff", false, {}},
  };
  for (const auto& c : cases) {
    // A half-grey marker that no row expects: a refused text must leave it untouched, and an
    // accepted one must replace it.
    Color out(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(Color::TryParseHtml(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.expected : Color(0.5f, 0.5f, 0.5f, 0.5f)) << c.text;
  }
}

}  // namespace
}  // namespace engine
