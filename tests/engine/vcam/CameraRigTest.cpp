/*
 * Runs virtual cameras through the camera brain and checks which one is live and where the main
 * camera ends up. A test places cameras, changes priorities, targets or enabled flags, and steps
 * the engine; the brain then picks a camera and moves its own object there, by a cut or a blend.
 * Frames last 0.1 s, so counts of steps are also times. Results are read after a step, since that
 * is when the brain reacts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/CameraVolume.h"
#include "engine/vcam/StateDrivenCamera.h"
#include "engine/vcam/VirtualCamera.h"

using namespace engine;

namespace {

class CameraRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* main = GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<Camera>();
    brain = main->AddComponent<CameraBrain>();
    // One second is ten frames here. Tests that need another blend replace this or add a custom
    // one.
    brain->defaultBlend = {CameraBlendDefinition::Style::EaseInOut, 1.0f};
  }

  // Makes a virtual camera at a starting position; a follow target can still move it later. Among
  // enabled cameras the higher priority wins. A parent turns it into a child of a rig, which then
  // stands for it in the brain's choice.
  VirtualCamera* Fixed(const char* name, Vector3 at, int priority, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(at);
    auto* cam = go->AddComponent<VirtualCamera>();
    cam->priority = priority;
    return cam;
  }

  Vector3 Seen() const { return brain->transform().position(); }

  // As a member it exists before SetUp runs, so the objects created there already have an engine.
  Engine engine{0.1f};  // ten frames a second: blend times are whole frames
  CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, TwoCamerasBlendOverTheBlendTime) {
  VirtualCamera* a = Fixed("A", Vector3(0, 0, 0), 10);
  VirtualCamera* b = Fixed("B", Vector3(10, 0, 0), 5);
  a->fieldOfView = 30;
  b->fieldOfView = 50;
  engine.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), a);
  EXPECT_EQ(Seen(), Vector3(0, 0, 0)) << "the first camera is taken without a blend";

  b->priority = 20;
  engine.StepFrames(5);  // half the blend time: ease in-out is halfway
  EXPECT_EQ(brain->activeVirtualCamera(), b);
  EXPECT_TRUE(brain->isBlending());
  EXPECT_NEAR(Seen().x, 5.0f, 1e-3f);
  // The lens blends along with the position: 30 + (50 - 30) * 0.5 = 40.
  EXPECT_NEAR(brain->GetComponent<Camera>()->fieldOfView(), 40.0f, 1e-3f);
  engine.StepFrames(2);
  // At 0.7 s a linear blend would be at exactly 7; ease in-out is ahead of that in its second
  // half.
  EXPECT_GT(Seen().x, 7.0f);
  EXPECT_LT(Seen().x, 10.0f);
  engine.StepFrames(3);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_EQ(Seen(), Vector3(10, 0, 0));

  // A custom cut back, and a disabled camera hands over to the next one.
  brain->customBlends.push_back({"B", "A", {CameraBlendDefinition::Style::Cut, 0}});
  b->SetEnabled(false);
  // The custom entry has to override the default blend: with the one-second ease, the view would
  // still be close to B after this single frame.
  engine.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), a);
  EXPECT_EQ(Seen(), Vector3(0, 0, 0));
}

TEST_F(CameraRigTest, FollowAndLookAtWithDamping) {
  GameObject* player = GameObject::Create("Player");
  VirtualCamera* cam = Fixed("Follow", Vector3(0, 0, 0), 10);
  cam->SetFollow(player);
  cam->SetLookAt(player);
  cam->followOffset = Vector3(0, 5, -10);
  cam->followDamping = Vector3(1, 1, 1);
  engine.Step();
  EXPECT_EQ(Seen(), Vector3(0, 5, -10)) << "snaps on its first frame";
  // Looking from (0, 5, -10) at the origin gives a forward z of 10 / sqrt(125), about 0.89.
  EXPECT_GT(brain->transform().forward().z, 0.8f);

  player->transform().SetPosition(Vector3(10, 0, 0));
  engine.StepFrames(5);
  EXPECT_GT(Seen().x, 5.0f);
  EXPECT_LT(Seen().x, 10.0f) << "damped, not yet there";
  engine.StepFrames(5);
  // One percent of the 10 units moved is a lag of 0.1, just inside the tolerance.
  EXPECT_NEAR(Seen().x, 10.0f, 0.11f) << "99% of the way after the damping time";
}

TEST_F(CameraRigTest, StateDrivenCameraPicksTheChildOfTheAnimatorState) {
  auto controller = std::make_shared<AnimatorController>("Rig");
  controller->AddBool("PlayerCamera", true);
  controller->AddBool("TopCamera");
  controller->AddState("PlayerCamera");
  controller->AddState("TopCamera");
  // If it could target its own state, this transition would keep restarting TopCamera for as long
  // as the parameter is true.
  controller->AddAnyStateTransition("TopCamera").AddCondition(AnimatorConditionMode::If, "TopCamera").canTransitionToSelf = false;
  controller->AddAnyStateTransition("PlayerCamera").AddCondition(AnimatorConditionMode::If, "PlayerCamera").canTransitionToSelf = false;

  GameObject* rig = GameObject::Create("StateDrivenCamera");
  auto* animator = rig->AddComponent<Animator>(controller);
  auto* sdc = rig->AddComponent<StateDrivenCamera>();
  sdc->SetAnimatedTarget(animator);
  sdc->defaultBlend = {CameraBlendDefinition::Style::Linear, 0.4f};
  // The children bear the names of the animator states. No other mapping is set, so the name is
  // what ties a state to its camera.
  VirtualCamera* playerCam = Fixed("PlayerCamera", Vector3(0, 2, 0), 10, rig);
  VirtualCamera* topCam = Fixed("TopCamera", Vector3(0, 20, 0), 10, rig);
  engine.StepFrames(2);
  EXPECT_EQ(brain->activeVirtualCamera(), sdc) << "children are not picked on their own";
  EXPECT_EQ(sdc->liveChild(), playerCam);
  EXPECT_NEAR(Seen().y, 2.0f, 1e-3f);

  // The old flag has to be cleared as well: left true, its any-state transition would lead
  // straight back out of TopCamera.
  animator->SetBool("PlayerCamera", false);
  animator->SetBool("TopCamera", true);
  engine.Step();
  EXPECT_EQ(sdc->liveChild(), topCam);
  EXPECT_TRUE(sdc->isBlending());
  // The brain stays on the rig, so this is the rig's own blend of 0.4 s, or four frames. The frame
  // of the switch counts as the first, which makes this one the halfway point, y = 11.
  engine.Step();
  EXPECT_NEAR(Seen().y, 2.0f + 18.0f * 0.5f, 1e-3f) << "linear, halfway after 0.2 s";
  engine.StepFrames(3);
  EXPECT_NEAR(Seen().y, 20.0f, 1e-3f);
}

TEST_F(CameraRigTest, CameraVolumeMakesItsCameraLiveWhileThePlayerIsInside) {
  // Matches the physics step to the frame time, so that moving the player and stepping once is
  // enough for the trigger to notice.
  engine.SetFixedDeltaTime(0.1f);
  VirtualCamera* main = Fixed("Main", Vector3(0, 0, 0), 10);
  // Disabled and of lower priority than Main, so it can go live only through the volume.
  VirtualCamera* close = Fixed("Close", Vector3(0, 0, 5), 1);
  close->SetEnabled(false);
  brain->defaultBlend = {CameraBlendDefinition::Style::Cut, 0};
  GameObject* volume = GameObject::Create("Volume");
  auto* box = volume->AddComponent<BoxCollider>();
  box->SetSize(Vector3(4, 4, 4));
  box->SetIsTrigger(true);
  volume->AddComponent<CameraVolume>()->SetCamera(close);
  GameObject* player = GameObject::Create("Player");
  player->SetTag("Player");
  player->transform().SetPosition(Vector3(20, 0, 0));
  player->AddComponent<SphereCollider>();
  // A trigger needs a rigidbody on one side of the contact. Kinematic keeps gravity from moving
  // the player between the placements made by the test.
  player->AddComponent<Rigidbody>()->SetIsKinematic(true);
  engine.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), main);
  player->transform().SetPosition(Vector3(0, 0, 0));
  engine.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), close);
  player->transform().SetPosition(Vector3(20, 0, 0));
  engine.Step();
  engine.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), main);
  // The volume has to leave the camera as it found it, disabled and with priority 1; otherwise it
  // could go on competing with Main.
  EXPECT_FALSE(close->enabled());
  EXPECT_EQ(close->priority, 1);

  // The player destroyed inside the volume: the volume lets its camera go.
  player->transform().SetPosition(Vector3(0, 0, 0));
  engine.Step();
  ASSERT_EQ(brain->activeVirtualCamera(), close);
  // The player never moves out of the box here, so the volume has to drop it from its count
  // because it is gone. Otherwise the count would stay at 1 and Close would stay live.
  GameObject::Destroy(player);
  engine.StepFrames(2);
  EXPECT_EQ(volume->GetComponent<CameraVolume>()->inside(), 0);
  EXPECT_EQ(brain->activeVirtualCamera(), main);
  EXPECT_FALSE(close->enabled());
}

}  // namespace

TEST_F(CameraRigTest, TheSoftZoneHoldsTheLagUnlessUnlimited) {
  GameObject* target = GameObject::Create("Target");
  VirtualCamera* cam = Fixed("Follower", Vector3(0, 0, 0), 10);
  cam->followOffset = Vector3(0, 0, 0);
  cam->followDamping = Vector3(2, 2, 0);  // Z follows at once
  cam->softZone = Vector3(1, 1, 1);
  cam->SetFollow(target);
  engine.Step();

  target->transform().SetPosition(Vector3(10, -10, 10));
  // In one 0.1 s frame a damping time of 2 s closes only a small part of the 10 units, so the soft
  // zone decides: the lag is cut to 1, giving 10 - 1 = 9 and -10 + 1 = -9.
  engine.Step();
  Vector3 at = cam->transform().position();
  EXPECT_FLOAT_EQ(at.x, 9) << "held at the soft zone's edge";
  EXPECT_FLOAT_EQ(at.y, -9);
  EXPECT_FLOAT_EQ(at.z, 10) << "no damping on Z";

  cam->unlimitedSoftZone = true;
  target->transform().SetPosition(Vector3(30, -10, 10));
  // With the limit still on, x would jump to 30 - 1 = 29. Staying between 9, where it stood, and
  // 20 shows that damping alone moved it.
  engine.Step();
  at = cam->transform().position();
  EXPECT_LT(at.x, 20) << "only the damping sets the lag";
  EXPECT_GT(at.x, 9);
}
