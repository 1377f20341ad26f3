/*
 * Tests the daily reward: one claim per local calendar day, rewards given in table order, and
 * progress kept in a tracker file across restarts. WriteTable fills a private resource folder,
 * Launch builds a new engine and manager on the same folders, and SetDate moves the clock that
 * decides whether a claim is due. The table must be written before Launch for the manager to see
 * it. A second Launch shows what was really saved, since nothing else of the first manager
 * survives.
 */
#include "frame/rewards/DailyRewardManager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "../save/SaveTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "frame/save/SerializationResources.h"
#include "services/network/InternetMonitor.h"

using namespace OmrikVault;
namespace fs = std::filesystem;

namespace {

// A save folder and a resource folder of the test's own holding a four-reward table; each Launch
// is one run of the app with the manager among the global managers.
class DailyRewardManagerTest : public savetest::SaveFolderTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the resource folder is made under its root_. The old
    // resource root is global state and is kept for TearDown to restore.
    SaveFolderTest::SetUp();
    previousResources_ = engine::Resources::root();
    resources_ = root_ / "resources";
    fs::create_directories(resources_);
    engine::Resources::SetRoot(resources_.string());
  }
  void TearDown() override {
    // The engine goes first, while its folders still exist, and the base tears down last. The
    // pointer is cleared because the engine owns the manager.
    manager_ = nullptr;
    engine_.reset();
    InternetMonitor::SetForcedStatus(std::nullopt);
    engine::Resources::SetRoot(previousResources_);
    SaveFolderTest::TearDown();
  }

  // Even rows are pictures and odd rows jigsaws, with the last value counting from 1: row 1 is
  // reward1, a jigsaw, picture1, 2.
  void WriteTable(int rewards) {
    DailyRewardTable table;
    for (int i = 0; i < rewards; ++i)
      table.Add("reward" + std::to_string(i),
                DailyReward{i % 2 ? RewardType::Jigsaw : RewardType::Picture, "picture" + std::to_string(i), i + 1});
    // A failed ASSERT leaves only this helper; the test body would run on, already marked as
    // failed.
    ASSERT_TRUE(DailyRewardDataHandler::Save(table));
  }

  // The old engine is destroyed before the new one is built, so a reference from an earlier Launch
  // must not be used afterwards.
  DailyRewardManager& Launch() {
    manager_ = nullptr;
    engine_.reset();
    // A static flag that a real restart would clear, so it is reset by hand.
    Serialization::HaveRemovedLegacyVersionFolders = false;
    engine_ = std::make_unique<engine::Engine>();
    engine::Scene& scene = engine_->CreateScene("05_GlobalManagers");
    manager_ = scene.CreateObject("DailyRewardManager")->AddComponent<DailyRewardManager>();
    engine_->Step();
    return *manager_;
  }

  // Local midnight plus an hour of that date (the fixture's clock is an hour ahead of UTC).
  void SetDate(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    clock_->Set(sys_days{year{y} / month{m} / day{d}} + hours{0});
  }

  fs::path TrackerFile() const { return VersionFolder() / "DailyRewardTracker.xml"; }

  fs::path resources_;
  std::string previousResources_;
  std::unique_ptr<engine::Engine> engine_;
  DailyRewardManager* manager_ = nullptr;
};

TEST(DailyRewardDayKey, IsYearTimesAThousandPlusTheLocalDayOfTheYear) {
  using namespace std::chrono;
  struct Case {
    sys_seconds utcDay;
    int offsetMinutes;
    int key;
  };
  // February 5 is day 31 + 5 = 36, giving 2024 * 1000 + 36 = 2024036. In the last row 23:00 plus
  // 120 minutes is 01:00 on January 1, so both year and day come from local time.
  const Case cases[] = {
      {sys_days{year{2024} / February / 5}, 0, 2024036},
      {sys_days{year{2024} / December / 31}, 0, 2024366},  // a leap year
      {sys_days{year{2023} / December / 31}, 0, 2023365},
      {sys_days{year{2023} / December / 31} + hours{23}, 120, 2024001},  // already New Year locally
  };
  for (const Case& c : cases) {
    engine::ManualClock clock(c.utcDay, minutes{c.offsetMinutes});
    EXPECT_EQ(DailyRewardTracker::GetFormattedDay(clock), c.key);
  }
}

TEST_F(DailyRewardManagerTest, OneClaimADayAcrossNewYearAndTheTrackerKeepsBoth) {
  WriteTable(4);
  SetDate(2024, 12, 31);
  DailyRewardManager& m = Launch();
  ASSERT_TRUE(m.ShouldShowBonus());
  m.CollectReward();
  EXPECT_FALSE(m.ShouldShowBonus()) << "a second claim on the same day";
  SetDate(2025, 1, 1);
  // The key goes from 2024366 to 2025001, so it still grows over New Year.
  EXPECT_TRUE(m.ShouldShowBonus());
  m.CollectReward();
  EXPECT_EQ(m.GetRewardImageId(), "picture1");
  EXPECT_EQ(m.GetRewardType(), RewardType::Jigsaw);

  DailyRewardManager& again = Launch();
  const DailyRewardTracker& t = again.GetDailyRewardTracker();
  EXPECT_EQ(t.ObjectsData, (std::vector<std::string>{"reward0", "reward1"}));
  // Entry by entry, these are the dates of the claims in ObjectsData.
  EXPECT_EQ(t.ObjectCollectionDate, (std::vector<int>{2024366, 2025001}));
  // reward0 is a picture and goes to the painting list, reward1 is a jigsaw and goes to the other;
  // each path is the realm's name and the image id.
  ASSERT_EQ(t.PaintingGameData.At(RealmID::SarandorEvent).size(), 1u);
  EXPECT_EQ(t.PaintingGameData.At(RealmID::SarandorEvent)[0].Path, "SarandorEvent/picture0");
  EXPECT_EQ(t.JigsawGameData.At(RealmID::SarandorEvent)[0].Path, "SarandorEvent/picture1");
  // The elements in the order other readers of the file expect.
  const std::string text = savetest::ReadFile(TrackerFile());
  // The tags are searched without their closing bracket, so an element with attributes or without
  // content is found too.
  const std::size_t order[] = {text.find("<RewardsIds"), text.find("<PaintingGameData"), text.find("<JigsawGameData"),
                               text.find("<ObjectsData"), text.find("<ObjectCollectionDate")};
  for (std::size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << text;

  // A clock set back waits for the last claim's day to pass.
  SetDate(2024, 6, 1);
  // June 1, 2024 is 2024153, below the last claim's 2025001: an earlier day is refused as well as
  // the same one.
  EXPECT_FALSE(again.ShouldShowBonus());
  again.ResetDailyRewardDates();
  EXPECT_TRUE(again.ShouldShowBonus());
}

TEST_F(DailyRewardManagerTest, NetworkDownRefusesAndUnknownCountsAsAvailable) {
  WriteTable(2);
  DailyRewardManager& m = Launch();
  // The monitor is added after the launch and in another scene, so the manager has to look it up
  // when asked.
  auto* monitor = engine_->CreateScene("Net").CreateObject("InternetMonitor")->AddComponent<InternetMonitor>();
  monitor->InternetStatus = eInternetStatus::INTERNET_DOWN;
  EXPECT_FALSE(m.ShouldShowBonus());
  monitor->InternetStatus = eInternetStatus::INTERNET_UNKNOWN;
  EXPECT_TRUE(m.ShouldShowBonus());
}

TEST_F(DailyRewardManagerTest, NothingPastTheTableAndComingSoonListsUnclaimedDaysOfOneType) {
  WriteTable(3);
  DailyRewardManager& m = Launch();
  // The strings are day numbers from 1: reward0 and reward2 are the pictures, hence 1 and 3.
  EXPECT_EQ(m.CheckForComingSoonPictures(RewardType::Picture), (std::vector<std::string>{"1", "3"}));
  for (int day = 1; day <= 3; ++day) {
    SetDate(2024, 3, static_cast<unsigned>(day));
    m.CollectReward();
  }
  EXPECT_TRUE(m.ClaimedAllRewards());
  EXPECT_TRUE(m.CheckForComingSoonPictures(RewardType::Picture).empty());
  SetDate(2024, 3, 4);
  m.CollectReward();
  EXPECT_EQ(m.GetDailyRewardTracker().ObjectsData.size(), 3u) << "no reward past the table's end";
  // With nothing left to claim the reward id is empty, while the image id stays that of the last
  // reward collected.
  EXPECT_EQ(m.GetRewardId(), "");
  EXPECT_EQ(m.GetRewardImageId(), "picture2");

  // A shorter table in a later release: more claims than rewards still counts as all claimed.
  WriteTable(2);
  // The saved tracker holds 3 claims against 2 rewards, so a test for equal counts would not do.
  EXPECT_TRUE(Launch().ClaimedAllRewards());
}

TEST_F(DailyRewardManagerTest, AnUnreadableTrackerIsKeptAsideAndTheOldProgressFileRemoved) {
  WriteTable(2);
  savetest::WriteFile(TrackerFile(), "<DailyRewardTracker><RewardsIds>");
  savetest::WriteFile(VersionFolder() / "DailyBonus.xml", "<old/>");
  DailyRewardManager& m = Launch();
  EXPECT_TRUE(m.GetDailyRewardTracker().ObjectsData.empty());
  // The copy keeps the unreadable content unchanged.
  EXPECT_EQ(savetest::ReadFile(TrackerFile().string() + ".unreadable"), "<DailyRewardTracker><RewardsIds>");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "kept as"));
  EXPECT_TRUE(fs::exists(TrackerFile())) << "a fresh tracker is saved";
  EXPECT_FALSE(fs::exists(VersionFolder() / "DailyBonus.xml"));
}

TEST_F(DailyRewardManagerTest, ATrackerThatCannotBeJudgedNowIsNeverWrittenOver) {
  WriteTable(2);
  UseRelease(true);
  engine::Settings::Set(SerializationBase::ENCRYPTION_KEY_SETTING, "");  // no file key in this run
  savetest::WriteFile(TrackerFile(), "encrypted progress of an earlier run");
  DailyRewardManager& m = Launch();
  // The file may hold good progress that this run cannot read, so it is not treated as damaged and
  // saving is refused.
  EXPECT_TRUE(m.SavesRefused());
  // A claim would normally save the tracker, which makes it the real trial of the refusal.
  m.CollectReward();
  EXPECT_EQ(savetest::ReadFile(TrackerFile()), "encrypted progress of an earlier run");
  // It is not moved aside either, so a later run finds it under its usual name.
  EXPECT_FALSE(fs::exists(TrackerFile().string() + ".unreadable"));
}

TEST_F(DailyRewardManagerTest, AMissingTableIsLoggedAndNothingIsWrittenIntoTheResources) {
  // No table was written, so the resource folder is empty.
  DailyRewardManager& m = Launch();
  EXPECT_TRUE(log_.Contains("File doesnt exist, creating..."));
  EXPECT_FALSE(fs::exists(resources_ / "XML"));
  // No claims against no rewards counts as all claimed, so the collect below has nothing to give.
  EXPECT_TRUE(m.ClaimedAllRewards());
  m.CollectReward();
  EXPECT_TRUE(m.GetDailyRewardTracker().ObjectsData.empty());
}

}  // namespace
