#pragma once
// The matching-pairs picture table "XML/MatchingPairsGameData": per realm the names of its card
// pictures, each a sprite at "MatchingPairsGame/<realm>/<name>" (tools/minigame_tables writes
// the table, tools/matching_pairs_art draws the pictures; the app only reads them).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DictionarySerializable.h"
#include "base/RealmID.h"

namespace OmrikVault {

using MatchingPairsTable = DictionarySerializable<RealmID, std::vector<std::string>>;

class MatchingPairsDataHandler {
 public:
  static constexpr std::string_view LoadPath = "XML/MatchingPairsGameData";
  static constexpr std::string_view SavePath = "XML/MatchingPairsGameData.xml";
  static constexpr std::string_view cPictureFolder = "MatchingPairsGame/";

  static std::optional<MatchingPairsTable> Load();
  // The sprite resource of a realm's picture.
  static std::string PicturePath(RealmID realm, std::string_view name);
};

}  // namespace OmrikVault
