#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

class NavMeshAgentTest : public ::testing::Test {
 protected:
  void SetUp() override { NavMesh::ResetToDefaults(); }
  void TearDown() override { NavMesh::ResetToDefaults(); }

  GameObject* Box(const char* name, GameObject* parent, Vector3 position, Vector3 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }

  // A 40 x 40 floor, its top at y = 0, with the walls and platforms the test adds before baking.
  NavMeshSurface* Bake(GameObject* level) {
    auto* surface = level->AddComponent<NavMeshSurface>();
    EXPECT_TRUE(surface->BuildNavMesh());
    return surface;
  }

  NavMeshAgent* Agent(Vector3 at) {
    GameObject* go = GameObject::Create("Agent");
    go->transform().SetPosition(at);
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->SetSpeed(4);
    agent->SetAcceleration(20);
    return agent;
  }

  Engine engine;
};

TEST_F(NavMeshAgentTest, WalksAroundAWallAndReachesItsDestination) {
  GameObject* level = GameObject::Create("Level");
  Box("Floor", level, Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Box("Wall", level, Vector3(0, 1.5f, 0), Vector3(16, 3, 1));
  Bake(level);
  NavMeshAgent* agent = Agent(Vector3(0, 0, -6));
  engine.Step();
  ASSERT_TRUE(agent->isOnNavMesh());

  ASSERT_TRUE(agent->SetDestination(Vector3(0, 0, 6)));
  EXPECT_TRUE(agent->pathPending()) << "searched in this frame's step";
  EXPECT_FALSE(HasReachedDestination(*agent));

  float widest = 0;
  int frames = 0;
  for (; frames < 60 * 20 && !HasReachedDestination(*agent); ++frames) {
    engine.Step();
    const Vector3 p = agent->transform().position();
    widest = std::max(widest, std::fabs(p.x));
    EXPECT_FALSE(std::fabs(p.x) < 8 && std::fabs(p.z) < 0.5f) << "inside the wall at " << p.x << ", " << p.z;
  }
  ASSERT_TRUE(HasReachedDestination(*agent)) << "not there after 20 s";
  EXPECT_GT(widest, 8.0f) << "went around the wall's end";
  EXPECT_LT(Vector3::Distance(agent->transform().position(), Vector3(0, 0, 6)), 0.5f);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vector3(0, 0, 0));
  EXPECT_GT(agent->transform().forward().z, 0.0f) << "turned to walk";
}

TEST_F(NavMeshAgentTest, CrossesAnOffMeshLinkAndSaysSo) {
  GameObject* level = GameObject::Create("Level");
  Box("Left", level, Vector3(-6, -0.5f, 0), Vector3(10, 1, 6));
  Box("Right", level, Vector3(6, -0.5f, 0), Vector3(10, 1, 6));
  GameObject* from = GameObject::Create("From", level);
  from->transform().SetPosition(Vector3(-1.6f, 0, 0));
  GameObject* to = GameObject::Create("To", level);
  to->transform().SetPosition(Vector3(1.6f, 0, 0));
  auto* link = level->AddComponent<OffMeshLink>();
  link->SetStartTransform(&from->transform());
  link->SetEndTransform(&to->transform());
  link->userId = 7;
  NavMeshSurface* surface = Bake(level);
  EXPECT_EQ(surface->navMeshData()->linkCount(), 1);

  NavMeshAgent* agent = Agent(Vector3(-6, 0, 0));
  int started = 0, ended = 0, framesOnLink = 0;
  agent->offMeshLinkStarted.Add([&](const OffMeshLinkData& d) {
    ++started;
    EXPECT_EQ(d.userId, 7);
    EXPECT_NEAR(d.endPos.x, 1.6f, 0.3f);
  });
  agent->offMeshLinkEnded.Add([&](const OffMeshLinkData&) { ++ended; });
  engine.Step();
  ASSERT_TRUE(agent->SetDestination(Vector3(6, 0, 0)));
  for (int f = 0; f < 60 * 20 && !HasReachedDestination(*agent); ++f) {
    engine.Step();
    if (agent->isOnOffMeshLink()) ++framesOnLink;
  }
  EXPECT_TRUE(HasReachedDestination(*agent));
  EXPECT_GT(agent->transform().position().x, 5.0f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_GT(framesOnLink, 0);
  EXPECT_FALSE(agent->isOnOffMeshLink());
}

TEST_F(NavMeshAgentTest, SwitchingOffStopsOnTheSpotAndDropsThePath) {
  GameObject* level = GameObject::Create("Level");
  Box("Floor", level, Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  Bake(level);
  NavMeshAgent* agent = Agent(Vector3(-10, 0, 0));
  engine.Step();
  agent->SetDestination(Vector3(10, 0, 0));
  engine.StepFrames(30);
  const Vector3 stoppedAt = agent->transform().position();
  EXPECT_GT(stoppedAt.x, -10.0f);
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vector3(0, 0, 0));
  engine.StepFrames(30);
  EXPECT_EQ(agent->transform().position(), stoppedAt);

  agent->SetEnabled(true);
  engine.StepFrames(30);
  EXPECT_LT(Vector3::Distance(agent->transform().position(), stoppedAt), 0.01f) << "no path to go on with";
  EXPECT_TRUE(HasReachedDestination(*agent));

  // Stopped keeps the path and resumes it.
  agent->SetDestination(Vector3(10, 0, 0));
  engine.StepFrames(5);
  agent->SetIsStopped(true);
  engine.StepFrames(60);
  EXPECT_LT(agent->velocity().magnitude(), 0.01f);
  EXPECT_TRUE(agent->hasPath()) << "a stopped agent keeps its path";
  const float held = agent->transform().position().x;
  agent->SetIsStopped(false);
  engine.StepFrames(60);
  EXPECT_GT(agent->transform().position().x, held + 1);
}

TEST_F(NavMeshAgentTest, SamplePositionWarpAndAreas) {
  GameObject* level = GameObject::Create("Level");
  Box("Floor", level, Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  GameObject* block = Box("Block", level, Vector3(0, 1, 0), Vector3(4, 2, 4));
  auto* modifier = block->AddComponent<NavMeshModifier>();
  modifier->overrideArea = true;
  modifier->area = NavMesh::kNotWalkable;
  Bake(level);

  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(3, 5, 3), hit, 10, NavMesh::AllAreas));
  EXPECT_NEAR(hit.position.y, 0.0f, 0.3f);
  EXPECT_EQ(hit.mask, 1 << NavMesh::kWalkable);
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(50, 0, 50), hit, 10, NavMesh::AllAreas));
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(0, 2, 0), hit, 100, NavMesh::AllAreas));
  EXPECT_GT(std::max(std::fabs(hit.position.x), std::fabs(hit.position.z)), 2.0f) << "the block is not walked on";
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(3, 0, 3), hit, 10, 1 << NavMesh::kJump));

  NavMeshAgent* agent = Agent(Vector3(-5, 0, -5));
  engine.Step();
  EXPECT_TRUE(agent->Warp(Vector3(6, 0.2f, 6)));
  EXPECT_NEAR(agent->transform().position().x, 6, 0.01f);
  EXPECT_FALSE(agent->Warp(Vector3(60, 0, 60)));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_EQ(agent->transform().position(), Vector3(60, 0, 60));

  EXPECT_EQ(NavMesh::GetSettingsNameFromID(0), "Humanoid");
  const int small = NavMesh::AddAgentType("Small", NavMeshBuildSettings{0, 0.2f, 1.0f, 0.2f, 45, 0, 2});
  EXPECT_EQ(NavMesh::GetSettingsByIndex(1).agentTypeID, small);
  EXPECT_FLOAT_EQ(NavMesh::GetSettingsByID(small).agentRadius, 0.2f);
  EXPECT_EQ(NavMesh::GetSettingsByIndex(5).agentTypeID, -1);
}

TEST_F(NavMeshAgentTest, MeshGoesWithItsSurface) {
  GameObject* level = GameObject::Create("Level");
  Box("Floor", level, Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  Bake(level);
  NavMeshAgent* agent = Agent(Vector3(0, 0, 0));
  engine.Step();
  ASSERT_TRUE(agent->isOnNavMesh());
  GameObject::Destroy(level);
  engine.StepFrames(2);
  EXPECT_TRUE(NavMesh::all().empty());
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination(Vector3(3, 0, 3)));
}

}  // namespace
