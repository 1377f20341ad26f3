#pragma once
// One queued line of the credits roll and the reading of the credits file.
//
// The file is XML; every element named "credit", wherever it stands, is one entry, its attributes
// read in document order: "type" (title, singlecolumn, twocolumns, texture, space; any other word
// is a two-column line), "data", "data2", and "isLocalized", which replaces data and data2 as read
// so far by their localised texts (so it must come after them). An entry starts as an empty space;
// a space's data counts its empty lines, 1 to 100. A space whose data is no whole number gives one
// line, with a warning.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace OmrikVault {

enum class CreditType : int { Title = 0, SingleColumn = 1, TwoColumns = 2, Image = 3, EmptySpace = 4 };

struct CreditLine {
  CreditType type = CreditType::EmptySpace;
  std::string data;
  std::string data2;
  bool isLocalized = false;

  CreditLine() = default;
  CreditLine(CreditType t, std::string d, std::string d2) : type(t), data(std::move(d)), data2(std::move(d2)) {}

  static std::string_view typeToText(CreditType type);
  static CreditType textToType(std::string_view text);

  // The lines of a credits file; `localise` gives the text of a text id. Nothing for a document
  // that is not XML (with the reason in *error).
  static std::vector<CreditLine> Read(std::string_view xml, const std::function<std::string(std::string_view)>& localise,
                                      std::string* error = nullptr);

  friend bool operator==(const CreditLine&, const CreditLine&) = default;
};

}  // namespace OmrikVault
