#include "engine/xml/XmlReader.h"

#include <bit>
#include <cstring>

#include "engine/xml/XmlSerializer.h"

namespace engine {
namespace {

// Whether the node's name is `name`, without measuring the node's name first. strncmp stops at
// the end of the node's name; short names are compared in place.
bool NodeNamed(pugi::xml_node node, std::string_view name) {
  const char* text = node.name();
  if (name.size() > 8) return std::strncmp(text, name.data(), name.size()) == 0 && text[name.size()] == '\0';
  for (char c : name)
    if (*text++ != c) return false;
  return *text == '\0';
}

bool SameNode(pugi::xml_node a, pugi::xml_node b) {
  return std::bit_cast<const void*>(a) == std::bit_cast<const void*>(b);
}

pugi::xml_node FirstElement(pugi::xml_node parent) {
  for (pugi::xml_node child = parent.first_child(); !XmlReader::IsNull(child); child = child.next_sibling())
    if (child.type() == pugi::node_element) return child;
  return XmlReader::NullNode();
}

pugi::xml_node NextElementAfter(pugi::xml_node node) {
  for (pugi::xml_node sibling = node.next_sibling(); !XmlReader::IsNull(sibling); sibling = sibling.next_sibling())
    if (sibling.type() == pugi::node_element) return sibling;
  return XmlReader::NullNode();
}

bool IsText(pugi::xml_node node) {
  const pugi::xml_node_type type = node.type();
  return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// Whether `prefix` is bound to the schema-instance namespace at `element`. A prefix "xsi" that
// nothing binds is taken as that namespace too, for fragments cut out of a larger document.
bool IsSchemaInstancePrefix(pugi::xml_node element, std::string_view prefix) {
  const std::string binding = "xmlns:" + std::string(prefix);
  for (pugi::xml_node node = element; node && node.type() == pugi::node_element; node = node.parent())
    if (pugi::xml_attribute attribute = node.attribute(binding.c_str()))
      return attribute.value() == kXmlSchemaInstanceNamespace;
  return prefix == "xsi";
}

}  // namespace

XmlReader::XmlReader(pugi::xml_node element, int depth) : element_(element), depth_(depth) {}

void XmlReader::SettleCursor() const {
  next_ = cursor_ == CursorState::kUnstarted ? FirstElement(element_) : NextElementAfter(next_);
  cursor_ = CursorState::kReady;
}

// The document is parsed with the element's leading text kept in the element itself (see
// ParseDocument), so a value element is one node: its text is its own value.
std::string_view XmlReader::TextView(std::string& scratch) const {
  if (IsNull(element_.first_child())) return element_.value();
  scratch = Text();
  return scratch;
}

std::string XmlReader::Text() const {
  std::string text = element_.value();
  for (pugi::xml_node child = element_.first_child(); !IsNull(child); child = child.next_sibling())
    if (IsText(child)) text += child.value();
  return text;
}

bool XmlReader::IsEmptyElement() const {
  if (*element_.value() != '\0') return false;
  for (pugi::xml_node child = element_.first_child(); !IsNull(child); child = child.next_sibling()) {
    if (child.type() == pugi::node_element) return false;
    if (IsText(child) && *child.value() != '\0') return false;
  }
  return true;
}

bool XmlReader::IsNil() const {
  for (pugi::xml_attribute attribute : element_.attributes()) {
    const std::string_view name = attribute.name();
    const std::size_t colon = name.find(':');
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
  const pugi::xml_node element = Cursor();
  if (IsNull(element)) Fail("expected an element <" + std::string(name) + ">");
  if (!NodeNamed(element, name))
    Fail("expected an element <" + std::string(name) + ">, found <" + std::string(element.name()) + ">");
  cursor_ = CursorState::kTaken;
  return Child(element);
}

XmlReader XmlReader::NextElement() {
  const pugi::xml_node element = Cursor();
  if (IsNull(element)) Fail("expected a further element");
  cursor_ = CursorState::kTaken;
  return Child(element);
}

std::optional<XmlReader> XmlReader::FindElement(std::string_view name) const {
  // Only elements have names, so a match on the name alone finds an element.
  if (name.empty()) return std::nullopt;
  // Fields are asked for in the order they are written, so the search starts after the last
  // one found and wraps around: a record in its usual order is read in one pass.
  const pugi::xml_node start = IsNull(hint_) ? element_.first_child() : hint_.next_sibling();
  for (pugi::xml_node child = start; !IsNull(child); child = child.next_sibling())
    if (NodeNamed(child, name)) {
      hint_ = child;
      return Child(child);
    }
  for (pugi::xml_node child = element_.first_child(); !SameNode(child, start); child = child.next_sibling())
    if (NodeNamed(child, name)) {
      hint_ = child;
      return Child(child);
    }
  return std::nullopt;
}

bool XmlReader::NameIs(std::string_view name) const { return NodeNamed(element_, name); }

void XmlReader::FailTooDeep(pugi::xml_node element) const {
  XmlReader(element, depth_ + 1).Fail("elements are nested more than " + std::to_string(kMaxDepth) + " levels deep");
}

void XmlReader::Fail(std::string_view message) const {
  throw XmlError(xml_detail::ElementPath(element_) + ": " + std::string(message));
}

}  // namespace engine
