/*
 * Bakes small levels made of box colliders and drives agents over the resulting meshes by stepping
 * an Engine frame by frame. The walking tests share a path: build boxes under a level object,
 * bake, create an agent, step once so that it is placed on the mesh, set a destination, then step
 * until it arrives or a frame limit runs out. Meshes and agent types are held statically by
 * NavMesh, so the fixture resets them around each test. The tests of raw geometry call
 * NavMeshBuilder directly with triangles and need no agent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

// Gives each test its own engine and default navigation settings. Tests rely on this: one of them
// expects the agent type it adds to be at index 1, which holds only if no earlier test has left a
// type behind.
class NavMeshAgentTest : public ::testing::Test {
 protected:
  void SetUp() override { NavMesh::ResetToDefaults(); }
  // Runs before the engine member is destroyed, so the reset happens while the test's objects may
  // still exist.
  void TearDown() override { NavMesh::ResetToDefaults(); }

  // The position is the box's centre and the size its full extent: a floor centred at y = -0.5
  // with height 1 has its top at y = 0.
  GameObject* Box(const char* name, GameObject* parent, Vector3 position, Vector3 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }

  // A 40 x 40 floor, its top at y = 0, with the walls and platforms the test adds before baking.
  NavMeshSurface* Bake(GameObject* level) {
    // The surface keeps its default settings and is baked at once, so a test that needs a layer
    // mask, start points or another agent type adds its own surface instead. Boxes and links have
    // to be in place before this call.
    auto* surface = level->AddComponent<NavMeshSurface>();
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed bake is reported
    // here and the test goes on.
    EXPECT_TRUE(surface->BuildNavMesh());
    return surface;
  }

  // The agent has no parent, so destroying the level leaves it alive. At acceleration 20 it needs
  // 0.2 s to reach its speed of 4; the frame limits and link timings in the tests build on these
  // two numbers.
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
  // The wall covers x -8 to 8 and z -0.5 to 0.5, right across the straight line from the start to
  // the target.
  Box("Wall", level, Vector3(0, 1.5f, 0), Vector3(16, 3, 1));
  Bake(level);
  NavMeshAgent* agent = Agent(Vector3(0, 0, -6));
  engine.Step();
  ASSERT_TRUE(agent->isOnNavMesh());

  ASSERT_TRUE(agent->SetDestination(Vector3(0, 0, 6)));
  EXPECT_TRUE(agent->pathPending()) << "searched in this frame's step";
  // A pending search must not count as arrival, or the loop below would end before its first
  // frame.
  EXPECT_FALSE(HasReachedDestination(*agent));

  float widest = 0;
  int frames = 0;
  // 60 frames make one second, so the walk has 20 seconds to finish.
  for (; frames < 60 * 20 && !HasReachedDestination(*agent); ++frames) {
    engine.Step();
    const Vector3 p = agent->transform().position();
    // The largest sideways distance shows whether the agent rounded the wall: its ends are at 8,
    // so any way round has to go beyond that.
    widest = std::max(widest, std::fabs(p.x));
    EXPECT_FALSE(std::fabs(p.x) < 8 && std::fabs(p.z) < 0.5f) << "inside the wall at " << p.x << ", " << p.z;
  }
  ASSERT_TRUE(HasReachedDestination(*agent)) << "not there after 20 s";
  EXPECT_GT(widest, 8.0f) << "went around the wall's end";
  EXPECT_LT(Vector3::Distance(agent->transform().position(), Vector3(0, 0, 6)), 0.5f);
  // Arrival also clears the path and sets the velocity to exactly zero.
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vector3(0, 0, 0));
  EXPECT_GT(agent->transform().forward().z, 0.0f) << "turned to walk";
}

TEST_F(NavMeshAgentTest, CrossesAnOffMeshLinkAndSaysSo) {
  GameObject* level = GameObject::Create("Level");
  // The floors span x -11 to -1 and 1 to 11, leaving a gap 2 wide that only the link can bridge.
  // Its ends are at -1.6 and 1.6, each 0.6 in from an edge.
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
  // Checked before walking, so that a link missing from the bake shows up here and not just as an
  // agent that never arrives.
  EXPECT_EQ(surface->navMeshData()->linkCount(), 1);

  NavMeshAgent* agent = Agent(Vector3(-6, 0, 0));
  int started = 0, ended = 0, framesOnLink = 0;
  agent->offMeshLinkStarted.Add([&](const OffMeshLinkData& d) {
    ++started;
    EXPECT_EQ(d.userId, 7);
    // The end lies on the right-hand floor, which shows that the reported data follows the
    // direction of travel.
    EXPECT_NEAR(d.endPos.x, 1.6f, 0.3f);
  });
  agent->offMeshLinkEnded.Add([&](const OffMeshLinkData&) { ++ended; });
  engine.Step();
  ASSERT_TRUE(agent->SetDestination(Vector3(6, 0, 0)));
  for (int f = 0; f < 60 * 20 && !HasReachedDestination(*agent); ++f) {
    engine.Step();
    // The state is read between steps, so the crossing has to last long enough to be seen from
    // outside and not start and finish within one step.
    if (agent->isOnOffMeshLink()) ++framesOnLink;
  }
  EXPECT_TRUE(HasReachedDestination(*agent));
  EXPECT_GT(agent->transform().position().x, 5.0f);
  // Each event fires once per crossing, not once for every frame spent on the link.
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
  // Half a second covers less than 2 of the 20 units, so the agent is switched off well before it
  // could arrive.
  engine.StepFrames(30);
  const Vector3 stoppedAt = agent->transform().position();
  EXPECT_GT(stoppedAt.x, -10.0f);
  agent->SetEnabled(false);
  // The path and velocity are gone as soon as the call returns, without a step in between.
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vector3(0, 0, 0));
  engine.StepFrames(30);
  // The comparison has no tolerance of its own because nothing should move the transform while the
  // agent is off.
  EXPECT_EQ(agent->transform().position(), stoppedAt);

  agent->SetEnabled(true);
  engine.StepFrames(30);
  EXPECT_LT(Vector3::Distance(agent->transform().position(), stoppedAt), 0.01f) << "no path to go on with";
  // True although the agent never got to x = 10: with no path and no search pending it has nothing
  // left to walk, and that counts as reached.
  EXPECT_TRUE(HasReachedDestination(*agent));

  // Stopped keeps the path and resumes it.
  agent->SetDestination(Vector3(10, 0, 0));
  // A few frames let the search finish first, so that there is a path to keep when the agent is
  // stopped.
  engine.StepFrames(5);
  agent->SetIsStopped(true);
  // Braking takes time: from speed 4 at 20 a second it needs about 0.2 s, and the full second
  // leaves ample room.
  engine.StepFrames(60);
  EXPECT_LT(agent->velocity().magnitude(), 0.01f);
  EXPECT_TRUE(agent->hasPath()) << "a stopped agent keeps its path";
  const float held = agent->transform().position().x;
  agent->SetIsStopped(false);
  engine.StepFrames(60);
  // No new destination is set, so moving on by more than 1 unit shows that the kept path was taken
  // up again.
  EXPECT_GT(agent->transform().position().x, held + 1);
}

TEST_F(NavMeshAgentTest, SamplePositionWarpAndAreas) {
  GameObject* level = GameObject::Create("Level");
  Box("Floor", level, Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  // The block covers -2 to 2 in x and z with its top at y = 2. Marking it not walkable removes it
  // from the mesh.
  GameObject* block = Box("Block", level, Vector3(0, 1, 0), Vector3(4, 2, 4));
  auto* modifier = block->AddComponent<NavMeshModifier>();
  modifier->overrideArea = true;
  modifier->area = NavMesh::kNotWalkable;
  Bake(level);

  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(3, 5, 3), hit, 10, NavMesh::AllAreas));
  EXPECT_NEAR(hit.position.y, 0.0f, 0.3f);
  // The hit's mask is a single bit, 1 shifted by the area's number, in the same form as the mask
  // passed to the query.
  EXPECT_EQ(hit.mask, 1 << NavMesh::kWalkable);
  // The floor ends at 10, so its nearest corner is about 57 units away, far outside the search
  // distance of 10.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(50, 0, 50), hit, 10, NavMesh::AllAreas));
  // The point is on top of the block, so the nearest mesh has to lie outside its half width of 2
  // on at least one axis.
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(0, 2, 0), hit, 100, NavMesh::AllAreas));
  EXPECT_GT(std::max(std::fabs(hit.position.x), std::fabs(hit.position.z)), 2.0f) << "the block is not walked on";
  // There is floor at this point, but none of it has the jump area, so the mask alone makes the
  // query fail.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(3, 0, 3), hit, 10, 1 << NavMesh::kJump));

  NavMeshAgent* agent = Agent(Vector3(-5, 0, -5));
  engine.Step();
  EXPECT_TRUE(agent->Warp(Vector3(6, 0.2f, 6)));
  EXPECT_NEAR(agent->transform().position().x, 6, 0.01f);
  // A warp that finds no mesh returns false but still moves the transform, and leaves the agent
  // off the mesh.
  EXPECT_FALSE(agent->Warp(Vector3(60, 0, 60)));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_EQ(agent->transform().position(), Vector3(60, 0, 60));

  EXPECT_EQ(NavMesh::GetSettingsNameFromID(0), "Humanoid");
  const int small = NavMesh::AddAgentType("Small", NavMeshBuildSettings{0, 0.2f, 1.0f, 0.2f, 45, 0, 2});
  // The index is a place in the list of types, while the ID is the value AddAgentType returned;
  // the two lookups must not be mixed up.
  EXPECT_EQ(NavMesh::GetSettingsByIndex(1).agentTypeID, small);
  EXPECT_FLOAT_EQ(NavMesh::GetSettingsByID(small).agentRadius, 0.2f);
  // An index past the end gives settings with the ID -1 instead of failing.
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
  // The baked mesh is withdrawn along with the surface's object. The agent outlives it, drops off
  // the mesh and turns down new destinations.
  EXPECT_TRUE(NavMesh::all().empty());
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination(Vector3(3, 0, 3)));
}

// A mesh freed under its agents (baked again, or its scene unloaded): before the next step
// every call is safe and does nothing; the agent says so once and walks again on the new mesh.
TEST_F(NavMeshAgentTest, AgentsOutliveTheirMesh) {
  GameObject* level = GameObject::Create("Level");
  Box("Floor", level, Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  NavMeshSurface* surface = Bake(level);
  NavMeshAgent* agent = Agent(Vector3(0, 0, 0));
  engine.Step();
  ASSERT_TRUE(agent->isOnNavMesh());
  agent->SetDestination(Vector3(5, 0, 5));
  engine.StepFrames(3);

  // Capture starts just before the second bake, so the count below covers only what the rebake and
  // the calls after it log.
  LogCapture log;
  ASSERT_TRUE(surface->BuildNavMesh());  // the old mesh is freed here
  agent->SetSpeed(2);
  agent->SetAcceleration(9);
  agent->SetRadius(0.4f);
  agent->SetAreaMask(1);
  agent->SetAreaMask(-1);
  agent->SetObstacleAvoidanceType(ObstacleAvoidanceType::LowQuality);
  agent->SetIsStopped(true);
  agent->SetIsStopped(false);
  agent->SetVelocity(Vector3(1, 0, 0));
  agent->ResetPath();
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->pathPending());
  int warnings = 0;
  for (const LogRecord& r : log.Records()) warnings += r.level == LogLevel::Warning;
  // The calls above all find the mesh gone, but together they may log just one warning.
  EXPECT_EQ(warnings, 1);

  engine.Step();
  EXPECT_TRUE(agent->isOnNavMesh()) << "placed on the new mesh in the next step";
  // The earlier destination was dropped with the old path, so it has to be set again.
  ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 5)));
  // Even at the speed of 2 set above, the walk of about 7 units takes under 4 seconds of the 10
  // allowed.
  for (int f = 0; f < 60 * 10 && !HasReachedDestination(*agent); ++f) engine.Step();
  EXPECT_TRUE(HasReachedDestination(*agent));

  // The surface destroyed: freed at the end of the frame, the calls of the next frame are safe.
  GameObject::Destroy(level);
  // Destroy takes effect in this step, so the calls below meet an agent whose mesh has just gone.
  engine.Step();
  agent->SetSpeed(3);
  EXPECT_FALSE(agent->SetDestination(Vector3(1, 0, 1)));
  agent->SetIsStopped(true);
  engine.StepFrames(2);
  EXPECT_FALSE(agent->isOnNavMesh());
}

// A target at the foot of a wall lies within the agent's radius of it: the walk ends where the
// agent cannot get closer, with the path done and no velocity. Two agents sent to one point
// both arrive, one of them next to the other.
TEST_F(NavMeshAgentTest, ArrivesAtAWallsFootAndTwoAtOnePoint) {
  GameObject* level = GameObject::Create("Level");
  Box("Floor", level, Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  // The faces at z 5.5 and 6.5 are the targets used below. The other wall covers x -8.5 to -7.5
  // and z -8 to 0.
  Box("Wall", level, Vector3(0, 1.5f, 6), Vector3(16, 3, 1));
  Box("Corner", level, Vector3(-8, 1.5f, -4), Vector3(1, 3, 8));
  Bake(level);
  struct Case {
    Vector3 target;
    float stoppingDistance;
  };
  const Case cases[] = {
      {{0, 0, 5.5f}, 0},      // the wall's face
      {{4, 0, 5.5f}, 0.3f},   // the same, with a stopping distance
      {{-7.5f, 0, -4}, 0},    // the other wall's side
      {{-7.5f, 0, -0.1f}, 0}, // its end
      {{0, 0, 6.5f}, 0},      // behind the wall
  };
  for (const Case& c : cases) {
    // Each case has a new agent at the same start, so no path or velocity carries over from the
    // case before.
    NavMeshAgent* agent = Agent(Vector3(2, 0, -10));
    agent->SetStoppingDistance(c.stoppingDistance);
    engine.Step();
    ASSERT_TRUE(agent->SetDestination(c.target));
    int f = 0;
    for (; f < 60 * 20 && !HasReachedDestination(*agent); ++f) engine.Step();
    EXPECT_TRUE(HasReachedDestination(*agent)) << "to " << c.target.x << ", " << c.target.z;
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3(0, 0, 0));
    // The centre cannot stand on the wall's face, so the limit leaves room for the agent's radius
    // and the stopping distance.
    EXPECT_LT(Vector3::Distance(agent->transform().position(), c.target), 1.2f);
    // Removed, with a step to carry it out, so that it does not stand in the way of the next
    // agent.
    GameObject::Destroy(&agent->gameObject());
    engine.Step();
  }

  // The starts mirror each other about x = 0, both about 8.9 units from the target, so the agents
  // get there at much the same time and compete for the spot.
  NavMeshAgent* first = Agent(Vector3(-4, 0, -10));
  NavMeshAgent* second = Agent(Vector3(4, 0, -10));
  engine.Step();
  first->SetDestination(Vector3(0, 0, -2));
  second->SetDestination(Vector3(0, 0, -2));
  for (int f = 0; f < 60 * 20 && !(HasReachedDestination(*first) && HasReachedDestination(*second)); ++f) engine.Step();
  EXPECT_TRUE(HasReachedDestination(*first));
  EXPECT_TRUE(HasReachedDestination(*second));
  const float a = Vector3::Distance(first->transform().position(), Vector3(0, 0, -2));
  const float b = Vector3::Distance(second->transform().position(), Vector3(0, 0, -2));
  // One agent has to be close to the point; the other may stop further out, because the spot is
  // taken.
  EXPECT_LT(std::min(a, b), 0.8f);
  EXPECT_LT(std::max(a, b), 2.0f);
}

// Over a link the agent moves at its speed, read every frame, and its velocity is its motion.
TEST_F(NavMeshAgentTest, LinkCrossingsFollowTheSpeedAndShowTheirVelocity) {
  GameObject* level = GameObject::Create("Level");
  // The floors end at x -3 and 3, and the link runs from -3.6 to 3.6, which makes it 7.2 long.
  Box("Left", level, Vector3(-8, -0.5f, 0), Vector3(10, 1, 6));
  Box("Right", level, Vector3(8, -0.5f, 0), Vector3(10, 1, 6));
  GameObject* from = GameObject::Create("From", level);
  from->transform().SetPosition(Vector3(-3.6f, 0, 0));
  GameObject* to = GameObject::Create("To", level);
  to->transform().SetPosition(Vector3(3.6f, 0, 0));
  auto* link = level->AddComponent<OffMeshLink>();
  link->SetStartTransform(&from->transform());
  link->SetEndTransform(&to->transform());
  Bake(level);

  // Frames on the link at full speed, and at a quarter less set as the crossing starts.
  auto cross = [&](float factor) {
    NavMeshAgent* agent = Agent(Vector3(-8, 0, 0));
    // The speed is changed inside the event, when the crossing is already under way: with a factor
    // of 0.75 it drops from 4 to 3, and the rest of the link must be crossed at 3.
    agent->offMeshLinkStarted.Add([agent, factor](const OffMeshLinkData&) { agent->SetSpeed(agent->speed() * factor); });
    engine.Step();
    agent->SetDestination(Vector3(8, 0, 0));
    int frames = 0;
    float fastest = 0;
    for (int f = 0; f < 60 * 20 && !HasReachedDestination(*agent); ++f) {
      engine.Step();
      if (agent->isOnOffMeshLink()) {
        // The first frame of the crossing is walked before the speed changes.
        if (++frames > 1) fastest = std::max(fastest, agent->velocity().magnitude());
        EXPECT_GT(agent->velocity().x, 0.0f) << "moving along the link";
      }
    }
    EXPECT_TRUE(HasReachedDestination(*agent));
    EXPECT_GT(agent->transform().position().x, 6.0f);
    // Checks both ways: a velocity above the set speed fails, and so does one that never gets up
    // to it.
    EXPECT_NEAR(fastest, 4 * factor, 0.05f);
    GameObject::Destroy(&agent->gameObject());
    engine.Step();
    return frames;
  };
  const int full = cross(1);
  const int slower = cross(0.75f);
  // 7.2 units at 4 a second take 1.8 s, or 108 frames; 2 are allowed for the frames at either end.
  EXPECT_GE(full, 60 * 7.2f / 4 - 2) << "7.2 long at 4 a second";
  // At a speed of 3 the crossing takes about 144 frames against 108, a ratio of 1.33.
  EXPECT_NEAR(static_cast<float>(slower) / full, 1 / 0.75f, 0.1f);
}

// Only the walkable layers are walked on: water lying on the ground, roofs and the tops of
// blocks on other layers stay out of the mesh, and islands no path reaches from the start
// point are dropped; a block marked walkable and joined by a link stays.
TEST_F(NavMeshAgentTest, WaterRoofsAndUnreachedIslandsAreLeftOut) {
  constexpr int kGround = 9, kWall = 16;
  GameObject* level = GameObject::Create("Level");
  Box("Floor", level, Vector3(0, -0.5f, 0), Vector3(40, 1, 40))->SetLayer(kGround);
  // The basin covers x -15 to -5 and z 5 to 15 and rises only 0.1 above the floor.
  GameObject* basin = Box("Basin", level, Vector3(-10, 0.05f, 10), Vector3(10, 0.1f, 10));
  basin->SetLayer(4);
  auto* wet = basin->AddComponent<NavMeshModifier>();
  wet->overrideArea = true;
  wet->area = NavMesh::kNotWalkable;
  Box("House", level, Vector3(10, 1.5f, 10), Vector3(6, 3, 6))->SetLayer(kWall);
  // The island is on the walkable layer, unlike the house, so the layer mask lets it in and only
  // the start point can rule it out.
  Box("Island", level, Vector3(10, 1.5f, -10), Vector3(6, 3, 6))->SetLayer(kGround);
  GameObject* stage = Box("Stage", level, Vector3(-10, 0.6f, -10), Vector3(6, 1.2f, 6));
  stage->SetLayer(kWall);
  // The stage's layer is outside the mask, so it depends on this override to be walkable and on
  // the link to be reachable from the start point.
  auto* dry = stage->AddComponent<NavMeshModifier>();
  dry->overrideArea = true;
  dry->area = NavMesh::kWalkable;
  GameObject* from = GameObject::Create("From", level);
  from->transform().SetPosition(Vector3(-10, 0, -5.5f));
  GameObject* to = GameObject::Create("To", level);
  to->transform().SetPosition(Vector3(-10, 1.2f, -8));
  auto* link = level->AddComponent<OffMeshLink>();
  link->SetStartTransform(&from->transform());
  link->SetEndTransform(&to->transform());

  auto* surface = level->AddComponent<NavMeshSurface>();
  // The mask and start points have to be set before the bake, so this test does not use Bake.
  surface->walkableLayerMask = 1u << kGround;
  surface->startPoints = {Vector3(0, 0, 0)};
  ASSERT_TRUE(surface->BuildNavMesh());

  NavMeshHit hit;
  // The search distances are kept short on purpose: the shore is 5 away from the middle, so a hit
  // within 2 could only be inside the lake. The roof and island queries likewise cannot reach the
  // ground 3 below.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-10, 0.1f, 10), hit, 2, NavMesh::AllAreas)) << "the lake's middle";
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(10, 3, 10), hit, 1, NavMesh::AllAreas)) << "the roof";
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(10, 3, -10), hit, 1, NavMesh::AllAreas)) << "the island";
  EXPECT_TRUE(NavMesh::SamplePosition(Vector3(-10, 1.2f, -10), hit, 0.5f, NavMesh::AllAreas)) << "the linked stage";
  for (const Vector3& c : surface->navMeshData()->PolygonCentres()) {
    // 4.5 is half a unit inside the basin's half width of 5, which leaves some slack at the shore.
    EXPECT_FALSE(std::fabs(c.x + 10) < 4.5f && std::fabs(c.z - 10) < 4.5f) << "in the lake at " << c.x << ", " << c.z;
    // The limit lies between the stage's top at 1.2, which stays, and the roof and island tops at
    // 3, which do not.
    EXPECT_LT(c.y, 1.5f);
  }

  // A walk into the lake ends on its shore.
  NavMeshAgent* agent = Agent(Vector3(0, 0, 0));
  engine.Step();
  // A destination off the mesh is still accepted, and the walk ends at the nearest place the agent
  // can get to.
  ASSERT_TRUE(agent->SetDestination(Vector3(-10, 0, 10)));
  for (int f = 0; f < 60 * 20 && !HasReachedDestination(*agent); ++f) engine.Step();
  EXPECT_TRUE(HasReachedDestination(*agent));
  const Vector3 p = agent->transform().position();
  EXPECT_TRUE(std::fabs(p.x + 10) > 5 || std::fabs(p.z - 10) > 5) << "stands in the lake at " << p.x << ", " << p.z;
}

// Areas above 15 cannot be told apart by a baked polygon: they are refused with an error and
// block, rather than aliasing an area 16 lower.
TEST_F(NavMeshAgentTest, AreasAboveFifteenAreRefusedNotAliased) {
  GameObject* level = GameObject::Create("Level");
  Box("Floor", level, Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  auto mark = [&](const char* name, Vector3 at, int area) {
    GameObject* go = Box(name, level, at, Vector3(6, 1, 6));
    auto* m = go->AddComponent<NavMeshModifier>();
    m->overrideArea = true;
    m->area = area;
  };
  mark("Four", Vector3(-10, 0.5f, 0), 4);
  mark("Twenty", Vector3(10, 0.5f, 0), 20);
  // The error is logged during the bake, so capture has to start before it.
  LogCapture log;
  Bake(level);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "area 20"));
  NavMeshHit hit;
  // The block's top is at y = 1, and the search distance of 0.5 keeps the floor below from
  // answering in its place.
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(-10, 1, 0), hit, 0.5f, 1 << 4));
  EXPECT_EQ(hit.mask, 1 << 4);
  // Kept in four bits, 20 would turn into 20 - 16 = 4 and match this mask.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(10, 1, 0), hit, 0.5f, 1 << 4)) << "20 is not 4";
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(10, 1, 0), hit, 0.5f, NavMesh::AllAreas)) << "and it is not walked on";
}

// A mesh's floor is walked on whichever way its triangles turn; only a solid's underside (a box
// collider's bottom) is left out.
TEST_F(NavMeshAgentTest, FloorsBakeWhicheverWayTheyTurnButASolidsUndersideDoesNot) {
  for (bool clockwise : {false, true}) {
    NavMeshBuildSource floor;
    floor.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Both lists cover the same square with opposite turns. In the clockwise list the first
    // triangle's edges are (10, 0, 0) and (10, 0, 10), and their cross product points down.
    floor.triangles = clockwise ? std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3} : std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2};
    NavMeshDataPtr baked = NavMeshBuilder::Build(NavMeshBuildSettings{}, {floor});
    ASSERT_NE(baked, nullptr) << clockwise;
    EXPECT_GT(baked->polygonCount(), 0);
    floor.solid = true;  // as a solid, a face turned down is an underside
    LogCapture log;
    // Null is wanted exactly when the face is turned down: it is the only surface, so leaving it
    // out leaves nothing to bake.
    EXPECT_EQ(NavMeshBuilder::Build(NavMeshBuildSettings{}, {floor}) == nullptr, clockwise);
  }
}

// Bad geometry never reaches the bake: a point that is not a number leaves its source out, and a
// realm far too large for the voxel size is refused, both with an error.
TEST_F(NavMeshAgentTest, TheBakeRefusesBadGeometry) {
  NavMeshBuildSource floor;
  floor.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  floor.triangles = {0, 2, 1, 0, 3, 2};
  NavMeshBuildSource broken = floor;
  // One bad coordinate is enough to leave out the whole source. The intact copy passed along with
  // it still has to bake.
  broken.vertices[1].x = std::numeric_limits<float>::quiet_NaN();
  LogCapture log;
  NavMeshDataPtr baked = NavMeshBuilder::Build(NavMeshBuildSettings{}, {floor, broken});
  ASSERT_NE(baked, nullptr);
  EXPECT_GT(baked->polygonCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a finite number"));

  NavMeshBuildSource huge = floor;
  // The square grows to 20000 units a side. At a voxel size of 0.1 that is 200000 cells each way,
  // or 4e10 in all, more than a 32-bit count can hold.
  for (Vector3& v : huge.vertices) v = v * 2000;
  NavMeshBuildSettings fine;
  fine.voxelSize = 0.1f;
  EXPECT_EQ(NavMeshBuilder::Build(fine, {huge}), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "too large"));
}

}  // namespace

namespace {
// Land (x -10..10) for the first type, a lake below it (x 5..25) for the second.
TEST_F(NavMeshAgentTest, ATypeChangeMovesTheAgentOntoItsNewMesh) {
  const int sea = NavMesh::AddAgentType("Sea", NavMeshBuildSettings{});
  GameObject* land = GameObject::Create("Land");
  Box("Ground", land, Vector3(0, -0.5f, 0), Vector3(20, 1, 10));
  Bake(land);
  GameObject* water = GameObject::Create("Water");
  Box("Lake", water, Vector3(15, -20.5f, 0), Vector3(20, 1, 10));
  auto* surface = water->AddComponent<NavMeshSurface>();
  // The type has to be set before the bake, because the mesh is built for that type.
  surface->agentTypeID = sea;
  ASSERT_TRUE(surface->BuildNavMesh());

  // x = 7 lies over both the land and the lake, so the later move to the lake changes only the
  // height.
  NavMeshAgent* agent = Agent(Vector3(7, 0, 0));
  engine.Step();
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->SetDestination(Vector3(22, 0, 0)));
  // 240 frames are 4 seconds. The 15 units to x = 22 take about 3.85 s with the start from rest,
  // so the time would be enough if the mesh went that far. A lower speed or fewer frames would
  // break the matching check on the lake.
  engine.StepFrames(240);
  EXPECT_LT(agent->transform().position().x, 10.5f) << "the land mesh ends at 10";

  // The agent is moved and its type changed with no step between, so the next step places it at
  // the lake's height on the mesh of the new type.
  agent->transform().SetPosition(Vector3(7, -20, 0));
  agent->SetAgentTypeID(sea);
  engine.Step();
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->SetDestination(Vector3(22, -20, 0)));
  engine.StepFrames(240);
  EXPECT_NEAR(agent->transform().position().x, 22, 0.5f) << "on the sea mesh it gets there";
}
}  // namespace
