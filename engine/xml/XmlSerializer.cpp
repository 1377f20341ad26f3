#include "engine/xml/XmlSerializer.h"

#include <vector>

namespace engine::xml_detail {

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
