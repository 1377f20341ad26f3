/*
 * Turns a book's enum member name into a resource path and passes it to the XML reader, so the
 * spelling of a member decides which record is looked for.
 */
#include "storybook/data/StoryBookData.h"

#include "frame/save/SerializationResources.h"

namespace OmrikVault {

std::string StoryBookResources::LayoutPath(StoryBookID id) {
  return std::string(cFolder) + std::string(engine::EnumName(id)) + std::string(cLayoutSuffix);
}

// Takes no suffix, unlike a layout: Sabrae gives "XML/StoryBooks/Sabrae".
std::string StoryBookResources::RealmBookPath(RealmID realm) {
  return std::string(cFolder) + std::string(engine::EnumName(realm));
}

std::optional<StoryBookAssetBundleData> StoryBookResources::LoadLayout(StoryBookID id) {
  return SerializationResources::ReadFileFromXML<StoryBookAssetBundleData>(LayoutPath(id));
}

std::optional<StoryBookData> StoryBookResources::LoadRealmBook(RealmID realm) {
  return SerializationResources::ReadFileFromXML<StoryBookData>(RealmBookPath(realm));
}

}  // namespace OmrikVault
