/*
 * Runs a table of byte strings through engine::IsValidUtf8 and compares each verdict with the
 * expected one, printing the row's name on a mismatch.
 */
#include "engine/io/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, WellFormedTextPassesAndEachKindOfMalformedSequenceIsRefused) {
  struct Case {
    const char* name;
    // Built from a plain literal, so the text stops at the first zero byte; a row with an embedded
    // NUL would need an explicit length.
    std::string text;
    bool valid;
  };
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
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::IsValidUtf8(c.text), c.valid) << c.name;
}

}  // namespace
