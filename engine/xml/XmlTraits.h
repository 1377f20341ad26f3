#pragma once
// Which C++ types the record serialiser handles, and the XML type name of each: the name an
// element gets when a value of that type stands alone (the root of a file, an item of a list,
// a key or value inside a map).
//
//   bool "boolean", std::int8_t "byte", std::uint8_t "unsignedByte", std::int16_t "short",
//   std::uint16_t "unsignedShort", std::int32_t "int", std::uint32_t "unsignedInt",
//   std::int64_t "long", std::uint64_t "unsignedLong", float "float", double "double",
//   std::string "string", DateTime "dateTime",
//   an enumeration: EnumTraits<E>::kXmlTypeName when given, else its C++ name without scopes,
//   a record or a type with its own WriteXml/ReadXml: its kXmlTypeName (or static XmlTypeName()),
//   std::vector<T>: "ArrayOf" + the item name with its first letter in upper case,
//   std::optional<T>: the name of T.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/xml/DateTime.h"

namespace engine {

class XmlWriter;
class XmlReader;

inline constexpr std::string_view kXmlSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view kXmlSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

namespace xml_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Stands in for the field visitors when testing whether a type has a Visit member.
struct VisitProbe {
  static constexpr bool kReading = false;
  template <class F>
  void operator()(std::string_view, F&) {}
};

template <class T>
constexpr std::string_view CompilerTypeName() {
  return __PRETTY_FUNCTION__;
}

// The C++ name of a type without namespaces or enclosing classes, taken from the compiler's
// function signature text ("... [with T = ns::Outer::Name; ...]" or "... [T = ns::Outer::Name]").
template <class T>
std::string_view UnscopedTypeName() {
  std::string_view text = CompilerTypeName<T>();
  const std::size_t start = text.find("T = ");
  if (start == std::string_view::npos) return "unnamed";
  text.remove_prefix(start + 4);
  text = text.substr(0, text.find_first_of(";]"));
  if (const std::size_t scope = text.rfind("::"); scope != std::string_view::npos)
    text.remove_prefix(scope + 2);
  return text;
}

}  // namespace xml_detail

// A type that writes and reads its own element content.
template <class T>
concept XmlCustom = requires(const T& constValue, T& value, XmlWriter& writer, XmlReader& reader) {
  constValue.WriteXml(writer);
  value.ReadXml(reader);
};

// A plain record: its fields are listed by a Visit member template.
template <class T>
concept XmlRecord = !XmlCustom<T> && requires(T & value, xml_detail::VisitProbe& probe) {
  value.Visit(probe);
};

template <class T>
concept XmlInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// An enumeration written as space-separated member names, like [Flags] enumerations: its
// EnumTraits carry `static constexpr bool kFlags = true;`.
template <class T>
concept XmlFlagsEnum = NamedEnum<T> && requires {
  { EnumTraits<T>::kFlags } -> std::convertible_to<bool>;
} && EnumTraits<T>::kFlags;

// Types the platform holds by value: an absent optional one is written as xsi:nil; an absent
// optional of any other type is left out.
template <class T>
concept XmlValueType = std::same_as<T, bool> || XmlInteger<T> || std::floating_point<T> || NamedEnum<T> ||
    std::same_as<T, DateTime>;

template <class T>
concept XmlNamedType = requires {
  { T::kXmlTypeName } -> std::convertible_to<std::string_view>;
}
|| requires {
  { T::XmlTypeName() } -> std::convertible_to<std::string>;
};

template <class T>
std::string XmlTypeName() {
  if constexpr (std::same_as<T, bool>) {
    return "boolean";
  } else if constexpr (XmlInteger<T>) {
    static_assert(sizeof(T) <= 8, "integers up to 64 bits");
    constexpr std::string_view kSigned[] = {"byte", "short", "", "int", "", "", "", "long"};
    constexpr std::string_view kUnsigned[] = {"unsignedByte", "unsignedShort", "", "unsignedInt", "", "", "",
                                              "unsignedLong"};
    return std::string(std::is_signed_v<T> ? kSigned[sizeof(T) - 1] : kUnsigned[sizeof(T) - 1]);
  } else if constexpr (std::same_as<T, float>) {
    return "float";
  } else if constexpr (std::same_as<T, double>) {
    return "double";
  } else if constexpr (std::same_as<T, std::string>) {
    return "string";
  } else if constexpr (std::same_as<T, DateTime>) {
    return "dateTime";
  } else if constexpr (NamedEnum<T>) {
    if constexpr (requires { EnumTraits<T>::kXmlTypeName; })
      return std::string(EnumTraits<T>::kXmlTypeName);
    else
      return std::string(xml_detail::UnscopedTypeName<T>());
  } else if constexpr (xml_detail::IsOptional<T>::value) {
    return XmlTypeName<typename T::value_type>();
  } else if constexpr (xml_detail::IsVector<T>::value) {
    std::string item = XmlTypeName<typename T::value_type>();
    if (!item.empty() && item[0] >= 'a' && item[0] <= 'z') item[0] = static_cast<char>(item[0] - 'a' + 'A');
    return "ArrayOf" + item;
  } else if constexpr (requires { T::kXmlTypeName; }) {
    return std::string(T::kXmlTypeName);
  } else if constexpr (requires { T::XmlTypeName(); }) {
    return std::string(T::XmlTypeName());
  } else {
    static_assert(XmlRecord<T> || XmlCustom<T>, "the record serialiser does not handle this type");
    static_assert(XmlNamedType<T>,
                  "a record or custom type that stands alone (root, list item, map key or value) "
                  "needs a static kXmlTypeName");
    return {};
  }
}

}  // namespace engine
