#pragma once
// Member names of enumerations, as the file formats, scene names and resource paths write them.
//
// An enumeration takes part by specialising EnumTraits with a table of its members:
//
//   template <> struct engine::EnumTraits<RealmID> {
//     static constexpr engine::EnumEntry<RealmID> kEntries[] = {{RealmID::Hub, "Hub"}, ...};
//   };
//
// Lookups are linear over the table: the tables are small and the formats read them rarely.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <class E>
struct EnumTraits;  // specialised per enumeration, with a static kEntries array

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::kEntries; };

// The member name of a value, or an empty view when no member has that value.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& entry : EnumTraits<E>::kEntries)
    if (entry.value == value) return entry.name;
  return {};
}

// The member of a name (exact, case-sensitive), or nothing.
template <NamedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name) {
  for (const auto& entry : EnumTraits<E>::kEntries)
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

// The member with that number, or nothing: a number that names no member is refused.
template <NamedEnum E>
constexpr std::optional<E> EnumFromNumber(long long number) {
  for (const auto& entry : EnumTraits<E>::kEntries)
    if (static_cast<long long>(entry.value) == number) return entry.value;
  return std::nullopt;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
  return std::size(EnumTraits<E>::kEntries);
}

template <NamedEnum E>
constexpr auto EnumNumber(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace engine

// Shorthand for a table row: ENGINE_ENUM_ENTRY(RealmID, Hub) is {RealmID::Hub, "Hub"}.
#define ENGINE_ENUM_ENTRY(Type, Member) ::engine::EnumEntry<Type>{Type::Member, #Member}
