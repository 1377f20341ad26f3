#include "engine/render/TextGlyphs.h"

#include <algorithm>
#include <string_view>

#include "engine/render/BitmapFont.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Printable ASCII, 16 glyphs a row, each in a cell one pixel larger than the glyph so that
// neighbours never bleed into each other.
constexpr int kFirst = 32, kLast = 126, kPerRow = 16;
constexpr int kCellW = BitmapFont::kColumns + 1, kCellH = BitmapFont::kRows + 1;
constexpr int kRowsOfCells = (kLast - kFirst + kPerRow) / kPerRow;
constexpr int kAtlasW = kPerRow * kCellW, kAtlasH = kRowsOfCells * kCellH;

Texture2D MakeAtlas() {
  std::vector<Color32> pixels(static_cast<std::size_t>(kAtlasW) * kAtlasH, Color32(255, 255, 255, 0));
  for (int c = kFirst; c <= kLast; ++c) {
    const int cell = c - kFirst;
    const int x0 = (cell % kPerRow) * kCellW;
    const int top = kAtlasH - 1 - (cell / kPerRow) * kCellH;  // row 0 of the texture is the bottom
    const std::uint8_t* glyph = BitmapFont::Glyph(static_cast<std::uint32_t>(c));
    for (int row = 0; row < BitmapFont::kRows; ++row)
      for (int col = 0; col < BitmapFont::kColumns; ++col)
        if (BitmapFont::Ink(glyph, col, row))
          pixels[static_cast<std::size_t>(top - row) * kAtlasW + static_cast<std::size_t>(x0 + col)].a = 255;
  }
  return Texture2D("BitmapFontAtlas", kAtlasW, kAtlasH, std::move(pixels));
}

std::size_t GlyphBytes(std::string_view text, std::size_t i) {
  std::size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

struct Fallback {
  std::vector<TextLayoutLine> lines;
  std::string text;
};

Fallback& Work() {
  static Fallback f;
  return f;
}

// `text` (tags removed) in the rectangle, placed as the measurer places it: every glyph
// advances half the size; the 5 x 7 glyph of s = size / 12 sits centred in its cell.
void AppendBitmap(std::string_view text, const Rect& rect, float size, float lineHeight, bool wrap, TextAnchor alignment,
                  GlyphRun& out) {
  if (!(size > 0) || text.empty()) return;
  Fallback& w = Work();
  TextLayoutSettings layout;
  layout.fontSize = size;
  layout.lineHeight = lineHeight;
  layout.wrap = wrap;
  layout.width = rect.width;
  layout.richText = false;
  TextLayout::Measure(text, layout, &w.lines);
  const float advance = 0.5f * size;
  const float blockHeight = static_cast<float>(w.lines.size()) * lineHeight;
  const float top = rect.yMax() - (rect.height - blockHeight) * VerticalFraction(alignment);
  const float s = size / 12.0f;
  for (std::size_t li = 0; li < w.lines.size(); ++li) {
    const TextLayoutLine& line = w.lines[li];
    const float glyphTop = top - static_cast<float>(li) * lineHeight - 2.5f * s;
    float x = rect.xMin() + (rect.width - line.width) * HorizontalFraction(alignment);
    for (std::size_t i = line.begin; i < line.end;) {
      unsigned char c = static_cast<unsigned char>(text[i]);
      const std::size_t bytes = GlyphBytes(text, i);
      if (c != ' ' && c != '\t') {
        if (c < kFirst || c > kLast) c = '?';
        const int cell = c - kFirst;
        const float u = static_cast<float>((cell % kPerRow) * kCellW) / kAtlasW;
        const float vTop = static_cast<float>(kAtlasH - (cell / kPerRow) * kCellH) / kAtlasH;
        GlyphQuad q;
        q.x0 = x + 0.5f * s;
        q.x1 = q.x0 + BitmapFont::kColumns * s;
        q.y1 = glyphTop;
        q.y0 = glyphTop - BitmapFont::kRows * s;
        q.u0 = u;
        q.u1 = u + static_cast<float>(BitmapFont::kColumns) / kAtlasW;
        q.v0 = vTop;
        q.v1 = vTop - static_cast<float>(BitmapFont::kRows) / kAtlasH;
        q.page = TextGlyphs::kBitmapPage;
        out.quads.push_back(q);
      }
      x += advance;
      i += bytes;
    }
  }
}

}  // namespace

const Texture2D& TextGlyphs::BitmapAtlas() {
  static const Texture2D atlas = MakeAtlas();
  return atlas;
}

void TextGlyphs::Build(const Text& t, float pixelsPerUnit, GlyphRun& out) {
  t.BuildGlyphRun(out, pixelsPerUnit);
  if (!out.quads.empty()) return;
  Fallback& w = Work();
  std::string_view source = t.text();
  TextLayoutResult layout = t.Layout();
  if (layout.overflowed()) source = source.substr(0, std::min(layout.overflowAt, source.size()));
  if (t.supportRichText()) TextLayout::StripTags(source, w.text);
  else w.text.assign(source);
  const float size = static_cast<float>(t.fontSizeUsedForLayout());
  const Rect rect = t.rectTransform().rect();
  AppendBitmap(w.text, rect, size, size * t.lineSpacing(), t.horizontalOverflow() == HorizontalWrapMode::Wrap,
               t.alignment(), out);
}

void TextGlyphs::Build(const RichTextLabel& label, float pixelsPerUnit, GlyphRun& out) {
  label.BuildGlyphRun(out, pixelsPerUnit);
  if (!out.quads.empty()) return;
  Fallback& w = Work();
  std::string_view all = label.text();
  const std::size_t first = std::min(label.firstVisibleCharacter(), all.size());
  const std::size_t overflow = label.firstOverflowCharacterIndex();
  std::string_view source = all.substr(first);
  if (overflow != std::string_view::npos && overflow >= first) source = source.substr(0, overflow - first);
  if (label.richText()) TextLayout::StripTags(source, w.text);
  else w.text.assign(source);
  if (overflow != std::string_view::npos && label.overflowMode() == TextOverflowModes::Ellipsis) {
    while (!w.text.empty() && (w.text.back() == ' ' || w.text.back() == '\n')) w.text.pop_back();
    w.text += "...";
  }
  const float size = label.fontSizeUsed();
  AppendBitmap(w.text, label.rectTransform().rect(), size, size * (1.0f + label.lineSpacing() / 100.0f),
               label.enableWordWrapping(), label.alignment(), out);
}

}  // namespace engine
