#pragma once
// The record serialiser: writes and reads plain C++ records as XML in the form the platform's
// XML serialiser gives them, so the app's existing files read back unchanged.
//
// A record lists its fields, in the order they are written, with one Visit member that serves
// both directions, and names its root element:
//
//   struct UserSaveData {
//     static constexpr std::string_view kXmlTypeName = "UserSaveData";
//     int Version = 4;
//     std::optional<eLanguage> Language;
//     template <class V> void Visit(V& v) { v("Version", Version); v("Language", Language); }
//   };
//
//   engine::XmlResult<std::string> text = engine::XmlSerialize(save, {.indent = "\t"});
//   engine::XmlResult<UserSaveData> back = engine::XmlDeserialize<UserSaveData>(text.Value());
//
// Visitors carry `static constexpr bool kReading`, for records that need to tell the two apart.
//
// The form:
// - the root element is named after the type (XmlTypeName), optionally with the xmlns:xsi and
//   xmlns:xsd declarations; fields are child elements in Visit order;
// - values are written by XmlConvert and DateTime; strings are escaped, an empty one is an empty
//   element; enumerations by member name (flag enumerations as names separated by spaces);
// - an empty std::optional of a value type is <Field xsi:nil="true" />; of any other type the
//   element is left out;
// - a std::vector is an element holding one element per item, named after the item type;
// - nested records are elements holding their fields; a type with WriteXml/ReadXml members
//   writes its element's content itself.
// Reading ignores unknown elements and attributes, finds fields in any order (the first of
// duplicates wins), keeps the default value of a field whose element is missing, builds nested
// records, lists and custom types fresh from their default constructor, and refuses documents
// with a document type declaration. Every failure comes back as an error text naming the element.
// A lenient read (XmlReadOptions) lets a field whose enumeration member this build does not know
// keep its default value, and a list drop such an item, noting each in UnknownValues(): a record
// written by a newer build still loads.
#include <exception>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/xml/DateTime.h"
#include "engine/xml/XmlConvert.h"
#include "engine/xml/XmlReader.h"
#include "engine/xml/XmlResult.h"
#include "engine/xml/XmlTraits.h"
#include "engine/xml/XmlWriter.h"

namespace engine {

struct XmlWriteOptions {
  // Indentation per level. Two spaces is the platform serialiser's default; the development
  // build's readable files use a tab. Empty writes the whole document on one line.
  std::string indent = "  ";
  // xmlns:xsi and xmlns:xsd on the root element, as the platform writes them by default. Off for
  // files written with an empty namespace map, whose root carries no declarations.
  bool namespaceDeclarations = true;
  // <?xml version="1.0" encoding="utf-8"?> before the root element.
  bool xmlDeclaration = true;
};

struct XmlReadOptions {
  // An enumeration member the type does not know leaves its field at its default (and is left
  // out of a list) instead of failing the read; each is noted in the result's UnknownValues().
  bool unknownEnumValuesKeepDefault = false;
};

template <class T>
XmlResult<std::string> XmlSerialize(const T& value, const XmlWriteOptions& options = {});

template <class T>
XmlResult<T> XmlDeserialize(std::string_view xml, const XmlReadOptions& options = {});
// The same, parsing the text where it lies rather than a copy of it: `xml` is overwritten.
template <class T>
XmlResult<T> XmlDeserializeInPlace(std::string& xml, const XmlReadOptions& options = {});

namespace xml_detail {

template <class>
inline constexpr bool kAlwaysFalse = false;

// Non-template parts, in XmlSerializer.cpp.
// "/Root/Field/item": the element names from the root down, for error texts.
std::string ElementPath(pugi::xml_node element);
// The root element of the parsed text, or a null node with `error` set.
pugi::xml_node ParseDocument(pugi::xml_document& document, std::string_view xml, std::string& error);
// The same over `xml` itself, which the parse overwrites and the document then points into.
pugi::xml_node ParseDocumentInPlace(pugi::xml_document& document, std::string& xml, std::string& error);
[[noreturn]] void FailEnumValue(const XmlWriter& writer, long long number, const std::string& typeName);

template <class T>
void WriteContent(XmlWriter& writer, const T& value);
template <class T>
void ReadContent(XmlReader& reader, T& value);

// XmlTypeName worked out once per type, for the read path that asks for it per element.
template <class T>
const std::string& CachedTypeName() {
  static const std::string name = XmlTypeName<T>();
  return name;
}

// A value inside an element of its own that the caller made: null when it is an empty optional.
template <class T>
void WriteLone(XmlWriter& writer, const T& value) {
  if constexpr (IsOptional<T>::value) {
    if (!value)
      writer.WriteNil();
    else
      WriteContent(writer, *value);
  } else {
    WriteContent(writer, value);
  }
}

template <class T>
void WriteField(XmlWriter& parent, std::string_view name, const T& value) {
  if constexpr (IsOptional<T>::value) {
    if (value) {
      WriteField(parent, name, *value);
    } else if constexpr (XmlValueType<typename T::value_type>) {
      parent.Element(name).WriteNil();
    }
  } else {
    XmlWriter child = parent.Element(name);
    WriteContent(child, value);
  }
}

// The notes of the lenient read running on this thread, or null when reads are strict.
inline thread_local std::vector<std::string>* tUnknownValues = nullptr;

template <class T>
void ReadField(const XmlReader& parent, std::string_view name, T& value) {
  std::optional<XmlReader> child = parent.FindElement(name);
  if (!child) return;
  T fresh{};
  try {
    ReadContent(*child, fresh);
  } catch (const XmlUnknownValue& unknown) {
    // Only a lenient read throws this: the field keeps what it had.
    tUnknownValues->push_back(unknown.what());
    return;
  }
  value = std::move(fresh);
}

// "'text' what type": a message about a value's text, appended piece by piece (GCC 12 misreads
// an inlined chain of string sums at -O2 and warns of overlapping copies, -Wrestrict).
inline std::string QuotedValue(std::string_view text, std::string_view what, std::string_view type = {}) {
  std::string message;
  message.reserve(text.size() + what.size() + type.size() + 2);
  message.append("'").append(text).append("'").append(what).append(type);
  return message;
}

// An enumeration text that names no member: noted by a lenient read, else the read fails.
[[noreturn]] inline void FailUnknownMember(const XmlReader& reader, std::string_view text, const std::string& type) {
  const std::string message = QuotedValue(text, " is not a member of ", type);
  if (tUnknownValues) {
    try {
      reader.Fail(message);
    } catch (const XmlError& error) {
      throw XmlUnknownValue(error.what());
    }
  }
  reader.Fail(message);
}

struct FieldWriter {
  static constexpr bool kReading = false;
  XmlWriter& writer;
  template <class F>
  void operator()(std::string_view name, const F& field) {
    WriteField(writer, name, field);
  }
};

struct FieldReader {
  static constexpr bool kReading = true;
  const XmlReader& reader;
  template <class F>
  void operator()(std::string_view name, F& field) {
    ReadField(reader, name, field);
  }
};

template <NamedEnum E>
std::string EnumText(const XmlWriter& writer, E value) {
  if (const std::string_view name = EnumName(value); !name.empty()) return std::string(name);
  using Bits = std::make_unsigned_t<std::underlying_type_t<E>>;
  const Bits original = static_cast<Bits>(value);
  if constexpr (XmlFlagsEnum<E>) {
    // As the platform does for flag enumerations: every member whose bits are all set, in table
    // order, until no bit is left; a bit that no member covers is an error.
    Bits remaining = original;
    std::string text;
    std::string_view zeroName;
    for (const auto& entry : EnumTraits<E>::kEntries) {
      const Bits bits = static_cast<Bits>(entry.value);
      if (bits == 0) {
        if (zeroName.empty()) zeroName = entry.name;
        continue;
      }
      if (remaining == 0) break;
      if ((bits & original) == bits) {
        if (!text.empty()) text += ' ';
        text += entry.name;
        remaining = static_cast<Bits>(remaining & ~bits);
      }
    }
    if (remaining == 0) return text.empty() ? std::string(zeroName) : text;
  }
  FailEnumValue(writer, static_cast<long long>(EnumNumber(value)), XmlTypeName<E>());
}

template <NamedEnum E>
E EnumFromText(const XmlReader& reader, std::string_view text) {
  if constexpr (XmlFlagsEnum<E>) {
    using Bits = std::make_unsigned_t<std::underlying_type_t<E>>;
    Bits bits = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
      while (!rest.empty() && XmlConvert::IsWhitespace(rest.front())) rest.remove_prefix(1);
      std::size_t length = 0;
      while (length < rest.size() && !XmlConvert::IsWhitespace(rest[length])) ++length;
      if (length == 0) break;
      const std::optional<E> member = EnumParse<E>(rest.substr(0, length));
      if (!member) FailUnknownMember(reader, rest.substr(0, length), XmlTypeName<E>());
      bits = static_cast<Bits>(bits | static_cast<Bits>(*member));
      rest.remove_prefix(length);
    }
    return static_cast<E>(bits);
  } else {
    const std::optional<E> member = EnumParse<E>(text);
    if (!member) FailUnknownMember(reader, text, XmlTypeName<E>());
    return *member;
  }
}

template <class T>
void WriteContent(XmlWriter& writer, const T& value) {
  if constexpr (std::same_as<T, bool>) {
    writer.Text(XmlConvert::ToString(value));
  } else if constexpr (XmlInteger<T> || std::floating_point<T>) {
    writer.Text(XmlConvert::ToString(value));
  } else if constexpr (std::same_as<T, std::string>) {
    writer.Text(value);
  } else if constexpr (std::same_as<T, DateTime>) {
    writer.Text(value.ToXmlString());
  } else if constexpr (NamedEnum<T>) {
    writer.Text(EnumText(writer, value));
  } else if constexpr (IsOptional<T>::value) {
    WriteLone(writer, value);
  } else if constexpr (IsVector<T>::value) {
    using Item = typename T::value_type;
    const std::string itemName = XmlTypeName<Item>();
    for (const auto& item : value) {
      XmlWriter child = writer.Element(itemName);
      WriteLone(child, static_cast<const Item&>(item));
    }
  } else if constexpr (XmlCustom<T>) {
    value.WriteXml(writer);
  } else if constexpr (XmlRecord<T>) {
    FieldWriter visitor{writer};
    // Visit serves reading too, so it is not const; the writing visitor only reads the fields.
    const_cast<T&>(value).Visit(visitor);
  } else {
    static_assert(kAlwaysFalse<T>, "the record serialiser does not handle this type");
  }
}

template <class T>
void ReadContent(XmlReader& reader, T& value) {
  // Values are read from the text in place; `scratch` holds it only when it is split in parts.
  std::string scratch;
  if constexpr (std::same_as<T, bool>) {
    const std::string_view text = reader.TextView(scratch);
    const std::optional<bool> parsed = XmlConvert::ToBoolean(text);
    if (!parsed) reader.Fail(QuotedValue(text, " is not a boolean"));
    value = *parsed;
  } else if constexpr (XmlInteger<T>) {
    const std::string_view text = reader.TextView(scratch);
    const std::optional<T> parsed = XmlConvert::ToInteger<T>(text);
    if (!parsed) reader.Fail(QuotedValue(text, " is not a valid ", XmlTypeName<T>()));
    value = *parsed;
  } else if constexpr (std::floating_point<T>) {
    static_assert(std::same_as<T, float> || std::same_as<T, double>, "float or double");
    const std::string text = reader.Text();
    const std::optional<T> parsed = [&] {
      if constexpr (std::same_as<T, float>)
        return XmlConvert::ToSingle(text);
      else
        return XmlConvert::ToDouble(text);
    }();
    if (!parsed) reader.Fail("'" + text + "' is not a valid " + XmlTypeName<T>());
    value = *parsed;
  } else if constexpr (std::same_as<T, std::string>) {
    value = reader.Text();
  } else if constexpr (std::same_as<T, DateTime>) {
    const std::string text = reader.Text();
    const std::optional<DateTime> parsed = DateTime::FromXmlString(text);
    if (!parsed) reader.Fail("'" + text + "' is not a valid dateTime");
    value = *parsed;
  } else if constexpr (NamedEnum<T>) {
    value = EnumFromText<T>(reader, reader.TextView(scratch));
  } else if constexpr (IsOptional<T>::value) {
    if (reader.IsNil()) {
      value.reset();
    } else {
      typename T::value_type fresh{};
      ReadContent(reader, fresh);
      value = std::move(fresh);
    }
  } else if constexpr (IsVector<T>::value) {
    using Item = typename T::value_type;
    const std::string& itemName = CachedTypeName<Item>();
    value.clear();
    while (reader.HasMoreElements()) {
      XmlReader child = reader.NextElement();
      if (child.Name() != itemName) continue;
      Item item{};
      try {
        ReadContent(child, item);
      } catch (const XmlUnknownValue& unknown) {
        tUnknownValues->push_back(unknown.what());
        continue;
      }
      value.push_back(std::move(item));
    }
  } else if constexpr (XmlCustom<T>) {
    value.ReadXml(reader);
  } else if constexpr (XmlRecord<T>) {
    FieldReader visitor{reader};
    value.Visit(visitor);
  } else {
    static_assert(kAlwaysFalse<T>, "the record serialiser does not handle this type");
  }
}

}  // namespace xml_detail

// For types that read their own items (ReadXml): runs `readItem`, and in a lenient read an
// unknown enumeration member inside it is noted and false returned, so that the item alone is
// left out. A strict read fails as always.
template <class F>
bool XmlReadItemOrSkipUnknown(F&& readItem) {
  try {
    readItem();
    return true;
  } catch (const XmlUnknownValue& unknown) {
    xml_detail::tUnknownValues->push_back(unknown.what());
    return false;
  }
}

template <class T>
void XmlWriter::Serialize(const T& value) {
  XmlWriter child = Element(XmlTypeName<T>());
  child.DeclareSchemaNamespaces();
  xml_detail::WriteLone(child, value);
}

template <class T>
void XmlWriter::Write(std::string_view name, const T& value) {
  xml_detail::WriteField(*this, name, value);
}

template <class T>
T XmlReader::Deserialize() {
  XmlReader child = Element(xml_detail::CachedTypeName<T>());
  T value{};
  xml_detail::ReadContent(child, value);
  return value;
}

template <class T>
void XmlReader::Read(std::string_view name, T& value) const {
  xml_detail::ReadField(*this, name, value);
}

template <class T>
XmlResult<std::string> XmlSerialize(const T& value, const XmlWriteOptions& options) {
  try {
    // Written straight into the text, element by element; see XmlWriter.
    xml_detail::XmlOutput output(options.indent);
    // Room for as much as the last document of the type took, so the text grows rarely.
    static thread_local std::size_t lastSize = 4096;
    output.text.reserve(lastSize + lastSize / 8);
    if (options.xmlDeclaration) {
      output.text += R"(<?xml version="1.0" encoding="utf-8"?>)";
      if (!options.indent.empty()) output.text += '\n';
    }
    {
      XmlWriter root = XmlWriter(output).Element(XmlTypeName<T>());
      if (options.namespaceDeclarations) root.DeclareSchemaNamespaces();
      xml_detail::WriteLone(root, value);
    }
    output.CloseAbove(0);
    lastSize = output.text.size();
    return XmlResult<std::string>::Success(std::move(output.text));
  } catch (const std::exception& error) {
    return XmlResult<std::string>::Failure(error.what());
  } catch (...) {
    return XmlResult<std::string>::Failure("writing failed with an unknown error");
  }
}

namespace xml_detail {

// Reads a T from the root element of a parse (null when the parse failed, with `error` set).
template <class T>
XmlResult<T> ReadDocument(pugi::xml_node root, std::string& error, const XmlReadOptions& options = {}) {
  std::vector<std::string> unknownValues;
  struct LenientScope {
    std::vector<std::string>* saved = tUnknownValues;
    ~LenientScope() { tUnknownValues = saved; }
  } scope;
  tUnknownValues = options.unknownEnumValuesKeepDefault ? &unknownValues : nullptr;
  try {
    if (XmlReader::IsNull(root)) return XmlResult<T>::Failure(std::move(error));
    const std::string& name = CachedTypeName<T>();
    if (root.name() != name)
      return XmlResult<T>::Failure("the root element is <" + std::string(root.name()) + ">, expected <" +
                                   name + ">");
    XmlReader reader(root);
    T value{};
    ReadContent(reader, value);
    XmlResult<T> result = XmlResult<T>::Success(std::move(value));
    result.SetUnknownValues(std::move(unknownValues));
    return result;
  } catch (const std::exception& error) {
    return XmlResult<T>::Failure(error.what());
  } catch (...) {
    return XmlResult<T>::Failure("reading failed with an unknown error");
  }
}

}  // namespace xml_detail

template <class T>
XmlResult<T> XmlDeserialize(std::string_view xml, const XmlReadOptions& options) {
  try {
    pugi::xml_document document;
    std::string error;
    const pugi::xml_node root = xml_detail::ParseDocument(document, xml, error);
    return xml_detail::ReadDocument<T>(root, error, options);
  } catch (const std::exception& error) {
    return XmlResult<T>::Failure(error.what());
  } catch (...) {
    return XmlResult<T>::Failure("reading failed with an unknown error");
  }
}

template <class T>
XmlResult<T> XmlDeserializeInPlace(std::string& xml, const XmlReadOptions& options) {
  try {
    pugi::xml_document document;
    std::string error;
    const pugi::xml_node root = xml_detail::ParseDocumentInPlace(document, xml, error);
    return xml_detail::ReadDocument<T>(root, error, options);
  } catch (const std::exception& error) {
    return XmlResult<T>::Failure(error.what());
  } catch (...) {
    return XmlResult<T>::Failure("reading failed with an unknown error");
  }
}

}  // namespace engine
