#include <gtest/gtest.h>

#include "realms/activities/ActivityTriggerPoint.h"
#include "realms/contexts/RealmUiHandler.h"
#include "engine/nav/NavMeshObstacle.h"
#include "realms/player/CharacterRigHandler.h"
#include "tests/realms/road/RoadFixture.h"

namespace road_test {
namespace {

// What has too little to work on does nothing: guide particles with fewer than two points, a
// rig change without rigs.
TEST(SmallParts, HandlersWithTooLittleToWorkOnDoNothing) {
  Engine engine;
  Scene& s = engine.CreateScene("s");
  for (int points = 0; points < 2; ++points) {
    GameObject* particles = s.CreateObject("Particles");
    particles->transform().SetPosition(Vector3(1, 2, 3));
    auto* guide = s.CreateObject("Guide")->AddComponent<ActivityHandler>();
    guide->_Particles = particles;
    for (int i = 0; i < points; ++i) guide->_Points.push_back(&s.CreateObject("Point")->transform());
    engine.StepFrames(5);
    EXPECT_EQ(particles->transform().position(), Vector3(1, 2, 3)) << points << " points";
  }
  auto* rigs = s.CreateObject("Rigs")->AddComponent<CharacterRigHandler>();
  rigs->ChangeRig();
  EXPECT_EQ(rigs->CurrentRigIndex, 0);
}

// Guide particles visit points 1, 2, ... and come back to their start, never to point 0.
TEST(SmallParts, GuideParticlesLoopFromTheirStartSkippingPointZero) {
  Engine engine;
  Scene& s = engine.CreateScene("s");
  GameObject* particles = s.CreateObject("Particles");
  auto* guide = s.CreateObject("Guide")->AddComponent<ActivityHandler>();
  guide->_Particles = particles;
  for (float x : {50.0f, 10.0f, 20.0f}) {
    GameObject* p = s.CreateObject("Point");
    p->transform().SetPosition(Vector3(x, 0, 0));
    guide->_Points.push_back(&p->transform());
  }
  std::vector<int> visited;
  float farthest = 0;
  for (int f = 0; f < 400; ++f) {
    engine.Step();
    farthest = std::max(farthest, particles->transform().position().x);
    if (visited.empty() || visited.back() != guide->Index()) visited.push_back(guide->Index());
  }
  ASSERT_GE(visited.size(), 3u);
  EXPECT_EQ(visited[0], 1);
  EXPECT_EQ(visited[1], 2);
  EXPECT_EQ(visited[2], 1) << "back to the start, then point 1 again";
  EXPECT_LT(farthest, 21) << "point 0 is never visited";
}

class HudTest : public RoadFixture {};

// Either button switches both off at the first press; the storybook's return point is where the
// player stands.
TEST_F(HudTest, APressSwitchesBothButtonsOff) {
  realms->SetCurrentRealm(RealmID::Sabrae);
  Load("Quenmoor");
  std::vector<RealmUiHandler*> huds;
  engine.FindObjectsOfType(huds, false);
  ASSERT_EQ(huds.size(), 1u);
  const Vector3 at = PlayerAt();
  huds[0]->OnClickStoryBook();
  EXPECT_FALSE(huds[0]->_BackButton->interactable());
  EXPECT_FALSE(huds[0]->_StoryBookButton->interactable());
  EXPECT_TRUE(activity->ReturnPlayerToSavedPosition);
  EXPECT_LT(Vector3::Distance(activity->ReturnPosition, at), 0.01f);
}

}  // namespace
}  // namespace road_test

namespace road_test {
namespace {

// The invisible wall is on while the chosen character is in the volume, left alone by the
// player's own collider, and off for anyone else and on leaving.
TEST(CharacterPopupPoint, TheWallStandsForTheChosenCharacterOnly) {
  Engine engine;
  Scene& s = engine.CreateScene("s");
  GameObject* playerObject = s.CreateObject("Player");
  playerObject->AddComponent<NavMeshAgent>();
  auto* playerCollider = playerObject->AddComponent<CapsuleCollider>();
  auto* player = playerObject->AddComponent<CharacterMoveHandler>();
  auto* chosen = s.CreateObject("Chosen")->AddComponent<CapsuleCollider>();
  auto* other = s.CreateObject("Other")->AddComponent<CapsuleCollider>();
  auto* wall = s.CreateObject("Wall")->AddComponent<NavMeshObstacle>();
  GameObject* pointObject = s.CreateObject("Point");
  pointObject->AddComponent<BoxCollider>()->SetIsTrigger(true);
  auto* point = pointObject->AddComponent<CharacterPopupTriggerPoint>();
  point->Player = player;
  point->CharacterToShowPopupTo = chosen;
  point->InvisibleWall = wall;
  engine.Step();
  EXPECT_FALSE(wall->enabled()) << "off at start";
  point->OnTriggerEnter(*chosen);
  EXPECT_TRUE(wall->enabled());
  EXPECT_TRUE(player->GetNavMeshAgent()->enabled()) << "stopped and given back at once";
  point->OnTriggerStay(*playerCollider);
  EXPECT_TRUE(wall->enabled()) << "the player's own collider changes nothing";
  point->OnTriggerStay(*other);
  EXPECT_FALSE(wall->enabled());
  point->OnTriggerStay(*chosen);
  point->OnTriggerExit(*chosen);
  EXPECT_FALSE(wall->enabled());
}

}  // namespace
}  // namespace road_test
