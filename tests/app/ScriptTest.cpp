#include "AppFixture.h"
#include "app/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "frame/contexts/ChangeSceneButton.h"

using namespace zorbel;

namespace {

TEST(ScriptParse, RefusesMalformedLinesWithTheirLineNumber) {
  RegisterAppContent();  // registers the input steps
  struct Case {
    const char* text;
    const char* error;  // empty: parses
  };
  const Case cases[] = {
      {"wait 1\n# comment\n\nframes 3\nback\n", ""},
      {"expect log Done loading LoadAllAdditiveScenes()", ""},
      {"tap 10 20\nhold 1 2 0.5\ndrag 0 0 10 10 0.3\nswipe UpLeft\npinch 50 50 100 200 0.5\npress Play", ""},
      {"wait\n", "s:1: wait takes one non-negative number"},
      {"wait -2", "s:1: wait takes one non-negative number"},
      {"frames 2\njump 3", "s:2: unknown step \"jump\""},
      {"context Nowhere", "s:1: unknown context \"Nowhere\""},
      {"context Realm Atlantis", "s:1: unknown realm \"Atlantis\""},
      {"context Minigame Chess", "s:1: unknown activity \"Chess\""},
      {"expect weather sunny", "s:1: unknown expectation \"weather\""},
      {"tap 1", "s:1: tap takes X Y"},
      {"swipe Sideways", "s:1: swipe takes a direction"},
      // Numbers beyond their limits are refused before anything runs, instead of running nothing
      // (or billions of frames) and succeeding.
      {"wait 86400\nframes 5184000\nhold 1 1 3600\ndrag 0 0 1 1 3600\npinch 5 5 1 2 0", ""},
      {"frames 1e10", "s:1: frames takes at most 5184000 frames"},
      {"frames 1.5", "s:1: frames takes one whole non-negative number"},
      {"wait 1\nwait 1e9", "s:2: wait takes at most 86400 seconds"},
      {"wait 35791395", "s:1: wait takes at most 86400 seconds"},
      {"wait inf", "s:1: wait takes one non-negative number"},
      {"hold 10 10 100000", "s:1: hold takes X Y SECONDS (a gesture lasts 0 to 3600 seconds, not 100000)"},
      {"drag 0 0 10 10 -1", "s:1: drag takes X1 Y1 X2 Y2 SECONDS (a gesture lasts"},
      {"pinch 0 0 1 2 nan", "s:1: pinch takes CX CY FROM TO SECONDS (\"nan\" is not a number)"},
      {"tap 1e30 5", "s:1: tap takes X Y (1e30 is beyond the limit"},
  };
  for (const auto& c : cases) {
    std::string error;
    auto script = ParseScript("s", c.text, &error);
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(script.has_value()) << c.text << ": " << error;
    } else {
      EXPECT_FALSE(script.has_value()) << c.text;
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
  }
  engine::SceneCatalog::Clear();
  engine::TemplateCatalog::Clear();
}

TEST_F(AppFixture, ScriptWalksAndReportsAFailedExpectation) {
  LaunchToMainMenu();
  engine::GameObject* go = engine_->FindLoadedScene("07_MainMenu")->CreateObject("GoToHub");
  go->AddComponent<engine::Button>();
  go->AddComponent<OmrikVault::ChangeSceneButton>()->GameContextId = GameContextId::Hub;
  std::string error;
  auto script = ParseScript("walk", "frames 1\npress GoToHub\nwait 2\nexpect context Hub\nexpect scene School_hub\n", &error);
  ASSERT_TRUE(script) << error;
  ScriptRunner runner(*engine_);
  EXPECT_EQ(runner.Run(*script), 0) << runner.failure();

  auto failing = ParseScript("fail", "press Nothing\n", &error);
  ASSERT_TRUE(failing);
  EXPECT_EQ(runner.Run(*failing), 1);
  EXPECT_EQ(runner.failure(), "fail:1: press Nothing: expected an active button named Nothing, found none");
  auto wrong = ParseScript("wrong", "expect context Realm\n", &error);
  EXPECT_EQ(runner.Run(*wrong), 1);
  EXPECT_EQ(runner.failure(), "wrong:1: expect context Realm: expected context Realm, found Hub");
}

}  // namespace
