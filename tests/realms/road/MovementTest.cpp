#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/physics/Physics.h"
#include "realms/activities/PlayMinigamePopUp.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/contexts/RealmUiHandler.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "tests/realms/road/RoadFixture.h"

namespace road_test {
namespace {

class MovementTest : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    Screen::SetResolution(1024, 768);
    input = std::make_unique<InputSystem>(engine);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    realms->SetCurrentRealm(RealmID::Sabrae);
    Load("Quenmoor");
  }
  void TearDown() override {
    input.reset();
    Screen::Reset();
    RoadFixture::TearDown();
  }
  Vector2 ScreenOf(Vector3 world) const {
    Vector3 p = Camera::main()->WorldToScreenPoint(world);
    return Vector2(p.x, p.y);
  }
  void Play(std::int64_t lastFrame) {
    while (engine.time().frameCount <= lastFrame + 1) engine.Step();
  }
  std::unique_ptr<InputSystem> input;
};

// A tap on the ground walks there; a tap on the heads-up display never moves the player.
TEST_F(MovementTest, ATapOnTheGroundWalksThereAndATapOnTheHudDoesNot) {
  const Vector3 target = PlayerAt() + Vector3(4, 0, 6);
  Play(input->injector().Tap(ScreenOf(target)));
  EXPECT_LT(Vector3::Distance(move->CurrentDestination(), target), 0.5f);
  for (int f = 0; f < 600 && !move->HasReachedDestination(); ++f) engine.Step();
  EXPECT_LT(Vector3::Distance(PlayerAt(), target), 0.6f);

  // The play popup's button sits at the foot of the screen, over the ground.
  PlayMinigamePopUp* popup = RealmPopupHandler::Get()->PlayPopUp;
  popup->Show();
  engine.Step();
  GameObject* play = GameObject::Find("PlayButton");
  ASSERT_NE(play, nullptr);
  Vector3 corners[4];
  RectTransform::Of(*play)->GetWorldCorners(corners);
  const Vector2 onButton((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(onButton), hit, Mathf::Infinity, CharacterMoveHandler::cDefaultClickLayer))
      << "the ground lies under the button";
  const Vector3 before = move->CurrentDestination();
  Play(input->injector().Tap(onButton));
  EXPECT_LT(Vector3::Distance(move->CurrentDestination(), before), 0.01f);
}

// After a scripted destination the first frame with the finger down is ignored, and a blocked
// player does not steer at all.
TEST_F(MovementTest, AScriptedDestinationOutlivesTheNextHeldFrameAndBlockedControlSteersNothing) {
  const Vector3 scripted = PlayerAt() + Vector3(0, 0, 8);
  const Vector3 touched = PlayerAt() + Vector3(6, 0, 2);
  move->SetNavMeshAgentDestination(scripted);
  engine.Step();
  input->injector().MouseMove(ScreenOf(touched));
  input->injector().MouseDown(0);
  engine.Step();
  EXPECT_LT(Vector3::Distance(move->CurrentDestination(), scripted), 0.5f) << "the first held frame is ignored";
  engine.Step();
  EXPECT_LT(Vector3::Distance(move->CurrentDestination(), touched), 0.6f) << "the next one steers";
  move->DisablePlayerControl();
  move->SetNavMeshAgentDestination(scripted);
  engine.StepFrames(3);
  EXPECT_LT(Vector3::Distance(move->CurrentDestination(), scripted), 0.5f);
  input->injector().MouseUp(0);
  engine.Step();
}

// A scripted walk to where the player stands ends once its path is searched, calling back once;
// a warp goes to the nearest mesh point within 100, or exactly where asked beyond that.
TEST_F(MovementTest, ScriptedWalksCallBackOnceAndWarpsLandOnTheMesh) {
  int calls = 0;
  move->StartRoutine(move->GoToDesignatedPoint(PlayerAt(), [&] { ++calls; }));
  EXPECT_TRUE(move->BlockPlayerControl);
  engine.StepFrames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(move->BlockPlayerControl);
  EXPECT_FALSE(move->OverrideInput);

  move->WarpTo(Vector3(3, 7, 3));
  EXPECT_NEAR(PlayerAt().y, 0, 0.3f) << "onto the mesh below";
  EXPECT_NEAR(PlayerAt().x, 3, 0.3f);
  move->DisableMovement();
  move->WarpTo(Vector3(500, 0, 500));
  EXPECT_NEAR(Vector3::Distance(PlayerAt(), Vector3(500, 0, 500)), 0, 1e-3f) << "no mesh within 100";
}

// The player's side of an interaction: stopped and turned about the vertical axis only; ending
// one that never started changes nothing (a popup that switched the agent off keeps it off).
TEST_F(MovementTest, AnInteractionTurnsAboutTheVerticalAxisAndAStrayEndChangesNothing) {
  CharacterAnimationHandler* animation = player->AnimationHandler;
  move->DisableMovement();
  animation->EndNpcInteraction();
  EXPECT_FALSE(agent->enabled()) << "no interaction was under way";
  move->EnableMovement();

  GameObject* npc = loaded->CreateObject("Npc");
  npc->transform().SetPosition(PlayerAt() + Vector3(5, 3, 0));
  animation->StartNpcInteraction(&npc->transform(), "Interaction");
  EXPECT_TRUE(animation->IsInteracting());
  EXPECT_FALSE(agent->enabled());
  engine.StepFrames(120);
  const Quaternion r = move->transform().rotation();
  EXPECT_NEAR(r.x, 0, 1e-4f);
  EXPECT_NEAR(r.z, 0, 1e-4f);
  EXPECT_NEAR(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w, 1, 1e-4f);
  EXPECT_NEAR(move->transform().eulerAngles().y, 90, 3) << "facing the character";
  animation->EndNpcInteraction();
  EXPECT_TRUE(agent->enabled());
  EXPECT_FALSE(animation->IsInteracting());
}

// Walk and idle flags follow the speed, not while paused; a special walk flag replaces "Walk"
// until it ends, whatever name the end is given.
TEST_F(MovementTest, WalkFlagsFollowTheAgentAndStopWhilePaused) {
  CharacterAnimationHandler* animation = player->AnimationHandler;
  Animator* rig = animation->ActiveAnimator();
  ASSERT_NE(rig, nullptr);
  move->SetNavMeshAgentDestination(PlayerAt() + Vector3(0, 0, 10));
  engine.StepFrames(30);
  EXPECT_TRUE(rig->GetBool("Walk"));
  EXPECT_FALSE(rig->GetBool("Idle"));
  animation->Pause = true;
  move->Stop();
  engine.StepFrames(60);
  EXPECT_TRUE(rig->GetBool("Walk")) << "paused: the flags stay";
  animation->Pause = false;
  engine.Step();
  EXPECT_FALSE(rig->GetBool("Walk"));
  EXPECT_TRUE(rig->GetBool("Idle"));
  animation->StartSpecialWalkAnim("Interaction");
  EXPECT_EQ(animation->CurrentWalkFlag(), "Interaction");
  animation->EndSpecialWalkAnim("anything");
  EXPECT_EQ(animation->CurrentWalkFlag(), "Walk");
}

}  // namespace
}  // namespace road_test
