/*
 * Checks how font names, characters and the text language choose a font face, and how text
 * measures when no font files are used. The tests go through FontLibrary::Shared(), directly and
 * by way of TextShaper and TextLayout, then look up the face recorded on each shaped glyph. Since
 * that library outlives a single test, the tests that change its text language or turn system
 * fonts off set them back at the end, and a new test that changes such state has to do the same.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

TEST(FontLibraryTest, NamesResolveToTheirFamilyOrTheDefaultFace) {
  struct Case {
    const char* name;
    const char* family;
  };
  const Case cases[] = {
      {"DejaVu Sans", "DejaVu Sans"},
      {"Noto Sans CJK JP", "Noto Sans CJK JP"},
      {"Noto Sans CJK SC", "Noto Sans CJK SC"},
      {"Noto Sans CJK TC", "Noto Sans CJK TC"},
      {"OpenDyslexic", "OpenDyslexic"},
      {"OpenDyslexic-Regular SDF", "OpenDyslexic"},  // a rich-text font asset's name
      {"opendyslexic", "OpenDyslexic"},
      {"Rounded SDF", "DejaVu Sans"},                // no such family: the default
      {"", "DejaVu Sans"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // faces[0] is the face the name itself leads to. Fallback for characters that face lacks is
    // covered by the tests below.
    const FaceInfo& face = FontLibrary::Shared().Face(FontLibrary::Shared().Resolve(c.name).faces[0]);
    EXPECT_EQ(face.family, c.family);
    // The default for an unknown or empty name must still be a real font file, not the built-in
    // bitmap face.
    EXPECT_FALSE(face.builtIn);
  }
}

TEST(FontLibraryTest, JapaneseInALatinNamedFontDrawsFromTheCjkFace) {
  FontLibrary& lib = FontLibrary::Shared();
  for (const char* font : {"DejaVu Sans", "OpenDyslexic"}) {
    SCOPED_TRACE(font);
    const ShapedText& shaped = TextShaper::Shape("Aこんにちは", font, false);
    // Six characters, one Latin and five kana, give six units and six glyphs, so glyph i belongs
    // to character i in the checks below.
    ASSERT_EQ(shaped.units.size(), 6u);
    ASSERT_EQ(shaped.glyphs.size(), 6u);
    EXPECT_EQ(lib.Face(shaped.glyphs[0].face).family, font) << "Latin stays in the named face";
    for (std::size_t i = 1; i < shaped.glyphs.size(); ++i) {
      EXPECT_EQ(lib.Face(shaped.glyphs[i].face).family, "Noto Sans CJK JP");
      EXPECT_NE(shaped.glyphs[i].glyph, 0u) << "a real glyph, not the missing-glyph box";
      EXPECT_GT(shaped.glyphs[i].advance, 0.9f) << "full-width kana";
    }
  }
  // Cyrillic is in the Latin face itself.
  const ShapedText& russian = TextShaper::Shape("Привет", "DejaVu Sans", false);
  for (const ShapedGlyph& g : russian.glyphs) EXPECT_EQ(lib.Face(g.face).family, "DejaVu Sans");
}

// A character no named face has comes from a further face the machine has: emoji from the colour
// emoji font (fixed-size pictures, drawn as the text colour's silhouette), never a box.
TEST(FontLibraryTest, EmojiFallBackToTheEmojiFaceAndRasterise) {
  FontLibrary& lib = FontLibrary::Shared();
  const ShapedText& shaped = TextShaper::Shape("Hi 🦒", "DejaVu Sans", false);  // a giraffe: not in the Latin or CJK faces
  ASSERT_FALSE(shaped.glyphs.empty());
  // The giraffe is the last character of the text, so its glyph is the last one, whatever the
  // Latin part before it shapes to.
  const ShapedGlyph& smile = shaped.glyphs.back();
  // Which further face is found depends on the fonts installed, so another family skips the test
  // instead of failing it.
  if (lib.Face(smile.face).family != "Noto Color Emoji") GTEST_SKIP() << "no emoji font on this machine (" << lib.Face(smile.face).family << ")";
  EXPECT_NE(smile.glyph, 0u);
  EXPECT_GT(smile.advance, 0.5f);
  for (int size : {16, 40, 120}) {
    const CachedGlyph& drawn = lib.Glyph(smile.face, smile.glyph, size);
    // The bounds follow the requested size: at 16 the picture must be 9 to 32 wide, at 120 it must
    // be 61 to 240. A picture left at one fixed size could not meet both.
    EXPECT_GT(drawn.slot.width, size / 2) << size;
    EXPECT_LE(drawn.slot.width, size * 2) << "scaled from its strike to the size: " << size;
  }
}

// 骨 and 直 are drawn differently in each of the three: each language takes its own face.
TEST(FontLibraryTest, ChineseAndJapaneseCharactersComeFromTheFaceOfTheTextLanguage) {
  FontLibrary& lib = FontLibrary::Shared();
  // The order matters. zh-Hans follows zh-CN and zh-Hant-HK follows zh-TW so that the form stays
  // the same across the step, and the closing zh-CN shapes the same string again after other
  // languages have used it.
  const std::pair<const char*, const char*> cases[] = {
      {"zh-CN", "Noto Sans CJK SC"}, {"zh-Hans", "Noto Sans CJK SC"}, {"zh-TW", "Noto Sans CJK TC"},
      {"zh-Hant-HK", "Noto Sans CJK TC"}, {"ja_JP", "Noto Sans CJK JP"}, {"en-US", "Noto Sans CJK JP"},
      {"zh-CN", "Noto Sans CJK SC"},
  };
  for (const auto& [tag, family] : cases) {
    SCOPED_TRACE(tag);
    // Read before the language is set, because the check at the end of the loop compares the
    // generation across that one call.
    const std::uint32_t before = lib.generation();
    lib.SetTextLanguage(tag);
    const ShapedText& shaped = TextShaper::Shape("A骨直", "DejaVu Sans", false);
    ASSERT_EQ(shaped.glyphs.size(), 3u);
    EXPECT_EQ(lib.Face(shaped.glyphs[0].face).family, "DejaVu Sans");
    EXPECT_EQ(lib.Face(shaped.glyphs[1].face).family, family);
    EXPECT_EQ(lib.Face(shaped.glyphs[2].face).family, family);
    if (std::string_view(tag) == "zh-Hans" || std::string_view(tag) == "zh-Hant-HK") {
      EXPECT_EQ(lib.generation(), before) << "the same form changes nothing";
    }
  }
  lib.SetTextLanguage("en-US");
}

TEST(FontLibraryTest, WithoutFontFilesTheBitmapFontMeasuresHalfTheSizePerCharacter) {
  FontLibrary& lib = FontLibrary::Shared();
  lib.SetSystemFontsEnabled(false);
  TextLayoutSettings s;
  s.fontSize = 20;
  s.wrap = false;
  s.font = "DejaVu Sans";
  EXPECT_TRUE(lib.Face(lib.Resolve("DejaVu Sans").faces[0]).builtIn);
  // Five characters at half of size 20 are 5 * 10 = 50.
  EXPECT_FLOAT_EQ(TextLayout::Measure("hello", s).width, 50);
  // The string has three characters in five bytes. Counting bytes would give 50 instead of 30.
  EXPECT_FLOAT_EQ(TextLayout::Measure("\xC3\xA9t\xC3\xA9", s).width, 30) << "one cell per character";
  lib.SetSystemFontsEnabled(true);
  EXPECT_FALSE(lib.Face(lib.Resolve("DejaVu Sans").faces[0]).builtIn);
  EXPECT_NE(TextLayout::Measure("hello", s).width, 50) << "a cached shaping of the other mode is not reused";
}

}  // namespace
