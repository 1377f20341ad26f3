/*
 * Forwards both kinds of text component to their own BuildGlyphRun, which takes the output run
 * before the scale.
 */
#include "engine/render/TextGlyphs.h"

#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

namespace engine {

void TextGlyphs::Build(const Text& text, float pixelsPerUnit, GlyphRun& out) { text.BuildGlyphRun(out, pixelsPerUnit); }

void TextGlyphs::Build(const RichTextLabel& label, float pixelsPerUnit, GlyphRun& out) {
  label.BuildGlyphRun(out, pixelsPerUnit);
}

}  // namespace engine
