/*
 * Gives Application a made-up identity and checks the data folder and system language derived from
 * it, then checks the process start time against a clock reading taken during static
 * initialisation. Identity and environment variables belong to the whole process, so the fixture
 * puts the identity back and unsets the variables after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/ProcessStart.h"

using namespace engine;

namespace {

// The engine takes the product's names from the app; these tests give it made-up ones.
class ApplicationNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Application::identity();
    ProductIdentity id;
    id.dataFolderName = "testapp";
    id.environmentPrefix = "TESTAPP_";
    id.languages = {{"en", "English"}, {"fr", "French"}, {"zh", "ChineseSimplified"}, {"zh_TW", "ChineseTraditional"},
                    {"zh_Hant", "ChineseTraditional"}};
    id.fallbackLanguage = "English";
    Application::Configure(id);
    Application::SetSystemLanguage("");
  }
  void TearDown() override {
    for (const char* v : {"TESTAPP_DATA_DIR", "XDG_DATA_HOME", "LC_ALL"}) unsetenv(v);
    Application::Configure(saved_);
  }
  ProductIdentity saved_;
};

TEST_F(ApplicationNamesTest, TheDataFolderFollowsTheAppsNames) {
  EXPECT_EQ(Application::EnvironmentName("DATA_DIR"), "TESTAPP_DATA_DIR");
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(Application::DefaultPersistentDataPath(), "/tmp/xdg/testapp");
  // XDG_DATA_HOME is still set here, so this shows that the app's own variable wins. Its value is
  // the whole path: no "testapp" is appended.
  setenv("TESTAPP_DATA_DIR", "/tmp/chosen", 1);
  EXPECT_EQ(Application::DefaultPersistentDataPath(), "/tmp/chosen");
}

TEST_F(ApplicationNamesTest, TheSystemLanguageComesFromTheAppsList) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // zh_CN has no entry and falls back to zh, while zh-Hant-HK has to find zh_Hant despite its
  // hyphens. No entry fits de_DE, so it gets the fallback language.
  for (const Case& c : {Case{"fr_FR.UTF-8", "French"}, Case{"zh_CN.UTF-8", "ChineseSimplified"},
                        Case{"zh_TW.UTF-8", "ChineseTraditional"}, Case{"zh-Hant-HK", "ChineseTraditional"},
                        Case{"de_DE.UTF-8", "English"}}) {
    setenv("LC_ALL", c.locale, 1);
    EXPECT_EQ(Application::systemLanguage(), c.language) << c.locale;
  }
}

}  // namespace

namespace {
// Taken while the test program's statics are set up, before main.
const std::chrono::steady_clock::time_point gBeforeMain = std::chrono::steady_clock::now();
}  // namespace

TEST(ProcessStart, IsTheExecBeforeMainNotTheFirstAsking) {
  const auto start = engine::ProcessStartTime();
  EXPECT_LE(start, gBeforeMain) << "the start is read from the kernel, not taken when first asked for";
  EXPECT_EQ(engine::ProcessStartTime(), start);
  // Bounds the start from the other side: a value far in the past would also pass the comparison
  // with gBeforeMain.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(10));
}
