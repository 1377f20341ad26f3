#include "engine/xml/XmlWriter.h"

#include <string>

#include "engine/xml/XmlSerializer.h"

namespace engine {
namespace {

// The namespace bound to `attributeName` ("xmlns:xsi") on this element or the nearest enclosing
// element that binds it; empty when none does.
std::string_view NamespaceInScope(pugi::xml_node element, const char* attributeName) {
  for (pugi::xml_node node = element; node && node.type() == pugi::node_element; node = node.parent())
    if (pugi::xml_attribute binding = node.attribute(attributeName)) return binding.value();
  return {};
}

}  // namespace

XmlWriter XmlWriter::Element(std::string_view name) {
  return XmlWriter(element_.append_child(std::string(name).c_str()));
}

void XmlWriter::Text(std::string_view text) {
  if (text.empty()) return;
  if (text.find('\0') != std::string_view::npos)
    Fail("the text holds a NUL character, which XML cannot carry");
  // Adjacent text joins into one node, so the printer sees one run.
  pugi::xml_node last = element_.last_child();
  if (last && last.type() == pugi::node_pcdata) {
    std::string joined(last.value());
    joined.append(text);
    last.set_value(joined.c_str());
  } else {
    element_.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
  }
}

void XmlWriter::Attribute(std::string_view name, std::string_view value) {
  if (value.find('\0') != std::string_view::npos) Fail("the attribute value holds a NUL character");
  element_.append_attribute(std::string(name).c_str()).set_value(std::string(value).c_str());
}

void XmlWriter::WriteNil() {
  const bool declared = NamespaceInScope(element_, "xmlns:xsi") == kXmlSchemaInstanceNamespace;
  element_.append_attribute("xsi:nil").set_value("true");
  if (!declared) element_.append_attribute("xmlns:xsi").set_value(kXmlSchemaInstanceNamespace.data());
}

void XmlWriter::DeclareSchemaNamespaces() {
  // The platform's writer leaves out a declaration that an enclosing element already makes.
  if (NamespaceInScope(element_, "xmlns:xsi") != kXmlSchemaInstanceNamespace)
    element_.append_attribute("xmlns:xsi").set_value(kXmlSchemaInstanceNamespace.data());
  if (NamespaceInScope(element_, "xmlns:xsd") != kXmlSchemaNamespace)
    element_.append_attribute("xmlns:xsd").set_value(kXmlSchemaNamespace.data());
}

void XmlWriter::Fail(std::string_view message) const {
  throw XmlError(xml_detail::ElementPath(element_) + ": " + std::string(message));
}

}  // namespace engine
