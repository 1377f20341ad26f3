#pragma once
// What a renderer needs to draw text: glyph runs and the glyph atlas they point into.
//  1. A GlyphRun is a caller-owned list of GlyphQuad, one per visible glyph of a laid-out text.
//     Fill one with Text::BuildGlyphRun, RichTextLabel::BuildGlyphRun or TextLayout::BuildGlyphRun.
//  2. A quad's rectangle is in the text's local units (those of its RectTransform's rect, x to the
//     right, y up): draw it through the same matrix as the graphic's rect.
//  3. Its uv rectangle is in 0..1 of its atlas page: (u0, v0) is the texel at the quad's upper-left
//     corner (x0, y1), (u1, v1) the one at its lower-right corner (x1, y0).
//  4. Pages are kPageSize x kPageSize bytes of 8-bit coverage (0 none, 255 full), row 0 on top.
//     Draw coverage x quad colour x the graphic's colour, blended over what is below.
//  5. A page never moves, shrinks or drops a glyph; version() grows whenever its pixels change, so
//     a renderer (re)uploads page i when its version differs from the one it uploaded.
//  6. Once a text's glyphs are cached and the run's storage has grown, building it allocates nothing.
//  7. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

struct GlyphQuad {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // lower-left and upper-right corner, local units
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // upper-left and lower-right texel corner, 0..1 of the page
  int page = 0;                          // atlas page index
  Color32 color = Color32(255, 255, 255, 255);  // multiplies the graphic's colour
};

struct GlyphRun {
  std::vector<GlyphQuad> quads;
  void Clear() { quads.clear(); }
};

// The glyph atlas shared by every text: coverage pages filled by shelf packing.
class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  struct Page {
    std::vector<std::uint8_t> pixels;  // kPageSize * kPageSize bytes, row 0 on top
    std::uint64_t version = 0;
    // Shelves: rows of glyphs of similar height, filled left to right.
    struct Shelf {
      int y = 0, height = 0, x = 0;
    };
    std::vector<Shelf> shelves;
    int nextShelfY = 0;
  };

  // A placed glyph: where its coverage sits in which page.
  struct Slot {
    int page = -1;
    int x = 0, y = 0, width = 0, height = 0;
  };

  static GlyphAtlas& Shared();

  int pageCount() const { return static_cast<int>(pages_.size()); }
  const std::uint8_t* pagePixels(int page) const { return pages_[static_cast<std::size_t>(page)].pixels.data(); }
  std::uint64_t pageVersion(int page) const { return pages_[static_cast<std::size_t>(page)].version; }

  // Room for a width x height bitmap (1 texel of padding is kept around each); a new page when no
  // shelf has room. Sizes above the page size are refused (page -1).
  Slot Allocate(int width, int height);
  // Copies coverage rows into a slot and bumps its page's version.
  void Write(const Slot& slot, const std::uint8_t* coverage, int pitch);

 private:
  std::vector<Page> pages_;
};

}  // namespace engine
