/*
 * Gives each enumeration a specialised table of named values, and each record a Visit that passes
 * its fields to a visitor one after another under fixed names. Visitors receive plain references,
 * so the same walk can read a record or fill one. Defaulted equality then lets a test compare two
 * whole records in a single step.
 */
#pragma once
// Records and enumerations shared by the serialiser tests.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/xml/XmlSerializer.h"

namespace xmltest {

enum class Colour { Red, Green, Blue };

// A flag enumeration, with a zero member and a combined one.
enum class Access : std::uint8_t { None = 0, Read = 1, Write = 2, Execute = 4, ReadWrite = 3 };

struct Settings {
  enum class Preset { Short, Long };
};

}  // namespace xmltest

template <>
struct engine::EnumTraits<xmltest::Colour> {
  static constexpr engine::EnumEntry<xmltest::Colour> kEntries[] = {ENGINE_ENUM_ENTRY(xmltest::Colour, Red),
                                                                    ENGINE_ENUM_ENTRY(xmltest::Colour, Green),
                                                                    ENGINE_ENUM_ENTRY(xmltest::Colour, Blue)};
};

template <>
struct engine::EnumTraits<xmltest::Access> {
  // Marks the values as bits that may be combined. ReadWrite is 3, which is Read 1 | Write 2, so
  // that value has a name of its own as well as being a sum of two others.
  static constexpr bool kFlags = true;
  static constexpr engine::EnumEntry<xmltest::Access> kEntries[] = {
      ENGINE_ENUM_ENTRY(xmltest::Access, None), ENGINE_ENUM_ENTRY(xmltest::Access, Read),
      ENGINE_ENUM_ENTRY(xmltest::Access, Write), ENGINE_ENUM_ENTRY(xmltest::Access, Execute),
      ENGINE_ENUM_ENTRY(xmltest::Access, ReadWrite)};
};

template <>
struct engine::EnumTraits<xmltest::Settings::Preset> {
  static constexpr engine::EnumEntry<xmltest::Settings::Preset> kEntries[] = {
      ENGINE_ENUM_ENTRY(xmltest::Settings::Preset, Short),
      ENGINE_ENUM_ENTRY(xmltest::Settings::Preset, Long)};
};

namespace xmltest {

struct Inner {
  static constexpr std::string_view kXmlTypeName = "Inner";
  int Count = 0;
  std::string Label;
  // A new field must be added here by hand. The defaulted equality picks it up without help, so a
  // field left out of Visit would still be compared.
  template <class V>
  void Visit(V& v) {
    v("Count", Count);
    v("Label", Label);
  }
  friend bool operator==(const Inner&, const Inner&) = default;
};

struct Small {
  static constexpr std::string_view kXmlTypeName = "Small";
  int Version = 4;
  std::string Name;
  // Empty is a state of its own: equality keeps it apart from a held 0.
  std::optional<int> Limit;
  std::vector<std::string> Tags;
  Inner Child;
  bool Done = false;
  template <class V>
  void Visit(V& v) {
    v("Version", Version);
    v("Name", Name);
    v("Limit", Limit);
    v("Tags", Tags);
    v("Child", Child);
    v("Done", Done);
  }
  friend bool operator==(const Small&, const Small&) = default;
};

}  // namespace xmltest
