#pragma once
// The chapter preview pictures of every realm book: the design data "StoryBookContents", the
// resource paths of one picture per chapter, in chapter order, by realm.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/RealmID.h"
#include "frame/save/DictionarySerializable.h"
#include "frame/save/SerializationBase.h"

namespace OmrikVault {

using StoryBookContents = DictionarySerializable<RealmID, std::vector<std::string>>;

class StoryBookContentsDataHandler {
 public:
  static constexpr std::string_view LoadPath = "StoryBookContents";
  static constexpr std::string_view SavePath = "StoryBookContents.xml";
  static constexpr std::string_view cCompilationError =
      "Designer data xml {0} contain xml compilation errors, Please check the xml file and fix it.";

  // Nothing when the file is missing or does not parse, with the designer's message logged.
  static std::optional<StoryBookContents> Load();
  // Authoring: writes the table into the resource folder.
  static SerializationStatus Save(const StoryBookContents& data);
  // The realm's preview paths; empty when the file or the realm's row is missing.
  static std::vector<std::string> PreviewsOf(RealmID realm);
};

}  // namespace OmrikVault
