/*
 * Reads and writes the realm-to-pictures table through SerializationResources and keeps no copy,
 * so each PreviewsOf call loads it again.
 */
#include "storybook/contents/StoryBookContentsDataHandler.h"

#include "base/DebugUtils.h"
#include "frame/save/SerializationResources.h"

namespace OmrikVault {

std::optional<StoryBookContents> StoryBookContentsDataHandler::Load() {
  // LoadPath has no extension, while Save writes to the name ending in ".xml".
  std::optional<StoryBookContents> data = SerializationResources::ReadFileFromXML<StoryBookContents>(std::string("XML/") + std::string(LoadPath));
  if (!data) DebugUtils::AssertMessage(false, cCompilationError, SavePath);
  return data;
}

SerializationStatus StoryBookContentsDataHandler::Save(const StoryBookContents& data) {
  return SerializationResources::WriteFileToXML(data, std::string("XML/") + std::string(SavePath), "storybook_gen");
}

std::vector<std::string> StoryBookContentsDataHandler::PreviewsOf(RealmID realm) {
  std::optional<StoryBookContents> data = Load();
  if (!data) return {};
  // The row is copied out because the pointer leads into the local table, which is gone after the
  // return.
  if (const std::vector<std::string>* paths = data->Find(realm)) return *paths;
  return {};
}

}  // namespace OmrikVault
