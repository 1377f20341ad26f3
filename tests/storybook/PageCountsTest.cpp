// The page counts shared with the main menu: chapters derived from page sides (always pages / 10
// + 1, one more than the reader's own count for 90 or 91 sides), answers for realms without a
// book, and the authoring step that lists every shipped title once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "storybook/data/StoryBookData.h"
#include "storybook/data/StoryBookProgressManager.h"

using namespace OmrikVault;

namespace {

// Both tests wake the manager through a scene, so its tables are filled while the scene is being
// built and its derived counts can be read as soon as this returns. The lambda captures by value,
// so the registered scene holds its own copies of both lists and does not depend on the arguments'
// lifetime. The returned reference belongs to an object of the loaded scene, so the engine passed
// in has to outlive its use.
StoryBookProgressManager& Wake(engine::Engine& e, std::vector<StoryBookProgressManager::RealmStoryBookData> realms,
                               std::vector<StoryBookProgressManager::StandaloneStoryBookData> titles = {}) {
  engine::SceneCatalog::Register("PageCounts", [=](engine::Scene& s) {
    auto* m = s.CreateObject("StoryBookProgressManager")->AddComponent<StoryBookProgressManager>();
    m->_RealmStoryBookPageInfo = realms;
    m->_StandaloneStoryBookPageInfo = titles;
  });
  e.LoadSceneNow("PageCounts");
  return *StoryBookProgressManager::Get();
}

TEST(StoryBookPageCounts, ChaptersAndPagesPerRealmBook) {
  engine::Engine e;
  // Integer division decides the chapter counts below: 96 / 10 + 1 = 10, 68 / 10 + 1 = 7, and 9 /
  // 10 + 1 = 1, so even a very short book has a chapter. 90 and 91 both give 10. The second Sabrae
  // row, with 20 pages, would give 3 chapters if it replaced the first.
  StoryBookProgressManager& m =
      Wake(e, {{RealmID::Sabrae, 96}, {RealmID::Ulvenne, 68}, {RealmID::Zintobo2, 90}, {RealmID::Kestrow4, 91},
               {RealmID::Maxovars, 9}, {RealmID::Sabrae, 20}},
           {{StoryBookID::Sabrae_TheLostLantern, 24}});
  struct Case {
    RealmID realm;
    int chapters, pages;
  };
  const Case cases[] = {
      {RealmID::Sabrae, 10, 96},   {RealmID::Ulvenne, 7, 68},  {RealmID::Zintobo2, 10, 90},
      {RealmID::Kestrow4, 10, 91}, {RealmID::Maxovars, 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.realm));
    EXPECT_EQ(m.RealmBookNumberOfChapters.at(c.realm), c.chapters);
    EXPECT_EQ(m.GetRealmBookNumberOfPages(c.realm), c.pages) << "the first row of a realm counts";
  }
  // A realm without a row answers 0 pages. The chapter map is asked with count because at() would
  // throw for the missing key.
  EXPECT_EQ(m.GetRealmBookNumberOfPages(RealmID::Hub), 0);
  EXPECT_EQ(m.RealmBookNumberOfChapters.count(RealmID::Hub), 0u);
  EXPECT_EQ(m.StandaloneBookNumberOfPages.at(StoryBookID::Sabrae_TheLostLantern), 24);
  EXPECT_EQ(m.StandaloneBookNumberOfPages.size(), 1u);
}

TEST(StoryBookPageCounts, TheAuthoringStepListsEveryShippedTitleOnce) {
  engine::Engine e;
  engine::LogCapture log;
  // The row says 7 although this title's layout has 24 pages, so a step that refreshed listed rows
  // from their layouts would show up here.
  StoryBookProgressManager& m = Wake(e, {}, {{StoryBookID::Sabrae_TheLostLantern, 7}});
  m.DebugAddPageCount();
  // The second run must find all four titles already listed and append nothing.
  m.DebugAddPageCount();
  std::vector<std::pair<StoryBookID, int>> rows;
  for (const auto& row : m._StandaloneStoryBookPageInfo) rows.emplace_back(row.StorybookID, row.NumberOfPages);
  // The listed title keeps its row; the others follow in enumeration order with their layouts' counts.
  const std::vector<std::pair<StoryBookID, int>> expected = {{StoryBookID::Sabrae_TheLostLantern, 7},
                                                             {StoryBookID::Sabrae_MoonlitMeadow, 12},
                                                             {StoryBookID::Ulvenne_TheDragonEgg, 12},
                                                             {StoryBookID::Ulvenne_CastleInTheClouds, 12}};
  EXPECT_EQ(rows, expected);
  EXPECT_FALSE(log.Contains("Unable to locate")) << "titles without a layout are skipped quietly";
}

}  // namespace
