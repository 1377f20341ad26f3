#pragma once
// Composite formatting with numbered placeholders: "{0}", "{1,5}" (right-aligned in 5),
// "{0,-5}" (left-aligned), "{0:F2}" (fixed decimals for numbers); "{{" and "}}" are literal
// braces. Arguments are turned into text first (FormatArgument).
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"

namespace OmrikVault {

// One argument as text, with the number kept for numeric format strings.
struct FormatArgument {
  std::string text;
  std::optional<double> number;

  FormatArgument(std::string_view s) : text(s) {}
  FormatArgument(const std::string& s) : text(s) {}
  FormatArgument(const char* s) : text(s ? s : "") {}
  FormatArgument(bool b) : text(b ? "True" : "False") {}
  template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
  FormatArgument(N n) : number(static_cast<double>(n)) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    text.assign(buf, r.ptr);
  }
  template <engine::NamedEnum E>
  FormatArgument(E e) {
    auto name = engine::EnumName(e);
    text = name.empty() ? std::to_string(static_cast<long long>(e)) : std::string(name);
  }
};

// The filled text, or nothing when the format is malformed or names a missing argument.
std::optional<std::string> CompositeFormat(std::string_view format, const std::vector<FormatArgument>& args);

}  // namespace OmrikVault
