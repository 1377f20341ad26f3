#include "engine/render/TextGlyphs.h"

#include "engine/render/BitmapFont.h"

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

Rect GlyphUv(std::uint32_t c) {
  if (c < kFirst || c > kLast) c = '?';
  const int cell = static_cast<int>(c) - kFirst;
  const float x0 = static_cast<float>((cell % kPerRow) * kCellW);
  const float top = static_cast<float>(kAtlasH - (cell / kPerRow) * kCellH);
  return Rect(x0 / kAtlasW, (top - BitmapFont::kRows) / kAtlasH, static_cast<float>(BitmapFont::kColumns) / kAtlasW,
              static_cast<float>(BitmapFont::kRows) / kAtlasH);
}

std::size_t GlyphBytes(std::string_view text, std::size_t i) {
  std::size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

const Texture2D& TextGlyphs::BitmapAtlas() {
  static const Texture2D atlas = MakeAtlas();
  return atlas;
}

void TextGlyphs::Append(std::string_view text, const TextBlock& block, std::vector<TextLayoutLine>& lines,
                        std::vector<GlyphQuad>& out) {
  const float size = block.fontSize;
  if (!(size > 0) || text.empty()) return;
  const Texture2D* page = &BitmapAtlas();
  const float advance = TextLayout::GlyphAdvance(size);
  TextLayoutSettings layout;
  layout.fontSize = size;
  layout.lineHeight = block.lineHeight;
  layout.wrap = block.wrap;
  layout.width = block.rect.width;
  layout.richText = false;
  TextLayout::Measure(text, layout, &lines);
  const Rect& rect = block.rect;
  const float blockHeight = static_cast<float>(lines.size()) * block.lineHeight;
  const float top = rect.yMax() - (rect.height - blockHeight) * VerticalFraction(block.alignment);
  // The glyph is 5 x 7 of s = size / 12, centred in its cell of half the size by one line.
  const float s = size / 12.0f;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const TextLayoutLine& line = lines[li];
    const float glyphTop = top - static_cast<float>(li) * block.lineHeight - 2.5f * s;
    float x = rect.xMin() + (rect.width - line.width) * HorizontalFraction(block.alignment);
    for (std::size_t i = line.begin; i < line.end;) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      const std::size_t bytes = GlyphBytes(text, i);
      if (c != ' ' && c != '\t') {
        const std::uint32_t code = c < 0x80 ? c : static_cast<std::uint32_t>('?');
        out.push_back({Rect(x + 0.5f * s, glyphTop - BitmapFont::kRows * s, BitmapFont::kColumns * s, BitmapFont::kRows * s),
                       GlyphUv(code), page});
      }
      x += advance;
      i += bytes;
    }
  }
}

}  // namespace engine
