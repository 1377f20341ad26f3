#pragma once
// The faces text is drawn with, found by family name through fontconfig and opened once with
// FreeType (rasterising) and HarfBuzz (shaping), and the cache of their rasterised glyphs in the
// shared GlyphAtlas.
//
// A font name resolves to a chain of faces: the family of that name (a trailing " SDF ..." part
// and a "-Style" suffix are ignored, so a rich-text font asset's name finds its family), or the
// default Latin face when no installed family has that name; then the default Latin face and a
// CJK face: the one of the text language (SetTextLanguage), since Simplified Chinese, Traditional
// Chinese and Japanese write many of the same characters in different forms. A character goes to the first face of the chain that has it, else to whatever face
// fontconfig offers for it, else to the chain's first face (which draws its missing-glyph box).
// With no font file at all, the built-in bitmap font (engine/render/BitmapFont) is the only face,
// and one warning says so.
//
// Main thread only. Lookups of faces, chains and cached glyphs allocate nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/GlyphRun.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

using FaceId = std::uint16_t;

struct FaceChain {
  std::array<FaceId, 4> faces{};
  int count = 0;
};

struct FaceInfo {
  std::string family;
  std::string file;
  int index = 0;
  bool builtIn = false;
  float ascent = 0.8f, descent = 0.2f;  // of the font size
  int unitsPerEm = 1;
  FT_FaceRec_* ft = nullptr;
  hb_font_t* hb = nullptr;
};

// A rasterised glyph: its coverage in the atlas and where it sits from the pen, in texels.
struct CachedGlyph {
  GlyphAtlas::Slot slot;
  float left = 0, top = 0;  // from the pen position on the baseline to the bitmap's upper-left corner
  int pixelSize = 0;
};

class FontLibrary {
 public:
  static constexpr FaceId kBuiltIn = 0;
  static constexpr int kMaxPixelSize = 256;  // larger text scales up glyphs rasterised at this size

  static FontLibrary& Shared();
  ~FontLibrary();

  // The faces the name draws with (see above).
  const FaceChain& Resolve(std::string_view fontName);
  // The face of the chain that draws a character.
  FaceId FaceFor(const FaceChain& chain, char32_t c);
  const FaceInfo& Face(FaceId id) const { return *faces_[id]; }
  // The glyph rasterised at a pixel size (clamped to 1..kMaxPixelSize), cached in the atlas.
  const CachedGlyph& Glyph(FaceId face, std::uint32_t glyph, int pixelSize);

  // The family a name resolves to ("" for the built-in font), for logs and tests.
  std::string_view FamilyOf(std::string_view fontName) { return Face(Resolve(fontName).faces[0]).family; }
  // The height of one line of the name's first face, ascent plus descent, in ems: lines set at
  // least this far apart never overlap.
  float LineHeightOf(std::string_view fontName) {
    const FaceInfo& f = Face(Resolve(fontName).faces[0]);
    return f.ascent + f.descent;
  }

  // Off: no font file is used and every text takes the built-in bitmap font (tests of the
  // fallback). Changing it bumps generation(), which the shaping cache keys on.
  void SetSystemFontsEnabled(bool enabled);
  // The language of the texts, as a BCP 47 tag: "zh-Hans" (or zh-CN) draws CJK characters from
  // the Simplified Chinese face, "zh-Hant" (zh-TW, zh-HK) from the Traditional Chinese one,
  // anything else from the Japanese one. A change bumps generation().
  void SetTextLanguage(std::string_view tag);
  bool systemFontsEnabled() const { return systemFonts_; }
  std::uint32_t generation() const { return generation_; }

 private:
  void ColourBitmapGlyph(const FaceInfo& face, std::uint32_t glyph, int pixelSize, CachedGlyph& cached);
  FontLibrary();
  FaceId Open(const std::string& file, int index, std::string_view family);
  // The face of an installed family of exactly that name, or none.
  bool FindFamily(std::string_view family, FaceId& out);
  FaceId DefaultFace();
  FaceId CjkFace();
  bool HasGlyph(FaceId face, char32_t c) const;

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };

  FT_LibraryRec_* ft_ = nullptr;
  bool fontconfigReady_ = false;
  bool systemFonts_ = true;
  std::uint32_t generation_ = 1;
  std::vector<std::unique_ptr<FaceInfo>> faces_;
  std::unordered_map<std::string, FaceChain, Hash, std::equal_to<>> chains_;
  std::unordered_map<std::string, FaceId, Hash, std::equal_to<>> opened_;  // file + "#" + index
  std::unordered_map<char32_t, FaceId> fallback_;  // per character, from fontconfig
  std::unordered_map<std::uint64_t, CachedGlyph> glyphs_;
  int defaultFace_ = -1;
  int cjkForm_ = 0;                 // the index in the CJK face order: Japanese, Simplified, Traditional
  std::array<int, 3> cjkFaces_{-1, -1, -1};  // per form
  bool warnedNoFonts_ = false;
  std::vector<std::uint8_t> raster_;  // scratch for the built-in font's bitmaps
};

}  // namespace engine
