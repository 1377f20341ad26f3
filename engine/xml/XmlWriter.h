#pragma once
// Writes element content for the record serialiser, over a pugixml element. Types that write
// themselves (a WriteXml(XmlWriter&) const member) get one positioned on their own element:
//
//   void WriteXml(engine::XmlWriter& writer) const {
//     for (const auto& [key, value] : entries_) {
//       engine::XmlWriter item = writer.Element("item");
//       item.Element("key").Serialize(key);
//       item.Element("value").Serialize(value);
//     }
//   }
//
// Serialize and Write are defined in XmlSerializer.h; include that header to use them.
#include <pugixml.hpp>
#include <string_view>

namespace engine {

class XmlWriter {
 public:
  explicit XmlWriter(pugi::xml_node element) : element_(element) {}

  // Appends a child element and returns a writer for its content.
  XmlWriter Element(std::string_view name);
  // Appends text; it is escaped on output. A NUL character, which XML cannot carry, fails the write.
  void Text(std::string_view text);
  void Attribute(std::string_view name, std::string_view value);

  // A value on its own, as the serialiser writes it alone: an element named after its type (see
  // XmlTypeName) declaring the two schema namespaces, unless an enclosing element already does.
  template <class T>
  void Serialize(const T& value);
  // A value as a record field named `name`.
  template <class T>
  void Write(std::string_view name, const T& value);

  // Marks this element as a null value (xsi:nil="true"), declaring the schema-instance
  // namespace here when no enclosing element does.
  void WriteNil();
  // Declares xmlns:xsi and xmlns:xsd on this element unless they are already in scope.
  void DeclareSchemaNamespaces();

  std::string_view Name() const { return element_.name(); }
  // Ends the whole write with an error naming this element's path.
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  pugi::xml_node element_;
};

}  // namespace engine
