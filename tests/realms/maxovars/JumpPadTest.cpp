/*
 * Drives the player into jump pads and watches the flags that the pads share. A jump moves from
 * entering the trigger, through lining up with the start, to an end callback that the test calls
 * itself because it does not wait for the animation. The flags are static, so they outlast a
 * single pad, and the tests check when they are cleared: on landing, on walking out, on giving up,
 * on destruction and on the next wake.
 */
#include <gtest/gtest.h>

#include "tests/realms/maxovars/StreetFixture.h"

namespace maxovars_test {
namespace {

class JumpPadTest : public StreetFixture {
 protected:
  // A pad at x whose start faces the given way and whose jump goes towards endX.
  MaxovarsJumpHandler* Pad(const char* name, float x, float facing, float endX, bool withRig = false) {
    GameObject* pad = scene->CreateObject(name);
    pad->transform().SetPosition(Vector3(x, 0, 0));
    auto* box = pad->AddComponent<BoxCollider>();
    // Reaches 1 to either side of the pad's centre, so walking to the centre enters it and a few
    // units away is clear of it.
    box->SetSize(Vector3(2, 2, 2));
    box->SetIsTrigger(true);
    GameObject* start = scene->CreateObject(std::string(name) + "Start");
    start->transform().SetPosition(Vector3(x, 0, 0));
    start->transform().SetRotation(Quaternion::Euler(0, facing, 0));
    GameObject* end = scene->CreateObject(std::string(name) + "End");
    end->transform().SetPosition(Vector3(endX, 0, 0));
    // The handler is added to an active object, so it wakes here, before its start and end are
    // assigned.
    auto* handler = pad->AddComponent<MaxovarsJumpHandler>();
    handler->_StartPosition = &start->transform();
    handler->_EndPosition = &end->transform();
    // A rig target 2 beyond the end is optional; having one lengthens the give-up time from 5 to 7
    // seconds.
    if (withRig) {
      GameObject* landing = scene->CreateObject(std::string(name) + "Rig");
      landing->transform().SetPosition(Vector3(endX + 2, 0, 0));
      handler->_AnimationRig = &landing->transform();
    }
    return handler;
  }

};

TEST_F(JumpPadTest, TheLandingPadStaysQuietUntilThePlayerWalksOutOfIt) {
  Pad("PadWest", -5, 90, 5);
  Pad("PadEast", 5, -90, -5);
  move->SetNavMeshAgentDestination(Vector3(-5, 0, 0));
  // The callback being set is the sign that the player has lined up and the jump has begun, so the
  // loop waits for it.
  for (int f = 0; f < 600 && !behaviour->OnFinishAnimation; ++f) engine.Step();
  ASSERT_TRUE(behaviour->OnFinishAnimation) << "the jump lined up and played";
  EXPECT_TRUE(MaxovarsJumpHandler::PlayingJumpAnim);
  EXPECT_TRUE(move->BlockPlayerControl);

  behaviour->OnFinishAnimation();  // the jump animation ends
  engine.StepFrames(5);
  EXPECT_NEAR(player->transform().position().x, 5, 0.3f) << "at the far end";
  EXPECT_FALSE(MaxovarsJumpHandler::PlayingJumpAnim);
  EXPECT_FALSE(move->BlockPlayerControl);
  EXPECT_TRUE(MaxovarsJumpHandler::EnteredJumpArea) << "landing in the far pad starts nothing";
  // Still the western pad: had the landing started a jump of its own, this would name the eastern
  // one.
  EXPECT_EQ(MaxovarsJumpHandler::JumpStart()->gameObject().name(), "PadWest");

  ASSERT_TRUE(WalkTo(Vector3(10, 0, 0)));
  EXPECT_FALSE(MaxovarsJumpHandler::EnteredJumpArea) << "armed again once out of it";
  move->SetNavMeshAgentDestination(Vector3(5, 0, 0));
  for (int f = 0; f < 300 && !MaxovarsJumpHandler::PlayingJumpAnim; ++f) engine.Step();
  EXPECT_TRUE(MaxovarsJumpHandler::PlayingJumpAnim) << "walking in again jumps back";
  EXPECT_EQ(MaxovarsJumpHandler::JumpStart()->gameObject().name(), "PadEast");
}

TEST_F(JumpPadTest, AJumpThatNeverLinesUpIsGivenUpAfterFiveOrSevenSeconds) {
  for (bool withRig : {false, true}) {
    // Clears the shared flags so that both rounds start from the same state.
    MaxovarsJumpHandler::ResetSharedState();
    // Lining up may alter the agent's settings, so they are noted first and must be back after the
    // jump is given up.
    const float stopping = move->StoppingDistance();
    const float turning = move->AngularSpeed();
    // The start faces across the street, the jump goes along it: the turn never matches.
    Pad(withRig ? "RigPad" : "Pad", withRig ? 8.0f : -5.0f, 0, 15, withRig);
    move->SetNavMeshAgentDestination(Vector3(withRig ? 8.0f : -5.0f, 0, 0));
    int frames = 0;
    for (; frames < 600 && !MaxovarsJumpHandler::PlayingJumpAnim; ++frames) engine.Step();
    ASSERT_TRUE(MaxovarsJumpHandler::PlayingJumpAnim);
    const float limit = withRig ? 7.0f : 5.0f;
    // Stops 0.2 s short of the limit, about 288 frames for 5 s; the 24 frames that follow end 0.2
    // s past it.
    engine.StepFrames(static_cast<int>((limit - 0.2f) * 60));
    EXPECT_TRUE(MaxovarsJumpHandler::PlayingJumpAnim) << "not given up before " << limit << " s";
    engine.StepFrames(24);
    EXPECT_FALSE(MaxovarsJumpHandler::PlayingJumpAnim);
    EXPECT_FALSE(MaxovarsJumpHandler::EnteredJumpArea);
    EXPECT_FALSE(move->BlockPlayerControl);
    EXPECT_FLOAT_EQ(move->StoppingDistance(), stopping);
    EXPECT_FLOAT_EQ(move->AngularSpeed(), turning);
    // Leaves the pad before the next round. The first pad is still there, and z 3 matters: the
    // straight walk from (-12, 0, 3) to the second pad passes x -5 at a z of about 2, outside the
    // first pad's box.
    ASSERT_TRUE(WalkTo(Vector3(withRig ? 12.0f : -12.0f, 0, 3)));
  }
}

TEST_F(JumpPadTest, ARealmOpenedAgainStartsWithEveryPadArmed) {
  MaxovarsJumpHandler* pad = Pad("Pad", -5, 90, 5);
  move->SetNavMeshAgentDestination(Vector3(-5, 0, 0));
  for (int f = 0; f < 600 && !MaxovarsJumpHandler::PlayingJumpAnim; ++f) engine.Step();
  ASSERT_TRUE(MaxovarsJumpHandler::EnteredJumpArea);
  GameObject::Destroy(&pad->gameObject());  // the realm is left mid-jump
  engine.StepFrames(2);
  EXPECT_FALSE(MaxovarsJumpHandler::EnteredJumpArea);
  EXPECT_FALSE(MaxovarsJumpHandler::PlayingJumpAnim);

  // Left over from elsewhere with no pad alive: the next pad to wake clears it.
  MaxovarsJumpHandler::EnteredJumpArea = true;
  MaxovarsJumpHandler::PlayingJumpAnim = true;
  // No step runs between this and the checks, so the flags must be cleared while the pad is being
  // created.
  Pad("NewPad", 5, -90, -5);
  EXPECT_FALSE(MaxovarsJumpHandler::EnteredJumpArea);
  EXPECT_FALSE(MaxovarsJumpHandler::PlayingJumpAnim);
}

}  // namespace
}  // namespace maxovars_test
