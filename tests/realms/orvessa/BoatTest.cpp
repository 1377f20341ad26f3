/*
 * Checks the change between walking on land and riding a boat at sea. A small world has one baked
 * area for each, a pair of linked transition points and a controller that ties them to the player,
 * boat, button and cameras. An ordinary switch runs over time, with the move at two seconds and
 * the end at four, so the tests step past those marks. A warp at sea must give the same result
 * with no wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/orvessa/OrvessaBoatController.h"
#include "realms/player/MountedPlayerHandler.h"

using namespace engine;
using namespace OmrikVault;

namespace {

// Land for x below 0, sea from 0 on, each baked for its own agent type.
class BoatTest : public ::testing::Test {
 protected:
  // Agent types are registered outside the engine object, so a reset keeps one test's types from
  // reaching the next. The last test depends on finding none.
  void SetUp() override { NavMesh::ResetToDefaults(); }
  void TearDown() override { NavMesh::ResetToDefaults(); }

  // Each floor is 20 wide with its top at y 0, so centres of -10 and 10 give land from -20 to 0
  // and sea from 0 to 20, meeting at x 0.
  GameObject* Area(const char* name, int type, float x) {
    GameObject* area = GameObject::Create(name);
    GameObject* floor = GameObject::Create(std::string(name) + "Floor", area);
    floor->transform().SetPosition(Vector3(x, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
    auto* surface = area->AddComponent<NavMeshSurface>();
    // Has to be set before the bake, which builds the mesh for this agent type.
    surface->agentTypeID = type;
    // A non-fatal check, because the fatal form cannot be used in a function that returns a value.
    EXPECT_TRUE(surface->BuildNavMesh());
    return area;
  }

  OrvessaBoatTransitionPoint* Spot(const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    return go->AddComponent<OrvessaBoatTransitionPoint>();
  }

  // Without agent types both areas are baked for type 0 and the two names stay unregistered.
  void Build(bool withAgentTypes = true) {
    const int land = withAgentTypes ? NavMesh::AddAgentType("OrvessaLand", NavMeshBuildSettings{}) : 0;
    const int sea = withAgentTypes ? NavMesh::AddAgentType("OrvessaSea", NavMeshBuildSettings{}) : 0;
    landNav = Area("LandNav", land, -10);
    seaNav = Area("SeaNav", sea, 10);
    cameras = GameObject::Create("Cameras")->AddComponent<StateDrivenCameraManager>();

    GameObject* playerRoot = GameObject::Create("PlayerRoot");
    player = GameObject::Create("Player", playerRoot);
    player->transform().SetPosition(Vector3(-3, 0, 0));
    agent = player->AddComponent<NavMeshAgent>();
    agent->SetAgentTypeID(land);
    mounted = player->AddComponent<MountedPlayerHandler>();
    heroine = GameObject::Create("Orvessa", player);
    GameObject* boatRoot = GameObject::Create("BoatRoot");
    boat = GameObject::Create("Boat", boatRoot);
    boat->transform().SetPosition(Vector3(3, 0, 0));
    button = GameObject::Create("SwitchBoatButton");
    button->SetActive(false);
    landSpot = Spot("LandSpot", Vector3(-2, 0, 4));
    seaSpot = Spot("SeaSpot", Vector3(2, 0, 4));
    // The points refer to each other, so a crossing from either side has a place to arrive.
    landSpot->LinkedPoint = seaSpot;
    seaSpot->LinkedPoint = landSpot;

    GameObject* go = GameObject::Create("BoatController");
    go->SetActive(false);  // settings first, then the wake
    controller = go->AddComponent<OrvessaBoatController>();
    controller->_SwitchButton = button;
    controller->_Orvessa = heroine;
    controller->_Boat = boat;
    controller->_LandNav = landNav;
    controller->_SeaNav = seaNav;
    controller->_BoatRoot = &boatRoot->transform();
    // This takes the player's own transform, not that of the object named PlayerRoot, which is why
    // the boat later hangs under the player.
    controller->_PlayerRoot = &player->transform();
    controller->_NavMeshAgent = agent;
    controller->_LandTransitionPoints = {landSpot};
    controller->_SeaTransitionPoints = {seaSpot};
    controller->_MountedPlayerHandler = mounted;
    go->SetActive(true);
    // Lets the woken controller settle into its opening state on land before a test looks at it.
    engine.Step();
  }

  Engine engine;
  GameObject *landNav = nullptr, *seaNav = nullptr, *player = nullptr, *heroine = nullptr, *boat = nullptr,
             *button = nullptr;
  StateDrivenCameraManager* cameras = nullptr;
  NavMeshAgent* agent = nullptr;
  MountedPlayerHandler* mounted = nullptr;
  OrvessaBoatTransitionPoint *landSpot = nullptr, *seaSpot = nullptr;
  OrvessaBoatController* controller = nullptr;
};

TEST_F(BoatTest, ToTheBoatTakesFourSecondsWithTheMoveHalfway) {
  Build();
  EXPECT_FALSE(seaSpot->gameObject().activeSelf()) << "the realm opens on land";
  controller->SetButtonState(true, seaSpot);
  EXPECT_TRUE(button->activeSelf());
  controller->Switch();
  EXPECT_FALSE(heroine->activeSelf()) << "the heroine vanishes at once";
  EXPECT_FALSE(button->activeSelf());
  EXPECT_EQ(cameras->TriggerStack().back(), "BoatCamera");
  controller->SetButtonState(true, landSpot);
  EXPECT_FALSE(button->activeSelf()) << "no button during a switch";

  // 115 frames are about 1.92 s, just before the move; ten more make 2.08 s, just after it.
  engine.StepFrames(115);
  EXPECT_EQ(boat->transform().parent()->gameObject().name(), "BoatRoot") << "not moved before 2 s";
  engine.StepFrames(10);
  EXPECT_EQ(&boat->transform().parent()->gameObject(), player);
  EXPECT_EQ(agent->agentTypeID(), controller->SeaAgentId);
  EXPECT_TRUE(seaNav->activeSelf());
  EXPECT_FALSE(landNav->activeSelf());
  EXPECT_FALSE(mounted->IsMounted);
  // Reaches 245 frames, about 4.08 s, so the whole switch has ended.
  engine.StepFrames(120);
  EXPECT_TRUE(mounted->IsMounted);
  EXPECT_TRUE(seaSpot->gameObject().activeSelf());
  EXPECT_FALSE(controller->IsSwitching());
}

TEST_F(BoatTest, TheCameraStackIsThePlayerCameraAfterEveryRide) {
  Build();
  for (int ride = 0; ride < 3; ++ride) {
    controller->SetButtonState(true, ride == 0 ? seaSpot : landSpot);
    controller->Switch();
    // 250 frames are about 4.17 s, so each switch has finished before the next one is asked for.
    engine.StepFrames(250);
    controller->SetButtonState(true, landSpot);
    controller->Switch();
    engine.StepFrames(250);
    // The entire stack is compared on each ride, so a trigger that is pushed but not taken off
    // again cannot pile up unnoticed.
    EXPECT_EQ(cameras->TriggerStack(), (std::vector<std::string>{"PlayerCamera"})) << "after ride " << ride;
    EXPECT_TRUE(heroine->activeSelf());
    EXPECT_FALSE(mounted->IsMounted);
    EXPECT_EQ(agent->agentTypeID(), controller->LandAgentId);
  }
  EXPECT_LT(Vector3::Distance(player->transform().position(), landSpot->transform().position()), 0.6f)
      << "landed at the linked land spot";
}

TEST_F(BoatTest, BackFromAnActivityAtSeaThePlayerIsInTheBoatAtOnce) {
  Build();
  // No step runs between the warp and the checks, so the boat, the mount state and the points must
  // all be changed within this call. The target lies in the sea area.
  mounted->WarpMountedPlayerTo(Vector3(6, 0, 2), Quaternion::Euler(0, 30, 0));
  EXPECT_TRUE(mounted->IsMounted);
  EXPECT_FALSE(controller->IsSwitching()) << "no waits";
  EXPECT_EQ(&boat->transform().parent()->gameObject(), player);
  EXPECT_LT(Vector3::Distance(player->transform().position(), Vector3(6, 0, 2)), 0.6f);
  EXPECT_TRUE(seaSpot->gameObject().activeSelf());
}

TEST_F(BoatTest, AMissingAgentTypeLeavesTheAgentOnItsOwn) {
  Build(false);
  EXPECT_EQ(controller->LandAgentId, -1);
  controller->Switch();
  // 130 frames are about 2.17 s, past the moment when the agent's type would change.
  engine.StepFrames(130);
  // The agent keeps type 0, the one both areas were baked for here; the -1 that marks a type not
  // found must not be passed on to it.
  EXPECT_EQ(agent->agentTypeID(), 0) << "never -1";
}

}  // namespace
