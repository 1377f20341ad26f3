#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

struct MeasureCase {
  const char* name;
  const char* text;
  float width;  // 0: no wrapping
  float height; // 0: no limit
  int lines;
  float measuredWidth;
  int overflowAt;  // -1: fits
};

TEST(TextLayoutTest, MeasuresWithTheFixedMetrics) {
  // Font size 20: every glyph 10 wide, lines 20 apart.
  const MeasureCase cases[] = {
      {"one line", "hello", 0, 0, 1, 50, -1},
      {"wraps at the space", "hello world", 80, 0, 2, 50, -1},
      {"fits exactly", "hello world", 110, 0, 1, 110, -1},
      {"trailing space does not count", "hello ", 50, 0, 1, 50, -1},
      {"long word breaks between glyphs", "abcdefghij", 40, 0, 3, 40, -1},
      {"hard line break", "ab\ncdef", 0, 0, 2, 40, -1},
      {"tags take no room", "<b>bold</b> <color=#ff0000>x</color>", 0, 0, 1, 60, -1},
      {"br tag breaks the line", "ab<br>cd", 0, 0, 2, 20, -1},
      {"second line does not fit", "hello world", 80, 30, 1, 50, 6},
      {"nothing fits", "hello", 80, 10, 0, 0, 0},
      {"multi-byte glyphs count once", "\xC3\xA9t\xC3\xA9", 0, 0, 1, 30, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayoutSettings s;
    s.fontSize = 20;
    s.lineHeight = 20;
    s.wrap = c.width > 0;
    s.width = c.width;
    s.limitHeight = c.height > 0;
    s.height = c.height;
    TextLayoutResult r = TextLayout::Measure(c.text, s);
    EXPECT_EQ(r.lineCount, c.lines);
    EXPECT_FLOAT_EQ(r.width, c.measuredWidth);
    EXPECT_EQ(r.overflowAt, c.overflowAt < 0 ? std::string_view::npos : static_cast<std::size_t>(c.overflowAt));
  }
}

class TextTest : public UiFixture {
 protected:
  template <class T>
  T* Label(Vector2 size) {
    RectTransform* rt = RectTransform::CreateObject("Label", canvasRect);
    rt->SetSizeDelta(size);
    return rt->gameObject().AddComponent<T>();
  }
};

TEST_F(TextTest, PlainTextBestFitPicksTheLargestWholeSizeThatFits) {
  Text* t = Label<Text>(Vector2(100, 40));
  t->SetText("abcdefghij");  // 10 glyphs of 0.5 x size
  t->SetResizeTextForBestFit(true);
  t->SetResizeTextMinSize(5);
  t->SetResizeTextMaxSize(40);
  // Size 20 fits on one line (100 wide, 20 tall); 21 needs two lines of 21 = 42 > 40.
  EXPECT_EQ(t->fontSizeUsedForLayout(), 20);
  EXPECT_FALSE(t->isTruncated());
  t->rectTransform().SetSizeDelta(Vector2(100, 10));
  EXPECT_EQ(t->fontSizeUsedForLayout(), 10);
  EXPECT_FLOAT_EQ(t->preferredWidth(), 70);  // at its own size of 14
}

TEST_F(TextTest, LineSpacingSetsTheLineHeight) {
  RichTextLabel* label = Label<RichTextLabel>(Vector2(60, 500));
  label->SetFontSize(20);
  label->SetText("aaaa bbbb cccc");
  EXPECT_EQ(label->lineCount(), 3);
  EXPECT_FLOAT_EQ(label->renderedHeight(), 60);
  label->SetLineSpacing(-30);  // 70 % of the size
  EXPECT_FLOAT_EQ(label->renderedHeight(), 42);
  EXPECT_FLOAT_EQ(label->preferredWidth(), 140);
  EXPECT_EQ(label->GetPreferredValues("aaaa bbbb", 50), Vector2(40, 28));
}

TEST_F(TextTest, AutoSizingStaysWithinItsLimits) {
  RichTextLabel* label = Label<RichTextLabel>(Vector2(100, 30));
  label->SetText("abcdefghij");
  label->SetEnableAutoSizing(true);
  label->SetFontSizeMin(10);
  label->SetFontSizeMax(50);
  EXPECT_NEAR(label->fontSizeUsed(), 20, 0.02f);
  label->SetFontSizeMax(15);
  EXPECT_FLOAT_EQ(label->fontSizeUsed(), 15);
  label->SetFontSizeMin(25);
  label->SetFontSizeMax(40);
  label->SetOverflowMode(TextOverflowModes::Truncate);
  EXPECT_FLOAT_EQ(label->fontSizeUsed(), 25);  // nothing fits: the minimum, truncated
  EXPECT_TRUE(label->isTextTruncated());
}

TEST_F(TextTest, LinkedLabelsShareTheTextInTurn) {
  // Size 20: 10 per glyph, 20 per line; each box holds one line of five glyphs.
  RichTextLabel* first = Label<RichTextLabel>(Vector2(50, 20));
  RichTextLabel* second = Label<RichTextLabel>(Vector2(50, 20));
  RichTextLabel* last = Label<RichTextLabel>(Vector2(50, 20));
  for (auto* l : {first, second, last}) l->SetFontSize(20);
  first->SetOverflowMode(TextOverflowModes::Linked);
  second->SetOverflowMode(TextOverflowModes::Linked);
  last->SetOverflowMode(TextOverflowModes::Truncate);
  first->SetLinkedTextComponent(second);
  second->SetLinkedTextComponent(last);
  first->SetText("one two three four");

  EXPECT_EQ(first->GetParsedText(), "one ");
  EXPECT_EQ(second->GetParsedText(), "two ");
  EXPECT_EQ(last->GetParsedText(), "three ");
  EXPECT_TRUE(last->isTextTruncated());
  EXPECT_EQ(second->parentLinkedComponent(), first);

  first->SetText("one two");
  EXPECT_EQ(second->GetParsedText(), "two");
  EXPECT_EQ(last->GetParsedText(), "");
  EXPECT_FALSE(last->isTextTruncated());

  // A link back to the head of the chain would flow for ever: refused.
  last->SetLinkedTextComponent(first);
  EXPECT_EQ(last->linkedTextComponent(), nullptr);
}

TEST_F(TextTest, OverflowModesDecideWhatTheBoxShows) {
  RichTextLabel* label = Label<RichTextLabel>(Vector2(50, 20));
  label->SetFontSize(20);
  label->SetText("one two");
  EXPECT_EQ(label->GetParsedText(), "one two");  // Overflow: everything, past the box
  EXPECT_TRUE(label->isTextOverflowing());
  EXPECT_FALSE(label->isTextTruncated());
  label->SetOverflowMode(TextOverflowModes::Ellipsis);
  EXPECT_EQ(label->GetParsedText(), "one...");
  label->SetOverflowMode(TextOverflowModes::Truncate);
  EXPECT_EQ(label->GetParsedText(), "one ");
  EXPECT_EQ(label->firstOverflowCharacterIndex(), 4u);
  // A wider box is noticed without being told.
  label->rectTransform().SetSizeDelta(Vector2(70, 20));
  EXPECT_FALSE(label->isTextTruncated());
}

TEST_F(TextTest, FontAssetBringsItsMaterial) {
  RichTextLabel* label = Label<RichTextLabel>(Vector2(50, 20));
  auto font = FontAsset::Create("Rounded SDF");
  label->SetFont(font);
  ASSERT_NE(label->fontSharedMaterial(), nullptr);
  EXPECT_EQ(label->fontSharedMaterial()->name(), "Rounded SDF Material");
  label->SetFontSharedMaterial(Material::Create("Rounded SDF_Outline"));
  EXPECT_EQ(label->font(), font);
  EXPECT_EQ(label->fontSharedMaterial()->name(), "Rounded SDF_Outline");
}

}  // namespace
