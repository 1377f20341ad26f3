// The play-time limit in the running app: where the time-up popup shows once the limit has run
// out, that it is shown again only when it is not open, and the way past it through the gate.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppFixture.h"
#include "app/AppOptions.h"
#include "app/ScriptRunner.h"
#include "app/ZorbelApp.h"
#include "engine/platform/WallClock.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/save/UserSaveDataManager.h"
#include "engine/io/Preferences.h"
#include "engine/platform/PhotoPermission.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/popups/TimeOutPopUp.h"

namespace {

using Preset = OmrikVault::ParentsCornerSettings::GameLengthPreset;

// Runs the app on a wall clock the tests set and advance, and checks what the parents' settings
// do: the time limit and its popup, the gate, the presets, the photo permission and the email
// address. Most steps are script lines run against the fixture's engine, after which the tests
// read the save record, the toggles, the preferences or the log. Tests using the limit launch
// first, because the save record is reached through the running app. The last test stands apart
// from the fixture: it runs a whole script through RunApp and then inspects the files and log left
// behind.
class ParentsSideTest : public AppFixture {
 protected:
  void TearDown() override {
    engine::WallClock::Reset();
    AppFixture::TearDown();
  }
  // A ten-minute limit chosen at 10:00, the clock then moved on by `seconds`.
  void LimitChosenAndRunFor(int seconds) {
    // The clock is set before the start time is taken from it and advanced only afterwards, so
    // exactly `seconds` have passed: 600 gives 10:10:00, the limit itself, and 601 is one second
    // beyond it.
    engine::WallClock::Set(*engine::WallClock::ParseLocal("2025-06-01T10:00:00"));
    OmrikVault::UserSaveData& record = OmrikVault::UserSaveDataManager::Get()->UserSaveData();
    record.ParentGameLength = Preset::Short;
    const engine::Clock& clock = engine::Clock::Current();
    // The start is stored as local time, with the offset that holds at that same instant.
    record.ParentGameStartTime =
        engine::DateTime::FromSystemTime(clock.UtcNow(), engine::DateTimeKind::Local, clock.LocalOffset(clock.UtcNow()));
    engine::WallClock::Advance(std::chrono::seconds(seconds));
  }
  void Script(const std::string& lines) {
    std::string error;
    auto script = zorbel::ParseScript("parents", lines, &error);
    // A fatal assertion in a helper leaves only the helper, so after a failed script the calling
    // test still goes on with its next line.
    ASSERT_TRUE(script) << error;
    zorbel::ScriptRunner runner(*engine_);
    ASSERT_EQ(runner.Run(*script), 0) << runner.failure();
  }
  template <class T>
  T* Find(const std::string& name) {
    std::vector<engine::GameObject*> found;
    engine_->FindActiveObjectsNamed(name, found);
    // Only the first active object of that name is considered. Null therefore also means that no
    // such object is active, which the tests use to check that a message is hidden.
    return found.empty() ? nullptr : found.front()->GetComponent<T>();
  }
  // A tap on a toggle: its value flips.
  void Flip(const std::string& name) {
    auto* toggle = Find<engine::Toggle>(name);
    ASSERT_NE(toggle, nullptr) << name;
    // This asks for the opposite of the present value. The toggle's own handlers may set it back
    // at once, so callers read isOn() afterwards instead of assuming that it changed.
    toggle->SetIsOn(!toggle->isOn());
  }
  OmrikVault::TimeOutPopUp* TimeOut() {
    std::vector<engine::GameObject*> found;
    engine_->FindActiveObjectsNamed("PopupTimeOut", found);
    for (engine::GameObject* go : found)
      if (auto* popup = go->GetComponent<OmrikVault::TimeOutPopUp>(); popup && popup->IsOpen()) return popup;
    return nullptr;
  }
};

TEST_F(ParentsSideTest, TheTimeUpPopupShowsInTheMenuARealmAndAMinigameButNotInTheHubOrTheCorner) {
  LaunchToMainMenu();
  LimitChosenAndRunFor(600);
  engine_->StepSeconds(0.5);
  EXPECT_EQ(TimeOut(), nullptr) << "not up at exactly 10:10:00";
  // The limit has to be exceeded, not just reached: 10:10:01 is the first second that counts as
  // time up.
  engine::WallClock::Advance(std::chrono::seconds(1));
  engine_->StepFrames(2);
  EXPECT_NE(TimeOut(), nullptr) << "up in the main menu from the first frame after";

  struct Case {
    const char* context;
    bool shows;
  } cases[] = {
      {"Hub", false}, {"ParentCorner", false}, {"Realm Sabrae", true}, {"Minigame JigsawGame", true}, {"MainMenu", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    Script(std::string("context ") + c.context + "\nwait 4\n");
    // A popup left from the previous context would pass for one shown here. With all of them
    // hidden, one that is open half a second later was shown again in this context.
    OmrikVault::OmrikPopUpHandler::HideAllPopups();
    engine_->StepSeconds(0.5);
    EXPECT_EQ(TimeOut() != nullptr, c.shows);
  }
}

TEST_F(ParentsSideTest, AnOpenTimeUpPopupIsNotShownAgainAndTheGateFromItLiftsTheLimit) {
  LaunchToMainMenu();
  Script("context Realm Sabrae\nwait 4\n");
  // The limit starts once the realm is open, so the time spent getting there does not matter and
  // the popup comes up in the realm.
  LimitChosenAndRunFor(601);
  engine_->StepSeconds(1);
  OmrikVault::TimeOutPopUp* popup = TimeOut();
  ASSERT_NE(popup, nullptr);
  // This is a copy, so it keeps the value from before the gate for the comparison further down.
  const engine::DateTime start = OmrikVault::UserSaveDataManager::Get()->UserSaveData().ParentGameStartTime;
  engine_->StepSeconds(1);
  // A normalized time of 1 means the opening has played through once. If the popup were shown anew
  // each frame, the time would stay near 0.
  const engine::AnimatorStateInfo opening = popup->_PopUpAnimator->GetCurrentAnimatorStateInfo();
  EXPECT_GE(opening.normalizedTime, 1.0f) << opening.name << ": an open popup's opening is not restarted each frame";

  // The gate opens above it; a wrong year leaves both up, a right one goes to the corner.
  Script("press TimeOutParentsCornerButton\nwait 0.5\n"
         "press Button_1\npress Button_9\npress Button_0\npress Button_0\nwait 1.5\n"
         "expect log AgeVerification: TOO OLD.\nexpect popup AgeVerification\nexpect popup PopupTimeOut\n"
         "press Button_1\npress Button_9\npress Button_8\npress Button_0\nwait 4\nexpect context ParentCorner\n");
  const OmrikVault::UserSaveData& record = OmrikVault::UserSaveDataManager::Get()->UserSaveData();
  // Passing the gate changes the preset and not the start time. The start still lies more than ten
  // minutes back, so it is the unlimited preset that keeps the popup away in the realm below.
  EXPECT_EQ(record.ParentGameLength, Preset::UnlimitedTime);
  EXPECT_EQ(record.ParentGameStartTime, start) << "the start time is kept";
  Script("context Realm Sabrae\nwait 4\n");
  EXPECT_EQ(TimeOut(), nullptr);
}

TEST_F(ParentsSideTest, EveryChoiceOfAPresetRestartsTheClockAndBackFromACornerEnteredFromTheHubIsTheHub) {
  LaunchToMainMenu();
  engine::WallClock::Set(*engine::WallClock::ParseLocal("2025-06-01T10:00:00"));
  Script("context Hub\nwait 4\ncontext ParentCorner\nwait 4\nexpect object GameLength_Unlimited\n");
  // The record is held by reference, so each pass of the loop reads the values as they are after
  // that pass's choice.
  const OmrikVault::UserSaveData& record = OmrikVault::UserSaveDataManager::Get()->UserSaveData();
  for (const char* at : {"2025-06-01T10:05:00", "2025-06-01T10:07:00"}) {
    SCOPED_TRACE(at);
    engine::WallClock::Set(*engine::WallClock::ParseLocal(at));
    Flip("GameLength_Normal");  // the second time it is on already
    engine_->Step();
    EXPECT_EQ(record.ParentGameLength, Preset::Normal);
    // In the second pass the preset is Normal before and after, yet the start has to move from
    // 10:05 to 10:07. A start renewed only when the preset changes would fail here.
    EXPECT_EQ(record.ParentGameStartTime.ToSystemTime(), engine::Clock::Current().UtcNow());
    EXPECT_TRUE(Find<engine::Toggle>("GameLength_Normal")->isOn());
    EXPECT_FALSE(Find<engine::Toggle>("GameLength_Unlimited")->isOn());
  }
  Script("press BackButton\nwait 4\nexpect context Hub\n");
}

TEST_F(ParentsSideTest, ThePhotoToggleShowsThePermissionAsItIsWhileTheRequestWaits) {
  // The permission is static state that outlives the fixture's app, so it is reset before the
  // launch and again at the end.
  engine::PhotoPermission::Reset();
  LaunchToMainMenu();
  Script("context ParentCorner\nwait 4\n");
  auto* toggle = Find<engine::Toggle>("PhotoToggle");
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->isOn()) << "nothing asked yet";
  Flip("PhotoToggle");
  EXPECT_FALSE(toggle->isOn()) << "back to off while the answer is pending";
  // The toggle is off again, so this flip is a second attempt to turn it on while the first
  // request still waits. The prompt count must stay at 1.
  Flip("PhotoToggle");
  EXPECT_EQ(engine::PhotoPermission::PromptCount(), 1) << "one request at a time";
  engine_->StepFrames(2);
  EXPECT_EQ(engine::Preferences::GetInt("PhotoPermissions"), 1);
  Flip("PhotoToggle");
  Flip("PhotoToggle");
  EXPECT_TRUE(toggle->isOn()) << "a granted permission cannot be switched off here";
  engine::PhotoPermission::Reset();
}

TEST_F(ParentsSideTest, AnAddressIsNotShownAsRegisteredUntilTheServiceSaysSo) {
  LaunchToMainMenu();
  // The network goes down before an address is typed, so the valid one cannot be confirmed. The
  // script also sees the invalid message appear first, which gives meaning to its absence below.
  Script("network down\ncontext ParentCorner\nwait 4\ntype EmailInput not-an-address\nexpect object InvalidEmailMessage\n"
         "type EmailInput parent@example.org\nwait 1\nexpect object EmailStatusMessage\n");
  EXPECT_EQ(Find<engine::Text>("EmailRegisteredMessage"), nullptr);
  EXPECT_EQ(Find<engine::Text>("InvalidEmailMessage"), nullptr) << "an edit hides the earlier message";
  EXPECT_FALSE(log_.Contains("GUC_email_total"));
}


// The parents' road in the running app, and what it leaves behind.
TEST(ParentsRoadRunTest, TheRoadLeavesTheOnboardingDoneTheLimitLiftedTheAddressStoredThePermissionGrantedAndNoAgeInTheLog) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zorbel-parents-road-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // The capture has to exist before RunApp, since the checks at the end go through the records of
  // the whole run.
  engine::LogCapture log;
  zorbel::AppOptions options;
  options.quiet = true;
  options.dataDir = dir.string();
  options.scriptFile = std::string(ZORBEL_TEST_SCRIPT_DIR) + "/parents-road.script";
  ASSERT_EQ(zorbel::RunApp(options), 0);
  engine::SceneCatalog::Clear();
  engine::TemplateCatalog::Clear();
  engine::WallClock::Reset();
  // A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
  // search for its text.
  auto read = [](const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  std::string save;
  // The save is found by its file name at whatever depth it lies. If none is found, `save` stays
  // empty and both checks on it fail.
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.path().filename() == "UserSaveData.xml") save = read(entry.path());
  EXPECT_NE(save.find("<ParentGameLength>UnlimitedTime</ParentGameLength>"), std::string::npos);
  EXPECT_NE(save.find("<IsUserFinishHubOnBoarding>true</IsUserFinishHubOnBoarding>"), std::string::npos);
  EXPECT_NE(read(dir / "Persistent" / "ParentsCornerSettings.xml").find("<EmailAddress>parent@example.org</EmailAddress>"),
            std::string::npos);
  EXPECT_NE(read(dir / "preferences.json").find("\"PhotoPermissions\": 1"), std::string::npos);
  // This line has to be present, because the searches below would also succeed on an empty log.
  EXPECT_TRUE(log.Contains("AgeVerification: TOO YOUNG.")) << "the log was read";
  for (const auto& record : log.Records())
    for (const char* year : {"2015", "1900", "1980", "Got Age"})
      EXPECT_EQ(record.text.find(year), std::string::npos) << record.text;
  fs::remove_all(dir);
}

}  // namespace
