#pragma once
// The one text measurer of the toolkit. Glyph metrics are fixed, not read from font files, so
// that every run lays a text out the same way: every glyph (spaces included) advances
// 0.5 x font size, and lines are `lineHeight` apart. Words wrap greedily at spaces; a word wider
// than the box breaks between glyphs. "\n" (and "<br>" in rich text) breaks a line; rich-text
// tags take no room. A run that does not fit the box's height overflows at the first glyph of
// the first line that does not fit.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

struct TextLayoutSettings {
  float fontSize = 14.0f;
  float lineHeight = 14.0f;
  bool wrap = true;
  float width = 0;           // the box width, used when wrapping
  bool limitHeight = false;  // lines past `height` overflow
  float height = 0;
  bool richText = true;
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
  static float GlyphAdvance(float fontSize) { return 0.5f * fontSize; }
  // With `lines`, the lines that fit are also listed (the list is cleared first; its capacity is
  // kept, so a caller that reuses it allocates nothing).
  static TextLayoutResult Measure(std::string_view text, const TextLayoutSettings& settings,
                                  std::vector<TextLayoutLine>* lines = nullptr);
  // Length in bytes of the rich-text tag starting at text[i], or 0 when none starts there.
  static std::size_t TagLength(std::string_view text, std::size_t i);
  // The text without its rich-text tags ("<br>" becomes "\n").
  static void StripTags(std::string_view text, std::string& out);
};

}  // namespace engine
