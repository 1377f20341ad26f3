#pragma once
// Writes element content for the record serialiser, straight into the output text. Types that
// write themselves (a WriteXml(XmlWriter&) const member) get one positioned on their own element:
//
//   void WriteXml(engine::XmlWriter& writer) const {
//     for (const auto& [key, value] : entries_) {
//       engine::XmlWriter item = writer.Element("item");
//       item.Element("key").Serialize(key);
//       item.Element("value").Serialize(value);
//     }
//   }
//
// The text is written as the calls come: an element stays open until its writer, or one of an
// enclosing element, is used again (or the document ends), and attributes must come before the
// element's content. A writer whose element has been closed fails when it is used. An element
// holds either text or child elements: once it holds text, what follows inside it is not
// indented (indenting would change the text).
//
// Serialize and Write are defined in XmlSerializer.h; include that header to use them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace xml_detail {

// The output of one document being written, and the elements open in it.
struct XmlOutput {
  struct Open {
    std::size_t nameAt = 0;  // the element's name in `text`
    std::size_t nameLength = 0;
    std::uint64_t id = 0;
    bool startTagOpen = false;  // attributes may still come
    bool hasChildElements = false;
    bool inlined = false;          // nothing inside it is indented
    bool schemaInstance = false;   // xmlns:xsi in scope
    bool schema = false;           // xmlns:xsd in scope
  };
  std::string text;
  std::string_view indent;
  std::string lineStart;  // "\n" and indentation, cut to the level at hand
  std::vector<Open> open;  // [0] is the document itself
  std::uint64_t nextId = 1;

  explicit XmlOutput(std::string_view indentation) : indent(indentation) { open.push_back({}); }
  void NewLine(std::size_t depth);
  void CloseTop();
  void CloseAbove(std::size_t level);
};

}  // namespace xml_detail

class XmlWriter {
 public:
  // The writer of a whole document: its one child element is the root.
  explicit XmlWriter(xml_detail::XmlOutput& output) : output_(&output), level_(0), id_(0) {}

  // Appends a child element and returns a writer for its content.
  XmlWriter Element(std::string_view name);
  // Appends text, escaped. A NUL character, which XML cannot carry, fails the write.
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

  std::string_view Name() const;
  // Ends the whole write with an error naming this element's path.
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  XmlWriter(xml_detail::XmlOutput* output, std::size_t level, std::uint64_t id)
      : output_(output), level_(level), id_(id) {}
  // This writer's element, with every element opened inside it since closed.
  xml_detail::XmlOutput::Open& Current();
  std::string Path() const;

  xml_detail::XmlOutput* output_;
  std::size_t level_;
  std::uint64_t id_;
};

}  // namespace engine
