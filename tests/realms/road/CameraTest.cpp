/*
 * Checks which camera films the player and where that camera stands, at two levels. The CameraTest
 * cases load the Quenmoor realm, change the trigger stack by call or by walking, and then compare
 * the stack with the rig's live child camera. The stack is read straight after a call, but the rig
 * is read only after engine.Step(), since it takes up a new state during a frame. The remaining
 * tests build a bare scene around one component, set its public fields and drive it with chosen
 * positions or frame counts.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/vcam/StateDrivenCamera.h"
#include "realms/cameras/CameraController.h"
#include "realms/cameras/RealmCameraRig.h"
#include "realms/cameras/RealmCameraTrigger.h"
#include "realms/cameras/RigcamRealmManager.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "tests/realms/road/RoadFixture.h"

namespace road_test {
namespace {

// Looks the rig up by name on each call, so a scene holding an object called StateDrivenCamera
// must be loaded first. A rig with no live child gives "none", which makes a failed comparison
// readable.
std::string LiveCamera() {
  auto* rig = GameObject::Find("StateDrivenCamera")->GetComponent<StateDrivenCamera>();
  return rig->liveChild() ? rig->liveChild()->gameObject().name() : std::string("none");
}

class CameraTest : public RoadFixture {};

// The trigger stack: the oldest occurrence goes, the new top fires, and the rig films it.
TEST_F(CameraTest, TheTriggerStackGivesTheCameraBackToWhatWasUnder) {
  Load("Quenmoor");
  StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get();
  ASSERT_NE(cameras, nullptr);
  using Stack = std::vector<std::string>;
  EXPECT_EQ(cameras->TriggerStack(), Stack{"PlayerCamera"});
  cameras->SetCameraTrigger("StairClimbCameraKe");
  cameras->SetCameraTrigger("JumpCamera");
  engine.Step();
  EXPECT_EQ(LiveCamera(), "JumpCamera") << "the latest trigger wins";
  // Both triggers were set within one frame. If the stair trigger were still queued, it would take
  // the camera over in this second frame.
  engine.Step();
  EXPECT_EQ(LiveCamera(), "JumpCamera") << "no earlier trigger is left pending";
  // Ends an entry from the middle: PlayerCamera, StairClimbCameraKe, JumpCamera becomes
  // PlayerCamera, JumpCamera, and the camera on top must stay live.
  cameras->EndCameraTrigger("StairClimbCameraKe");
  EXPECT_EQ(cameras->TriggerStack(), (Stack{"PlayerCamera", "JumpCamera"}));
  engine.Step();
  EXPECT_EQ(LiveCamera(), "JumpCamera");
  cameras->EndCameraTrigger("JumpCamera");
  engine.Step();
  EXPECT_EQ(LiveCamera(), "PlayerCamera");
  cameras->EndCameraTrigger("BoatCamera");  // not on the stack: the top fires again
  EXPECT_EQ(cameras->TriggerStack(), Stack{"PlayerCamera"});
  cameras->EndCameraTrigger("PlayerCamera");
  EXPECT_TRUE(cameras->TriggerStack().empty()) << "an emptied stack fires nothing";

  // The stack is empty here, so the rig is now driven by state name alone, without any trigger.
  cameras->ChangeCameraState("TopCamera");
  engine.Step();
  EXPECT_EQ(LiveCamera(), "TopCamera");
  // Ties the list of names to the scene: a name without a child camera called the same would leave
  // another camera live and fail here. One step has to be enough for each switch.
  for (std::string_view name : RealmCameraNames()) {
    cameras->ChangeCameraState(name);
    engine.Step();
    EXPECT_EQ(LiveCamera(), name) << "every camera name has its child camera";
  }
}

// The y of the point carries the world z, so {0, 25} means x = 0, z = 25.
struct BandCase {
  Vector2 at;
  RigcamRealmManager::CameraState expected;
};

// Band x in (-10, 10), top line z = 20, bottom line z = -20; steps from the player camera.
class RigcamBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(RigcamBandTest, TheRealmCameraFollowsStrictBands) {
  Engine engine;
  auto* manager = engine.CreateScene("s").CreateObject("M")->AddComponent<RigcamRealmManager>();
  manager->_LeftXPosition = -10;
  manager->_RightXPosition = 10;
  manager->_TopZPosition = 20;
  manager->_BottomZPosition = -20;
  manager->Check(GetParam().at.x, GetParam().at.y);
  EXPECT_EQ(manager->CurrentState(), GetParam().expected);
}

using S = RigcamRealmManager::CameraState;
// Equality never enters a band: z = 25 is past the top line at 20 and selects TopCamera, while z =
// 20 does not. At x = 10 the point is on the side edge, so even z = 25 leaves the player camera.
INSTANTIATE_TEST_SUITE_P(Positions, RigcamBandTest,
                         ::testing::Values(BandCase{{0, 25}, S::TopCamera}, BandCase{{0, -25}, S::BottomCamera},
                                           BandCase{{0, 20}, S::Player}, BandCase{{0, -20}, S::Player},
                                           BandCase{{10, 25}, S::Player}, BandCase{{-12, 25}, S::Player},
                                           BandCase{{0, 0}, S::Player}));

// One manager is kept through all the calls because the result depends on the state already held,
// not on the position alone.
TEST(RigcamBandSequence, LeavingTheBandSidewaysGoesBackToThePlayerCamera) {
  Engine engine;
  auto* manager = engine.CreateScene("s").CreateObject("M")->AddComponent<RigcamRealmManager>();
  manager->_LeftXPosition = -10;
  manager->_RightXPosition = 10;
  manager->_TopZPosition = 20;
  manager->_BottomZPosition = -20;
  manager->Check(-15, 25);
  EXPECT_EQ(manager->CurrentState(), S::Player) << "above the line outside the band";
  manager->Check(-5, 25);
  EXPECT_EQ(manager->CurrentState(), S::TopCamera);
  // Entering needs x strictly inside the band and leaving needs x strictly outside it. So x = -10
  // keeps TopCamera, and only -11 gives it up.
  manager->Check(-10, 25);
  EXPECT_EQ(manager->CurrentState(), S::TopCamera) << "on the band's edge nothing changes";
  manager->Check(-11, 25);
  EXPECT_EQ(manager->CurrentState(), S::Player);
  // From the player state, (0, -25) would select BottomCamera. An interaction camera must survive
  // the position check.
  manager->SetState(S::InteractionCamera);
  manager->Check(0, -25);
  EXPECT_EQ(manager->CurrentState(), S::InteractionCamera);
}

// A volume pushes its trigger for the player only, by its own name when no string is set.
TEST_F(CameraTest, ACameraVolumeFilmsThePlayerWhileInside) {
  Load("Quenmoor");
  std::vector<RealmCameraTrigger*> volumes;
  engine.FindObjectsOfType(volumes, false);
  ASSERT_EQ(volumes.size(), 1u);
  GameObject* volume = &volumes[0]->gameObject();
  EXPECT_EQ(volume->name(), "LakeViewCamera");
  ASSERT_TRUE(WalkTo(volume->transform().position()));
  engine.Step();
  EXPECT_EQ(StateDrivenCameraManager::Get()->TriggerStack().back(), "LakeViewCamera");
  EXPECT_EQ(LiveCamera(), "LakeViewCamera");
  // The exit is called directly with a collider that is not the player's. The two entries are
  // PlayerCamera and LakeViewCamera; accepting this exit would drop the second while the player is
  // still inside.
  GameObject* stranger = loaded->CreateObject("Stranger");
  volume->GetComponent<RealmCameraTrigger>()->OnTriggerExit(*stranger->AddComponent<CapsuleCollider>());
  EXPECT_EQ(StateDrivenCameraManager::Get()->TriggerStack().size(), 2u) << "others change nothing";
  ASSERT_TRUE(WalkTo(PositionOf("PlayerStart")));
  engine.Step();
  EXPECT_EQ(LiveCamera(), "PlayerCamera");
}

// The expected value is the camera's position, not the character's.
struct BoundsCase {
  float minX, maxX, minZ, maxZ;
  Vector3 character, expected;
};

class CameraControllerBounds : public ::testing::TestWithParam<BoundsCase> {};

// Offset (0, 10, -10); a pair at 0 and 0 leaves its axis free; the height is never bounded.
TEST_P(CameraControllerBounds, TheCameraFollowsWithinItsBounds) {
  Engine engine;
  Scene& s = engine.CreateScene("s");
  GameObject* character = s.CreateObject("Character");
  character->transform().SetPosition(GetParam().character);
  GameObject* cam = s.CreateObject("Camera");
  cam->AddComponent<Camera>();
  auto* controller = cam->AddComponent<CameraController>();
  controller->_CharacterTransform = &character->transform();
  controller->_CameraOffset = Vector3(0, 10, -10);
  controller->_MinXPosition = GetParam().minX;
  controller->_MaxXPosition = GetParam().maxX;
  controller->MinZPosition = GetParam().minZ;
  controller->MaxZPosition = GetParam().maxZ;
  // A single step must bring the camera all the way to its place, so easing towards it would fail
  // these cases.
  engine.Step();
  EXPECT_NEAR(Vector3::Distance(cam->transform().position(), GetParam().expected), 0, 1e-4f);
}

// The bounds apply after the offset is added. In the third case z is 60 - 10 = 50, held to 5;
// bounding the character first would give 5 - 10 = -5. In the last, (-50, 3, -60) becomes (-50,
// 13, -70) and then (-5, 13, -5).
INSTANTIATE_TEST_SUITE_P(Bounds, CameraControllerBounds,
                         ::testing::Values(BoundsCase{0, 0, 0, 0, {50, 3, 60}, {50, 13, 50}},
                                           BoundsCase{-5, 5, 0, 0, {50, 3, 60}, {5, 13, 50}},
                                           BoundsCase{0, 0, -5, 5, {50, 3, 60}, {50, 13, 5}},
                                           BoundsCase{-5, 5, -5, 5, {-50, 3, -60}, {-5, 13, -5}}));

// An interaction zooms in over the zoom time, stays, and zooms back out; a zoom time of zero
// counts as reached at once.
TEST(CameraControllerZoom, AnInteractionZoomsInStaysAndReturns) {
  for (float zoomIn : {2.0f, 0.0f}) {
    Engine engine;
    GameObject* cam = engine.CreateScene("s").CreateObject("Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->SetFieldOfView(30);
    auto* controller = cam->AddComponent<CameraController>();
    controller->_ZoomInDuration = zoomIn;
    engine.Step();
    controller->OnInteractWithNpc();
    // At 60 frames a second, with two frames to spare, a zoom time of 2 runs 122 frames and a zoom
    // time of 0 runs 2.
    engine.StepFrames(static_cast<int>(zoomIn * 60) + 2);
    EXPECT_NEAR(camera->fieldOfView(), 25, 0.01f) << "zoom time " << zoomIn;
    EXPECT_TRUE(controller->IsInteracting());
    // The 4 seconds count from the start of the interaction, zoom included: 122 + 122 frames or 2
    // + 242, so both cases check at frame 244.
    engine.StepFrames(static_cast<int>((4 - zoomIn) * 60) + 2);
    EXPECT_FALSE(controller->IsInteracting()) << "the stay is over";
    engine.StepFrames(static_cast<int>(zoomIn * 60) + 2);
    EXPECT_NEAR(camera->fieldOfView(), 30, 0.01f);
  }
}

// At the upper line exactly counts as above (>=), at the lower exactly as below (<=).
TEST(CameraLerpManagerTest, TheThresholdsThemselvesCountAsBeyond) {
  Engine engine;
  Scene& s = engine.CreateScene("s");
  auto line = [&](float x, float z) {
    GameObject* go = s.CreateObject("Line");
    go->transform().SetPosition(Vector3(x, 0, z));
    return &go->transform();
  };
  auto* lerp = s.CreateObject("Lerp")->AddComponent<CameraLerpManager>();
  lerp->_UpperThreshold = line(0, 10);
  lerp->_LowerThreshold = line(0, -10);
  lerp->_LeftThreshold = line(-20, 0);
  lerp->_RightThreshold = line(20, 0);
  lerp->Step(0, 10, 0.25f);
  EXPECT_FLOAT_EQ(lerp->RelativeCameraPosition(), 0.25f);
  lerp->Step(0, 0, 0.1f);
  EXPECT_FLOAT_EQ(lerp->RelativeCameraPosition(), 0.15f) << "back towards the default";
  // Only 0.15 is left to go, so a time step of 1 must stop at 0 and not swing on to -0.85.
  lerp->Step(0, 0, 1);
  EXPECT_FLOAT_EQ(lerp->RelativeCameraPosition(), 0);
  lerp->Step(0, -10, 0.5f);
  EXPECT_FLOAT_EQ(lerp->RelativeCameraPosition(), -0.5f);
  // Unbounded, this would reach -0.5 - 5 = -5.5.
  lerp->Step(0, -10, 5);
  EXPECT_FLOAT_EQ(lerp->RelativeCameraPosition(), -1) << "held at the bottom time";
  lerp->Step(25, 15, 0.25f);
  EXPECT_FLOAT_EQ(lerp->RelativeCameraPosition(), -0.75f) << "outside the sides it returns";
}

}  // namespace
}  // namespace road_test
