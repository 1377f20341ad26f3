#include "frame/save/StringExtensions.h"

#include "base/TextEscapes.h"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <vector>

namespace OmrikVault {
namespace {

// One character of the text: its bytes, and whether it is a lower-case letter.
struct Character {
  std::string_view bytes;
  bool lower = false;
};

// Unicode classification without touching the process's locale: a C.UTF-8 locale object of
// our own, made once. Without one (a system lacking it), only ASCII letters are classified.
bool IsLowerCaseLetter(char32_t c) {
  static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (c < 0x80 || !utf8) return c >= U'a' && c <= U'z';
  return ::iswlower_l(static_cast<wint_t>(c), utf8) != 0;
}

// The characters of UTF-8 text; a byte that does not start a well-formed sequence stands alone
// and counts as not lower-case.
std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                                                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                                                         : 0;
    if (length == 0 || at + length > text.size()) length = 0;
    for (std::size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) length = 0;
    if (length == 0) {
      out.push_back({text.substr(at, 1), false});
      ++at;
      continue;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    out.push_back({text.substr(at, length), IsLowerCaseLetter(c)});
    at += length;
  }
  return out;
}

std::string Join(const std::vector<Character>& characters) {
  std::string out;
  for (const Character& c : characters) out += c.bytes;
  return out;
}

}  // namespace

std::string StringExtensions::ReplaceCharacterEscapeSequences(std::string_view text) {
  return OmrikVault::ReplaceCharacterEscapeSequences(text);
}

std::string StringExtensions::SplitCamelCase(std::string_view text) {
  static constexpr Character kSpace{" ", false};
  // Each pass scans left to right and resumes after a match, as a regular-expression replace
  // does, so matches never overlap.
  const std::vector<Character> input = Characters(text);
  std::vector<Character> first;
  for (std::size_t i = 0; i < input.size();) {
    if (i + 2 < input.size() && !input[i].lower && !input[i + 1].lower && input[i + 2].lower) {
      first.insert(first.end(), {input[i], kSpace, input[i + 1], input[i + 2]});
      i += 3;
    } else {
      first.push_back(input[i++]);
    }
  }
  std::vector<Character> second;
  for (std::size_t i = 0; i < first.size();) {
    if (i + 1 < first.size() && first[i].lower && !first[i + 1].lower) {
      second.insert(second.end(), {first[i], kSpace, first[i + 1]});
      i += 2;
    } else {
      second.push_back(first[i++]);
    }
  }
  return Join(second);
}

std::string StringExtensions::StrikeThrough(std::string_view text) {
  // After every character rather than every UTF-16 unit: a stroke between the two halves of a
  // character beyond the basic plane would break that character.
  std::string out = " ";
  for (const Character& c : Characters(text)) {
    out += c.bytes;
    out += "\u0336";
  }
  out += ' ';
  return out;
}

}  // namespace OmrikVault
