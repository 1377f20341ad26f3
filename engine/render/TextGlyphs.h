#pragma once
// Text as glyph runs for the renderer: the one seam between a text component and the glyph
// pictures it is drawn from. Texts build their runs on the shared glyph atlas
// (engine/text/GlyphRun.h); while a text gets no glyphs from there, the built-in bitmap font
// stands in, laid out by the toolkit's measurer, on its own atlas page (kBitmapPage).
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/text/GlyphRun.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text;
class RichTextLabel;

class TextGlyphs {
 public:
  // The page number of the bitmap font's atlas in a glyph quad.
  static constexpr int kBitmapPage = -1;

  // The glyphs of what the text's rectangle shows, in its local units, rasterised for
  // `pixelsPerUnit` target pixels per unit. Reuses `out`'s storage.
  static void Build(const Text& text, float pixelsPerUnit, GlyphRun& out);
  static void Build(const RichTextLabel& label, float pixelsPerUnit, GlyphRun& out);

  // The built-in font's atlas page: white glyphs whose alpha is the ink (row 0 at the bottom).
  static const Texture2D& BitmapAtlas();
};

}  // namespace engine
