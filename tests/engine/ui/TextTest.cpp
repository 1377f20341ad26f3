#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Width of a text on one line at a size, as the layout measures it.
float Width(std::string_view text, float size = 20) {
  TextLayoutSettings s;
  s.fontSize = size;
  s.lineHeight = size;
  s.wrap = false;
  return TextLayout::Measure(text, s).width;
}

struct MeasureCase {
  const char* name;
  const char* text;
  const char* box;   // the box is as wide as this text on one line, plus `extra`; "": no wrapping
  float extra;
  float height;      // 0: no limit
  int lines;
  const char* widest;  // the lines' texts, '|' between them: the widest counts
  int overflowAt;    // -1: fits
};

TEST(TextLayoutTest, MeasuresWithTheFacesMetrics) {
  // Font size 20, lines 20 apart; widths are those the layout measures for the texts named.
  const MeasureCase cases[] = {
      {"one line", "hello", "", 0, 0, 1, "hello", -1},
      {"wraps at the space", "hello world", "hello world", -1, 0, 2, "hello|world", -1},
      {"fits exactly", "hello world", "hello world", 0, 0, 1, "hello world", -1},
      {"trailing space does not count", "hello ", "hello", 0, 0, 1, "hello", -1},
      {"long word breaks between glyphs", "mmmmmmmmmm", "mmmm", 0.1f, 0, 3, "mmmm", -1},
      {"hard line break", "ab\ncdef", "", 0, 0, 2, "ab|cdef", -1},
      {"tags take no room", "<b>bold</b> <color=#ff0000>x</color>", "", 0, 0, 1, "bold x", -1},
      {"br tag breaks the line", "ab<br>cd", "", 0, 0, 2, "ab|cd", -1},
      {"second line does not fit", "hello world", "hello world", -1, 30, 1, "hello", 6},
      {"nothing fits", "hello", "hello", 0, 10, 0, "", 0},
      {"combining marks measure as the composed letters", "e\xCC\x81te\xCC\x81", "", 0, 0, 1, "\xC3\xA9t\xC3\xA9", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayoutSettings s;
    s.fontSize = 20;
    s.lineHeight = 20;
    s.wrap = c.box[0] != 0;
    s.width = s.wrap ? Width(c.box) + c.extra : 0;
    s.limitHeight = c.height > 0;
    s.height = c.height;
    TextLayoutResult r = TextLayout::Measure(c.text, s);
    EXPECT_EQ(r.lineCount, c.lines);
    float widest = 0;
    for (std::string_view rest = c.widest; !rest.empty();) {
      const std::size_t bar = rest.find('|');
      widest = std::max(widest, Width(rest.substr(0, bar)));
      rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    EXPECT_NEAR(r.width, widest, 1e-3f);
    EXPECT_EQ(r.overflowAt, c.overflowAt < 0 ? std::string_view::npos : static_cast<std::size_t>(c.overflowAt));
  }
}

TEST(TextLayoutTest, WidthsScaleWithTheSize) {
  // Unhinted metrics: one shaping serves every size, which keeps auto-sizing smooth.
  const float w10 = Width("Hello, world", 10);
  EXPECT_GT(w10, 0);
  EXPECT_NEAR(Width("Hello, world", 37), 3.7f * w10, 1e-3f);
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
  // A box exactly as wide as the text at size 20 and two lines of 20 tall: 20 fits on one line,
  // 21 needs two lines of 21 = 42 > 40.
  const float perPoint = Width("abcdefghij", 1);
  Text* t = Label<Text>(Vector2(20 * perPoint + 0.01f, 40));
  t->SetText("abcdefghij");
  t->SetResizeTextForBestFit(true);
  t->SetResizeTextMinSize(5);
  t->SetResizeTextMaxSize(40);
  EXPECT_EQ(t->fontSizeUsedForLayout(), 20);
  EXPECT_FALSE(t->isTruncated());
  t->rectTransform().SetSizeDelta(Vector2(20 * perPoint + 0.01f, 10));
  EXPECT_EQ(t->fontSizeUsedForLayout(), 10);
  EXPECT_NEAR(t->preferredWidth(), 14 * perPoint, 1e-3f);  // at its own size of 14
}

TEST_F(TextTest, LineSpacingSetsTheLineHeight) {
  // One word per line: the box is wider than each word, narrower than two.
  RichTextLabel* label = Label<RichTextLabel>(Vector2(Width("bbbb") + 2, 500));
  label->SetFontSize(20);
  label->SetText("aaaa bbbb cccc");
  EXPECT_EQ(label->lineCount(), 3);
  EXPECT_FLOAT_EQ(label->renderedHeight(), 60);
  label->SetLineSpacing(-30);  // 70 % of the size
  EXPECT_FLOAT_EQ(label->renderedHeight(), 42);
  EXPECT_NEAR(label->preferredWidth(), Width("aaaa bbbb cccc"), 1e-3f);
  const Vector2 two = label->GetPreferredValues("aaaa bbbb", Width("bbbb") + 2);
  EXPECT_NEAR(two.x, std::max(Width("aaaa"), Width("bbbb")), 1e-3f);
  EXPECT_FLOAT_EQ(two.y, 28);
}

TEST_F(TextTest, AutoSizingStaysWithinItsLimits) {
  // The box holds the text on one line at size 20 (and one line of at most 30).
  RichTextLabel* label = Label<RichTextLabel>(Vector2(Width("abcdefghij"), 30));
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
  // Size 20, lines 20 apart; each box holds one line, as wide as "three" but not "one two".
  const float w = Width("three") + 0.5f;
  ASSERT_LT(w, Width("one two"));
  RichTextLabel* first = Label<RichTextLabel>(Vector2(w, 20));
  RichTextLabel* second = Label<RichTextLabel>(Vector2(w, 20));
  RichTextLabel* last = Label<RichTextLabel>(Vector2(w, 20));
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
  RichTextLabel* label = Label<RichTextLabel>(Vector2(Width("one two") - 1, 20));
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
  label->rectTransform().SetSizeDelta(Vector2(Width("one two"), 20));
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

namespace {

class FirstCharacterTest : public UiFixture {};

TEST_F(FirstCharacterTest, TheUpperLeftCornerOfTheFirstGlyphShownMovesWithAlignmentAndIsNoneForNoGlyph) {
  RectTransform* rt = RectTransform::CreateObject("Label", canvasRect);
  rt->SetSizeDelta(Vector2(300, 100));
  auto* label = rt->gameObject().AddComponent<RichTextLabel>();
  label->SetFontSize(20);
  EXPECT_FALSE(label->FirstCharacterTopLeft().has_value()) << "an empty box shows no glyph";
  label->SetText("   ");
  EXPECT_FALSE(label->FirstCharacterTopLeft().has_value()) << "spaces draw nothing";
  label->SetText("Hello there");
  label->SetAlignment(TextAnchor::UpperLeft);
  const Vector2 upperLeft = label->FirstCharacterTopLeft().value();
  EXPECT_NEAR(upperLeft.x, -150, 3) << "at the box's left edge (the rect is centred on the pivot)";
  EXPECT_LE(upperLeft.y, 50);
  EXPECT_GT(upperLeft.y, 50 - 20) << "within the first line";
  label->SetAlignment(TextAnchor::LowerRight);
  const Vector2 lowerRight = label->FirstCharacterTopLeft().value();
  EXPECT_GT(lowerRight.x, upperLeft.x + 100);
  EXPECT_LT(lowerRight.y, -50 + 20);
}

}  // namespace
