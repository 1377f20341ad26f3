/*
 * Turns the credits XML into a flat list of lines, ready to be queued one by one. Read maps type
 * words through textToType, applies localisation while walking the attributes, and expands a space
 * entry into as many separate empty lines as it counts. Parse failures give an empty list.
 */
#include "frontend/credits/CreditLine.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "base/DebugUtils.h"

namespace OmrikVault {

// The inverse of textToType for the five kinds; a new kind needs its word in both, or it turns
// into a two-column line.
std::string_view CreditLine::typeToText(CreditType type) {
  switch (type) {
    case CreditType::Title: return "title";
    case CreditType::SingleColumn: return "singlecolumn";
    case CreditType::Image: return "texture";
    case CreditType::EmptySpace: return "space";
    default: return "twocolumns";
  }
}

CreditType CreditLine::textToType(std::string_view text) {
  if (text == "title") return CreditType::Title;
  if (text == "singlecolumn") return CreditType::SingleColumn;
  if (text == "texture") return CreditType::Image;
  if (text == "space") return CreditType::EmptySpace;
  return CreditType::TwoColumns;
}

std::vector<CreditLine> CreditLine::Read(std::string_view xml,
                                         const std::function<std::string(std::string_view)>& localise,
                                         std::string* error) {
  std::vector<CreditLine> lines;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    if (error) *error = parsed.description();
    return lines;
  }
  for (const pugi::xpath_node& node : doc.select_nodes("//credit")) {
    CreditLine line;
    for (const pugi::xml_attribute& attribute : node.node().attributes()) {
      const std::string_view name = attribute.name();
      if (name == "type")
        line.type = textToType(attribute.value());
      else if (name == "data")
        line.data = attribute.value();
      else if (name == "data2")
        line.data2 = attribute.value();
      else if (name == "isLocalized" && localise) {
        // Works on what has been read so far: with data, isLocalized, data2 in that order, data is
        // localised and data2 stays raw. The attribute's value is not looked at, so even "false"
        // localises.
        line.data = localise(line.data);
        line.data2 = localise(line.data2);
      }
    }
    if (line.type != CreditType::EmptySpace) {
      lines.push_back(std::move(line));
      continue;
    }
    // "3" gives three lines, "0" and "-5" give one, "250" gives 100. Text such as "3x" stops
    // before the end and takes the warning branch.
    int count = 0;
    const char* first = line.data.data();
    const char* last = first + line.data.size();
    const auto [end, ec] = std::from_chars(first, last, count);
    // A number too big for int leaves count unset, so the sign picks the nearer limit. At least
    // one digit was matched here, so front() has a character to read.
    if (ec == std::errc::result_out_of_range && end == last) {
      count = line.data.front() == '-' ? 1 : 100;
    } else if (ec != std::errc() || end != last) {
      DebugUtils::LogWarning("Credits: the space entry's count \"{0}\" is no whole number; one line is left", line.data);
      count = 1;
    }
    count = std::clamp(count, 1, 100);
    for (int i = 0; i < count; ++i) lines.emplace_back(CreditType::EmptySpace, line.data, std::string());
  }
  return lines;
}

}  // namespace OmrikVault
