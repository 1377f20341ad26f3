#pragma once
// The two escape sequences that text tables spell their layout with.
#include <string>
#include <string_view>

namespace OmrikVault {

// Each backslash-n pair becomes a line break and each backslash-t pair four spaces; real line
// breaks and tabs are left alone. Every other byte, multi-byte UTF-8 sequences included, is
// copied unchanged.
inline std::string ReplaceCharacterEscapeSequences(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 't')) {
      out += text[i + 1] == 'n' ? "\n" : "    ";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace OmrikVault
