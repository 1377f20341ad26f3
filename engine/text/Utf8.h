#pragma once
// UTF-8 reading for the text code: decoding that never reads past the end and never splits a
// character, and the character classes line breaking needs.
//
// Decode accepts well-formed UTF-8, and also a surrogate pair written as two three-byte sequences
// (as text converted from UTF-16 one unit at a time arrives): the pair decodes as the one
// character it stands for, so nothing that walks characters can cut it in two. A lone surrogate,
// an overlong or truncated sequence, or a stray byte decodes as U+FFFD over exactly one byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codePoint = 0;
  std::size_t length = 0;  // bytes consumed, at least 1 while text remains
};

// The character at text[at] (at < text.size()).
Decoded Decode(std::string_view text, std::size_t at);
// Appends the UTF-8 form of a code point (U+FFFD for a surrogate or one past U+10FFFF).
void Append(std::string& out, char32_t codePoint);
// Whether the text is plain well-formed UTF-8: no stray or truncated sequence, no overlong form,
// no surrogate (not even a pair, which Decode lets through), nothing past U+10FFFF. Text from
// outside must be, before it reaches anything that expects UTF-8 (JSON, the desktop's services).
bool IsWellFormed(std::string_view text);
// Number of characters as Decode counts them.
std::size_t Count(std::string_view text);
// The byte offset where character `index` begins (text.size() past the end).
std::size_t OffsetOfCharacter(std::string_view text, std::size_t index);
// Whether a character boundary (as Decode walks) falls at byte `at`.
bool IsBoundary(std::string_view text, std::size_t at);
// The longest prefix of at most `maxBytes` bytes that ends on a character boundary.
std::string_view TruncateBytes(std::string_view text, std::size_t maxBytes);

// Characters that attach to the one before them and never start a line: combining marks,
// variation selectors, the zero-width joiner and emoji skin-tone modifiers.
bool IsExtending(char32_t c);
// Ideographs, kana, Hangul syllables and full-width forms: a line may break before and after
// them without a space.
bool IsCjk(char32_t c);
// Closing punctuation, small kana and marks that must not begin a line.
bool IsNoBreakBefore(char32_t c);
// Opening punctuation that must not end a line.
bool IsNoBreakAfter(char32_t c);

}  // namespace engine::utf8
