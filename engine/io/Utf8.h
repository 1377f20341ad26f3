#pragma once
// Whether text from outside is well-formed UTF-8: no stray continuation bytes, no truncated or
// overlong sequences, no surrogates, nothing past U+10FFFF. Text that is not would break every
// later step that expects UTF-8 (shaping, JSON output, the desktop's notification service).
#include <string_view>

namespace engine {

bool IsValidUtf8(std::string_view text);

}  // namespace engine
