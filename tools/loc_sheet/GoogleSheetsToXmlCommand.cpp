/*
 * Requests a spreadsheet table through the connector, and turns comma-separated sheet text into
 * one XML file per language. Execute only starts the request; the reply arrives later through the
 * connector's events. ParseSheet makes a table of keys and texts for each language column, and
 * WriteTables takes such tables and stores them.
 */
#include "GoogleSheetsToXmlCommand.h"

#include <set>

#include "GoogleSheetConnector.h"
#include "engine/io/Files.h"
#include "engine/xml/XmlSerializer.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {
namespace {

// Surrogates fall in the gap between the last two ranges. As the upper one ends at 0xFFFD,
// characters that need four bytes in UTF-8 are dropped.
bool AllowedInXml(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
}

// Goes on behind the inserted text, so that is not searched again. The text in from must not be
// empty.
void Replace(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Returns at least one cell, even for an empty line, so cells[0] can be read; a,,b gives a, an
// empty cell and b.
std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    cells.emplace_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return cells;
    start = comma + 1;
  }
}

}  // namespace

void GoogleSheetsToXmlCommand::Execute() {
  GoogleSheetConnector& connector = GoogleSheetConnector::Instance();
  connector.WebServiceUrl = mWebServiceUrl;
  connector.SpreadSheetId = mSpreadSheetId;
  GoogleSheetConnector::GetTable(mTableTypeName);
}

std::string GoogleSheetsToXmlCommand::CleanInvalidXmlChars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      ++i;  // not the start of a whole UTF-8 sequence
      continue;
    }
    // The mask keeps the lead byte's payload bits: for 0xC3 0xA9, 0xC3 & 0x1F is 3, and 3 * 64 +
    // 0x29 is 0xE9.
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    bool valid = true;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    const bool shortest = length == 1 || (length == 2 && c >= 0x80) || (length == 3 && c >= 0x800) || (length == 4 && c >= 0x10000);
    // Only the lead byte is dropped, so in 0xC3 followed by the letter A the A is still kept.
    if (!valid) {
      ++i;
      continue;
    }
    // An overlong form such as 0xC0 0x80 is skipped whole.
    if (shortest && AllowedInXml(c)) out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

std::string GoogleSheetsToXmlCommand::InsertEscapeSequenceCharacters(std::string_view text) {
  std::string out = CleanInvalidXmlChars(text);
  Replace(out, "\\n", "\n");
  Replace(out, "\\t", "\t");
  // SplitCells has already cut the line by now, so the restored comma makes no new cell.
  Replace(out, "[comma]", ",");
  return out;
}

GoogleSheetsToXmlCommand::Tables GoogleSheetsToXmlCommand::ParseSheet(std::string_view data, std::string* error) {
  Tables tables;
  std::vector<std::string> identifiers;
  std::size_t start = 0;
  bool header = true;
  while (start < data.size()) {
    std::size_t end = data.find('\n', start);
    if (end == std::string_view::npos) end = data.size();
    std::string_view line = data.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    if (line.empty()) continue;
    std::vector<std::string> cells = SplitCells(line);
    if (header) {
      if (cells.empty() || cells[0] != "Key") {
        if (error) *error = "the sheet does not start with a Key header";
        return {};
      }
      identifiers.assign(cells.begin() + 1, cells.end());
      // Makes the table at once, so a language without rows still gets a file.
      for (const std::string& id : identifiers) tables[id];
      header = false;
      continue;
    }
    const std::string key = CleanInvalidXmlChars(cells[0]);
    if (key.empty()) continue;
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
      // A short row gives empty text for the missing languages; cells beyond the header are
      // ignored.
      const std::string value = i + 1 < cells.size() ? InsertEscapeSequenceCharacters(cells[i + 1]) : std::string();
      tables[identifiers[i]].TryAdd(key, value);
    }
  }
  if (header && error) *error = "the sheet is empty";
  return tables;
}

bool GoogleSheetsToXmlCommand::WriteTables(const Tables& tables, std::string_view sheetName, const std::string& folder,
                                           std::string* error) {
  std::set<std::string> known;
  for (eLanguage language : LocalizationManager::AllLanguages())
    known.insert(LocalizationManager::GetLanguageFourLetterIdentifier(language));
  // The name becomes part of a path, so separators and dots are refused.
  if (sheetName.empty() || sheetName.find_first_of("/\\.") != std::string_view::npos) {
    if (error) *error = "the sheet name cannot name a file";
    return false;
  }
  if (auto made = engine::EnsureDirectory(folder); !made) {
    if (error) *error = made.error;
    return false;
  }
  // Tables are written one by one; a failure leaves the files already written in place.
  for (const auto& [identifier, table] : tables) {
    if (!known.count(identifier)) {
      if (error) *error = "the sheet has a column for an unknown language: " + identifier;
      return false;
    }
    engine::XmlResult<std::string> xml = engine::XmlSerialize(table);
    if (!xml) {
      if (error) *error = xml.Error();
      return false;
    }
    std::string name = "LocalizedText_";
    // Sheet Shop and identifier abcd give LocalizedText_Shop_abcd.xml; the main sheet gives
    // LocalizedText_abcd.xml.
    if (sheetName != cMainSheet) name += std::string(sheetName) + "_";
    const std::string path = folder + "/" + name + identifier + ".xml";
    if (auto written = engine::WriteFileAtomic(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + *xml); !written) {
      if (error) *error = written.error;
      return false;
    }
  }
  return true;
}

}  // namespace OmrikVault
