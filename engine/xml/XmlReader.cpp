/*
 * Walks a parsed pugixml tree one element at a time and reports unexpected structure by throwing.
 * Element and NextElement move a forward cursor through the child elements in document order,
 * while FindElement searches by name from a remembered place and leaves that cursor alone. Both
 * routes build the child's reader through Child, which enforces the depth limit. Readers and the
 * views they return point into the pugixml document, so it must outlive them.
 */
#include "engine/xml/XmlReader.h"

#include <cstring>

#include "engine/xml/XmlSerializer.h"

namespace engine {
namespace {

// Whether the node's name is `name`, without measuring the node's name first.
bool NodeNamed(pugi::xml_node node, std::string_view name) {
  const char* text = node.name();
  for (char c : name)
    if (*text++ != c) return false;
  // A shorter node name already fails in the loop at its closing zero; this test refuses a longer
  // one, such as "items" for "item".
  return *text == '\0';
}

pugi::xml_node FirstElement(pugi::xml_node parent) {
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) return child;
  return {};
}

pugi::xml_node NextElementAfter(pugi::xml_node node) {
  for (pugi::xml_node sibling = node.next_sibling(); sibling; sibling = sibling.next_sibling())
    if (sibling.type() == pugi::node_element) return sibling;
  return {};
}

// Whether `prefix` is bound to the schema-instance namespace at `element`. A prefix "xsi" that
// nothing binds is taken as that namespace too, for fragments cut out of a larger document.
bool IsSchemaInstancePrefix(pugi::xml_node element, std::string_view prefix) {
  const std::string binding = "xmlns:" + std::string(prefix);
  // Goes outwards from the element, and the nearest binding decides even when it names another
  // namespace.
  for (pugi::xml_node node = element; node && node.type() == pugi::node_element; node = node.parent())
    if (pugi::xml_attribute attribute = node.attribute(binding.c_str()))
      return attribute.value() == kXmlSchemaInstanceNamespace;
  return prefix == "xsi";
}

}  // namespace

XmlReader::XmlReader(pugi::xml_node element, int depth)
    : element_(element), depth_(depth) {}

const pugi::xml_node& XmlReader::Cursor() const {
  // The flag tells a cursor not yet placed from one that has run out, since next_ is null in both
  // cases.
  if (!cursorStarted_) {
    next_ = FirstElement(element_);
    cursorStarted_ = true;
  }
  return next_;
}

std::string_view XmlReader::TextView(std::string& scratch) const {
  // Nearly every value is one text node: read it in place.
  const pugi::xml_node first = element_.first_child();
  if (!first) return {};
  if (!first.next_sibling() && (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata))
    return first.value();
  // Content in several nodes, such as text followed by a CDATA section, has to be joined. The view
  // then points into scratch, which the caller must keep unchanged while using it.
  scratch = Text();
  return scratch;
}

std::string XmlReader::Text() const {
  std::string text;
  for (pugi::xml_node child = element_.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  return text;
}

bool XmlReader::IsEmptyElement() const {
  for (pugi::xml_node child = element_.first_child(); child; child = child.next_sibling()) {
    const pugi::xml_node_type type = child.type();
    if (type == pugi::node_element) return false;
    // Blank text that the parser kept counts as content; comments and empty CDATA sections do not.
    if ((type == pugi::node_pcdata || type == pugi::node_cdata) && *child.value() != '\0') return false;
  }
  return true;
}

bool XmlReader::IsNil() const {
  for (pugi::xml_attribute attribute : element_.attributes()) {
    const std::string_view name = attribute.name();
    const std::size_t colon = name.find(':');
    // A plain "nil" without a prefix is an ordinary attribute and is passed over.
    if (colon == std::string_view::npos || name.substr(colon + 1) != "nil") continue;
    if (!IsSchemaInstancePrefix(element_, name.substr(0, colon))) continue;
    const std::string_view value = XmlConvert::TrimWhitespace(attribute.value());
    return value == "true" || value == "1";
  }
  return false;
}

std::optional<std::string_view> XmlReader::Attribute(std::string_view name) const {
  for (pugi::xml_attribute attribute : element_.attributes())
    if (attribute.name() == name) return std::string_view(attribute.value());
  return std::nullopt;
}

XmlReader XmlReader::Element(std::string_view name) {
  // Fail throws, so execution does not go on with a null node. Calling Cursor here also fills
  // next_ for the name test below.
  if (!Cursor()) Fail("expected an element <" + std::string(name) + ">");
  if (!NodeNamed(next_, name))
    Fail("expected an element <" + std::string(name) + ">, found <" + std::string(next_.name()) + ">");
  return NextElement();
}

XmlReader XmlReader::NextElement() {
  if (!Cursor()) Fail("expected a further element");
  const pugi::xml_node element = next_;
  next_ = NextElementAfter(next_);
  return Child(element);
}

std::optional<XmlReader> XmlReader::FindElement(std::string_view name) const {
  // Fields are asked for in the order they are written, so the search starts after the last
  // one found and wraps around: a record in its usual order is read in one pass.
  const pugi::xml_node start = hint_ ? hint_.next_sibling() : element_.first_child();
  for (pugi::xml_node child = start; child; child = child.next_sibling())
    if (child.type() == pugi::node_element && NodeNamed(child, name)) {
      hint_ = child;
      return Child(child);
    }
  // Covers the children up to the starting point, including the one found last. With children A,
  // B, A, three searches for A give the first, the third, then the first again. If the last child
  // was the hint, start is null and this loop runs over the whole list.
  for (pugi::xml_node child = element_.first_child(); child != start; child = child.next_sibling())
    if (child.type() == pugi::node_element && NodeNamed(child, name)) {
      hint_ = child;
      return Child(child);
    }
  return std::nullopt;
}

bool XmlReader::NameIs(std::string_view name) const { return NodeNamed(element_, name); }

XmlReader XmlReader::Child(pugi::xml_node element) const {
  // The reader made here exists to fail: built on the element that is too deep, it puts that
  // element's path into the message.
  if (depth_ + 1 > kMaxDepth)
    XmlReader(element, depth_ + 1)
        .Fail("elements are nested more than " + std::to_string(kMaxDepth) + " levels deep");
  return XmlReader(element, depth_ + 1);
}

void XmlReader::Fail(std::string_view message) const {
  throw XmlError(xml_detail::ElementPath(element_) + ": " + std::string(message));
}

}  // namespace engine
