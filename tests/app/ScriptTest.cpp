/*
 * Checks scripts at two stages. A table of texts goes through ParseScript alone, which must accept
 * the text or refuse it with the script's name, the line and the reason. Then whole scripts are
 * played against the running app, where a step can fail only when its turn comes. Parsing needs
 * the app's content registered first, since the input steps are registered with it.
 */
#include "AppFixture.h"
#include "app/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "frame/contexts/ChangeSceneButton.h"

using namespace zorbel;

namespace {

// Nothing is played here: the cases go through the parser without an engine, so long waits and
// huge frame counts cost no time.
TEST(ScriptParse, RefusesMalformedLinesWithTheirLineNumber) {
  RegisterAppContent();  // registers the input steps
  struct Case {
    const char* text;
    const char* error;  // empty: parses
  };
  // The limits are tested from both sides: 86400 seconds and 5184000 frames parse, while larger
  // numbers are refused. The two agree at 60 frames a second, as 86400 * 60 = 5184000.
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
      {"hold 10 10 100000", "s:1: hold takes X Y (or NAME) SECONDS (a gesture lasts 0 to 3600 seconds, not 100000)"},
      {"drag 0 0 10 10 -1", "s:1: drag takes FROM TO SECONDS [keep], each point X Y or NAME (a gesture lasts"},
      {"pinch 0 0 1 2 nan", "s:1: pinch takes CENTRE FROM TO SECONDS, the centre X Y or NAME (\"nan\" is not a number)"},
      {"tap 1e30 5", "s:1: tap takes X Y or NAME (1e30 is beyond the limit"},
      // Objects by name wherever a point goes, and the words of the shared steps.
      {"tap Play\ntap Play#2\nhold Play 1\ndrag Play 10 10 0.5 keep\nrelease\npinch Map 100 200 1\nlocate Map#3",
       ""},
      {"tap Play#0", "s:1: tap takes X Y or NAME (\"Play#0\" is not NAME or NAME#K"},
      {"drag Play 0.5", "s:1: drag takes FROM TO SECONDS [keep]"},
      {"drag Play Map 0.5 hold", "s:1: drag takes FROM TO SECONDS [keep], each point X Y or NAME (\"hold\" is one word too many)"},
      {"locate 10 20", "s:1: locate takes the name of an object (it takes a NAME, not a point)"},
      {"expect object Map#2\nexpect text Title Hello there\nclock set 2026-12-24\nclock set 2026-12-24T08:00:00\n"
       "clock advance 3600\nnetwork down\nnetwork probe\nseed 18446744073709551615\npermission photos never\n"
       "type Name Ana Lía\nkey Return\nkey LeftShift down\nchoose Colour Deep blue\nslide Volume 0.5\nscroll -3\n"
       "open-popup PopUps/PopupChangeLanguage",
       ""},
      {"clock set 2026-02-30", "s:1: clock takes set YYYY-MM-DD[THH:MM:SS] or advance SECONDS (\"2026-02-30\" is not"},
      {"clock advance -1", "s:1: clock takes set"},
      {"network sideways", "s:1: network takes up, down or probe"},
      {"seed -1", "s:1: seed takes one whole number"},
      {"permission camera granted", "s:1: permission takes photos granted, denied or never"},
      {"key Hyper", "s:1: key takes a key's name"},
      {"key A sideways", "s:1: key takes a key's name"},
      {"type Name", "s:1: type takes NAME and TEXT"},
      {"slide Volume loud", "s:1: slide takes NAME and VALUE"},
      {"scroll", "s:1: scroll takes DY"},
      {"open-popup PopupChangeLanguage", "s:1: open-popup takes a popup template's path, PopUps/NAME"},
      {"expect text Title", "s:1: expect text takes NAME and TEXT"},
  };
  for (const auto& c : cases) {
    // New for each case, so a message from an earlier case cannot satisfy a later one.
    std::string error;
    auto script = ParseScript("s", c.text, &error);
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(script.has_value()) << c.text << ": " << error;
    } else {
      EXPECT_FALSE(script.has_value()) << c.text;
      // Only the beginning must match, so an entry may stop before the end of a long message.
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
  }
  // RegisterAppContent fills catalogs shared by the whole process, and this test has no fixture to
  // empty them for the next one.
  engine::SceneCatalog::Clear();
  engine::TemplateCatalog::Clear();
}

TEST_F(AppFixture, ScriptWalksAndReportsAFailedExpectation) {
  LaunchToMainMenu();
  // The menu gets a button of its own with a known name, so the walk does not depend on the
  // buttons the menu already has.
  engine::GameObject* go = engine_->FindLoadedScene("07_MainMenu")->CreateObject("GoToHub");
  go->AddComponent<engine::Button>();
  go->AddComponent<OmrikVault::ChangeSceneButton>()->GameContextId = GameContextId::Hub;
  std::string error;
  // The wait gives the change of context time to finish, since the expectations after it look at
  // the state of that moment.
  auto script = ParseScript("walk", "frames 1\npress GoToHub\nwait 2\nexpect context Hub\nexpect scene School_hub\n", &error);
  ASSERT_TRUE(script) << error;
  ScriptRunner runner(*engine_);
  EXPECT_EQ(runner.Run(*script), 0) << runner.failure();

  auto failing = ParseScript("fail", "press Nothing\n", &error);
  ASSERT_TRUE(failing);
  EXPECT_EQ(runner.Run(*failing), 1);
  // The message is built from the script's name, the line, the step as written and the reason, in
  // that order.
  EXPECT_EQ(runner.failure(), "fail:1: press Nothing: expected an active button named Nothing, found none");
  auto wrong = ParseScript("wrong", "expect context Realm\n", &error);
  EXPECT_EQ(runner.Run(*wrong), 1);
  // The engine still stands where the first script left it, in Hub, so that is the context found.
  EXPECT_EQ(runner.failure(), "wrong:1: expect context Realm: expected context Realm, found Hub");
}

}  // namespace
