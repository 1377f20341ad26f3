#pragma once
// The authoring command that fetches one sheet of the localisation spreadsheet, and the two text
// functions that turn sheet cells into text-table values.
//
// Sheet layout: comma-separated lines; the first line is "Key" followed by the four-letter
// identifiers of the languages ("en-US", "fr-FR", ..., "nl_NL", "ja_JP"), every further line a
// text id and its texts. A comma inside a cell is written "[comma]", a line break "\n" and a tab
// "\t". The sheet "LocalizedText" holds the main tables; any other sheet is a module's tables.
#include <map>
#include <string>
#include <string_view>

#include "base/DictionarySerializable.h"

namespace OmrikVault {

class GoogleSheetsToXmlCommand {
 public:
  static constexpr std::string_view cMainSheet = "LocalizedText";

  GoogleSheetsToXmlCommand(std::string tableTypeName, std::string webServiceUrl, std::string spreadSheetId)
      : mTableTypeName(std::move(tableTypeName)), mWebServiceUrl(std::move(webServiceUrl)),
        mSpreadSheetId(std::move(spreadSheetId)) {}

  // Points the connector at the command's service and asks for the table.
  void Execute();

  // Keeps exactly the characters XML 1.0 allows (tab, line feed, carriage return, U+0020 to
  // U+D7FF, U+E000 to U+FFFD); everything else, characters beyond the basic plane and bytes
  // that are not UTF-8 included, is dropped.
  static std::string CleanInvalidXmlChars(std::string_view text);
  // CleanInvalidXmlChars, then backslash-n to a line feed, backslash-t to a tab and "[comma]"
  // to a comma, in that order.
  static std::string InsertEscapeSequenceCharacters(std::string_view text);

  // The sheet's tables, by language identifier; an error text when the sheet has no header.
  using Tables = std::map<std::string, DictionarySerializable<std::string, std::string>>;
  static Tables ParseSheet(std::string_view data, std::string* error);
  // Writes each table to folder/"LocalizedText_" [+ sheet + "_"] + identifier + ".xml",
  // atomically; false and an error text when a write fails or an identifier is not a language.
  static bool WriteTables(const Tables& tables, std::string_view sheetName, const std::string& folder,
                          std::string* error);

 private:
  std::string mTableTypeName;
  std::string mWebServiceUrl;
  std::string mSpreadSheetId;
};

}  // namespace OmrikVault
