/*
 * Checks where TextLayout breaks lines: between CJK characters, at spaces in Latin text, and
 * between whole characters when nothing fits. Box widths are mostly measured from a sample string
 * with Width and then passed to Lines, so the expectations hold whatever the font's real advances
 * are. Part turns a line's byte range back into text for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Utf8.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

// Wrapping is left at its default here and must be on, because the tests expect the width to split
// the text.
std::vector<TextLayoutLine> Lines(std::string_view text, float width, std::string_view font = {}) {
  TextLayoutSettings s;
  s.fontSize = 20;
  s.lineHeight = 20;
  s.width = width;
  s.font = font;
  std::vector<TextLayoutLine> lines;
  TextLayout::Measure(text, s, &lines);
  return lines;
}

// With wrapping off this is the natural width of the text on one line. Callers add 1 to it so that
// rounding cannot push the sample itself out of the box.
float Width(std::string_view text, std::string_view font = {}) {
  TextLayoutSettings s;
  s.fontSize = 20;
  s.wrap = false;
  s.font = font;
  return TextLayout::Measure(text, s).width;
}

// The view points into the given text, so that text must outlive it.
std::string_view Part(std::string_view text, const TextLayoutLine& l) { return text.substr(l.begin, l.end - l.begin); }

TEST(LineBreakTest, CjkTextBreaksBetweenCharactersWithoutSpaces) {
  // "Today the weather is fine. Let's go for a walk." in Japanese, and a Chinese sentence.
  const std::string japanese = "きょうはいいてんきです。さんぽにいきましょう。";
  const std::string chinese = "今天天气很好，我们去公园散步吧。";
  for (const std::string& text : {japanese, chinese}) {
    SCOPED_TRACE(text);
    // The box holds about six full-width characters. In the Chinese sentence the comma is the
    // seventh, so breaking purely by width would put it at the start of the second line.
    const float box = Width("きょうはいい") + 1;
    const std::vector<TextLayoutLine> lines = Lines(text, box);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const TextLayoutLine& l : lines) {
      EXPECT_LE(l.width, box + 1e-3f);
      EXPECT_TRUE(utf8::IsBoundary(text, l.begin));
      const char32_t first = utf8::Decode(text, l.begin).codePoint;
      EXPECT_FALSE(utf8::IsNoBreakBefore(first)) << "no line starts with closing punctuation";
      joined += Part(text, l);
    }
    EXPECT_EQ(joined, text) << "lines cover the text in order, nothing lost or repeated";
  }
}

TEST(LineBreakTest, LatinBreaksAtSpacesAndCjkInsideLatinStillBreaks) {
  const std::string text = "The cat sleeps on the warm mat";
  const std::vector<TextLayoutLine> lines = Lines(text, Width("The cat sleeps") + 1);
  ASSERT_GE(lines.size(), 2u);
  // The line keeps the space it broke at, although the box was measured without it, so a trailing
  // space does not push the last word down.
  EXPECT_EQ(Part(text, lines[0]), "The cat sleeps ");
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(text[lines[i].begin - 1], ' ') << "line " << i;
  // Latin words next to ideographs may break at the script change.
  const std::string mixed = "Zorbel说你好";
  const std::vector<TextLayoutLine> two = Lines(mixed, Width("Zorbel说") + 1);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(Part(mixed, two[0]), "Zorbel说");
}

TEST(LineBreakTest, ForcedBreaksKeepCharactersWhole) {
  // A box narrower than any character: every line holds one character with its marks, and no
  // break falls inside a sequence, a surrogate pair or a combining sequence.
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  // Some literals are split before a letter, as in "\x80" "b", because b is a hex digit and would
  // otherwise become part of the escape.
  const Case cases[] = {
      {"combining accents", "e\xCC\x81o\xCC\x88\xCC\x81", {"e\xCC\x81", "o\xCC\x88\xCC\x81"}},
      {"multi-byte letters", "\xC3\xA9\xD0\xB6", {"\xC3\xA9", "\xD0\xB6"}},
      {"a surrogate pair as two sequences", "a\xED\xA0\xBD\xED\xB8\x80" "b", {"a", "\xED\xA0\xBD\xED\xB8\x80", "b"}},
      {"an emoji with a skin tone", "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD!", {"\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD", "!"}},
      {"a joined emoji sequence", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7x", {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", "x"}},
      {"kana with a voicing mark", "\xE3\x81\x8B\xE3\x82\x99\xE3\x81\x8D", {"\xE3\x81\x8B\xE3\x82\x99", "\xE3\x81\x8D"}},
      {"broken bytes stand alone", "a\xE3\x81" "b", {"a", "\xE3", "\x81", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Half a unit is narrower than any character at size 20, so each line is a forced break and
    // shows what the layout treats as indivisible.
    const std::vector<TextLayoutLine> lines = Lines(c.text, 0.5f);
    std::vector<std::string> got;
    for (const TextLayoutLine& l : lines) got.emplace_back(Part(c.text, l));
    EXPECT_EQ(got, c.lines);
  }
}

}  // namespace
