/*
 * Turns the strokes under the canvas root into one XML file per picture and draws them back from
 * it. Save and Load both check the name before building a path, and both use savedLines as their
 * working list, so it holds whatever the last of them handled. Failures are logged and returned as
 * false or 0. On waking, the component also brings files of the older layout into the current
 * folder.
 */
#include "minigames/creative/painting/PaintingGameSerialization.h"

#include <string>

#include "base/DebugUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "frame/save/Serialization.h"
#include "minigames/creative/painting/PaintingGameLineHandler.h"

namespace OmrikVault {

namespace {

constexpr std::string_view kCreator = "PaintingGameSerialization";

// Moves an unreadable file aside so that the next save does not write over what may be mended.
void KeepAside(const std::string& relative, const std::string& why) {
  // The move works on a full path, so the relative one is resolved first; failing at either step
  // leaves `kept` empty and is logged as an error.
  SerializationResult<std::string> full = Serialization::AddFullPath(relative);
  std::optional<std::string> kept = full ? engine::MoveAside(*full, PaintingGameSerialization::kUnreadableSuffix)
                                         : std::nullopt;
  if (kept) DebugUtils::LogWarning("{0} does not read ({1}); it is kept as {2}", relative, why, *kept);
  else DebugUtils::LogError("{0} does not read ({1}) and could not be moved aside", relative, why);
}

}  // namespace

void PaintingGameSerialization::Awake() {
  // The folder has to come first, because the copies made next are written into it.
  InitialiseSaveDataFolder();
  CopyOldSaveDataFiles();
}

bool PaintingGameSerialization::IsPlainFileName(std::string_view name) {
  // A name of 200 characters still passes, one of 201 does not.
  if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
  for (char c : name) {
    // Slashes, spaces and the bytes of accented letters are all refused, so a name cannot point
    // into another folder.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string PaintingGameSerialization::PathOf(std::string_view fileName) {
  // The name is joined as it comes, so checking it is up to the caller.
  return std::string(kUserSaveData) + std::string(PaintingGameSaveDataFolder) + std::string(fileName) +
         std::string(FilenamePostfix);
}

bool PaintingGameSerialization::Save(std::string_view fileName, PaintingGameLineHandler& lineHandler) {
  if (!IsPlainFileName(fileName)) {
    DebugUtils::LogError("PaintingGameSerialization: '{0}' is not a plain file name; the painting is not saved", fileName);
    return false;
  }
  // The list is rebuilt from the scene on each save; child order under the root becomes stroke
  // order in the file.
  savedLines.clear();
  if (engine::GameObject* root = lineHandler.LinesRoot.Get())
    for (engine::Transform* child : root->transform().children()) {
      if (child->gameObject().IsDestroyed()) continue;  // undone or cleared this frame
      // Children without the component are not strokes and are passed over.
      if (auto* line = child->gameObject().GetComponent<PaintingGameSavedLine>()) savedLines.push_back(line->ToData());
    }
  const std::string path = PathOf(fileName);
  // An empty list takes the same route, so a cleared painting is stored as a file with no strokes;
  // the file is not deleted.
  SerializationResult<bool> written = Serialization::WriteFileToXMLIfChanged(savedLines, path, mLastWritten, kCreator);
  if (!written) {
    DebugUtils::LogError("PaintingGameSerialization: {0} could not be written: {1}", path, written.Error());
    return false;
  }
  return true;
}

// Adds to whatever is already under `root`, so the caller clears it first, as
// PaintingGameManager::Load does. A result of 0 can mean a refused name, a missing file, a failed
// read or a painting without strokes.
int PaintingGameSerialization::Load(std::string_view fileName, PaintingGameLineHandler& lineHandler,
                                    PaintingGameColorHandler* colorHandler, engine::GameObject& root, float lineScale) {
  if (!IsPlainFileName(fileName)) {
    DebugUtils::LogError("PaintingGameSerialization: '{0}' is not a plain file name; nothing is loaded", fileName);
    return 0;
  }
  const std::string path = PathOf(fileName);
  if (!Serialization::FileExists(path)) {
    engine::Log::Info(path + " does not exist");
    return 0;
  }
  SerializationResult<std::vector<PaintingGameSavedLineData>> read =
      Serialization::ReadFileFromXML<std::vector<PaintingGameSavedLineData>>(path);
  if (!read) {
    // Only a file whose content does not read is moved aside. With any other error the content may
    // be intact, so the file stays under its name for a later attempt.
    if (read.Kind() == SerializationErrorKind::Unreadable) KeepAside(path, read.Error());
    else DebugUtils::LogError("PaintingGameSerialization: {0} cannot be read now: {1}", path, read.Error());
    return 0;
  }
  savedLines = std::move(*read);
  for (const PaintingGameSavedLineData& line : savedLines) lineHandler.DrawSavedLine(line, colorHandler, root, lineScale);
  return static_cast<int>(savedLines.size());
}

void PaintingGameSerialization::InitialiseSaveDataFolder() {
  const std::string folder = std::string(kUserSaveData) + std::string(PaintingGameSaveDataFolder);
  if (!Serialization::DirectoryExists(folder)) Serialization::CreateDirectory(folder);
}

void PaintingGameSerialization::CopyOldSaveDataFiles() {
  // File 0 becomes colouring_01 and file 5 becomes colouring_06. The results are ignored, so one
  // file that fails does not hold up the rest.
  for (int i = 0; i <= 5; ++i)
    CopyOldSaveData(std::string(PaintingGameSaveDataPrefixOld) + std::to_string(i), "colouring_0" + std::to_string(i + 1));
}

bool PaintingGameSerialization::CopyOldSaveData(std::string_view oldFileName, std::string_view newFileName) {
  const std::string oldPath = std::string(kUserSaveData) + std::string(oldFileName) + std::string(FilenamePostfix);
  if (!Serialization::FileExists(oldPath)) {
    engine::Log::Info(oldPath + " does not exist");
    // A missing old file counts as done, which is the usual case on each wake after the move.
    return true;
  }
  SerializationResult<PaintingGameOldSaveTable> table = Serialization::ReadFileFromXML<PaintingGameOldSaveTable>(oldPath);
  if (!table) {
    DebugUtils::LogWarning("{0} does not read ({1}); it is left where it is", oldPath, table.Error());
    return false;
  }
  // Only the Hub's list is carried over. A table without one skips the write and goes straight to
  // the deletion.
  if (const std::vector<PaintingGameSavedLineData>* hub = table->Find(RealmID::Hub)) {
    SerializationStatus written = Serialization::WriteFileToXML(*hub, PathOf(newFileName), kCreator);
    if (!written) {
      DebugUtils::LogError("{0} could not be moved to {1} ({2}); it is left where it is", oldPath, PathOf(newFileName),
                           written.Error());
      return false;
    }
  }
  SerializationStatus deleted = Serialization::DeleteFile(oldPath);
  if (!deleted) DebugUtils::LogError("{0} could not be deleted: {1}", oldPath, deleted.Error());
  // Reports the deletion, not the copy: strokes that were written but whose old file could not be
  // removed still give false.
  return static_cast<bool>(deleted);
}

}  // namespace OmrikVault
