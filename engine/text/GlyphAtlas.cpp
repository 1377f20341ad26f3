/*
 * Packs glyph bitmaps into coverage pages, shelf by shelf, and adds a page when none has room.
 * Allocate only reserves a rectangle; Write then copies the coverage in and raises the version
 * that tells a renderer to upload again. Both work on pages_, where shelves are only added or
 * filled further, so a placed glyph keeps its place.
 */
#include <cstring>

#include "engine/text/GlyphRun.h"

namespace engine {

namespace {
constexpr int kPad = 1;
}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::Slot GlyphAtlas::Allocate(int width, int height) {
  Slot slot;
  if (width < 0 || height < 0) return slot;
  const int w = width + kPad, h = height + kPad;
  // The longest side that fits is 1022 texels, since one texel of padding on either side makes
  // 1024.
  if (w + kPad > kPageSize || h + kPad > kPageSize) return slot;
  // Shelf heights go up in steps of four texels so that glyphs of nearby sizes share a shelf.
  const int shelfHeight = (h + 3) & ~3;
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    Page& page = pages_[p];
    for (Page::Shelf& shelf : page.shelves) {
      if (shelf.height != shelfHeight || shelf.x + w + kPad > kPageSize) continue;
      slot = {static_cast<int>(p), shelf.x + kPad, shelf.y + kPad, width, height};
      // Neighbours share their padding: a glyph 10 wide takes x 1 to 10, and the next starts at
      // 12.
      shelf.x += w;
      return slot;
    }
    if (page.nextShelfY + shelfHeight + kPad <= kPageSize) {
      page.shelves.push_back({page.nextShelfY, shelfHeight, w});
      slot = {static_cast<int>(p), kPad, page.nextShelfY + kPad, width, height};
      page.nextShelfY += shelfHeight;
      return slot;
    }
  }
  Page& page = pages_.emplace_back();
  page.pixels.assign(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
  page.version = 1;
  page.shelves.reserve(64);
  page.shelves.push_back({0, shelfHeight, w});
  page.nextShelfY = shelfHeight;
  return {static_cast<int>(pages_.size() - 1), kPad, kPad, width, height};
}

// The slot must come from Allocate; a refused one (page -1) is ignored.
void GlyphAtlas::Write(const Slot& slot, const std::uint8_t* coverage, int pitch) {
  if (slot.page < 0 || slot.page >= pageCount() || !coverage) return;
  Page& page = pages_[static_cast<std::size_t>(slot.page)];
  for (int row = 0; row < slot.height; ++row)
    std::memcpy(&page.pixels[static_cast<std::size_t>(slot.y + row) * kPageSize + static_cast<std::size_t>(slot.x)],
                coverage + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<std::size_t>(slot.width));
  ++page.version;
}

}  // namespace engine
