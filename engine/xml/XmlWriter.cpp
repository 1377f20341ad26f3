/*
 * Builds an XML document by appending to one shared string, with a stack of open elements whose
 * entry 0 stands for the document. A writer is only a level and an id into that stack; its writing
 * calls start at Current(), which rejects a stale writer and closes whatever is open below its
 * element. A start tag stays without its '>' until text, a child or the close settles how it ends,
 * so attributes must come first. Element names are kept as offsets into the text, which stay right
 * when the string reallocates.
 */
#include "engine/xml/XmlWriter.h"

#include <string>

#include "engine/xml/XmlConvert.h"
#include "engine/xml/XmlSerializer.h"

namespace engine {
namespace xml_detail {

void XmlOutput::NewLine(std::size_t depth) {
  // A line break and the indentation of the deepest level so far, cut to this level's.
  const std::size_t length = 1 + depth * indent.size();
  if (lineStart.size() < length) {
    // assign, not operator=: GCC 12 misreads that one inlined at -O2 (-Wrestrict).
    lineStart.assign(1, '\n');
    // Builds more levels than asked for, so that deeper nesting seldom rebuilds the string: depth
    // 3 makes 14 indents, enough for depths up to 14.
    for (std::size_t i = 0; i < depth * 2 + 8; ++i) lineStart += indent;
  }
  text.append(lineStart, 0, length);
}

// Ends the innermost open element: " />" when it got no content, else its end tag, on a line of
// its own when it holds indented child elements.
void XmlOutput::CloseTop() {
  // A copy, because pop_back destroys the entry that the rest of the method reads.
  const Open top = open.back();
  open.pop_back();
  if (top.startTagOpen) {
    text += " />";
    return;
  }
  // After the pop, size - 1 is the closed element's own depth, since entry 0 is the document: 0
  // for the root, 1 for its child. This matches the depth Element used for the start tag.
  if (top.hasChildElements && !top.inlined) NewLine(open.size() - 1);
  // Makes room for "</", the name and '>' beforehand, as the name is copied out of the same buffer
  // it is appended to.
  text.reserve(text.size() + top.nameLength + 3);
  text += "</";
  text.append(text.data() + top.nameAt, top.nameLength);
  text += '>';
}

// Closes from the innermost outwards and keeps entries 0 to level: with four entries and level 1,
// two are closed.
void XmlOutput::CloseAbove(std::size_t level) {
  while (open.size() > level + 1) CloseTop();
}

}  // namespace xml_detail

// The level alone does not identify an element, because a later sibling takes over the same slot;
// ids are not reused, so a mismatch reveals the old writer. The document's entry and writer both
// have id 0, and elements count from 1. The reference returned holds only until the stack changes.
xml_detail::XmlOutput::Open& XmlWriter::Current() {
  auto& open = output_->open;
  if (level_ >= open.size() || open[level_].id != id_)
    throw XmlError("the writer of an element that was already closed was used");
  output_->CloseAbove(level_);
  return open[level_];
}

XmlWriter XmlWriter::Element(std::string_view name) {
  xml_detail::XmlOutput::Open& parent = Current();
  xml_detail::XmlOutput& out = *output_;
  xml_detail::XmlOutput::Open child;
  if (level_ > 0) {
    if (parent.startTagOpen) {
      out.text += '>';
      parent.startTagOpen = false;
    }
    parent.hasChildElements = true;
    if (!parent.inlined) out.NewLine(level_);
    child.inlined = parent.inlined;
  }
  // With no indentation the root is marked inlined and its descendants inherit that, so NewLine is
  // not called at all.
  child.inlined = child.inlined || out.indent.empty();
  child.schemaInstance = parent.schemaInstance;
  child.schema = parent.schema;
  out.text += '<';
  child.nameAt = out.text.size();
  child.nameLength = name.size();
  out.text += name;
  child.startTagOpen = true;
  child.id = out.nextId++;
  // May move the stack's storage, so `parent` must not be used from here on.
  out.open.push_back(child);
  return XmlWriter(output_, level_ + 1, child.id);
}

// Empty text still closes open children through Current(), but leaves the start tag open, so the
// element can still end as " />".
void XmlWriter::Text(std::string_view text) {
  xml_detail::XmlOutput::Open& element = Current();
  if (text.empty()) return;
  if (text.find('\0') != std::string_view::npos) Fail("the text holds a NUL character, which XML cannot carry");
  if (level_ == 0) Fail("text outside the root element");
  if (element.startTagOpen) {
    output_->text += '>';
    element.startTagOpen = false;
  }
  element.inlined = true;
  XmlConvert::AppendEscapedText(output_->text, text);
}

void XmlWriter::Attribute(std::string_view name, std::string_view value) {
  xml_detail::XmlOutput::Open& element = Current();
  if (value.find('\0') != std::string_view::npos) Fail("the attribute value holds a NUL character");
  // A child or non-empty text has already written the '>', so there is no start tag left to add
  // to.
  if (!element.startTagOpen) Fail("an attribute after the element's content");
  std::string& out = output_->text;
  out += ' ';
  out += name;
  out += "=\"";
  XmlConvert::AppendEscapedAttribute(out, value);
  out += '"';
}

namespace {
// The fixed attributes, escaped already (they need none).
constexpr std::string_view kNilAttribute = " xsi:nil=\"true\"";
constexpr std::string_view kSchemaInstanceAttribute = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
constexpr std::string_view kSchemaAttribute = " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";
// 12 is the length of the leading space, the attribute name, '=' and the opening quote. The checks
// keep these literals in step with the namespace constants.
static_assert(kSchemaInstanceAttribute.substr(12, kXmlSchemaInstanceNamespace.size()) == kXmlSchemaInstanceNamespace);
static_assert(kSchemaAttribute.substr(12, kXmlSchemaNamespace.size()) == kXmlSchemaNamespace);
}  // namespace

void XmlWriter::WriteNil() {
  xml_detail::XmlOutput::Open& element = Current();
  if (!element.startTagOpen) Fail("an attribute after the element's content");
  output_->text += kNilAttribute;
  // Setting the flag lets children opened later inherit the declaration and not repeat it.
  if (!element.schemaInstance) {
    output_->text += kSchemaInstanceAttribute;
    element.schemaInstance = true;
  }
}

void XmlWriter::DeclareSchemaNamespaces() {
  // The platform's writer leaves out a declaration that an enclosing element already makes.
  xml_detail::XmlOutput::Open& element = Current();
  // Comes before the start tag check, so a call with both namespaces in scope succeeds even after
  // content.
  if (element.schemaInstance && element.schema) return;
  if (!element.startTagOpen) Fail("an attribute after the element's content");
  if (!element.schemaInstance) output_->text += kSchemaInstanceAttribute;
  if (!element.schema) output_->text += kSchemaAttribute;
  element.schemaInstance = element.schema = true;
}

// Does not go through Current(), so asking for the name closes nothing. The view points into the
// output text and is good only until the next write.
std::string_view XmlWriter::Name() const {
  if (level_ == 0 || level_ >= output_->open.size()) return {};
  const auto& element = output_->open[level_];
  return std::string_view(output_->text).substr(element.nameAt, element.nameLength);
}

// Joins the names from the root down to this level, such as "/list/item"; the document itself
// gives "/".
std::string XmlWriter::Path() const {
  std::string path;
  const auto& open = output_->open;
  for (std::size_t i = 1; i <= level_ && i < open.size(); ++i) {
    path += '/';
    path.append(output_->text, open[i].nameAt, open[i].nameLength);
  }
  return path.empty() ? std::string("/") : path;
}

void XmlWriter::Fail(std::string_view message) const { throw XmlError(Path() + ": " + std::string(message)); }

}  // namespace engine
