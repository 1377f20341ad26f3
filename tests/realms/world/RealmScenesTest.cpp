#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/CountingAllocator.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layers.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/StateDrivenCamera.h"
#include "realms/world/CharacterRig.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

using namespace engine;
using namespace OmrikVault;

namespace {

constexpr int kGroundMask = (1 << RealmLayers::Ground) | (1 << RealmLayers::Path);
constexpr int kWallMask = 1 << RealmLayers::Wall;

class RealmScenesTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    SceneCatalog::Clear();
    NavMesh::ResetToDefaults();
    RegisterRealmScenes();
  }
  void TearDown() override {
    SceneCatalog::Clear();
    NavMesh::ResetToDefaults();
  }
  Engine engine;
};

// Each scene: its ground is on the ground layers with a navigation mesh, its walls block the
// ground mask's rays only when asked for, the player stands on the mesh and the main camera
// follows the rig's player camera.
TEST_P(RealmScenesTest, BuildsAWalkableFilmedScene) {
  Scene* scene = engine.LoadSceneNow(GetParam());
  ASSERT_NE(scene, nullptr);
  engine.StepFrames(3);
  ASSERT_EQ(NavMesh::all().size(), 1u);
  EXPECT_GT(NavMesh::all()[0]->polygonCount(), 4);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(6, 20, 6), Vector3(0, -1, 0)), hit, Mathf::Infinity, kGroundMask));
  EXPECT_NEAR(hit.point.y, 0.0f, 0.06f);
  const Ray toWall(Vector3(0, 1, 0), Vector3(1, 0, 0));
  ASSERT_TRUE(Physics::Raycast(toWall, hit, Mathf::Infinity, kWallMask));
  EXPECT_EQ(hit.collider->gameObject().layer(), RealmLayers::Wall);

  GameObject* player = GameObject::Find("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->CompareTag("Player"));
  auto* agent = player->GetComponent<NavMeshAgent>();
  ASSERT_TRUE(agent->isOnNavMesh());
  NavMeshHit onMesh;
  EXPECT_TRUE(NavMesh::SamplePosition(player->transform().position(), onMesh, 0.5f, NavMesh::AllAreas));

  CameraBrain* brain = CameraBrain::main();
  ASSERT_NE(brain, nullptr);
  if (!brain->isActiveAndEnabled()) {
    // Filmed by the plain camera that follows the player instead of the rig.
    EXPECT_GT(brain->transform().position().y, player->transform().position().y + 2);
    EXPECT_EQ(std::string(GetParam()), "Pavrel");
    return;
  }
  ASSERT_NE(brain->activeVirtualCamera(), nullptr);
  auto* rig = brain->activeVirtualCamera()->GetComponent<StateDrivenCamera>();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->liveChild()->gameObject().name(), "PlayerCamera");
  EXPECT_GT(brain->transform().position().y, player->transform().position().y + 2);
}

// What is walked on is ground: above every polygon of the mesh the first thing a ray down meets
// is on the ground layers, never water, a roof, a wall's top or a prop's.
TEST_P(RealmScenesTest, OnlyGroundIsWalkable) {
  ASSERT_NE(engine.LoadSceneNow(GetParam()), nullptr);
  engine.StepFrames(2);
  ASSERT_EQ(NavMesh::all().size(), 1u);
  const int everything = ~(1 << RealmLayers::Player);
  int checked = 0;
  for (const Vector3& c : NavMesh::all()[0]->PolygonCentres()) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(c + Vector3(0, 1.0f, 0), Vector3(0, -1, 0)), hit, 3, everything,
                                 QueryTriggerInteraction::Ignore))
        << "nothing below " << c.x << ", " << c.y << ", " << c.z;
    const int layer = hit.collider->gameObject().layer();
    EXPECT_TRUE(layer == RealmLayers::Ground || layer == RealmLayers::Path)
        << "walkable on " << hit.collider->gameObject().name() << " at " << c.x << ", " << c.y << ", " << c.z;
    ++checked;
  }
  EXPECT_GT(checked, 4);
}

INSTANTIATE_TEST_SUITE_P(AllScenes, RealmScenesTest,
                         ::testing::Values("School_hub", "TV", "Quenmoor", "Pellomar", "Ulvenne", "Zintobo2", "Maxovars",
                                           "Pavrel", "Kestrow4", "Ulvenne2", "ChristmasEvent", "SarandorEvent", "Sarandor",
                                           "Orvessa", "Zamirel"));

TEST(RealmLayersTest, TheWorldsLayersAreNamedAtRegistration) {
  Layers::ResetToDefaults();
  EXPECT_EQ(Layers::NameToLayer("Interactable"), -1);
  RegisterRealmScenes();
  EXPECT_EQ(Layers::NameToLayer("Terrain"), RealmLayers::Ground);
  EXPECT_EQ(Layers::NameToLayer("Path"), RealmLayers::Path);
  EXPECT_EQ(Layers::NameToLayer("Interactable"), 11);
  EXPECT_EQ(Layers::NameToLayer("ShadowAlign"), RealmLayers::ShadowAlign);
  EXPECT_EQ(Layers::NameToLayer("Wall"), 16);
  EXPECT_EQ(Layers::NameToLayer("Player"), 17);
  EXPECT_EQ(Layers::GetMask("Terrain", "Path"), static_cast<std::uint32_t>(kGroundMask));
  SceneCatalog::Clear();
}

// Every point at the foot of a wall, in four realms: the player's walk there ends, with the
// path done and no velocity, whatever stands in the way.
class RealmWallFootTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    SceneCatalog::Clear();
    NavMesh::ResetToDefaults();
    RegisterRealmScenes();
  }
  void TearDown() override {
    SceneCatalog::Clear();
    NavMesh::ResetToDefaults();
  }
  Engine engine;
};

TEST_P(RealmWallFootTest, EveryWalkToAWallsFootEnds) {
  ASSERT_NE(engine.LoadSceneNow(GetParam()), nullptr);
  engine.StepFrames(2);
  GameObject* player = GameObject::Find("Player");
  auto* agent = player->GetComponent<NavMeshAgent>();
  const Vector3 start = player->transform().position();
  std::vector<Vector3> targets;
  std::vector<Collider*> colliders;
  for (GameObject* root : engine.activeScene()->GetRootGameObjects()) root->GetComponentsInChildren(colliders, false);
  for (Collider* c : colliders) {
    if (c->gameObject().layer() != RealmLayers::Wall || c->isTrigger()) continue;
    const Bounds b = c->bounds();
    if (b.min().y > 0.3f) continue;  // not standing on the ground
    const Vector3 m = b.center, e = b.extents;
    const Vector3 feet[] = {{m.x + e.x + 0.05f, 0, m.z}, {m.x - e.x - 0.05f, 0, m.z},
                            {m.x, 0, m.z + e.z + 0.05f}, {m.x, 0, m.z - e.z - 0.05f}};
    for (const Vector3& f : feet)
      if (std::fabs(f.x) < 200 && std::fabs(f.z) < 200) targets.push_back(f);
  }
  ASSERT_GT(targets.size(), 8u);
  int arrived = 0;
  for (const Vector3& target : targets) {
    agent->Warp(start);
    engine.Step();
    ASSERT_TRUE(agent->SetDestination(target));
    for (int f = 0; f < 60 * 40 && !HasReachedDestination(*agent); ++f) engine.Step();
    if (HasReachedDestination(*agent) && !agent->hasPath() && agent->velocity() == Vector3(0, 0, 0)) ++arrived;
    else ADD_FAILURE() << "the walk to " << target.x << ", " << target.z << " did not end";
  }
  EXPECT_EQ(arrived, static_cast<int>(targets.size()));
}

INSTANTIATE_TEST_SUITE_P(FourRealms, RealmWallFootTest, ::testing::Values("School_hub", "Quenmoor", "Pavrel", "Orvessa"));

class RealmWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneCatalog::Clear();
    NavMesh::ResetToDefaults();
    RegisterRealmScenes();
    ASSERT_NE(engine.LoadSceneNow("Quenmoor"), nullptr);
    engine.StepFrames(2);
    player = GameObject::Find("Player");
    agent = player->GetComponent<NavMeshAgent>();
    rigAnimator = player->transform().Find("Rig")->gameObject().GetComponent<Animator>();
    pose = rigAnimator->GetComponent<CharacterRigPose>();
  }
  void TearDown() override {
    SceneCatalog::Clear();
    NavMesh::ResetToDefaults();
  }
  Engine engine;
  GameObject* player = nullptr;
  NavMeshAgent* agent = nullptr;
  Animator* rigAnimator = nullptr;
  CharacterRigPose* pose = nullptr;
};

// A walk across the realm: the rig plays its walk with footfalls while the agent moves, and the
// state changes of the camera rig pick its child.
TEST_F(RealmWalkTest, TheRigWalksWithFootfallsAndTheCameraRigFollowsItsState) {
  ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, 10)));
  int walkingFrames = 0;
  for (int f = 0; f < 60 * 15 && !HasReachedDestination(*agent); ++f) {
    // What the character animation does each frame: walk and idle flags from the agent's speed.
    const bool walking = agent->velocity().magnitude() >= 1;
    rigAnimator->SetBool("Walk", walking);
    rigAnimator->SetBool("Idle", !walking);
    engine.Step();
    if (rigAnimator->currentStateName() == "Walk") ++walkingFrames;
  }
  EXPECT_TRUE(HasReachedDestination(*agent));
  EXPECT_GT(walkingFrames, 60);
  EXPECT_GT(pose->footfalls(), 4) << "two footfalls a walk cycle";
  const Transform* leftLeg = player->transform().Find("Rig/Body/LeftLeg");
  ASSERT_NE(leftLeg, nullptr);

  rigAnimator->SetTrigger("Jump");
  engine.StepFrames(10);
  EXPECT_GT(player->transform().Find("Rig/Body")->localPosition().y, 1.2f) << "the jump lifts the body";

  auto* cameraAnimator = GameObject::Find("StateDrivenCamera")->GetComponent<Animator>();
  auto* rig = GameObject::Find("StateDrivenCamera")->GetComponent<StateDrivenCamera>();
  cameraAnimator->SetBool("PlayerCamera", false);
  cameraAnimator->SetBool("TopCamera", true);
  engine.Step();
  EXPECT_EQ(rig->liveChild()->gameObject().name(), "TopCamera");
}

// The camera keeps the player in the picture whichever way the player walks.
TEST_F(RealmWalkTest, ThePlayerStaysInThePictureWalkingEachWay) {
  const Vector3 start = player->transform().position();
  Camera* camera = GameObject::Find("Main Camera")->GetComponent<Camera>();
  for (int way = 0; way < 8; ++way) {
    const float a = way * Mathf::PI / 4;
    agent->Warp(start);
    engine.StepFrames(60);  // the camera settles behind the player
    agent->SetDestination(start + Vector3(std::sin(a), 0, std::cos(a)) * 14);
    int outside = 0, frames = 0;
    for (; frames < 60 * 4 && !HasReachedDestination(*agent); ++frames) {
      engine.Step();
      for (float up : {0.2f, 1.8f}) {
        const Vector3 v = camera->WorldToViewportPoint(player->transform().position() + Vector3(0, up, 0));
        if (!(v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f)) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << "walking at " << way * 45 << " degrees, " << frames << " frames";
  }
}

// Steady state: a realm with the player walking, its rig animated, its collider in the physics
// step and the camera rig following allocates nothing from frame to frame.
TEST_F(RealmWalkTest, WalkingFramesAllocateNothing) {
  agent->SetDestination(Vector3(10, 0, 10));
  auto frame = [&] {
    const bool walking = agent->velocity().magnitude() >= 1;
    rigAnimator->SetBool("Walk", walking);
    rigAnimator->SetBool("Idle", !walking);
    engine.Step();
  };
  for (int f = 0; f < 60; ++f) frame();  // into the walk cycle, footfalls included
  const long before = engine::counting::Allocations();
  for (int f = 0; f < 60; ++f) frame();
  EXPECT_EQ(engine::counting::Allocations() - before, 0);
  EXPECT_GT(agent->velocity().magnitude(), 1.0f) << "still walking while measured";
}

}  // namespace
