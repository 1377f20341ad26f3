#pragma once
// The renderer's built-in font: 5 x 7 pixel glyphs for printable ASCII, scaled to the text's
// size, so that text is legible in screenshots without font files. A glyph sits in a cell of the
// layout's fixed advance (half the font size) and one line height: with s = size / 12, the
// glyph is 5s wide and 7s tall, centred in the cell. Characters outside ASCII draw as '?'.
#include <cstdint>

namespace engine {

class BitmapFont {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 7;

  // Seven rows, top first; bit (kColumns - 1 - column) is set where the glyph has ink.
  static const std::uint8_t* Glyph(std::uint32_t codePoint);
  static bool Ink(const std::uint8_t* glyph, int column, int row) {
    return (glyph[row] >> (kColumns - 1 - column)) & 1u;
  }
};

}  // namespace engine
