/*
 * Checks that the in-app review prompt is launched successfully no more than once for a data
 * folder, with the outcome kept in an XML file. Each Run builds an engine and a manager, asks a
 * given number of times and drops both, so just the file and the static ReviewFlow carry over
 * between launches. ReviewFlow records the calls and can be told to fail. The tests compare its
 * launch count with the text of the file.
 */
#include "frame/review/OmrikReviewManager.h"

#include <gtest/gtest.h>

#include "../save/SaveTestSupport.h"
#include "engine/core/Scene.h"

using namespace OmrikVault;

namespace {

class ReviewManagerTest : public savetest::SaveFolderTest {
 protected:
  void SetUp() override {
    SaveFolderTest::SetUp();
    // ReviewFlow is shared by the whole process, so it is cleared before and after each test to
    // keep calls and error codes from leaking.
    engine::ReviewFlow::Reset();
  }
  void TearDown() override {
    engine::ReviewFlow::Reset();
    SaveFolderTest::TearDown();
  }

  // One launch of the app on the same data folder: the manager wakes, the main menu asks for the
  // prompt `asks` times, and the app ends.
  void Run(int asks) {
    engine::Engine engine;
    auto& scene = engine.CreateScene("05_GlobalManagers");
    auto* manager = scene.CreateObject("OmrikReviewManager")->AddComponent<OmrikReviewManager>();
    // Lets the manager wake and deal with its file before the first ask.
    engine.Step();
    for (int i = 0; i < asks; ++i) {
      manager->ShowInAppReview();
      engine.Step();
    }
  }

  std::string FileText() {
    SerializationResult<std::string> path = Serialization::AddFullPath(OmrikReviewManager::mFilePath);
    return path ? savetest::ReadFile(*path) : std::string();
  }
};

TEST_F(ReviewManagerTest, TheFirstWakeWritesTheFileWithTheReviewNotShown) {
  Run(0);
  EXPECT_NE(FileText().find("<ReviewShown>false</ReviewShown>"), std::string::npos) << FileText();
  EXPECT_EQ(engine::ReviewFlow::LaunchCount(), 0);
}

TEST_F(ReviewManagerTest, ThePromptIsRequestedOnceAcrossTwoRunsOnTheSameDataFolder) {
  Run(2);
  EXPECT_EQ(engine::ReviewFlow::LaunchCount(), 1);
  ASSERT_TRUE(engine::ReviewFlow::Calls().back().withTicket) << "the ticket of the request goes with the launch";
  EXPECT_NE(FileText().find("<ReviewShown>true</ReviewShown>"), std::string::npos);
  Run(3);
  EXPECT_EQ(engine::ReviewFlow::LaunchCount(), 1) << "never again, in this run or a later one";
}

TEST_F(ReviewManagerTest, AFailedLaunchKeepsTheStateAndTheNextAskGoesWithoutATicket) {
  engine::ReviewFlow::SetLaunchErrorCode(5);
  Run(2);
  const auto& calls = engine::ReviewFlow::Calls();
  ASSERT_EQ(engine::ReviewFlow::LaunchCount(), 2);
  // The first entry is the request for the ticket, so the two launches are entries 1 and 2.
  EXPECT_TRUE(calls[1].withTicket);
  EXPECT_FALSE(calls[2].withTicket) << "a ticket serves one launch";
  EXPECT_NE(FileText().find("<ReviewShown>false</ReviewShown>"), std::string::npos);
  engine::ReviewFlow::SetLaunchErrorCode(0);
  Run(1);
  // Two failed launches and this successful one make 3; only success turns the file to true.
  EXPECT_EQ(engine::ReviewFlow::LaunchCount(), 3);
  EXPECT_NE(FileText().find("<ReviewShown>true</ReviewShown>"), std::string::npos);
}

TEST_F(ReviewManagerTest, ADamagedFileIsSetAsideAndReplacedByAFreshRecord) {
  Run(1);
  SerializationResult<std::string> path = Serialization::AddFullPath(OmrikReviewManager::mFilePath);
  ASSERT_TRUE(path);
  savetest::WriteFile(*path, "<ReviewManagerSaveData><ReviewShown>maybe");
  // No ask is needed: the wake alone sets the damaged file aside. The new record says false
  // although the first run had stored true.
  Run(0);
  EXPECT_NE(FileText().find("<ReviewShown>false</ReviewShown>"), std::string::npos);
  EXPECT_TRUE(savetest::fs::exists(*path + ".unreadable"));
}

}  // namespace
