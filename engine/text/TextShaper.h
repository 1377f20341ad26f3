#pragma once
// Shaping: a text in a named font becomes units (one per character with its combining marks,
// the smallest thing a line may be broken around) holding positioned glyphs. Runs of one face
// and one script are shaped together by HarfBuzz; sizes are in ems (multiples of the font size),
// from unhinted metrics, so one shaping serves every size.
//
// Rich-text tags take no room: "<br>" becomes a line-break unit, "<color=#rgb[a]>" /
// "<color=#rrggbb[aa]>" ... "</color>" colour the glyphs between them, other tags are skipped.
//
// Recently shaped texts are kept (keyed by their bytes, font name and tag mode), so measuring
// the same text again, at any size, shapes nothing and allocates nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/text/FontLibrary.h"

namespace engine {

struct ShapedGlyph {
  FaceId face = 0;
  std::uint32_t glyph = 0;
  float advance = 0, dx = 0, dy = 0;  // ems
};

enum class UnitKind : std::uint8_t { Glyph, Space, LineBreak };

struct ShapedUnit {
  std::uint32_t begin = 0, end = 0;  // bytes of the source text (tags before it excluded)
  std::uint32_t firstGlyph = 0, glyphCount = 0;
  float advance = 0;  // ems
  UnitKind kind = UnitKind::Glyph;
  bool breakBefore = false;  // a wrapped line may begin here without a space before it
  Color32 color = Color32(255, 255, 255, 255);
};

struct ShapedText {
  std::vector<ShapedUnit> units;
  std::vector<ShapedGlyph> glyphs;
  float ascent = 0.8f, descent = 0.2f;  // ems, of the font's first face
};

class TextShaper {
 public:
  static const ShapedText& Shape(std::string_view text, std::string_view font, bool richText);
  // Length in bytes of the rich-text tag starting at text[i], or 0 when none starts there.
  static std::size_t TagLength(std::string_view text, std::size_t i);
  static bool IsLineBreakTag(std::string_view tag) { return tag == "<br>" || tag == "<br/>" || tag == "<br />"; }
};

}  // namespace engine
