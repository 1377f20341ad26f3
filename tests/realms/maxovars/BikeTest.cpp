/*
 * Puts a rider with a bike on the shared street and checks what a swap changes, how the rider
 * leans and which camera triggers remain after a cut scene. A swap flips between foot and bike, so
 * a test that needs riding swaps once after building the bike. Lean and cut scene unfold over
 * frames, which the tests advance by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/maxovars/MaxovarsBike.h"
#include "tests/realms/maxovars/StreetFixture.h"

namespace maxovars_test {
namespace {

class BikeTest : public StreetFixture {
 protected:
  // The object stays inactive while its fields are filled, so the component wakes with agent,
  // animator and pads in place. Only the foot pad starts active, matching a rider on foot.
  MaxovarsBikeAnimation* Bike() {
    GameObject* go = scene->CreateObject("BikeAnimation");
    go->SetActive(false);
    auto* bike = go->AddComponent<MaxovarsBikeAnimation>();
    bike->_NavMeshAgent = move->GetNavMeshAgent();
    bike->_Animator = rider = scene->CreateObject("Rider")->AddComponent<Animator>();
    padA = scene->CreateObject("PadForFoot");
    padB = scene->CreateObject("PadForBike");
    padB->SetActive(false);
    bike->_JumpPoints = {padA, padB};
    go->SetActive(true);
    return bike;
  }
  Animator* rider = nullptr;
  GameObject* padA = nullptr;
  GameObject* padB = nullptr;
};

TEST_F(BikeTest, EverySwapTogglesBikeModeSpeedsAndPads) {
  NavMeshAgent* agent = move->GetNavMeshAgent();
  const float footSpeed = agent->speed();
  MaxovarsBikeAnimation* bike = Bike();
  EXPECT_FALSE(bike->enabled()) << "on foot when the realm opens";
  std::vector<std::string> lines;
  // The sink writes into a local vector by reference, so it has to be removed before that vector
  // goes out of scope.
  const int sink = Log::AddSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });

  bike->OnSwap();
  EXPECT_TRUE(bike->enabled());
  EXPECT_FLOAT_EQ(agent->speed(), 50);
  EXPECT_FLOAT_EQ(agent->angularSpeed(), 200);
  EXPECT_FLOAT_EQ(agent->stoppingDistance(), 10);
  EXPECT_FALSE(padA->activeSelf());
  EXPECT_TRUE(padB->activeSelf());

  bike->OnSwap();
  EXPECT_FALSE(bike->enabled());
  EXPECT_FLOAT_EQ(agent->speed(), footSpeed);
  EXPECT_FLOAT_EQ(agent->stoppingDistance(), 0.2f);
  EXPECT_TRUE(padA->activeSelf());
  Log::RemoveSink(sink);
  // Keeps just the two speed messages, so other log output during the swaps cannot upset the
  // comparison.
  std::erase_if(lines, [](const std::string& line) { return !line.ends_with("Speed()"); });
  EXPECT_EQ(lines, (std::vector<std::string>{"SetOnBikeSpeed()", "SetOnFootSpeed()"}));
}

TEST_F(BikeTest, TheRiderLeansIntoAGrowingTurnAndStandsUpHeadingHome) {
  MaxovarsBikeAnimation* bike = Bike();
  // Set before the swap, which copies the bike's stopping distance to the agent. The destination
  // is 4 from the player, so the usual 10 would count as already arrived.
  bike->_BikeStoppingDistance = 1;
  bike->OnSwap();
  move->GetNavMeshAgent()->SetDestination(Vector3(-12, 0, 4));  // to the side of the bike's facing
  bike->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  engine.Step();
  // A turn that grows each frame leans the rider one way.
  for (int f = 1; f <= 20; ++f) {
    // The yaw follows a square: 90.1 degrees at frame 1 and 130 at frame 20, with the step growing
    // from 0.1 to 3.9 degrees.
    bike->transform().SetRotation(Quaternion::Euler(0, 90.0f + 0.1f * static_cast<float>(f * f), 0));
    engine.Step();
  }
  const float leaned = bike->BlendValue();
  EXPECT_GT(leaned, 0.55f);
  // Facing the destination: back towards upright, never past it.
  const Vector3 to = Vector3(-12, 0, 4) - move->GetNavMeshAgent()->transform().position();
  bike->transform().SetRotation(Quaternion::LookRotation(to.normalized()));
  engine.StepFrames(240);
  EXPECT_NEAR(bike->BlendValue(), 0.5f, 0.01f) << "within the upright band it is left alone";
}

TEST_F(BikeTest, TheCameraStackIsThePlayerCameraAfterTwoCutScenes) {
  auto* cameras = scene->CreateObject("Cameras")->AddComponent<StateDrivenCameraManager>();
  MaxovarsBikeAnimation* bike = Bike();
  bike->OnSwap();
  GameObject* spotObject = scene->CreateObject("GetOffSpot");
  GameObject* start = scene->CreateObject("CutSceneStart");
  start->transform().SetPosition(Vector3(-8, 0, 0));
  auto* spot = spotObject->AddComponent<MaxovarsBrelindeBikeTransition>();
  spot->_BikeAnimation = bike;
  spot->_MoveHandler = move;
  spot->_StartPosition = &start->transform();
  spot->_BrelindeTransform = &behaviour->transform();
  spot->_AnimationBehaviour = behaviour;
  engine.Step();
  // Getting off comes first because the swap above already put the rider on the bike.
  for (bool getOn : {false, true}) {
    spot->StartRoutine(spot->BikeCutscene(getOn ? "GetOnBike" : "GetOffBike", !getOn, nullptr), "BikeCutscene");
    bool cutScene = false;
    // Waits at most 300 frames, since the walk to the spot takes a varying time before the camera
    // changes.
    for (int f = 0; f < 300 && !cutScene; ++f) {
      engine.Step();
      cutScene = cameras->TriggerStack().back() == "CharacterSwitchCamera";
    }
    ASSERT_TRUE(cutScene) << "the rider reached the spot";
    engine.StepFrames(130);
    // Compares the whole stack, so a trigger left behind by the first cut scene would fail here
    // too.
    EXPECT_EQ(cameras->TriggerStack(), (std::vector<std::string>{"PlayerCamera"}));
    EXPECT_FALSE(move->BlockPlayerControl);
  }
}

}  // namespace
}  // namespace maxovars_test
