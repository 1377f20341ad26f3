// The global page counts against the books that ship: every realm book and every downloadable
// title's layout has a row with its real number of page sides, and no row names a book that is
// not there; the parents' unlock-all switch opens the chapters counted from those rows.
#include <string>

#include "AppFixture.h"
#include "engine/io/Resources.h"
#include "frame/save/UserSaveDataManager.h"
#include "storybook/data/StoryBookData.h"
#include "storybook/data/StoryBookProgressManager.h"

using namespace OmrikVault;

namespace {

TEST_F(AppFixture, PageCountsListEveryShippedBookWithItsPages) {
  LaunchToMainMenu();
  StoryBookProgressManager* counts = StoryBookProgressManager::Get();
  ASSERT_NE(counts, nullptr);
  for (const auto& entry : engine::EnumTraits<RealmID>::kEntries) {
    SCOPED_TRACE(engine::EnumName(entry.value));
    if (!engine::Resources::Exists(StoryBookResources::RealmBookPath(entry.value))) {
      EXPECT_EQ(counts->RealmBookNumberOfPages.count(entry.value), 0u);
      continue;
    }
    std::optional<StoryBookData> book = StoryBookResources::LoadRealmBook(entry.value);
    ASSERT_TRUE(book);
    const int pages = static_cast<int>(book->Pages.size());
    EXPECT_EQ(counts->GetRealmBookNumberOfPages(entry.value), pages);
    EXPECT_EQ(counts->RealmBookNumberOfChapters.at(entry.value), pages / 10 + 1);
  }
  for (const auto& entry : engine::EnumTraits<StoryBookID>::kEntries) {
    SCOPED_TRACE(engine::EnumName(entry.value));
    auto found = counts->StandaloneBookNumberOfPages.find(entry.value);
    if (!engine::Resources::Exists(StoryBookResources::LayoutPath(entry.value))) {
      EXPECT_EQ(found, counts->StandaloneBookNumberOfPages.end());
      continue;
    }
    std::optional<StoryBookAssetBundleData> layout = StoryBookResources::LoadLayout(entry.value);
    ASSERT_TRUE(layout);
    ASSERT_NE(found, counts->StandaloneBookNumberOfPages.end());
    EXPECT_EQ(found->second, static_cast<int>(layout->Pages.size()));
  }

  UserSaveDataManager& save = *UserSaveDataManager::Get();
  save.UnlockAllPages(counts->RealmBookNumberOfChapters);
  const StoryBookProgress& progress = save.UserSaveData().StoryBookProgress;
  EXPECT_TRUE(progress.AllBooksUnlocked);
  EXPECT_EQ(progress.ChaptersUnlocked.At(RealmID::Sabrae), 10);
  EXPECT_EQ(progress.ChaptersUnlocked.At(RealmID::Hub), 0);
}

}  // namespace
