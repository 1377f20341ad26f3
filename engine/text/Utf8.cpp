/*
 * Decodes and encodes UTF-8 and sorts code points into the classes that line breaking asks about.
 * Raw reads one sequence and reports failure as length 0; Decode turns that failure, and an
 * unpaired surrogate, into U+FFFD over one byte, so a loop that adds the returned length makes
 * progress. Count, OffsetOfCharacter, IsBoundary and TruncateBytes walk with Decode from byte 0,
 * so they agree on where characters begin and cost time linear in the distance walked.
 * IsWellFormed calls Raw directly because it must see the surrogates that Decode merges or
 * replaces.
 */
#include "engine/text/Utf8.h"

#include <hb.h>

namespace engine::utf8 {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// A well-formed sequence at text[at] (surrogates included, which plain UTF-8 forbids); length 0
// when none.
Decoded Raw(std::string_view text, std::size_t at) {
  // The callers make sure that at < text.size() before this read. The cast matters where char is
  // signed: a byte of 0x80 or more would be negative and pass for ASCII below.
  const auto b0 = static_cast<unsigned char>(text[at]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t length;
  char32_t c;
  // 0xC0 and 0xC1 could only begin overlong two-byte forms, so starting at 0xC2 spares length 2 a
  // check at the end.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    c = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    c = b0 & 0x07;
  } else {
    return {0, 0};
  }
  // Checked before the loop, which then indexes the continuation bytes without a test of its own.
  if (at + length > text.size()) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(b)) return {0, 0};
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms and values past the last plane.
  if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF))) return {0, 0};
  return {c, length};
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool IsWellFormed(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Decoded d = Raw(text, at);
    // A zero length has to end the loop here, or at would stop advancing.
    if (d.length == 0 || IsHighSurrogate(d.codePoint) || IsLowSurrogate(d.codePoint)) return false;
    at += d.length;
  }
  return true;
}

Decoded Decode(std::string_view text, std::size_t at) {
  if (at >= text.size()) return {0, 0};
  Decoded d = Raw(text, at);
  // Consuming a single byte lets the next call start afresh on the following one: E2 82 41 gives
  // U+FFFD, U+FFFD, then 'A'.
  if (d.length == 0) return {kReplacement, 1};
  if (IsHighSurrogate(d.codePoint)) {
    // Raw reads its first byte unchecked, so a high surrogate at the very end must not look
    // further.
    if (at + d.length < text.size()) {
      // ED A0 BD ED B8 80 holds D83D and DE00, which join as 0x10000 + (0x3D << 10) + 0x200 =
      // U+1F600 with length 6.
      Decoded low = Raw(text, at + d.length);
      if (low.length == 3 && IsLowSurrogate(low.codePoint))
        return {0x10000 + ((d.codePoint - 0xD800) << 10) + (low.codePoint - 0xDC00), d.length + low.length};
    }
    // The surrogate's other two bytes are left for the next calls, where each is a stray
    // continuation byte, so a lone surrogate counts as three characters.
    return {kReplacement, 1};
  }
  // Reached when no high surrogate came before, or when the caller starts at the second half of a
  // pair.
  if (IsLowSurrogate(d.codePoint)) return {kReplacement, 1};
  return d;
}

void Append(std::string& out, char32_t c) {
  // Replaced before the length is chosen, so U+FFFD goes out through the three-byte branch.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // The reverse of Raw's accumulation: U+1F600 becomes F0 9F 98 80.
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::size_t Count(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t at = 0; at < text.size(); at += Decode(text, at).length) ++n;
  return n;
}

std::size_t OffsetOfCharacter(std::string_view text, std::size_t index) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < index && at < text.size(); ++n) at += Decode(text, at).length;
  return at;
}

// Offset 0 and text.size() are boundaries; an offset past the end is not, as the walk stops at the
// size.
bool IsBoundary(std::string_view text, std::size_t at) {
  // Only a walk from the start can tell: a surrogate pair's second half looks like a character
  // of its own.
  std::size_t p = 0;
  while (p < at && p < text.size()) p += Decode(text, p).length;
  return p == at;
}

// The result is a view of the same bytes, not a copy. For "a" followed by a three-byte character
// and maxBytes 3, the second step would end at 4, so only "a" is returned.
std::string_view TruncateBytes(std::string_view text, std::size_t maxBytes) {
  if (maxBytes >= text.size()) return text;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = at + Decode(text, at).length;
    if (next > maxBytes) break;
    at = next;
  }
  return text.substr(0, at);
}

bool IsExtending(char32_t c) {
  // No combining mark lies below U+0300, so ASCII and Latin-1 text skips the HarfBuzz lookup.
  if (c >= 0x300) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
      case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
      case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
      case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
      default:
        break;
    }
  }
  // The list is still needed after the category test: the joiner, the skin tones and the tag
  // characters extend the previous character without being marks by category.
  return (c >= 0x0300 && c <= 0x036F) ||   // combining diacritical marks
         (c >= 0x0483 && c <= 0x0489) ||   // Cyrillic combining marks
         (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) ||   // combining marks for symbols
         (c >= 0x3099 && c <= 0x309A) ||   // kana voicing marks
         (c >= 0xFE00 && c <= 0xFE0F) ||   // variation selectors
         (c >= 0xFE20 && c <= 0xFE2F) ||   // combining half marks
         c == 0x200D ||                    // zero-width joiner
         (c >= 0x1F3FB && c <= 0x1F3FF) || // skin tones
         (c >= 0xE0020 && c <= 0xE007F) || // tag characters of flag sequences
         (c >= 0xE0100 && c <= 0xE01EF);   // variation selectors supplement
}

// Half-width katakana (from U+FF61) and the conjoining Hangul jamo at U+1100 are outside these
// ranges and return false.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) ||   // radicals
         (c >= 0x3000 && c <= 0x303F) ||   // CJK punctuation
         (c >= 0x3040 && c <= 0x30FF) ||   // hiragana, katakana
         (c >= 0x3100 && c <= 0x31FF) ||   // bopomofo, katakana extensions
         (c >= 0x3200 && c <= 0x4DBF) ||   // enclosed, compatibility, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||   // unified ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Some characters, such as U+3002, satisfy both IsCjk and this test, so IsCjk alone does not
// settle whether a line may break before a character.
bool IsNoBreakBefore(char32_t c) {
  switch (c) {
    case U'!': case U')': case U',': case U'.': case U':': case U';': case U'?': case U']': case U'}':
    case U'\u00BB': case U'\u2019': case U'\u201D': case U'\u2026':
    case U'\u3001': case U'\u3002': case U'\u3005': case U'\u3009': case U'\u300B': case U'\u300D':
    case U'\u300F': case U'\u3011': case U'\u3015': case U'\u3017': case U'\u3019': case U'\u301F':
    case U'\u303B': case U'\u309B': case U'\u309C': case U'\u309D': case U'\u309E': case U'\u30A0':
    case U'\u30FB': case U'\u30FC': case U'\u30FD': case U'\u30FE':
    case U'\uFF01': case U'\uFF09': case U'\uFF0C': case U'\uFF0E': case U'\uFF1A': case U'\uFF1B':
    case U'\uFF1F': case U'\uFF3D': case U'\uFF5D': case U'\uFF60': case U'\uFF61': case U'\uFF63':
    case U'\uFF64': case U'\uFF70':
      return true;
    default:
      break;
  }
  // Small kana.
  switch (c) {
    case U'\u3041': case U'\u3043': case U'\u3045': case U'\u3047': case U'\u3049': case U'\u3063':
    case U'\u3083': case U'\u3085': case U'\u3087': case U'\u308E': case U'\u3095': case U'\u3096':
    case U'\u30A1': case U'\u30A3': case U'\u30A5': case U'\u30A7': case U'\u30A9': case U'\u30C3':
    case U'\u30E3': case U'\u30E5': case U'\u30E7': case U'\u30EE': case U'\u30F5': case U'\u30F6':
      return true;
    default:
      // This block holds only small katakana, the phonetic extensions, so the whole range counts.
      return c >= 0x31F0 && c <= 0x31FF;
  }
}

// The straight quotes U+0022 and U+0027 are in neither list, since the same character both opens
// and closes.
bool IsNoBreakAfter(char32_t c) {
  switch (c) {
    case U'(': case U'[': case U'{': case U'\u00AB': case U'\u2018': case U'\u201C':
    case U'\u3008': case U'\u300A': case U'\u300C': case U'\u300E': case U'\u3010': case U'\u3014':
    case U'\u3016': case U'\u3018': case U'\u301D': case U'\uFF08': case U'\uFF3B': case U'\uFF5B':
    case U'\uFF5F': case U'\uFF62':
      return true;
    default:
      return false;
  }
}

}  // namespace engine::utf8
