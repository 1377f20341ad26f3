#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "frame/contexts/RealmLookup.h"
#include "realms/RealmWorld.h"
#include "realms/activities/ActivityTriggerPoint.h"
#include "realms/contexts/RealmManager.h"
#include "realms/activities/PlayMinigamePopUp.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/CharacterRigHandler.h"
#include "realms/player/MountedPlayerHandler.h"
#include "realms/world/CharacterRig.h"
#include "tests/realms/road/RoadFixture.h"

namespace road_test {
namespace {

struct ExitCase {
  bool reverse, left;
  Vector3 expected;
};

class ActivityManagerTest : public ::testing::TestWithParam<ExitCase> {
 protected:
  Engine engine;
};

// The exit offset (2, 0, 5) from a trigger point at (10, 0, 10); the reverse flag wins over left.
TEST_P(ActivityManagerTest, TheReturnPointIsTheTriggerPointPlusTheExitOffset) {
  auto* manager = engine.CreateScene("s").CreateObject("ActivityManager")->AddComponent<ActivityManager>();
  manager->_RelativePositionAfterActivity = Vector3(2, 0, 5);
  manager->IsPlayerMounted = true;
  manager->SetMinigame(ActivityID::MazeGame, Vector3(10, 0, 10), Quaternion::Euler(0, 90, 0), false, GetParam().reverse,
                       GetParam().left);
  EXPECT_EQ(manager->CurrentMiniGame, ActivityID::MazeGame);
  EXPECT_TRUE(manager->ReturnPlayerToSavedPosition);
  EXPECT_FALSE(manager->IsPlayerMounted) << "the mounted flag is always written";
  EXPECT_NEAR(Vector3::Distance(manager->ReturnPosition, GetParam().expected), 0, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(ExitPoints, ActivityManagerTest,
                         ::testing::Values(ExitCase{false, false, {12, 0, 15}}, ExitCase{true, false, {8, 0, 5}},
                                           ExitCase{false, true, {15, 0, 12}}, ExitCase{true, true, {8, 0, 5}}));

// The manager must outlive the scenes: the one registered first stays.
TEST(ActivityManagerLifetime, ASecondInstanceDestroysItselfAndTheFirstStays) {
  Engine engine;
  Scene& s = engine.CreateScene("s");
  auto* first = s.CreateObject("A")->AddComponent<ActivityManager>();
  s.CreateObject("B")->AddComponent<ActivityManager>();
  engine.Step();
  EXPECT_EQ(ActivityManager::Get(), first);
  std::vector<ActivityManager*> all;
  engine.FindObjectsOfType(all, true);
  EXPECT_EQ(all.size(), 1u);
  ASSERT_NE(first->ActivityHandler(), nullptr) << "the bundle loader is added when none is there";
}

class FakeMount : public Component, public IMountNavHandler {
 public:
  void LoadIntoMount(const Vector3& position, const Quaternion& rotation) override {
    loadedAt = position;
    facing = rotation;
    ++loads;
  }
  Vector3 loadedAt{0, 0, 0};
  Quaternion facing;
  int loads = 0;
};

class ActivityRoadTest : public RoadFixture {};

// The whole road: walk in, the hand-over is recorded and the popup shows; walk out, it hides;
// the scene loads again and the player stands at the exit point, outside the point's volume.
TEST_F(ActivityRoadTest, APlayerWalksInLeavesAndComesBackBesideThePoint) {
  realms->SetCurrentRealm(RealmID::Sabrae);
  Load("Quenmoor");
  const Vector3 point = PositionOf("ActivityTrigger_JigsawGame");
  EXPECT_GE(Vector3::Distance(point, PositionOf("PlayerStart")), 12.0f);
  auto* popup = RealmPopupHandler::Get()->PlayPopUp;
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsOpen());

  activity->CurrentMiniGame = ActivityID::MazeGame;
  ASSERT_TRUE(WalkTo(point));
  EXPECT_EQ(activity->CurrentMiniGame, ActivityID::JigsawGame);
  EXPECT_TRUE(activity->ReturnPlayerToSavedPosition);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(popup->Target(), GameContextId::ParentCorner);
  ASSERT_TRUE(WalkTo(PositionOf("PlayerStart")));
  EXPECT_FALSE(popup->IsOpen()) << "leaving the point hides the popup";
  EXPECT_TRUE(activity->ReturnPlayerToSavedPosition) << "the hand-over stays";

  Unload();
  Load("Quenmoor");
  engine.StepFrames(2);
  EXPECT_FALSE(activity->ReturnPlayerToSavedPosition) << "the return point is used once";
  const float fromPoint = Vector3::Distance(PlayerAt(), point);
  EXPECT_LT(fromPoint, 6.0f);
  EXPECT_GT(fromPoint, 2.5f) << "outside the point's volume";
  EXPECT_FALSE(RealmPopupHandler::Get()->PlayPopUp->IsOpen());
}

// What the player wore comes back: rig 1, or the mount at the recorded facing.
TEST_F(ActivityRoadTest, ReturningRestoresRigOneOrTheMount) {
  Load("Orvessa");
  Scene& scene = *loaded;
  GameObject& playerObject = player->gameObject();
  GameObject* second = BuildCharacterRig(scene, playerObject, CharacterLook{});
  second->SetName("Rig2");
  player->RigHandler->_Rigs.push_back(second);
  player->RigHandler->ChangeRig();
  ASSERT_EQ(player->RigHandler->CurrentRigIndex, 1);
  activity->SetReturnPoint(Vector3(5, 0, 5));
  EXPECT_EQ(activity->RigIndexBeforeActivity, 1);
  activity->IsPlayerMounted = false;
  Unload();

  Load("Orvessa");
  Scene& again = *loaded;
  GameObject* rig2 = BuildCharacterRig(again, player->gameObject(), CharacterLook{});
  rig2->SetActive(false);
  player->RigHandler->_Rigs.push_back(rig2);
  player->RigHandler->CurrentRigIndex = 0;
  activity->ReturnPlayerToSavedPosition = true;
  move->SetStartPosition();
  EXPECT_EQ(player->RigHandler->CurrentRigIndex, 1);
  EXPECT_TRUE(rig2->activeSelf());
  EXPECT_FALSE(player->RigHandler->_Rigs[0]->activeSelf());
  EXPECT_EQ(player->AnimationHandler->ActiveAnimator(), rig2->GetComponent<Animator>());
  EXPECT_LT(Vector3::Distance(PlayerAt(), Vector3(5, 0, 5)), 0.5f);

  auto* mount = player->gameObject().AddComponent<FakeMount>();
  player->GetMountedPlayerHandler()->MountNavHandler = mount;
  activity->SetMinigame(ActivityID::GestureGameOrvessa, Vector3(0, 0, 0), Quaternion::Euler(0, 90, 0), true, false, false);
  move->SetStartPosition();
  EXPECT_EQ(mount->loads, 1);
  EXPECT_NEAR(Quaternion::Angle(mount->facing, Quaternion::Euler(0, 90, 0)), 0, 0.01f);
  EXPECT_TRUE(player->IsPlayerMounted());
}

// The popup's own rules: Play after a hide does nothing, an in-scene game starts without a
// context change, and a new point forgets the event-realm switch of an earlier one.
TEST_F(ActivityRoadTest, ThePlayPopupForgetsAnEarlierEventSwitchAndIgnoresPlayWhileHidden) {
  realms->SetCurrentRealm(RealmID::Sabrae);
  Load("Quenmoor");
  PlayMinigamePopUp* popup = RealmPopupHandler::Get()->PlayPopUp;
  popup->Show();
  popup->Initialize(GameContextId::ParentCorner, true, true);
  popup->SetUpChangeRealm();
  popup->Hide();
  popup->OnPressPlay();
  EXPECT_EQ(realms->CurrentRealm(), RealmID::Sabrae) << "Play while hidden is ignored";

  popup->Show();
  popup->Initialize(GameContextId::ParentCorner, true, true);
  EXPECT_FALSE(popup->ChangesToEventRealm());
  int started = 0;
  popup->InitializeInSceneMiniGame([&] { ++started; }, true);
  popup->OnPressPlay();
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(popup->IsHiding());

  popup->Show();
  popup->Initialize(GameContextId::ParentCorner, true, true);
  popup->SetUpChangeRealm();
  popup->OnPressPlay();
  EXPECT_EQ(realms->CurrentRealm(), RealmID::SarandorEvent) << "the switch is made before the minigame loads";
}

// Only the player opens the book, and its return point lies outside the book's volume.
TEST_F(ActivityRoadTest, TheStorybookPointAnswersThePlayerOnlyAndRecordsAReturnPoint) {
  realms->SetCurrentRealm(RealmID::Sabrae);
  Load("Quenmoor");
  GameObject* book = GameObject::Find("StoryBookTrigger");
  ASSERT_NE(book, nullptr);
  GameObject* stranger = loaded->CreateObject("Stranger");
  auto* strangerCollider = stranger->AddComponent<CapsuleCollider>();
  book->GetComponent<StoryBookTriggerPoint>()->OnTriggerEnter(*strangerCollider);
  EXPECT_FALSE(activity->ReturnPlayerToSavedPosition);

  ASSERT_TRUE(WalkTo(book->transform().position()));
  EXPECT_TRUE(activity->ReturnPlayerToSavedPosition);
  EXPECT_GT(Vector3::Distance(activity->ReturnPosition, book->transform().position()), 2.5f);
}

}  // namespace
}  // namespace road_test

// The reader's Play buttons and realm tabs hand over through the frame's question: the realm
// becomes current and a pending return point is dropped, so the child starts at the realm's start.
namespace road_test {
namespace {

using namespace OmrikVault;

TEST(RealmHandOver, EnteringARealmAtItsStartMakesItCurrentAndDropsThePendingReturn) {
  engine::Engine engine;
  engine::Scene& s = engine.CreateScene("s");
  auto* activity = s.CreateObject("ActivityManager")->AddComponent<ActivityManager>();
  auto* realms = s.CreateObject("RealmManager")->AddComponent<RealmManager>();
  InstallRealmLookup();
  activity->ReturnPlayerToSavedPosition = true;
  realms->SetCurrentRealm(RealmID::Hub);
  RealmLookup::EnterRealmAtStart(RealmID::Zintobo2);
  EXPECT_EQ(realms->CurrentRealm(), RealmID::Zintobo2);
  EXPECT_FALSE(activity->ReturnPlayerToSavedPosition);
  RealmLookup::Uninstall();
  RealmLookup::EnterRealmAtStart(RealmID::Sabrae);  // nothing installed: nothing happens
  EXPECT_EQ(realms->CurrentRealm(), RealmID::Zintobo2);
}

}  // namespace
}  // namespace road_test
