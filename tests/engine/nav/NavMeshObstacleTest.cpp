#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

// A corridor 4 wide; an invisible wall across it at x = 0.
class NavMeshObstacleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NavMesh::ResetToDefaults();
    engine.CreateScene("Corridor");
    GameObject* level = GameObject::Create("Level");
    GameObject* floor = GameObject::Create("Floor", level);
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 4));
    ASSERT_TRUE(level->AddComponent<NavMeshSurface>()->BuildNavMesh());
    GameObject* wall = GameObject::Create("InvisibleWall");
    wall->transform().SetPosition(Vector3(0, 1, 0));
    obstacle = wall->AddComponent<NavMeshObstacle>();
    obstacle->size = Vector3(0.5f, 2, 6);
    GameObject* a = GameObject::Create("Agent");
    a->transform().SetPosition(Vector3(-10, 0, 0));
    agent = a->AddComponent<NavMeshAgent>();
    agent->SetSpeed(4);
    agent->SetAcceleration(40);
    engine.Step();
  }
  void TearDown() override { NavMesh::ResetToDefaults(); }
  Engine engine;
  NavMeshObstacle* obstacle = nullptr;
  NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshObstacleTest, AnAgentStopsAtTheWallWhileItIsOnAndPassesOnceItIsOff) {
  ASSERT_TRUE(agent->SetDestination(Vector3(10, 0, 0)));
  engine.StepFrames(60 * 8);
  const float x = agent->transform().position().x;
  EXPECT_LT(x, -0.25f);
  EXPECT_GT(x, -1.5f) << "it walked up to the wall";
  EXPECT_GT(obstacle->heldBack(), 0);
  obstacle->SetEnabled(false);
  engine.StepFrames(60 * 5);
  EXPECT_NEAR(agent->transform().position().x, 10, 0.5f);
}

TEST_F(NavMeshObstacleTest, TheBoxGrowsByTheAgentsRadius) {
  EXPECT_TRUE(obstacle->Contains(Vector3(0.6f, 0, 0), 0.5f));
  EXPECT_FALSE(obstacle->Contains(Vector3(0.8f, 0, 0), 0.5f));
  EXPECT_FALSE(obstacle->Contains(Vector3(0, 3, 0), 0.5f)) << "above the box";
}

}  // namespace
