/*
 * Checks the chase, in which a baby hops between teleport points when touched, and the short pause
 * of bike effects when the world wraps. The chase tests build points under one controller, touch
 * the current point and step the engine until the baby shows again. The pause test needs no chase
 * and wires its own small object. Waits are counted in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <set>

#include "realms/maxovars/MaxovarsBike.h"
#include "realms/maxovars/MaxovarsChase.h"
#include "realms/maxovars/MaxovarsEffects.h"
#include "tests/realms/maxovars/StreetFixture.h"

namespace maxovars_test {
namespace {

class ChaseTest : public StreetFixture {
 protected:
  // The points are made as children before the controller is added, and one step runs before
  // returning so that the tests can read the controller's list. The points lie at z 2, off the
  // player's line at z 0.
  MaxovarsTobboTobboTeleportController* Chase(std::initializer_list<float> xs) {
    GameObject* go = scene->CreateObject("TobboTobbo");
    for (float x : xs) {
      GameObject* p = scene->CreateObject("TeleportPoint", go);
      p->transform().SetPosition(Vector3(x, 0, 2));
      p->AddComponent<MaxovarsTobboTobboTeleportPoint>();
    }
    baby = scene->CreateObject("Baby");
    auto* chase = go->AddComponent<MaxovarsTobboTobboTeleportController>();
    chase->_TobboTobboRootTransform = &baby->transform();
    chase->_MinDistanceFromPlayer = 3;
    engine.Step();
    return chase;
  }
  int Visible(MaxovarsTobboTobboTeleportController* chase) const {
    int n = 0;
    for (auto* p : chase->Points()) n += p->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  GameObject* baby = nullptr;
};

TEST_F(ChaseTest, TheBabyNeverTurnsUpTwiceInARowAtOnePoint) {
  MaxovarsTobboTobboTeleportController* chase = Chase({-8, 0, 8});
  ASSERT_EQ(chase->Points().size(), 3u);
  EXPECT_EQ(Visible(chase), 1);
  EXPECT_EQ(chase->CurrentPoint(), chase->Points().front()) << "the first point whenever the realm opens";
  std::set<int> seen;
  for (int hop = 0; hop < 12; ++hop) {
    const int before = chase->TeleportIndex();
    chase->CurrentPoint()->Interact();
    EXPECT_NE(chase->TeleportIndex(), before);
    seen.insert(chase->TeleportIndex());
    EXPECT_EQ(Visible(chase), 0) << "hidden while it teleports";
    // Three seconds, enough for the hidden phase to end and the baby to stand at its new point.
    engine.StepFrames(180);
    EXPECT_EQ(Visible(chase), 1);
    EXPECT_LT(Vector3::Distance(baby->transform().position(), chase->CurrentPoint()->transform().position()), 1e-3f);
  }
  EXPECT_EQ(seen.size(), 3u);
  // With two points and one excluded, a single answer remains; repeated draws would expose a
  // random pick that ignores the exclusion.
  for (int current = 0; current < 2; ++current)
    for (int i = 0; i < 20; ++i) EXPECT_NE(MaxovarsTobboTobboTeleportController::RandomIndexExcludingCurrent(2, current), current);
}

TEST_F(ChaseTest, AFarTapWaitsForThePlayerToComeClose) {
  MaxovarsTobboTobboTeleportController* chase = Chase({-12 + 10.0f, 4});
  MaxovarsTobboTobboTeleportPoint* point = chase->CurrentPoint();
  point->OnMouseUpAsButton();  // the player is 10 away
  engine.Step();
  EXPECT_TRUE(point->shouldInteract);
  EXPECT_EQ(chase->TeleportIndex(), 0);
  // From (-4, 0, 0) the point at (-2, 0, 2) is about 2.83 away, inside the limit of 3. Stopping
  // 0.2 short still gives about 2.97, so a larger stopping distance could break this test.
  ASSERT_TRUE(WalkTo(Vector3(-4, 0, 0)));
  EXPECT_EQ(chase->TeleportIndex(), 1) << "it went as soon as the player came within 3";
}

TEST_F(ChaseTest, ASinglePointStaysPut) {
  MaxovarsTobboTobboTeleportController* chase = Chase({0});
  chase->CurrentPoint()->Interact();
  engine.StepFrames(180);
  EXPECT_EQ(chase->TeleportIndex(), 0);
  EXPECT_EQ(Visible(chase), 1);
}

TEST_F(ChaseTest, CrossingTheSeamPausesDustAndStopForHalfASecond) {
  GameObject* go = scene->CreateObject("WorldWrap");
  // Built inactive so that the wrap component already has its dust and bike when it wakes.
  go->SetActive(false);
  auto* bike = go->AddComponent<MaxovarsBikeAnimation>();
  auto* dust = go->AddComponent<MaxovarsBrelindeBikeParticles>();
  dust->_BikeParticles = scene->CreateObject("Dust")->AddComponent<ParticleSystem>();
  auto* wrap = go->AddComponent<MaxovarsWorldWrapBehaviour>();
  wrap->mBikeParticles = dust;
  wrap->mBikeAnimation = bike;
  go->SetActive(true);
  engine.Step();
  wrap->OnWarp();
  engine.StepFrames(20);
  wrap->OnWarp();  // a second warp starts the half second again
  // This is 45 frames after the first warp but 25 after the second, about 0.42 s. Still being
  // paused therefore proves that the second warp restarted the time.
  engine.StepFrames(25);
  EXPECT_TRUE(dust->IsPaused());
  EXPECT_TRUE(bike->IsStopAnimationPaused());
  dust->ShowParticles();
  EXPECT_FALSE(dust->_BikeParticles->emission.enabled) << "no burst while paused";
  // Brings the count to 35 frames after the second warp, about 0.58 s and past the half second.
  engine.StepFrames(10);
  EXPECT_FALSE(dust->IsPaused());
  EXPECT_FALSE(bike->IsStopAnimationPaused());
  dust->ShowParticles();
  EXPECT_TRUE(dust->_BikeParticles->emission.enabled);
}

}  // namespace
}  // namespace maxovars_test
