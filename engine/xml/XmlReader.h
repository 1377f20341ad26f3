#pragma once
// Reads element content for the record serialiser, over a parsed pugixml element. Types that read
// themselves (a ReadXml(XmlReader&) member) get one positioned on their own element, with a
// cursor on its first child element:
//
//   void ReadXml(engine::XmlReader& reader) {
//     while (reader.HasMoreElements()) {
//       engine::XmlReader item = reader.Element("item");
//       Key key = item.Element("key").Deserialize<Key>();
//       Value value = item.Element("value").Deserialize<Value>();
//       ...
//     }
//   }
//
// Any failure (a missing or misnamed element, a value that does not read as its type) ends the
// whole read with an error naming the element's path. Deserialize and Read are defined in
// XmlSerializer.h; include that header to use them.
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace engine {

class XmlReader {
 public:
  // Deeper nesting than this fails the read instead of exhausting the stack on hostile input.
  static constexpr int kMaxDepth = 200;

  explicit XmlReader(pugi::xml_node element, int depth = 0);

  std::string_view Name() const { return element_.name(); }
  // The element's text: its text and CDATA parts joined, child elements skipped.
  std::string Text() const;
  // The same, read in place when it is one node; otherwise joined into `scratch`. Valid while
  // the document and `scratch` live.
  std::string_view TextView(std::string& scratch) const;
  bool NameIs(std::string_view name) const;
  // No child elements and no text.
  bool IsEmptyElement() const;
  // Carries xsi:nil="true" (with any prefix bound to the schema-instance namespace).
  bool IsNil() const;
  std::optional<std::string_view> Attribute(std::string_view name) const;

  // Whether a child element remains at the cursor.
  bool HasMoreElements() const { return static_cast<bool>(Cursor()); }
  // Takes the child element at the cursor, which must be named `name`.
  XmlReader Element(std::string_view name);
  // Takes the child element at the cursor, whatever its name.
  XmlReader NextElement();
  // The first child element named `name` wherever it stands, without moving the cursor.
  std::optional<XmlReader> FindElement(std::string_view name) const;

  // Takes the child element at the cursor as a lone value of type T (named after its type).
  template <class T>
  T Deserialize();
  // Reads the record field `name` into `value`; a missing element leaves `value` as it is.
  template <class T>
  void Read(std::string_view name, T& value) const;

  [[noreturn]] void Fail(std::string_view message) const;

 private:
  XmlReader Child(pugi::xml_node element) const;

  pugi::xml_node element_;
  // The child element at the cursor, found on first use: most elements read hold only text.
  const pugi::xml_node& Cursor() const;
  mutable pugi::xml_node next_;
  mutable bool cursorStarted_ = false;
  mutable pugi::xml_node hint_;  // the last element FindElement found
  int depth_;
};

}  // namespace engine
