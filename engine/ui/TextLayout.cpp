#include "engine/ui/TextLayout.h"

#include <string>

namespace engine {

namespace {

constexpr float kEpsilon = 1e-3f;

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the UTF-8 sequence starting at text[i] (1 for malformed input).
std::size_t GlyphBytes(std::string_view text, std::size_t i) {
  std::size_t n = 1;
  while (i + n < text.size() && IsContinuationByte(static_cast<unsigned char>(text[i + n]))) ++n;
  return n;
}

bool IsLineBreakTag(std::string_view text, std::size_t i, std::size_t len) {
  std::string_view tag = text.substr(i, len);
  return tag == "<br>" || tag == "<br/>" || tag == "<br />";
}

}  // namespace

std::size_t TextLayout::TagLength(std::string_view text, std::size_t i) {
  if (i >= text.size() || text[i] != '<') return 0;
  std::size_t j = i + 1;
  if (j < text.size() && text[j] == '/') ++j;
  if (j >= text.size()) return 0;
  char c = text[j];
  bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (!letter && c != '#') return 0;
  for (; j < text.size(); ++j) {
    if (text[j] == '>') return j - i + 1;
    if (text[j] == '<' || text[j] == '\n') return 0;
  }
  return 0;
}

void TextLayout::StripTags(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    if (std::size_t len = TagLength(text, i)) {
      if (IsLineBreakTag(text, i, len)) out += '\n';
      i += len;
      continue;
    }
    out += text[i++];
  }
}

TextLayoutResult TextLayout::Measure(std::string_view text, const TextLayoutSettings& s,
                                     std::vector<TextLayoutLine>* out) {
  TextLayoutResult r;
  if (out) out->clear();
  const float advance = 0.5f * s.fontSize;
  const bool wrap = s.wrap && s.width > 0;
  if (text.empty()) return r;

  float lineWidth = 0;     // up to the last glyph placed, spaces included
  float contentWidth = 0;  // up to the last visible glyph
  int lines = 1;
  bool lineHasGlyph = false;
  std::size_t lineStart = 0;
  bool lastLineListed = false;

  // Ends the line at byte `end` and starts a new one at byte `at`; false when that line does not
  // fit the box.
  auto newLine = [&](std::size_t end, std::size_t at) {
    if (contentWidth > r.width) r.width = contentWidth;
    if (out) out->push_back({lineStart, end, contentWidth});
    if (s.limitHeight && static_cast<float>(lines + 1) * s.lineHeight > s.height + kEpsilon) {
      r.overflowAt = at;
      lastLineListed = true;
      return false;
    }
    ++lines;
    lineStart = at;
    lineWidth = 0;
    contentWidth = 0;
    lineHasGlyph = false;
    return true;
  };

  if (s.limitHeight && s.lineHeight > s.height + kEpsilon) {
    r.overflowAt = 0;
    r.lineCount = 0;
    return r;
  }

  std::size_t i = 0;
  while (i < text.size()) {
    if (s.richText) {
      if (std::size_t len = TagLength(text, i)) {
        if (IsLineBreakTag(text, i, len)) {
          if (!newLine(i, i + len)) break;
        }
        i += len;
        continue;
      }
    }
    char c = text[i];
    if (c == '\n') {
      if (!newLine(i, i + 1)) break;
      ++i;
      continue;
    }
    if (c == ' ' || c == '\t') {
      // Spaces at the start of a wrapped line are kept; at its end they hang past the edge.
      lineWidth += advance;
      ++i;
      continue;
    }
    // A word: up to the next space, line break or tag-free break point.
    std::size_t end = i;
    int glyphs = 0;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n') {
      if (s.richText) {
        if (std::size_t len = TagLength(text, end)) {
          if (IsLineBreakTag(text, end, len)) break;
          end += len;
          continue;
        }
      }
      end += GlyphBytes(text, end);
      ++glyphs;
    }
    float wordWidth = static_cast<float>(glyphs) * advance;
    if (wrap && lineHasGlyph && lineWidth + wordWidth > s.width + kEpsilon) {
      if (!newLine(i, i)) break;
    }
    if (!wrap || lineWidth + wordWidth <= s.width + kEpsilon) {
      lineWidth += wordWidth;
      contentWidth = lineWidth;
      lineHasGlyph = true;
      i = end;
      continue;
    }
    // Wider than the box: glyph by glyph, at least one per line.
    bool stopped = false;
    while (i < end) {
      if (s.richText) {
        if (std::size_t len = TagLength(text, i)) {
          i += len;
          continue;
        }
      }
      if (lineHasGlyph && lineWidth + advance > s.width + kEpsilon) {
        if (!newLine(i, i)) {
          stopped = true;
          break;
        }
      }
      lineWidth += advance;
      contentWidth = lineWidth;
      lineHasGlyph = true;
      i += GlyphBytes(text, i);
    }
    if (stopped) break;
  }
  if (contentWidth > r.width) r.width = contentWidth;
  if (out && !lastLineListed) out->push_back({lineStart, text.size(), contentWidth});
  r.lineCount = lines;
  r.height = static_cast<float>(lines) * s.lineHeight;
  return r;
}

}  // namespace engine

namespace engine {
void TextLayout::BuildGlyphRun(std::string_view, const TextLayoutSettings&, const Rect&, TextAnchor, GlyphRun& out) {
  out.Clear();
}
}  // namespace engine
