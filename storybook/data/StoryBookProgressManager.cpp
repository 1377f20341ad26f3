/*
 * Turns the scene's rows of page counts into lookup maps on waking, and can extend the rows of
 * downloadable titles from their layouts. DebugAddPageCount writes to the rows only, so a title it
 * appends reaches the map only if Awake runs afterwards.
 */
#include "storybook/data/StoryBookProgressManager.h"

#include <algorithm>
#include <iterator>

#include "engine/io/Resources.h"
#include "storybook/data/StoryBookData.h"

namespace OmrikVault {

void StoryBookProgressManager::Awake() {
  OmrikSingleton<StoryBookProgressManager>::Awake();
  // The base Awake can leave this object destroyed; it then builds no tables.
  if (IsDestroyed()) return;
  RealmBookNumberOfChapters.clear();
  RealmBookNumberOfPages.clear();
  StandaloneBookNumberOfPages.clear();
  for (const RealmStoryBookData& row : _RealmStoryBookPageInfo) {
    // A full multiple of ten also gets the extra chapter: 20 sides give 20 / 10 + 1 = 3, the same
    // as 29.
    RealmBookNumberOfChapters.try_emplace(row.RealmID, ChaptersOf(row.NumberOfPages));
    RealmBookNumberOfPages.try_emplace(row.RealmID, row.NumberOfPages);
  }
  for (const StandaloneStoryBookData& row : _StandaloneStoryBookPageInfo)
    StandaloneBookNumberOfPages.try_emplace(row.StorybookID, row.NumberOfPages);
}

int StoryBookProgressManager::GetRealmBookNumberOfPages(RealmID realm) const {
  auto found = RealmBookNumberOfPages.find(realm);
  return found == RealmBookNumberOfPages.end() ? 0 : found->second;
}

void StoryBookProgressManager::DebugAddPageCount() {
  for (const auto& entry : engine::EnumTraits<StoryBookID>::kEntries) {
    // Searches the live list, so rows appended by an earlier run count and a second run adds no
    // duplicates.
    const bool listed = std::any_of(_StandaloneStoryBookPageInfo.begin(), _StandaloneStoryBookPageInfo.end(),
                                    [&](const StandaloneStoryBookData& row) { return row.StorybookID == entry.value; });
    if (listed) continue;
    // Asked before loading, so that a title without a layout is passed over without the load's
    // error line.
    if (!engine::Resources::Exists(StoryBookResources::LayoutPath(entry.value))) continue;
    std::optional<StoryBookAssetBundleData> layout = StoryBookResources::LoadLayout(entry.value);
    if (!layout) continue;
    _StandaloneStoryBookPageInfo.push_back({entry.value, static_cast<int>(layout->Pages.size())});
  }
}

}  // namespace OmrikVault
