#pragma once
// The gallery's picture table "XML/PaintingGameData": per realm, the pictures in gallery order,
// each a path below "PaintingGamePictures/" ("Hub/colouring_01"). A painting's save file is named
// after the last part of its picture's path, so those names are unique across every realm.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DictionarySerializable.h"
#include "base/RealmID.h"
#include "frame/popups/ActivityPicture.h"

namespace OmrikVault {

using PaintingGameDataTable = DictionarySerializable<RealmID, std::vector<ActivityPicture>>;

struct PaintingGameDataHandler {
  static constexpr std::string_view LoadPath = "XML/PaintingGameData";
  static constexpr std::string_view SavePath = "XML/PaintingGameData.xml";
  static constexpr std::string_view DataPath = "PaintingGamePictures/";

  // The table, or nothing when it is missing or does not read (error lines; nothing is written
  // at run time: tools/minigame_tables writes the table).
  static std::optional<PaintingGameDataTable> Load();
  // The text after the last "/" of a picture path: the painting's file name.
  static std::string PictureName(std::string_view path);
  // The picture names that occur more than once across the table's realms (each named once).
  static std::vector<std::string> RepeatedPictureNames(const PaintingGameDataTable& table);
};

}  // namespace OmrikVault
