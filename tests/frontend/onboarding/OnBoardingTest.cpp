// The hub's first-visit sequence as a child meets it, frame by frame: the camera on the hub, back
// on the player, the tap-to-move text, the first touch; and the dispatcher that starts each
// context's sequence when its scene has become active.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/InputInjector.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/contexts/OnBoarding.h"
#include "frontend/PlainContext.h"
#include "frame/popups/PopupWorld.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/OmrikSceneManager.h"
#include "frontend/onboarding/HubOnBoarding.h"
#include "frontend/onboarding/OnBoardingManager.h"
#include "frontend/popups/FrontEndPopups.h"
#include "frontend/popups/OnBoardingTextPopUp.h"

using namespace OmrikVault;
using fronttest::PlainContext;
namespace fs = std::filesystem;

namespace {

class OnBoardingPopups : public GameSpecificPopUps {};

// A sequence that only counts its starts.
class CountingOnBoarding : public engine::Component, public IRealmOnBoarding {
 public:
  // The id is fixed at construction, and the tests read starts to see how often the dispatcher ran
  // this sequence.
  explicit CountingOnBoarding(GameContextId id) : id_(id) {}
  void OnStartOnBoarding() override { ++starts; }
  void OnFinishOnBoarding() override {}
  GameContextId GetOnBoardingId() const override { return id_; }
  int starts = 0;

 private:
  GameContextId id_;
};

// Each hook installed here appends a line to journal, so a test can check both which effects the
// sequence had and in what order. Saves go to a folder of this process's own.
class OnBoardingTest : public popuptest::PopupWorldOf<OnBoardingPopups> {
 protected:
  OnBoardingTest() {
    RegisterFrontEndPopupTemplates();
    folder = fs::temp_directory_path() / ("zorbel-onboarding-" + std::to_string(::getpid()));
    // A process id can come round again, and a save left in a folder of the same name could
    // already hold the finished flag.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The data path is global to the process, so the old one is kept for the destructor to put
    // back.
    previousFolder = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(folder.string());
    save = scene->CreateObject("UserSaveDataManager")->AddComponent<UserSaveDataManager>();
    save->Initialize();

    HubOnBoardingRig rig;
    // The field is read at each call, not copied, so a test can take the hub camera away after the
    // fixture is built.
    rig.hubCameraExists = [this] { return hubCamera; };
    rig.setHubCameraState = [this](HubOnBoardingRig::CameraState s) {
      journal.push_back(s == HubOnBoardingRig::CameraState::OnBoarding ? "camera on the hub" : "camera on the player");
    };
    rig.setPlayerMovement = [this](bool on) { journal.push_back(on ? "player moves" : "player held"); };
    // The installed functions capture this fixture, so the destructor has to uninstall them before
    // the fixture's fields go.
    HubOnBoardingRig::Install(std::move(rig));
    FrontEndHooks hooks;
    hooks.turnOnHudButtons = [this](bool on) { journal.push_back(on ? "display on" : "display off"); };
    FrontEndHooks::Install(std::move(hooks));

    hub = scene->CreateObject("HubOnBoarding")->AddComponent<HubOnBoarding>();
  }
  ~OnBoardingTest() override {
    HubOnBoardingRig::Uninstall();
    FrontEndHooks::Uninstall();
    engine::Application::SetPersistentDataPath(previousFolder);
    std::error_code ignored;
    // The overload with an error code does not throw for a failed removal, which in a destructor
    // would end the whole test run.
    fs::remove_all(folder, ignored);
  }

  OnBoardingTextPopUp* Text() {
    // LoadPopUp is reached only when the popup is already loaded, so looking for the text does not
    // bring it into being. A popup of another type gives null through the cast.
    return popups->IsLoaded(HubOnBoarding::cTextPopup) ? dynamic_cast<OnBoardingTextPopUp*>(popups->LoadPopUp(HubOnBoarding::cTextPopup))
                                                       : nullptr;
  }
  bool TextIsUp() {
    OnBoardingTextPopUp* text = Text();
    return text && text->IsOpen() && text->gameObject().activeInHierarchy();
  }
  // Press and release each get a frame, so there is one step during which the finger is down.
  void Touch() {
    input.injector().FingerDown(0, {500, 300});
    engine.Step();
    input.injector().FingerUp(0);
    engine.Step();
  }
  // Looks in the file on disk, not in the record in memory, to show that the flag was really
  // saved. While there is no file, ReadAll gives an empty string and the answer is false.
  bool SavedFlag() const {
    const fs::path file = folder / "UserDataVersion0057" / "UserSaveData" / "UserSaveData.xml";
    return ReadAll(file).find("<IsUserFinishHubOnBoarding>true<") != std::string::npos;
  }
  static std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder;
  std::string previousFolder;
  UserSaveDataManager* save = nullptr;
  HubOnBoarding* hub = nullptr;
  bool hubCamera = true;
  std::vector<std::string> journal;
};

TEST_F(OnBoardingTest, AFirstVisitShowsTheHubThenThePlayerThenTheTextUntilTheFirstTouchWhichSavesTheFlag) {
  hub->OnStartOnBoarding();
  EXPECT_EQ(journal, (std::vector<std::string>{"camera on the hub", "player held"}));
  // The steps bracket each wait: 1.45 s is just short of the 1.5 s on the hub, and 0.1 s more
  // makes 1.55 s.
  engine.StepSeconds(1.45);
  EXPECT_EQ(journal.size(), 2u) << "the camera stays on the hub for 1.5 s";
  engine.StepSeconds(0.1);
  EXPECT_EQ(journal.back(), "camera on the player");
  // The text is due at about 1.5 + 2 = 3.5 s; this step reaches 3.45 s and the next one 3.65 s.
  engine.StepSeconds(1.9);
  EXPECT_FALSE(TextIsUp()) << "the text waits 2 s after the camera's return";
  engine.StepSeconds(0.2);
  ASSERT_TRUE(TextIsUp());
  EXPECT_EQ(journal.back(), "player moves");
  EXPECT_EQ(Text()->_Text->text(), loc->RequestText("Tap_To_Move"));
  EXPECT_NE(Text()->_Text->text().find("Tap"), std::string::npos);

  engine.StepSeconds(5);
  EXPECT_TRUE(TextIsUp()) << "the text stays until a touch";
  EXPECT_FALSE(save->UserSaveData().IsUserFinishHubOnBoarding);

  Touch();
  StepPastClose();
  EXPECT_FALSE(TextIsUp());
  EXPECT_FALSE(hub->IsTextIn());
  EXPECT_TRUE(save->UserSaveData().IsUserFinishHubOnBoarding);
  EXPECT_TRUE(SavedFlag()) << "the flag is written at once";
  EXPECT_EQ(journal.back(), "display on");

  // Every later visit finds the flag and does nothing.
  journal.clear();
  // The journal was just emptied, so a single entry from this start would fail the test. The 5 s
  // are longer than both waits together.
  hub->OnStartOnBoarding();
  engine.StepSeconds(5);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(TextIsUp());
}

TEST_F(OnBoardingTest, TheMouseButtonHeldFinishesTooAndWithoutAHubCameraTheDisplayIsLeftAlone) {
  hubCamera = false;
  // Going straight to this state skips the waits on the cameras, so the journal gets no camera
  // entry and no "player held".
  hub->ChangeState(HubOnBoarding::State::ShowText);
  engine.Step();
  ASSERT_TRUE(TextIsUp());
  input.injector().MouseMove({400, 400});
  input.injector().MouseDown(0);
  engine.Step();
  StepPastClose();
  EXPECT_FALSE(TextIsUp());
  EXPECT_TRUE(save->UserSaveData().IsUserFinishHubOnBoarding);
  // The whole journal is compared, so a "display on" at the finish, which the first test sees with
  // a hub camera, would fail here.
  EXPECT_EQ(journal, (std::vector<std::string>{"player moves"}));
}

TEST_F(OnBoardingTest, ASecondStartWhileTheSequenceRunsBeginsAgainInsteadOfRunningTwice) {
  hub->OnStartOnBoarding();
  engine.StepSeconds(1.0);
  hub->OnStartOnBoarding();
  // This is 2.0 s after the first start but only 1.0 s after the second, so a surviving first wait
  // would have ended at 1.5 s and shown itself.
  engine.StepSeconds(1.0);
  // Only the second start's wait is running: no return to the player 1.5 s after the first.
  EXPECT_EQ(journal, (std::vector<std::string>{"camera on the hub", "player held", "camera on the hub", "player held"}));
  engine.StepSeconds(0.6);
  // The second start is now 1.0 + 0.6 + 2.1 = 3.7 s old, past the 3.5 s at which the text comes. A
  // doubled sequence would give counts of 2.
  engine.StepSeconds(2.1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "camera on the player"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "player moves"), 1);
}

TEST_F(OnBoardingTest, LeavingTheHubBeforeTheEndStopsTheSequenceUnfinishedAndTheNextVisitRunsItAgain) {
  // The registration is static: it is set before the manager is created and cleared at the end of
  // the test, so that later tests do not inherit it.
  GameContextManager::SetContextRegistration([](GameContextManager& m) {
    for (GameContextId id : {GameContextId::MainMenu, GameContextId::Hub, GameContextId::Storybook})
      m.Register(std::make_unique<PlainContext>(id));
  });
  auto* contexts = scene->CreateObject("GameContextManager")->AddComponent<GameContextManager>();
  struct Case {
    const char* when;
    // 1.0 s falls inside the 1.5 s wait on the hub; 4.0 s is past 3.5 s, when the text is already
    // up.
    double leaveAfter;
  } cases[] = {{"with the camera on the hub", 1.0}, {"while the text waits for a touch", 4.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    contexts->ChangeContext(GameContextId::Hub, false);
    engine.Step();
    hub->OnStartOnBoarding();
    engine.StepSeconds(c.leaveAfter);
    contexts->ChangeContext(GameContextId::Storybook, false);
    // 6 s is longer than the whole sequence up to its text, so one that kept running would have
    // shown it by now.
    engine.StepSeconds(6);
    EXPECT_FALSE(TextIsUp()) << "no guidance over another screen";
    EXPECT_FALSE(hub->IsTextIn());
    // The flag must stay unset, or the next start in this loop and the one after it would do
    // nothing.
    EXPECT_FALSE(save->UserSaveData().IsUserFinishHubOnBoarding);
  }
  contexts->ChangeContext(GameContextId::Hub, false);
  engine.Step();
  hub->OnStartOnBoarding();
  engine.StepSeconds(3.6);
  EXPECT_TRUE(TextIsUp());
  GameContextManager::SetContextRegistration(nullptr);
}

// The dispatcher, with a scene manager whose start-up chain does not run.
class OnBoardingManagerTest : public OnBoardingTest {
 protected:
  OnBoardingManagerTest() {
    scenes = scene->CreateObject("SceneManager")->AddComponent<OmrikSceneManager>();
    // The component stays disabled, and the tests raise its context event by hand through Raise.
    scenes->SetEnabled(false);
    managerObject = scene->CreateObject("OnBoardingManager");
    manager = managerObject->AddComponent<OnBoardingManager>();
  }
  // The sequence's object is a child of the manager's, named after the context. The tests add
  // their sequences before the first frame.
  CountingOnBoarding* AddSequence(GameContextId id) {
    return scene->CreateObject(engine::EnumName(id), managerObject)->AddComponent<CountingOnBoarding>(id);
  }
  void Raise(GameContextId id) { scenes->OnChangeGameContext.Invoke(scenes, ChangeGameContextArgs(id)); }

  OmrikSceneManager* scenes = nullptr;
  engine::GameObject* managerObject = nullptr;
  OnBoardingManager* manager = nullptr;
};

TEST_F(OnBoardingManagerTest, AContextsSceneStartsItsOwnSequenceButTheHubsStartsOnlyWhenAsked) {
  CountingOnBoarding* hubSequence = AddSequence(GameContextId::Hub);
  CountingOnBoarding* realm = AddSequence(GameContextId::Realm);
  engine.Step();
  EXPECT_EQ(manager->GetOnBoarding(GameContextId::Realm), realm);
  EXPECT_EQ(manager->GetOnBoarding(GameContextId::Minigame), nullptr);

  Raise(GameContextId::Hub);
  EXPECT_EQ(hubSequence->starts, 0) << "entering the hub never starts its sequence by itself";
  Raise(GameContextId::Realm);
  EXPECT_EQ(realm->starts, 1);
  EXPECT_EQ(manager->CurrentOnBoarding(), realm);
  Raise(GameContextId::Minigame);
  // The current sequence is reset, so Realm's does not linger as current in a context that has
  // none.
  EXPECT_EQ(manager->CurrentOnBoarding(), nullptr) << "a context with no sequence starts nothing";

  EXPECT_TRUE(manager->StartHubOnBoarding());
  EXPECT_EQ(hubSequence->starts, 1);
  EXPECT_EQ(manager->CurrentOnBoarding(), hubSequence);

  // Disabled, it no longer listens.
  manager->SetEnabled(false);
  // The count is still the 1 from the earlier Realm event; a manager that was still listening
  // would make it 2.
  Raise(GameContextId::Realm);
  EXPECT_EQ(realm->starts, 1);
}

TEST_F(OnBoardingManagerTest, WithNoHubSequenceStartingTheHubsAnswersFalseAndASecondSequenceOfAContextIsRefused) {
  CountingOnBoarding* first = AddSequence(GameContextId::Realm);
  AddSequence(GameContextId::Realm);
  engine.Step();
  EXPECT_FALSE(manager->StartHubOnBoarding());
  EXPECT_TRUE(log.Contains("a second onboarding of Realm is ignored"));
  // The event must reach the sequence added first, and start it once, although two were added for
  // this context.
  Raise(GameContextId::Realm);
  EXPECT_EQ(first->starts, 1);
  EXPECT_EQ(manager->GetOnBoarding(GameContextId::Realm), first);
}

}  // namespace
