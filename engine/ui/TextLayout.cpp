#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextShaper.h"

namespace engine {

namespace {

constexpr float kEpsilon = 1e-3f;

// A laid-out line, as units of the shaped text.
struct LineSpan {
  std::size_t begin = 0, end = 0;        // bytes of the text
  std::size_t unitBegin = 0, unitEnd = 0;
  float width = 0;                       // up to the last visible glyph
};

std::vector<LineSpan>& Spans() {
  static std::vector<LineSpan> spans;
  return spans;
}

// Greedy line breaking over the units; `spans` (when given) receives the lines that fit.
TextLayoutResult Break(const ShapedText& shaped, std::size_t textSize, const TextLayoutSettings& s,
                       std::vector<LineSpan>* spans) {
  TextLayoutResult r;
  if (spans) spans->clear();
  const std::vector<ShapedUnit>& units = shaped.units;
  const float size = s.fontSize;
  const bool wrap = s.wrap && s.width > 0;
  if (textSize == 0) return r;
  if (s.limitHeight && s.lineHeight > s.height + kEpsilon) {
    r.overflowAt = 0;
    return r;
  }

  float lineWidth = 0;     // up to the last unit placed, spaces included
  float contentWidth = 0;  // up to the last visible glyph
  int lines = 1;
  bool lineHasGlyph = false;
  std::size_t lineStart = 0, lineUnit = 0;
  bool lastLineListed = false;

  // Ends the line before unit `unit` (at byte `end`) and starts a new one at byte `at`; false
  // when that line does not fit the box.
  auto newLine = [&](std::size_t end, std::size_t at, std::size_t unitEnd, std::size_t nextUnit) {
    r.width = std::max(r.width, contentWidth);
    if (spans) spans->push_back({lineStart, end, lineUnit, unitEnd, contentWidth});
    if (s.limitHeight && static_cast<float>(lines + 1) * s.lineHeight > s.height + kEpsilon) {
      r.overflowAt = at;
      lastLineListed = true;
      return false;
    }
    ++lines;
    lineStart = at;
    lineUnit = nextUnit;
    lineWidth = 0;
    contentWidth = 0;
    lineHasGlyph = false;
    return true;
  };
  // Where a line that begins with unit k begins in bytes: tags before it go with it.
  auto startOf = [&](std::size_t k) -> std::size_t { return k == 0 ? 0 : units[k - 1].end; };

  std::size_t i = 0;
  bool stopped = false;
  while (i < units.size() && !stopped) {
    const ShapedUnit& u = units[i];
    if (u.kind == UnitKind::LineBreak) {
      if (!newLine(u.begin, u.end, i, i + 1)) break;
      ++i;
      continue;
    }
    if (u.kind == UnitKind::Space) {
      // Spaces at the start of a wrapped line are kept; at its end they hang past the edge.
      lineWidth += u.advance * size;
      ++i;
      continue;
    }
    // A word: up to the next space, line break or break point.
    std::size_t end = i + 1;
    float wordWidth = u.advance * size;
    while (end < units.size() && units[end].kind == UnitKind::Glyph && !units[end].breakBefore) {
      wordWidth += units[end].advance * size;
      ++end;
    }
    if (wrap && lineHasGlyph && lineWidth + wordWidth > s.width + kEpsilon) {
      if (!newLine(startOf(i), startOf(i), i, i)) break;
    }
    if (!wrap || lineWidth + wordWidth <= s.width + kEpsilon) {
      lineWidth += wordWidth;
      contentWidth = lineWidth;
      lineHasGlyph = true;
      i = end;
      continue;
    }
    // Wider than the box: character by character, at least one per line.
    for (; i < end; ++i) {
      const float advance = units[i].advance * size;
      if (lineHasGlyph && lineWidth + advance > s.width + kEpsilon) {
        if (!newLine(startOf(i), startOf(i), i, i)) {
          stopped = true;
          break;
        }
      }
      lineWidth += advance;
      contentWidth = lineWidth;
      lineHasGlyph = true;
    }
  }
  r.width = std::max(r.width, contentWidth);
  if (spans && !lastLineListed) spans->push_back({lineStart, textSize, lineUnit, units.size(), contentWidth});
  r.lineCount = lines;
  r.height = static_cast<float>(lines) * s.lineHeight;
  return r;
}

}  // namespace

std::size_t TextLayout::TagLength(std::string_view text, std::size_t i) { return TextShaper::TagLength(text, i); }

void TextLayout::StripTags(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    if (std::size_t len = TagLength(text, i)) {
      if (TextShaper::IsLineBreakTag(text.substr(i, len))) out += '\n';
      i += len;
      continue;
    }
    out += text[i++];
  }
}

TextLayoutResult TextLayout::Measure(std::string_view text, const TextLayoutSettings& s,
                                     std::vector<TextLayoutLine>* out) {
  if (out) out->clear();
  const ShapedText& shaped = TextShaper::Shape(text, s.font, s.richText);
  if (!out) return Break(shaped, text.size(), s, nullptr);
  std::vector<LineSpan>& spans = Spans();
  TextLayoutResult r = Break(shaped, text.size(), s, &spans);
  for (const LineSpan& l : spans) out->push_back({l.begin, l.end, l.width});
  return r;
}

void TextLayout::BuildGlyphRun(std::string_view text, const TextLayoutSettings& s, const Rect& rect,
                               TextAnchor alignment, GlyphRun& out) {
  out.Clear();
  const float size = s.fontSize;
  if (!(size > 0) || text.empty()) return;
  const ShapedText& shaped = TextShaper::Shape(text, s.font, s.richText);
  std::vector<LineSpan>& spans = Spans();
  Break(shaped, text.size(), s, &spans);

  FontLibrary& lib = FontLibrary::Shared();
  const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1.0f;
  const int pixelSize = std::clamp(static_cast<int>(std::lround(size * ppu)), 1, FontLibrary::kMaxPixelSize);
  const float texel = size / static_cast<float>(pixelSize);  // local units per atlas texel
  constexpr float kPage = static_cast<float>(GlyphAtlas::kPageSize);

  const float blockHeight = static_cast<float>(spans.size()) * s.lineHeight;
  const float top = rect.yMax() - (rect.height - blockHeight) * VerticalFraction(alignment);
  // The face's ascent and descent sit centred in the line height.
  const float fontHeight = (shaped.ascent + shaped.descent) * size;
  for (std::size_t li = 0; li < spans.size(); ++li) {
    const LineSpan& line = spans[li];
    const float lineTop = top - static_cast<float>(li) * s.lineHeight;
    const float baseline = lineTop - (s.lineHeight - fontHeight) * 0.5f - shaped.ascent * size;
    float pen = rect.xMin() + (rect.width - line.width) * HorizontalFraction(alignment);
    for (std::size_t k = line.unitBegin; k < line.unitEnd; ++k) {
      const ShapedUnit& u = shaped.units[k];
      if (u.kind != UnitKind::Glyph) {
        pen += u.advance * size;
        continue;
      }
      for (std::uint32_t g = u.firstGlyph; g < u.firstGlyph + u.glyphCount; ++g) {
        const ShapedGlyph& sg = shaped.glyphs[g];
        const CachedGlyph& cg = lib.Glyph(sg.face, sg.glyph, pixelSize);
        if (cg.slot.page >= 0 && cg.slot.width > 0 && cg.slot.height > 0) {
          GlyphQuad q;
          q.x0 = pen + sg.dx * size + cg.left * texel;
          q.y1 = baseline + sg.dy * size + cg.top * texel;
          q.x1 = q.x0 + static_cast<float>(cg.slot.width) * texel;
          q.y0 = q.y1 - static_cast<float>(cg.slot.height) * texel;
          q.u0 = static_cast<float>(cg.slot.x) / kPage;
          q.v0 = static_cast<float>(cg.slot.y) / kPage;
          q.u1 = static_cast<float>(cg.slot.x + cg.slot.width) / kPage;
          q.v1 = static_cast<float>(cg.slot.y + cg.slot.height) / kPage;
          q.page = cg.slot.page;
          q.color = u.color;
          out.quads.push_back(q);
        }
        pen += sg.advance * size;
      }
    }
  }
}

}  // namespace engine
