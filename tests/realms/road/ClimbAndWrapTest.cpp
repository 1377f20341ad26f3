#include <gtest/gtest.h>

#include "engine/vcam/StateDrivenCamera.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/ClimbTriggerPoint.h"
#include "realms/world/WorldWrap.h"
#include "tests/realms/road/RoadFixture.h"

namespace road_test {
namespace {

std::string LiveCamera() {
  auto* rig = GameObject::Find("StateDrivenCamera")->GetComponent<StateDrivenCamera>();
  return rig->liveChild() ? rig->liveChild()->gameObject().name() : std::string("none");
}

class ClimbTest : public RoadFixture {};

// Kestrow4's left stairs: the climb films from the stair camera, ends exactly at the top with
// the player camera back, and no climb starts again until the player has left another climb
// volume (the top's second volume).
TEST_F(ClimbTest, AClimbFilmsTheStairsAndEndsAtTheTop) {
  realms->SetCurrentRealm(RealmID::Kestrow4);
  Load("Kestrow4");
  CharacterAnimationHandler* animation = player->AnimationHandler;
  const Vector3 foot = PositionOf("LeftCarnivalStairsClimbUp");
  const Vector3 top = PositionOf("LeftCarnivalStairsTopEnd");
  move->SetNavMeshAgentDestination(foot);
  bool filmed = false;
  int frames = 0;
  for (; frames < 60 * 30 && !animation->IsClimbing(); ++frames) engine.Step();
  ASSERT_TRUE(animation->IsClimbing());
  EXPECT_TRUE(move->BlockPlayerControl);
  EXPECT_FALSE(agent->enabled()) << "the rig carries the player";
  for (; frames < 60 * 40 && animation->IsClimbing(); ++frames) {
    engine.Step();
    filmed = filmed || LiveCamera() == "StairClimbCameraOskor";
  }
  EXPECT_FALSE(animation->IsClimbing());
  EXPECT_TRUE(filmed);
  engine.StepFrames(2);
  EXPECT_EQ(LiveCamera(), "PlayerCamera");
  EXPECT_EQ(StateDrivenCameraManager::Get()->TriggerStack(), std::vector<std::string>{"PlayerCamera"});
  EXPECT_LT(Vector3::Distance(PlayerAt(), top), 0.3f);
  EXPECT_FALSE(move->BlockPlayerControl);
  EXPECT_TRUE(agent->enabled());
  EXPECT_TRUE(animation->ClimbBlocked()) << "still blocked on arrival";
  NavMeshHit onTop;
  EXPECT_TRUE(NavMesh::SamplePosition(top, onTop, 0.5f, NavMesh::AllAreas)) << "the stairs' top is walked on";
  EXPECT_TRUE(agent->isOnNavMesh());

  // A climb down asked while blocked is ignored; leaving the top's second volume unblocks.
  auto* down = GameObject::Find("LeftCarnivalStairsClimbDown")->GetComponent<CharacterAnimationClimbTriggerPoint>();
  down->OnTriggerEnter(*move->GetComponent<Collider>());
  EXPECT_FALSE(animation->IsClimbing());
  ASSERT_TRUE(WalkTo(PositionOf("LeftCarnivalStairsTopStart") + Vector3(0, 0, 1.2f)));
  engine.StepFrames(3);
  EXPECT_FALSE(animation->ClimbBlocked()) << PlayerAt().x << " " << PlayerAt().y << " " << PlayerAt().z;
}

// A climb trigger crossed just after a world wrap does nothing.
TEST_F(ClimbTest, AClimbVolumeIgnoresThePlayerWhileTheWorldWraps) {
  realms->SetCurrentRealm(RealmID::Kestrow4);
  Load("Kestrow4");
  auto* wrap = loaded->CreateObject("Wrap")->AddComponent<WorldWrap>();
  wrap->IsWarping = true;
  auto* up = GameObject::Find("LeftCarnivalStairsClimbUp")->GetComponent<CharacterAnimationClimbTriggerPoint>();
  up->OnTriggerEnter(*move->GetComponent<Collider>());
  EXPECT_FALSE(player->AnimationHandler->ClimbBlocked());
}

class WrapBehaviourCount : public Component, public IRealmSpecificWorldWrapBehaviour {
 public:
  void OnWarp() override { ++warps; }
  int warps = 0;
};

// A box from x = -50 to 50 on a wide ground: out over the east edge at 50.2 walking to 58, the
// player is at -49.8 walking to -42; the flag holds until a second after the last wrap; a wrap
// that would land outside the box again is not made.
class WorldWrapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NavMesh::ResetToDefaults();
    Scene& s = engine.CreateScene("Street");
    GameObject* ground = s.CreateObject("Ground");
    ground->transform().SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(140, 1, 20));
    auto* surface = ground->AddComponent<NavMeshSurface>();
    surface->voxelSize = 0.3f;
    GameObject* p = s.CreateObject("Player");
    p->transform().SetPosition(Vector3(48, 0, 0));
    p->AddComponent<NavMeshAgent>()->SetSpeed(5);
    move = p->AddComponent<CharacterMoveHandler>();
    GameObject* box = s.CreateObject("WorldWrap");
    box->AddComponent<BoxCollider>()->SetSize(Vector3(100, 4, 20));
    behaviour = box->AddComponent<WrapBehaviourCount>();
    wrap = box->AddComponent<WorldWrap>();
    wrap->_PlayerTransform = &p->transform();
    player = p;
    engine.StepFrames(2);
  }
  void TearDown() override { NavMesh::ResetToDefaults(); }
  Engine engine;
  GameObject* player = nullptr;
  CharacterMoveHandler* move = nullptr;
  WorldWrap* wrap = nullptr;
  WrapBehaviourCount* behaviour = nullptr;
};

TEST_F(WorldWrapTest, AWrapMovesPlayerAndDestinationByTheWidthAndKeepsWalking) {
  auto* agent = player->GetComponent<NavMeshAgent>();
  agent->Warp(Vector3(50.2f, 0, 0));
  agent->SetDestination(Vector3(58, 0, 0));
  wrap->Update();
  EXPECT_NEAR(player->transform().position().x, -49.8f, 0.05f);
  EXPECT_NEAR(agent->destination().x, -42, 0.05f);
  EXPECT_TRUE(wrap->IsWarping);
  EXPECT_EQ(behaviour->warps, 1);
  engine.StepFrames(30);
  EXPECT_GT(player->transform().position().x, -49.5f) << "still walking east";
  EXPECT_GT(agent->velocity().x, 0);
  EXPECT_TRUE(move->OverrideInput || agent->hasPath());

  // A second wrap half a second after the first holds the flag a second after itself.
  agent->Warp(Vector3(-50.3f, 0, 0));
  engine.StepFrames(2);
  EXPECT_EQ(behaviour->warps, 2);
  engine.StepFrames(45);
  EXPECT_TRUE(wrap->IsWarping) << "1.25 s after the first wrap, 0.8 s after the last";
  engine.StepFrames(20);
  EXPECT_FALSE(wrap->IsWarping);
}

TEST_F(WorldWrapTest, TheEdgeItselfDoesNotWrapAndALandingOutsideTheBoxIsRefused) {
  player->GetComponent<NavMeshAgent>()->SetEnabled(false);
  player->transform().SetPosition(Vector3(50, 0, 0));
  wrap->Update();
  EXPECT_EQ(behaviour->warps, 0);
  player->transform().SetPosition(Vector3(-50, 0, 0));
  wrap->Update();
  EXPECT_EQ(behaviour->warps, 0);
  // Far beyond the east edge: moved by the width it would still be outside.
  player->transform().SetPosition(Vector3(160, 0, 0));
  wrap->Update();
  EXPECT_EQ(behaviour->warps, 0);
  EXPECT_FALSE(wrap->IsWarping);
  EXPECT_NEAR(player->transform().position().x, 160, 1e-4f);
}

class MaxovarsWrapTest : public RoadFixture {};

// In the realm: a walk over the street's east edge ends near its west edge.
TEST_F(MaxovarsWrapTest, AWalkOverTheEastEdgeEndsNearTheWestEdge) {
  realms->SetCurrentRealm(RealmID::Maxovars);
  Load("Maxovars");
  ASSERT_NE(WorldWrap::Get(), nullptr);
  agent->Warp(Vector3(26, 0, 0));
  engine.Step();
  move->SetNavMeshAgentDestination(Vector3(33, 0, 0));
  for (int f = 0; f < 600 && !move->HasReachedDestination(); ++f) engine.Step();
  EXPECT_NEAR(PlayerAt().x, -27, 1.0f);
  EXPECT_NEAR(PlayerAt().z, 0, 1.0f);
}

}  // namespace
}  // namespace road_test
