#pragma once
// Text as glyph quads for the renderer: one small seam between laying out a text block and the
// glyph pictures it is drawn from. Today the pictures are the built-in bitmap font in one atlas
// page, placed by the toolkit's fixed metrics (TextLayout); a font rasteriser with its own
// atlas pages plugs in here without the renderer changing.
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// One glyph: where it goes in the text's local units and which part of which atlas page it shows
// (uv in 0..1 of the page, y up). Its colour is the text's; the page's alpha is the coverage.
struct GlyphQuad {
  Rect rect;
  Rect uv;
  const Texture2D* page = nullptr;
};

struct TextBlock {
  Rect rect;  // the text's box
  float fontSize = 14.0f;
  float lineHeight = 14.0f;
  bool wrap = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

class TextGlyphs {
 public:
  // Appends the glyphs of `text` (tags already removed) laid out in the block. `lines` is
  // working storage kept by the caller, so that a warmed-up call allocates nothing.
  static void Append(std::string_view text, const TextBlock& block, std::vector<TextLayoutLine>& lines,
                     std::vector<GlyphQuad>& out);
  // The built-in font's atlas page: white glyphs whose alpha is the ink.
  static const Texture2D& BitmapAtlas();
};

}  // namespace engine
