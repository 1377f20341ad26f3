// The hub's camera band, its first-visit door cut-scene and the television.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/net/Ping.h"
#include "frame/contexts/OnBoarding.h"
#include "frame/save/Serialization.h"
#include "frame/save/UserSaveDataManager.h"
#include "realms/hub/HubComponents.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"

using namespace OmrikVault;
using engine::GameObject;

namespace {

using State = RigcamHubManager::CameraState;

// A hub scene with just the camera rig, stepped once so that the rig has started before a test
// feeds it positions or states.
class RigcamHubTest : public ::testing::Test {
 protected:
  RigcamHubTest() {
    engine.CreateScene("Hub");
    rig = GameObject::Create("HubCameras")->AddComponent<RigcamHubManager>();
    engine.Step();
  }
  engine::Engine engine;
  RigcamHubManager* rig = nullptr;
};

// The room is entered strictly between x = -76 and x = -46 and strictly beyond z = -5. The first
// three cases sit exactly on a limit and stay with the player camera; the last two are 0.1 inside.
TEST_F(RigcamHubTest, TheBandsEdgesAreOutsideAndItsThresholdIsNotEntered) {
  struct Case {
    float x, z;
    State want;
  };
  const Case cases[] = {
      {-76, 0, State::Player}, {-46, 0, State::Player}, {-60, -5, State::Player},
      {-75.9f, -4.9f, State::ChristmasRoom}, {-46.1f, 10, State::ChristmasRoom},
  };
  for (const Case& c : cases) {
    // The state outlasts a check, so without this a case that entered the room would decide the
    // next one.
    rig->SetState(State::Player);
    rig->Check(c.x, c.z);
    EXPECT_EQ(rig->CurrentState(), c.want) << c.x << ", " << c.z;
  }
}

// Entering and leaving follow different rules. Once in the room, a depth below the threshold is
// not enough to leave: z must also have dropped since the previous check, which keeps the camera
// from flickering at the edge.
TEST_F(RigcamHubTest, BelowTheThresholdStandingStillKeepsTheRoomAndWalkingTowardsTheCameraLeavesIt) {
  rig->Check(-60, -6);  // from the player camera: only the depth is recorded
  rig->Check(-60, 2);
  ASSERT_EQ(rig->CurrentState(), State::ChristmasRoom);
  rig->Check(-60, -6);  // back at the recorded depth: not moving towards the camera
  rig->Check(-60, -6);
  EXPECT_EQ(rig->CurrentState(), State::ChristmasRoom);
  // From -6 to -7 the depth falls, which counts as walking towards the camera.
  rig->Check(-60, -7);
  EXPECT_EQ(rig->CurrentState(), State::Player);
  rig->Check(-60, 2);
  rig->Check(-90, 0);  // leaving the band sideways
  EXPECT_EQ(rig->CurrentState(), State::Player);
  // Positions do not move the rig out of these states: neither entering the band nor leaving it
  // sideways has an effect.
  for (State other : {State::OnBoarding, State::SnowMan}) {
    rig->SetState(other);
    rig->Check(-60, 2);
    rig->Check(-90, 0);
    EXPECT_EQ(rig->CurrentState(), other);
  }
}

// The waits add up to 5.5 + 3 + 3 + 3 = 14.5 seconds. At 14.4 the player camera is already back
// but the display has not been touched; at 14.6 it is switched on and the doors object is off.
TEST_F(RigcamHubTest, TheDoorSequenceGivesTheDisplayBackAfterItsWaits) {
  std::vector<bool> hud;
  FrontEndHooks::Install({[&](bool on) { hud.push_back(on); }, [] { return false; }});
  GameObject* doors = GameObject::Create("Doors");
  rig->_Doors = doors;
  rig->SetState(State::Doors);
  engine.StepSeconds(5.5 + 3 + 3 + 2.9);
  EXPECT_EQ(rig->CurrentState(), State::Player);
  EXPECT_TRUE(hud.empty());
  engine.StepSeconds(0.2);
  EXPECT_EQ(hud, std::vector<bool>{true});
  EXPECT_FALSE(doors->activeSelf());
  // The hooks are global and the first one refers to the local list, so they must go before the
  // test returns.
  FrontEndHooks::Uninstall();
}

// A save folder of its own, a save manager and a player, for the first visit's cut-scene.
class DoorCutsceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's saves.
    folder = std::filesystem::temp_directory_path() / ("zorbel-hub-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    previous = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(folder.string());
    // This flag is static, so a value set by an earlier test in the process would carry over.
    Serialization::HaveRemovedLegacyVersionFolders = false;
    engine::Scene& globals = engine.CreateScene("Globals");
    save = globals.CreateObject("UserSaveDataManager")->AddComponent<UserSaveDataManager>();
    engine::Scene& hub = engine.CreateScene("Hub");
    GameObject* root = hub.CreateObject("PlayerRoot");
    GameObject* player = hub.CreateObject("Player", root);
    agent = player->AddComponent<engine::NavMeshAgent>();
    player->AddComponent<CharacterMoveHandler>();
    // Added after the child has its agent and move handler, so both exist when this component
    // wakes.
    root->AddComponent<PlayerGlobals>();
    engine.Step();
    // Runs after the data path is set, so that the save belongs to the temporary folder.
    save->Initialize();
  }
  void TearDown() override {
    // The hooks refer to locals of the test body, which have ended by now, while the engine lives
    // on until the fixture is destroyed.
    FrontEndHooks::Uninstall();
    engine::Application::SetPersistentDataPath(previous);
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  std::string previous;
  engine::Engine engine;
  UserSaveDataManager* save = nullptr;
  engine::NavMeshAgent* agent = nullptr;
};

TEST_F(DoorCutsceneTest, WithNoOnboardingRegisteredTheEndGivesDisplayAndMovementBack) {
  std::vector<bool> hud;
  int onboardings = 0;
  // Returning false means that no onboarding takes over, so the cut-scene has to restore things
  // itself; the counter shows that it asked once.
  FrontEndHooks::Install({[&](bool on) { hud.push_back(on); }, [&] { ++onboardings; return false; }});
  GameObject::Create("HubCamera")->AddComponent<HubCameraController>();
  // Two frames are enough for the sequence to start, hide the display and switch the player's
  // agent off.
  engine.StepFrames(2);
  EXPECT_EQ(hud, std::vector<bool>{false});
  EXPECT_FALSE(agent->enabled()) << "the child watches the door open";
  engine.StepSeconds(5.6);
  EXPECT_EQ(onboardings, 1);
  EXPECT_EQ(hud, (std::vector<bool>{false, true}));
  EXPECT_TRUE(agent->enabled());
  EXPECT_TRUE(save->UserSaveData().EasterEventVisited);
}

TEST_F(DoorCutsceneTest, ARegisteredOnboardingTakesOverAndALaterVisitOpensTheDoorAtOnce) {
  std::vector<bool> hud;
  // Returning true hands the rest to the onboarding: the display stays off and the agent disabled
  // after the door has opened.
  FrontEndHooks::Install({[&](bool on) { hud.push_back(on); }, [] { return true; }});
  GameObject::Create("HubCamera")->AddComponent<HubCameraController>();
  engine.StepSeconds(6);
  EXPECT_EQ(hud, std::vector<bool>{false});
  EXPECT_FALSE(agent->enabled()) << "the onboarding gives movement back itself";

  // Cleared so that a single call from the second camera would show up.
  hud.clear();
  auto* second = GameObject::Create("HubCamera2")->AddComponent<HubCameraController>();
  engine.StepSeconds(1);
  EXPECT_FALSE(second->CutsceneRunning());
  EXPECT_TRUE(hud.empty());
}

TEST(HubTvTest, AnAddressWithoutANetworkShowsTheNoInternetObjectAndIsTriedAgain) {
  engine::Engine engine;
  engine.CreateScene("TV");
  auto* tv = GameObject::Create("TV")->AddComponent<HubTvController>();
  tv->_VideoPlayer = GameObject::Create("Player")->AddComponent<engine::VideoPlayer>();
  tv->_VideoPlayer->playOnAwake = false;
  // Clips come first in the running order and addresses follow, so index 0 is the clip and index 1
  // the address.
  tv->_Videos = {std::make_shared<engine::VideoClip>("Videos/None")};
  tv->_Urls = {"https://127.0.0.1:9/clip.webm"};
  tv->_NoInternetPopup = GameObject::Create("NoInternet");
  tv->_NoInternetPopup->SetActive(false);
  engine.Step();

  engine::SetNetworkReachableOverride(0);
  tv->OnClickNext();
  EXPECT_TRUE(tv->_NoInternetPopup->activeSelf());
  // The index stays on the clip, so the next press tries the same address again instead of
  // skipping it.
  EXPECT_EQ(tv->videoIndex, 0);
  engine::SetNetworkReachableOverride(1);
  tv->OnClickNext();
  EXPECT_EQ(tv->videoIndex, 1);
  EXPECT_EQ(tv->_VideoPlayer->source(), engine::VideoSource::Url);
  EXPECT_EQ(tv->_VideoPlayer->url(), "https://127.0.0.1:9/clip.webm");
  tv->OnClickNext();
  EXPECT_EQ(tv->videoIndex, 0) << "the list wraps round to the first clip";
  EXPECT_EQ(tv->_VideoPlayer->source(), engine::VideoSource::VideoClip);
  // The override is global state and must not go on forcing an answer in later tests.
  engine::SetNetworkReachableOverride(-1);
  tv->_VideoPlayer->Stop();
}

}  // namespace
