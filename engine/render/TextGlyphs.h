#pragma once
// Text as glyph runs for the renderer: the one seam between a text component and the glyph
// pictures it is drawn from, the pages of the shared glyph atlas (engine/text/GlyphRun.h). The
// text library lays the glyphs out, with the built-in bitmap font standing in where no font file
// serves.
#include "engine/text/GlyphRun.h"

namespace engine {

class Text;
class RichTextLabel;

class TextGlyphs {
 public:
  // The glyphs of what the text's rectangle shows, in its local units, rasterised for
  // `pixelsPerUnit` target pixels per unit. Reuses `out`'s storage.
  static void Build(const Text& text, float pixelsPerUnit, GlyphRun& out);
  static void Build(const RichTextLabel& label, float pixelsPerUnit, GlyphRun& out);
};

}  // namespace engine
