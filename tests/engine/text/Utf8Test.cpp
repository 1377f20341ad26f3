/*
 * Checks the UTF-8 helpers on well-formed, broken and surrogate-encoded input. Decode and the
 * helpers that count and cut are lenient: they read a surrogate pair written as two three-byte
 * sequences as one character and step over broken bytes. IsWellFormed is strict and refuses both,
 * while Append writes plain UTF-8, so decoding and appending repairs a text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

using namespace engine;

namespace {

TEST(Utf8Test, DecodeReadsWholeCharactersAndReplacesBrokenOnesByteByByte) {
  struct Case {
    const char* name;
    std::string bytes;
    char32_t codePoint;
    std::size_t length;
  };
  // The joined pair is 0xD83D and 0xDE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, with all six
  // bytes consumed. A failed decode has length 1, so a loop that advances by the length still
  // moves on and tries again at the very next byte.
  const Case cases[] = {
      {"ASCII", "A", U'A', 1},
      {"two bytes", "\xC3\xA9", U'\u00E9', 2},
      {"three bytes", "\xE3\x81\x82", U'\u3042', 3},
      {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"a surrogate pair as two sequences", "\xED\xA0\xBD\xED\xB8\x80", U'\U0001F600', 6},
      {"a lone high surrogate", "\xED\xA0\xBDx", utf8::kReplacement, 1},
      {"a lone low surrogate", "\xED\xB8\x80", utf8::kReplacement, 1},
      {"a high surrogate before a non-surrogate", "\xED\xA0\xBD\xE3\x81\x82", utf8::kReplacement, 1},
      {"cut short", "\xE3\x81", utf8::kReplacement, 1},
      {"overlong", "\xC0\xAF", utf8::kReplacement, 1},
      {"overlong three bytes", "\xE0\x80\xAF", utf8::kReplacement, 1},
      {"past the last plane", "\xF4\x90\x80\x80", utf8::kReplacement, 1},
      {"a stray continuation byte", "\x80", utf8::kReplacement, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const utf8::Decoded d = utf8::Decode(c.bytes, 0);
    EXPECT_EQ(d.codePoint, c.codePoint);
    EXPECT_EQ(d.length, c.length);
  }
}

TEST(Utf8Test, HelpersNeverCutACharacter) {
  // The characters start at bytes 0, 1, 3, 6, 10 and 16, and the text is 17 bytes long. The cuts
  // below follow from these offsets: a limit of 12 falls inside the pair and goes back to 10, and
  // 99 keeps all 17.
  const std::string mixed = "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80\xED\xA0\xBD\xED\xB8\x80z";  // a é あ 😀 (pair) z
  EXPECT_EQ(utf8::Count(mixed), 6u);
  struct Cut {
    std::size_t maxBytes, kept;
  };
  // Every limit lands on the last boundary at or before it.
  const Cut cuts[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {5, 3}, {6, 6}, {9, 6}, {10, 10}, {12, 10}, {15, 10}, {16, 16}, {99, 17}};
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.maxBytes);
    EXPECT_EQ(utf8::TruncateBytes(mixed, c.maxBytes).size(), c.kept);
    EXPECT_TRUE(utf8::IsBoundary(mixed, c.kept));
  }
  EXPECT_FALSE(utf8::IsBoundary(mixed, 13)) << "between the halves of the pair";
  // Characters are numbered from 0, so 5 is the z after the pair.
  EXPECT_EQ(utf8::OffsetOfCharacter(mixed, 5), 16u);

  // Appending what was decoded gives well-formed UTF-8: the pair becomes one four-byte character.
  std::string out;
  for (std::size_t at = 0; at < mixed.size();) {
    const utf8::Decoded d = utf8::Decode(mixed, at);
    utf8::Append(out, d.codePoint);
    // Advances by the bytes read, not by the bytes written: the pair takes six in the input and
    // four in the output.
    at += d.length;
  }
  EXPECT_EQ(out, "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80\xF0\x9F\x98\x80z");
  std::string surrogate;
  // A surrogate on its own has no UTF-8 form, so Append writes the replacement character, U+FFFD,
  // in its place.
  utf8::Append(surrogate, 0xD800);
  EXPECT_EQ(surrogate, "\xEF\xBF\xBD");
}

TEST(Utf8Test, WellFormedIsPlainUtf8AndRefusesEachKindOfMalformedSequence) {
  struct Case {
    const char* name;
    std::string text;
    bool valid;
  };
  // The cases sit on both sides of the limits: F4 8F BF BF is the highest code point, U+10FFFF,
  // and F4 90 80 80 is the one after it.
  const Case cases[] = {
      {"empty", "", true},
      {"ASCII", "Hello", true},
      {"two, three and four bytes", "\xC3\xA9 \xE4\xBD\xA0 \xF0\x9F\x98\x80", true},
      {"the last code point", "\xF4\x8F\xBF\xBF", true},
      {"a byte-order mark reversed", "\xFF\xFE", false},
      {"a lone continuation byte", "a\x80", false},
      {"a truncated sequence", "\xE4\xBD", false},
      {"a lead byte followed by ASCII", "\xC3" "A", false},
      {"an overlong slash", "\xC0\xAF", false},
      {"an overlong three-byte form", "\xE0\x80\xAF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"a surrogate pair, which Decode joins", "\xED\xA0\xBD\xED\xB8\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::utf8::IsWellFormed(c.text), c.valid) << c.name;
}

}  // namespace
