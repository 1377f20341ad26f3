#pragma once
// Painting files: "UserSaveData/PaintingGameSaveData/<picture>.xml" in the versioned save
// folder, the picture's strokes oldest first (the last one draws on top). The picture name comes
// from design data and is used only when it is a plain file name (letters, digits, '_', '-',
// '.'; not "." or ".."). A file that exists but does not read is moved aside as ".unreadable"
// (one warning) before anything can write over it.
//
// When it wakes it makes the folder and moves the six numbered files of the older layout
// ("UserSaveData/PaintingGameSaveData<n>.xml", realm tables of strokes) over: the Hub's strokes
// of file n become picture colouring_0<n+1>; an old file is deleted only once it was read and
// its Hub list (if any) written, so a file that does not read stays where it is.
#include <string>
#include <string_view>
#include <vector>

#include "base/DictionarySerializable.h"
#include "base/RealmID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "frame/save/SerializationBase.h"
#include "minigames/creative/painting/PaintingGameSavedLine.h"

namespace OmrikVault {

class PaintingGameLineHandler;
class PaintingGameColorHandler;

using PaintingGameOldSaveTable = DictionarySerializable<RealmID, std::vector<PaintingGameSavedLineData>>;

class PaintingGameSerialization : public engine::Component {
 public:
  static constexpr std::string_view FilenamePostfix = ".xml";
  static constexpr std::string_view PaintingGameSaveDataFolder = "PaintingGameSaveData/";
  static constexpr std::string_view PaintingGameSaveDataPrefixOld = "PaintingGameSaveData";
  static constexpr std::string_view kUserSaveData = "UserSaveData/";
  static constexpr std::string_view kUnreadableSuffix = ".unreadable";

  std::vector<PaintingGameSavedLineData> savedLines;

  void Awake() override;

  static bool IsPlainFileName(std::string_view name);
  // "UserSaveData/PaintingGameSaveData/" + name + ".xml".
  static std::string PathOf(std::string_view fileName);

  // Writes every stroke under the handler's root (those not being destroyed), oldest first.
  bool Save(std::string_view fileName, PaintingGameLineHandler& lineHandler);
  // Redraws the saved strokes under `root` at `lineScale`; how many were drawn.
  int Load(std::string_view fileName, PaintingGameLineHandler& lineHandler, PaintingGameColorHandler* colorHandler,
           engine::GameObject& root, float lineScale);

  static void InitialiseSaveDataFolder();
  static void CopyOldSaveDataFiles();
  // True when the old file is gone (moved over, or there was nothing to move).
  static bool CopyOldSaveData(std::string_view oldFileName, std::string_view newFileName);

 private:
  // The last write: a save of the same strokes is skipped, and one with a stroke more
  // encrypts only what changed.
  SerializationBase::WrittenFile mLastWritten;
};

}  // namespace OmrikVault
