#pragma once
// The word-search table "XML/WordSearchGameData": per realm and difficulty the words to find and
// the grids that hide them, each grid one string of 6 rows of letters (characters that are not
// letters are left out, so a grid may be written in lines). tools/minigame_tables makes and
// checks the grids; the app only reads them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DictionarySerializable.h"
#include "base/RealmID.h"
#include "services/analytics/MinigameAnalyticsEnums.h"

namespace OmrikVault {

class WordSearchData {
 public:
  static constexpr std::string_view kXmlTypeName = "WordSearchData";
  std::vector<std::string> Words;
  std::vector<std::string> Grids;

  template <class V>
  void Visit(V& v) {
    v("Words", Words);
    v("Grids", Grids);
  }
};

using WordSearchRealmData = DictionarySerializable<Difficulty, WordSearchData>;
using WordSearchTable = DictionarySerializable<RealmID, WordSearchRealmData>;

class WordSearchDataHandler {
 public:
  static constexpr std::string_view BackgroundLoadPath = "XML/WordSearchGameData";
  static constexpr std::string_view BackgroundSavePath = "XML/WordSearchGameData.xml";

  static std::optional<WordSearchTable> LoadData();
  // The letters of a grid string, without the characters that are not letters.
  static std::string LettersOf(std::string_view grid);
};

}  // namespace OmrikVault
