// The global page counts against the books that ship: every realm book and every downloadable
// title's layout has a row with its real number of page sides, and no row names a book that is
// not there; the parents' unlock-all switch opens the chapters counted from those rows.
#include <string>

#include "AppFixture.h"
#include "engine/io/Resources.h"
#include "frame/save/UserSaveDataManager.h"
#include "frontend/parents/ParentsCornerSections.h"
#include "storybook/data/StoryBookData.h"
#include "realms/contexts/RealmManager.h"
#include "storybook/data/StoryBookGlobalManager.h"
#include "storybook/data/StoryBookProgressManager.h"
#include "storybook/reader/StoryBookManager.h"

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

  // The parents' unlock-all switch takes its chapter counts from these rows, through the app.
  ASSERT_TRUE(ParentsCornerUnlockStorybook::RealmBookChapters);
  EXPECT_EQ(ParentsCornerUnlockStorybook::RealmBookChapters(), counts->RealmBookNumberOfChapters);
  UserSaveDataManager& save = *UserSaveDataManager::Get();
  save.UnlockAllPages(ParentsCornerUnlockStorybook::RealmBookChapters());
  const StoryBookProgress& progress = save.UserSaveData().StoryBookProgress;
  EXPECT_TRUE(progress.AllBooksUnlocked);
  EXPECT_EQ(progress.ChaptersUnlocked.At(RealmID::Sabrae), 10);
  EXPECT_EQ(progress.ChaptersUnlocked.At(RealmID::Hub), 0);
}

// The reader's back button on the contents spread leaves for where the child came from.
TEST_F(AppFixture, TheBackButtonOnTheContentsLeavesForTheRealmOrTheMainMenu) {
  LaunchToMainMenu();
  struct Case {
    bool fromRealm;
    GameContextId expected;
    const char* scene;
  };
  for (const Case& c : {Case{false, GameContextId::MainMenu, "07_MainMenu"}, Case{true, GameContextId::Realm, "Quenmoor"}}) {
    SCOPED_TRACE(c.scene);
    RealmManager::Get()->SetCurrentRealm(RealmID::Sabrae);
    if (c.fromRealm) {
      Contexts().ChangeContext(GameContextId::Realm, true);
      engine_->StepSeconds(3);
      ASSERT_EQ(Contexts().CurrentContextId(), GameContextId::Realm);
    }
    StoryBookGlobalManager::Get()->NonRealmStoryBookInProgress = false;
    Contexts().ChangeContext(GameContextId::Storybook, true);
    engine_->StepSeconds(3);
    ASSERT_NE(StoryBookManager::Get(), nullptr);
    ASSERT_EQ(StoryBookManager::Get()->_Book->currentPaper, 1);
    StoryBookManager::Get()->OnClickReturnToRealmSelect();
    engine_->StepSeconds(3);
    EXPECT_EQ(Contexts().CurrentContextId(), c.expected);
    EXPECT_NE(engine_->FindLoadedScene(c.scene), nullptr);
  }
}

}  // namespace
