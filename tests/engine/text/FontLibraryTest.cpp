#include <gtest/gtest.h>

#include <string>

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
    const FaceInfo& face = FontLibrary::Shared().Face(FontLibrary::Shared().Resolve(c.name).faces[0]);
    EXPECT_EQ(face.family, c.family);
    EXPECT_FALSE(face.builtIn);
  }
}

TEST(FontLibraryTest, JapaneseInALatinNamedFontDrawsFromTheCjkFace) {
  FontLibrary& lib = FontLibrary::Shared();
  for (const char* font : {"DejaVu Sans", "OpenDyslexic"}) {
    SCOPED_TRACE(font);
    const ShapedText& shaped = TextShaper::Shape("Aこんにちは", font, false);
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

TEST(FontLibraryTest, WithoutFontFilesTheBitmapFontMeasuresHalfTheSizePerCharacter) {
  FontLibrary& lib = FontLibrary::Shared();
  lib.SetSystemFontsEnabled(false);
  TextLayoutSettings s;
  s.fontSize = 20;
  s.wrap = false;
  s.font = "DejaVu Sans";
  EXPECT_TRUE(lib.Face(lib.Resolve("DejaVu Sans").faces[0]).builtIn);
  EXPECT_FLOAT_EQ(TextLayout::Measure("hello", s).width, 50);
  EXPECT_FLOAT_EQ(TextLayout::Measure("\xC3\xA9t\xC3\xA9", s).width, 30) << "one cell per character";
  lib.SetSystemFontsEnabled(true);
  EXPECT_FALSE(lib.Face(lib.Resolve("DejaVu Sans").faces[0]).builtIn);
  EXPECT_NE(TextLayout::Measure("hello", s).width, 50) << "a cached shaping of the other mode is not reused";
}

}  // namespace
