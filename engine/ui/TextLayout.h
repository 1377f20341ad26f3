#pragma once
// The one text measurer of the toolkit. Texts are shaped with the faces of the text library
// (engine/text: fontconfig, FreeType, HarfBuzz), chosen by font name with per-character fallback,
// and measured with their unhinted metrics, so sizes scale linearly and auto-sizing is smooth.
// Lines are `lineHeight` apart. Lines break greedily at spaces and between CJK ideographs and
// kana; a word wider than the box breaks between characters. A break never falls inside a UTF-8
// sequence, a surrogate pair written as two sequences, or a character's combining marks. "\n"
// (and "<br>" in rich text) breaks a line; rich-text tags take no room. A run that does not fit
// the box's height overflows at the first character of the first line that does not fit.
// Without any font file the built-in bitmap font stands in: every glyph advances 0.5 x size.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/text/GlyphRun.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextLayoutSettings {
  float fontSize = 14.0f;
  float lineHeight = 14.0f;
  bool wrap = true;
  float width = 0;           // the box width, used when wrapping
  bool limitHeight = false;  // lines past `height` overflow
  float height = 0;
  bool richText = true;
  std::string_view font;     // font family name; empty or unknown: the default face
  // Glyph runs only: target pixels per local unit, the resolution glyphs are rasterised at.
  float pixelsPerUnit = 1.0f;
};

struct TextLayoutResult {
  int lineCount = 0;
  float width = 0;   // widest laid-out line, trailing spaces excluded
  float height = 0;  // lineCount x lineHeight
  // Byte offset in the text where the part that does not fit begins; npos when all fits.
  std::size_t overflowAt = std::string_view::npos;
  bool overflowed() const { return overflowAt != std::string_view::npos; }
};

// One laid-out line: the bytes [begin, end) of the text and the width up to its last visible
// glyph.
struct TextLayoutLine {
  std::size_t begin = 0, end = 0;
  float width = 0;
};

class TextLayout {
 public:
  // With `lines`, the lines that fit are also listed (the list is cleared first; its capacity is
  // kept, so a caller that reuses it allocates nothing).
  static TextLayoutResult Measure(std::string_view text, const TextLayoutSettings& settings,
                                  std::vector<TextLayoutLine>* lines = nullptr);
  // The text's lines that fit, aligned in `rect` (local units, y up), as glyph quads into `out`
  // (cleared first). Rich-text colour tags colour their glyphs.
  static void BuildGlyphRun(std::string_view text, const TextLayoutSettings& settings, const Rect& rect,
                            TextAnchor alignment, GlyphRun& out);
  // Length in bytes of the rich-text tag starting at text[i], or 0 when none starts there.
  static std::size_t TagLength(std::string_view text, std::size_t i);
  // The text without its rich-text tags ("<br>" becomes "\n").
  static void StripTags(std::string_view text, std::string& out);
};

}  // namespace engine
