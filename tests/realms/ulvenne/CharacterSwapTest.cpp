/*
 * Checks the hand-over of the player between two characters on a small flat navigation mesh,
 * driven by real engine frames. SetUp makes the managers and the floor; each test then calls
 * Build, which adds the player, both characters and the controller and steps two frames. Whatever
 * the controller should find at its start, such as a saved character index, must therefore be set
 * before Build. The hook component and the event listener append to one global log, from which the
 * order of callbacks is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "realms/activities/ActivityManager.h"
#include "realms/contexts/RealmManager.h"
#include "realms/ulvenne/IRealmCharacterSwapBehaviour.h"
#include "realms/ulvenne/UlvenneCharacterSwap.h"

using namespace engine;
using namespace OmrikVault;

namespace {

// Outlives each fixture, so SetUp clears it; entries left by an earlier test would break the exact
// comparison of the list.
std::vector<std::string> gCalls;

// Notes, when told of a swap, what the controller has done by then.
class SwapHook : public Component, public IRealmCharacterSwapBehaviour {
 public:
  UlvenneCharacterSwap* swap = nullptr;
  void OnSwap() override {
    gCalls.push_back("OnSwap current=" + swap->CurrentCharacter()->gameObject().name() +
                     " index=" + std::to_string(ActivityManager::Get()->CurrentCharacterIndex));
  }
};

class CharacterSwapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls.clear();
    NavMesh::ResetToDefaults();
    Scene& globals = engine.CreateScene("Globals");
    realms = globals.CreateObject("RealmManager")->AddComponent<RealmManager>();
    realms->SetCurrentRealm(RealmID::Ulvenne);
    activity = globals.CreateObject("ActivityManager")->AddComponent<ActivityManager>();
    engine.CreateScene("Realm");
    GameObject* level = GameObject::Create("Level");
    GameObject* floor = GameObject::Create("Floor", level);
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height at which the
    // characters are placed.
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 40));
    EXPECT_TRUE(level->AddComponent<NavMeshSurface>()->BuildNavMesh());
  }
  // The mesh data and agent types are static and outlive the engine member. Types added by one
  // test would otherwise still count in the test that needs fewer than three.
  void TearDown() override { NavMesh::ResetToDefaults(); }

  UlvenneCharacterBehaviour* Character(const char* name, Vector3 at, float facing) {
    GameObject* go = GameObject::Create(name, &charactersRoot());
    go->transform().SetPosition(at);
    go->transform().SetRotation(Quaternion::Euler(0, facing, 0));
    go->AddComponent<NavMeshAgent>()->SetSpeed(6);
    // The home marker is an object of its own, not a child of the character, so it keeps the spot
    // and facing when the character is carried off.
    GameObject* start = GameObject::Create(std::string(name) + "Start");
    start->transform().SetPosition(at);
    start->transform().SetRotation(Quaternion::Euler(0, facing, 0));
    auto* c = go->AddComponent<UlvenneCharacterBehaviour>();
    c->_StartPoint = &start->transform();
    return c;
  }

  // Created on first use, so both characters and the controller share one root whichever asks
  // first.
  Transform& charactersRoot() {
    if (!characters) characters = GameObject::Create("Characters");
    return characters->transform();
  }

  // The player with character 1 under it, character 2 at its spot, the button and one camera.
  void Build() {
    GameObject* player = GameObject::Create("Player");
    player->transform().SetPosition(Vector3(-5, 0, 0));
    playerAgent = player->AddComponent<NavMeshAgent>();
    c1 = Character("Character1", Vector3(-5, 0, 0), 0);
    c2 = Character("Character2", Vector3(6, 0, 3), 90);
    c1->transform().SetParent(&player->transform(), true);
    button = GameObject::Create("SwitchCharacterButton");
    camera = GameObject::Create("PlayerCamera")->AddComponent<VirtualCamera>();
    swap = player->AddComponent<UlvenneCharacterSwap>();
    swap->_PlayerRoot = &player->transform();
    swap->_CharactersRoot = &charactersRoot();
    swap->_Character1Behaviour = c1;
    swap->_Character2Behaviour = c2;
    swap->_PlayerCams = {camera};
    swap->_SwitchCharacterPopup = button;
    c1->_UlvenneCharacterSwap = swap;
    c2->_UlvenneCharacterSwap = swap;
    hook = player->AddComponent<SwapHook>();
    hook->swap = swap;
    swap->OnCharacterSwitch.Add([](Transform* now) { gCalls.push_back("OnCharacterSwitch " + now->gameObject().name()); });
    // Stepped only after all references are set, because the components' first frame already works
    // with them.
    engine.StepFrames(2);
  }

  Engine engine;
  RealmManager* realms = nullptr;
  ActivityManager* activity = nullptr;
  GameObject* characters = nullptr;
  NavMeshAgent* playerAgent = nullptr;
  UlvenneCharacterBehaviour* c1 = nullptr;
  UlvenneCharacterBehaviour* c2 = nullptr;
  GameObject* button = nullptr;
  VirtualCamera* camera = nullptr;
  UlvenneCharacterSwap* swap = nullptr;
  SwapHook* hook = nullptr;
};

TEST_F(CharacterSwapTest, ASwapHandsThePlayerOverAndSendsTheOtherHome) {
  Build();
  EXPECT_EQ(swap->CurrentCharacter(), c1);
  swap->SwitchCharacter();

  // Indices count from 0, so character 2 is index 1. Comparing the whole list also shows that
  // neither callback fired during Build's frames.
  EXPECT_EQ((std::vector<std::string>{"OnSwap current=Character2 index=1", "OnCharacterSwitch Character2"}), gCalls)
      << "the realm hook comes after the choice is made, the event last";
  EXPECT_EQ(c2->transform().parent(), swap->_PlayerRoot);
  EXPECT_EQ(c1->transform().parent(), &charactersRoot());
  // The player root moves to character 2, not the reverse: the root ends at (6, 0, 3) turned by 90
  // degrees, and the character's zero local offset keeps it where it was.
  EXPECT_LT(Vector3::Distance(swap->_PlayerRoot->position(), Vector3(6, 0, 3)), 0.1f) << "the player stands where it stood";
  EXPECT_EQ(c2->transform().localPosition(), Vector3(0, 0, 0));
  EXPECT_NEAR(swap->_PlayerRoot->rotation().eulerAngles().y, 90, 0.1f) << "facing its way";
  EXPECT_EQ(c2->State(), UlvenneCharacterBehaviour::UlvenneCharacterState::PlayerControlled);
  EXPECT_EQ(c1->State(), UlvenneCharacterBehaviour::UlvenneCharacterState::ReturningToIdle);
  EXPECT_FALSE(c2->GetComponent<NavMeshAgent>()->enabled()) << "the played one walks with the player's agent";
  EXPECT_FALSE(button->activeSelf());

  // Character 1 was taken away from its spot by the player: it walks back and turns.
  engine.StepFrames(240);
  EXPECT_EQ(c1->State(), UlvenneCharacterBehaviour::UlvenneCharacterState::Idle);
  EXPECT_LT(Vector3::Distance(c1->transform().position(), Vector3(-5, 0, 0)), 0.6f);
  EXPECT_FALSE(c1->IsTurning());

  swap->SwitchCharacter();
  EXPECT_EQ(swap->CurrentCharacter(), c1);
  EXPECT_EQ(activity->CurrentCharacterIndex, 0);
}

TEST_F(CharacterSwapTest, TheButtonWaitsForTheDelayAfterASwap) {
  Build();
  swap->SwitchCharacter();
  engine.StepFrames(60);  // the characters touch 1 s after the swap
  swap->ShowPopup();
  // Counted from the swap at 60 frames a second: 60 + 115 = 175 frames is 2.92 s, just short of
  // the 3 s, and 10 more make 185, or 3.08 s.
  engine.StepFrames(115);
  EXPECT_FALSE(button->activeSelf()) << "still within the 3 s";
  engine.StepFrames(10);
  EXPECT_TRUE(button->activeSelf()) << "2 s after the touch, without another";

  swap->SwitchCharacter();
  engine.StepFrames(60);
  swap->ShowPopup();
  engine.StepFrames(30);
  swap->HidePopup();  // they part before the delay is over
  // Hidden at frame 90 and run on to frame 290, well past the 180 of the delay, so the hide has to
  // cancel the pending show and not just come before it.
  engine.StepFrames(200);
  EXPECT_FALSE(button->activeSelf());
}

TEST_F(CharacterSwapTest, TheCamerasEaseForTwoSecondsAndTheDampingEndsAtZero) {
  Build();
  swap->SwitchCharacter();
  engine.StepFrames(30);
  EXPECT_TRUE(camera->unlimitedSoftZone);
  // Half a second in, 1.5 fits a steady fall from 2 to 0 over 2 s.
  EXPECT_NEAR(camera->followDamping.x, 1.5f, 0.05f);
  engine.StepFrames(200);
  EXPECT_FALSE(camera->unlimitedSoftZone);
  // Compared exactly, since a last step that overshoots zero would leave a small negative damping.
  EXPECT_EQ(camera->followDamping, Vector3(0, 0, 0)) << "never negative";
}

TEST_F(CharacterSwapTest, OnlyZintobo2FlipsTheAgentTypeAndOnlyWithBothTypes) {
  // Added before Build; with the default type they make the three that a flip needs.
  const int walker = NavMesh::AddAgentType("ZintoboWalker", NavMeshBuildSettings{});
  const int climber = NavMesh::AddAgentType("ZintoboClimber", NavMeshBuildSettings{});
  Build();
  playerAgent->SetAgentTypeID(walker);
  swap->SwitchCharacter();
  EXPECT_EQ(playerAgent->agentTypeID(), walker) << "not in Zintobo2";

  // The realm changes after the controller has started, so this also shows that it is looked up at
  // each swap and not remembered.
  realms->SetCurrentRealm(RealmID::Zintobo2);
  swap->SwitchCharacter();
  EXPECT_EQ(playerAgent->agentTypeID(), climber);
  swap->SwitchCharacter();
  EXPECT_EQ(playerAgent->agentTypeID(), walker) << "two swaps: back to the first";
}

TEST_F(CharacterSwapTest, WithFewerThanThreeAgentTypesNothingFlips) {
  Build();
  realms->SetCurrentRealm(RealmID::Zintobo2);
  swap->SwitchCharacter();
  // Type 0 is what the agent was created with; the realm is the one that flips, so only the number
  // of types holds it back.
  EXPECT_EQ(playerAgent->agentTypeID(), 0);
}

TEST_F(CharacterSwapTest, BackFromAnActivityTheSecondCharacterIsPlayedAndTheFirstIsHome) {
  activity->CurrentCharacterIndex = 1;
  Build();
  EXPECT_EQ(swap->CurrentCharacter(), c2);
  // Build steps two frames, in which an agent of speed 6 covers at most 0.2, so a longer way home
  // could not have been walked by now.
  EXPECT_LT(Vector3::Distance(c1->transform().position(), Vector3(-5, 0, 0)), 0.1f) << "warped, not walking";
  EXPECT_EQ(activity->CurrentCharacterIndex, 1);
}

TEST_F(CharacterSwapTest, ObjectsFollowTheCharacterPlayed) {
  Build();
  GameObject* first = GameObject::Create("FirstOnly");
  GameObject* second = GameObject::Create("SecondOnly");
  GameObject* nobody = GameObject::Create("NobodysOwn");
  auto* toggle = GameObject::Create("Toggle")->AddComponent<CharacterBasedObjectToggle>();
  toggle->CharacterSwapScript = swap;
  // The last entry has no character, so no choice matches it and its object ends up switched off.
  toggle->ObjectsToUse = {{&c1->transform(), {first}}, {&c2->transform(), {second}}, {nullptr, {nobody}}};
  engine.Step();
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  swap->SwitchCharacter();
  // No frame is stepped after the swap: the objects must change within the SwitchCharacter call
  // itself.
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_FALSE(nobody->activeSelf());
}

}  // namespace
