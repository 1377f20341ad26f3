/*
 * Checks that the glyph atlas packs slots without letting them touch, and that laying out a text
 * again costs no allocation and no atlas write. The first test uses an atlas of its own, while the
 * second goes through TextLayout::BuildGlyphRun and the shared atlas. Page versions link the two:
 * the first test shows that a write raises a page's version, and the second relies on unchanged
 * versions to show that nothing was written.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/text/GlyphRun.h"
#include "engine/ui/TextLayout.h"

// The counter of the allocation-counting operator new that this test program installs (see
// engine/core/CountingAllocator.h, included by one other file of the program).
namespace engine::counting {
inline std::atomic<long> gAllocations{0};
}  // namespace engine::counting

using namespace engine;

namespace {

TEST(GlyphAtlasTest, ShelvesPackWithoutOverlapAndOpenPagesWhenFull) {
  GlyphAtlas atlas;
  std::vector<GlyphAtlas::Slot> slots;
  // Widths run from 10 to 32 and heights from 12 to 28 on different cycles, so neighbours in the
  // sequence differ in both.
  for (int i = 0; i < 3000; ++i) slots.push_back(atlas.Allocate(10 + i % 23, 12 + i % 17));
  EXPECT_GT(atlas.pageCount(), 1);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const GlyphAtlas::Slot& a = slots[i];
    ASSERT_GE(a.page, 0);
    ASSERT_LE(a.x + a.width, GlyphAtlas::kPageSize);
    ASSERT_LE(a.y + a.height, GlyphAtlas::kPageSize);
    for (std::size_t j = i + 1; j < slots.size(); ++j) {
      const GlyphAtlas::Slot& b = slots[j];
      if (a.page != b.page) continue;
      // The comparisons are strict, so edges that meet count as touching: after a slot at x 0 with
      // width 10, the next one in that row may start at 11 but not at 10.
      const bool apart = a.x + a.width < b.x || b.x + b.width < a.x || a.y + a.height < b.y || b.y + b.height < a.y;
      ASSERT_TRUE(apart) << "slots " << i << " and " << j << " touch";  // a texel of padding between
    }
  }
  EXPECT_EQ(atlas.Allocate(GlyphAtlas::kPageSize, 4).page, -1) << "too wide for any page";

  const std::uint64_t before = atlas.pageVersion(slots[0].page);
  const std::vector<std::uint8_t> ink(static_cast<std::size_t>(slots[0].width * slots[0].height), 200);
  atlas.Write(slots[0], ink.data(), slots[0].width);
  EXPECT_GT(atlas.pageVersion(slots[0].page), before);
  // Pages are stored row by row with one byte per texel, so a slot's first texel is at y *
  // kPageSize + x.
  EXPECT_EQ(atlas.pagePixels(slots[0].page)[slots[0].y * GlyphAtlas::kPageSize + slots[0].x], 200);
}

TEST(GlyphAtlasTest, ACachedTextBuildsItsRunAgainWithoutAllocatingOrUploading) {
  TextLayoutSettings s;
  s.fontSize = 24;
  s.lineHeight = 28;
  s.width = 300;
  const Rect box(0, 0, 300, 200);
  const char* texts[] = {"The little fox jumps over the log.", "Маленькая лиса прыгает.", "小さなきつねがとびます。"};
  // One run serves both builds of a text, so the second build can reuse the storage the first one
  // left in it.
  GlyphRun run;
  {
    const long before = engine::counting::gAllocations.load();
    int* volatile escaped = new int(1);  // volatile: the pair may not be optimised away
    delete escaped;
    ASSERT_EQ(engine::counting::gAllocations.load() - before, 1) << "the counter sees allocations";
  }
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    TextLayout::BuildGlyphRun(text, s, box, TextAnchor::UpperLeft, run);
    ASSERT_FALSE(run.quads.empty());
    const std::vector<GlyphQuad> first = run.quads;
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    std::vector<std::uint64_t> versions;
    for (int p = 0; p < atlas.pageCount(); ++p) versions.push_back(atlas.pageVersion(p));

    // Taken after the copies of the quads and versions are made, since those vectors allocate too
    // and would be counted.
    const long before = engine::counting::gAllocations.load();
    TextLayout::BuildGlyphRun(text, s, box, TextAnchor::UpperLeft, run);
    EXPECT_EQ(engine::counting::gAllocations.load() - before, 0);

    ASSERT_EQ(run.quads.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(run.quads[i].page, first[i].page);
      EXPECT_FLOAT_EQ(run.quads[i].u0, first[i].u0);
      EXPECT_FLOAT_EQ(run.quads[i].x0, first[i].x0);
    }
    ASSERT_EQ(atlas.pageCount(), static_cast<int>(versions.size()));
    for (int p = 0; p < atlas.pageCount(); ++p) EXPECT_EQ(atlas.pageVersion(p), versions[static_cast<std::size_t>(p)]);
  }
}

}  // namespace
