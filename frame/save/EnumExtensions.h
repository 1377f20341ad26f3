#pragma once
// Enumeration members from text: a member name (case-sensitive), names joined by commas, or a
// number. Only values that are members (for flag enumerations: made of members' bits) are
// accepted, so a text can never produce a value outside the enumeration.
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "engine/xml/XmlTraits.h"
#include "base/DebugUtils.h"

namespace OmrikVault {

class EnumExtensions {
 public:
  // The member, or nothing.
  template <engine::NamedEnum T>
  static std::optional<T> TryToEnum(std::string_view text) {
    using Bits = std::make_unsigned_t<std::underlying_type_t<T>>;
    Bits bits = 0;
    bool any = false;
    for (std::string_view rest = text;;) {
      const std::size_t comma = rest.find(',');
      const std::string_view part = Trim(rest.substr(0, comma));
      if (part.empty()) return std::nullopt;
      std::optional<T> value = Part<T>(part);
      if (!value) return std::nullopt;
      bits = static_cast<Bits>(bits | static_cast<Bits>(*value));
      any = true;
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    if (!any) return std::nullopt;
    const T combined = static_cast<T>(bits);
    if constexpr (engine::XmlFlagsEnum<T>) {
      Bits covered = 0;
      for (const auto& entry : engine::EnumTraits<T>::kEntries) covered = static_cast<Bits>(covered | static_cast<Bits>(entry.value));
      if ((bits & static_cast<Bits>(~covered)) != 0) return std::nullopt;
      return combined;
    } else {
      return engine::EnumFromNumber<T>(static_cast<long long>(engine::EnumNumber(combined)));
    }
  }

  // The member; when the text names none, logs "string.ToEnum( text ) failed to convert to a
  // <enumeration>" as an error and returns the member numbered 0.
  template <engine::NamedEnum T>
  static T ToEnum(std::string_view text) {
    static_assert(engine::EnumFromNumber<T>(0).has_value(), "ToEnum falls back to the member numbered 0");
    if (std::optional<T> value = TryToEnum<T>(text)) return *value;
    DebugUtils::LogError("string.ToEnum( {0} ) failed to convert to a {1}", text, FullTypeName<T>());
    return static_cast<T>(0);
  }

  // The C++ name of a type with its scopes written with dots: OmrikVault.MessageFilter.
  template <class T>
  static std::string FullTypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ");
    if (start == std::string_view::npos) return "unnamed";
    signature.remove_prefix(start + 4);
    signature = signature.substr(0, signature.find_first_of(";]"));
    std::string name;
    for (std::size_t i = 0; i < signature.size(); ++i) {
      if (signature[i] == ':' && i + 1 < signature.size() && signature[i + 1] == ':') {
        name += '.';
        ++i;
      } else {
        name += signature[i];
      }
    }
    return name;
  }

 private:
  static std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
  }

  // One comma-separated part: a number (which must be a member's, or for flag enumerations
  // fit the type) or a member name.
  template <engine::NamedEnum T>
  static std::optional<T> Part(std::string_view part) {
    const char first = part.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
      if (first == '+') part.remove_prefix(1);
      long long number = 0;
      const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
      if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
      if constexpr (engine::XmlFlagsEnum<T>) {
        using U = std::underlying_type_t<T>;
        if (number < static_cast<long long>(std::numeric_limits<U>::min()) ||
            static_cast<unsigned long long>(number) > static_cast<unsigned long long>(std::numeric_limits<U>::max()))
          return std::nullopt;
        return static_cast<T>(static_cast<U>(number));
      } else {
        return engine::EnumFromNumber<T>(number);
      }
    }
    return engine::EnumParse<T>(part);
  }
};

}  // namespace OmrikVault
