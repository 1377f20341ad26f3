#include "engine/xml/XmlSerializer.h"

#include <vector>

namespace engine::xml_detail {
namespace {

// Prints an element the way the platform's indenting writer lays it out: every child element
// on a line of its own, one indent deeper; an element with only text keeps it on its line; once
// an element holds text, nothing inside it is indented any more (indenting would change the text).
// The tree is built by the serialiser from the program's own values, so its depth is bounded by
// the types (and by XmlReader::kMaxDepth for values that were read).
void PrintElement(std::string& out, pugi::xml_node element, const std::string& indent, int depth,
                  bool inlined) {
  out += '<';
  out += element.name();
  for (pugi::xml_attribute attribute : element.attributes()) {
    out += ' ';
    out += attribute.name();
    out += "=\"";
    XmlConvert::AppendEscapedAttribute(out, attribute.value());
    out += '"';
  }
  if (!element.first_child()) {
    out += " />";
    return;
  }
  out += '>';
  bool holdsText = false;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_pcdata) holdsText = true;
  const bool childrenInlined = inlined || holdsText || indent.empty();
  auto newLine = [&](int level) {
    out += '\n';
    for (int i = 0; i < level; ++i) out += indent;
  };
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) {
      if (!childrenInlined) newLine(depth + 1);
      PrintElement(out, child, indent, depth + 1, childrenInlined);
    } else if (child.type() == pugi::node_pcdata) {
      XmlConvert::AppendEscapedText(out, child.value());
    }
  }
  if (!childrenInlined) newLine(depth);
  out += "</";
  out += element.name();
  out += '>';
}

}  // namespace

std::string ElementPath(pugi::xml_node element) {
  std::vector<std::string_view> names;
  for (pugi::xml_node node = element; node && node.type() == pugi::node_element; node = node.parent())
    names.emplace_back(node.name());
  std::string path;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    path += '/';
    path += *name;
  }
  return path.empty() ? std::string("/") : path;
}

std::string PrintDocument(const pugi::xml_document& document, const XmlWriteOptions& options) {
  std::string out;
  if (options.xmlDeclaration) {
    out += R"(<?xml version="1.0" encoding="utf-8"?>)";
    if (!options.indent.empty()) out += '\n';
  }
  if (pugi::xml_node root = document.document_element()) PrintElement(out, root, options.indent, 0, false);
  return out;
}

pugi::xml_node ParseDocument(pugi::xml_document& document, std::string_view xml, std::string& error) {
  // pugixml expands no entities beyond the five predefined ones and character references, and
  // loads nothing external. Keeping the document type node lets a document that has one be
  // refused outright rather than read with its declarations silently skipped.
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype;
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_auto);
  if (result.status == pugi::status_no_document_element) {
    error = "malformed XML: no root element";
    return {};
  }
  if (!result) {
    error = "malformed XML at byte " + std::to_string(result.offset) + ": " + result.description();
    return {};
  }
  pugi::xml_node root;
  for (pugi::xml_node child = document.first_child(); child; child = child.next_sibling()) {
    switch (child.type()) {
      case pugi::node_doctype:
        error = "documents with a document type declaration are refused";
        return {};
      case pugi::node_element:
        if (root) {
          error = "malformed XML: more than one root element";
          return {};
        }
        root = child;
        break;
      default:
        break;
    }
  }
  if (!root) error = "malformed XML: no root element";
  return root;
}

void FailEnumValue(const XmlWriter& writer, long long number, const std::string& typeName) {
  writer.Fail("the value " + std::to_string(number) + " is not a member of " + typeName);
}

}  // namespace engine::xml_detail
