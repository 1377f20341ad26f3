/*
 * Checks which trigger events reach the two sides of an overlap, in what order and in which part
 * of the frame. The fixture puts a trigger volume at the origin and a kinematic player away from
 * it; the tests move, destroy or switch off a side, step single frames and compare the log.
 * Recorders append to a global list that Calls() hands out and empties, so a comparison covers
 * what came since the last read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Both sides write here, so the list also shows which of them was told first.
std::vector<std::string> gCalls;
// Raised by a hook in the Animation phase and lowered by one in Render, which together bracket the
// physics step.
bool gInPhysicsPhase = false;

class TriggerRecorder : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  // Logs receiver, event and other side, as in "Volume.enter:Player". The other side's name is
  // read even when it is being destroyed, so it has to stay readable until its exit is delivered.
  void Note(const char* what, Collider& other) {
    // Events arrive in the physics phase, but for the exit that a destroyed side's teardown
    // delivers, naming it.
    const bool departing = other.IsDestroyed() || other.gameObject().IsDestroyed();
    if (departing) EXPECT_EQ(std::string(what), "exit");
    else EXPECT_TRUE(gInPhysicsPhase) << "trigger events arrive in the physics phase";
    gCalls.push_back(gameObject().name() + "." + what + ":" + other.gameObject().name());
  }
};

// Destroys its target in Update, that is earlier in the frame than the physics step.
class Destroyer : public Component {
 public:
  GameObject* target = nullptr;
  bool armed = false;
  void Update() override {
    if (armed && target) {
      GameObject::Destroy(target);
      // One shot: once disarmed, later frames do not touch the target, which may no longer exist.
      armed = false;
    }
  }
};

class TriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls.clear();
    Physics::ResetToDefaults();
    engine.SetFixedDeltaTime(engine.frameStep());  // one physics step per frame
    engine.AddPhaseHook(FramePhase::Animation, [] { gInPhysicsPhase = true; });
    engine.AddPhaseHook(FramePhase::Render, [] { gInPhysicsPhase = false; });
    volume = GameObject::Create("Volume");
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize(Vector3(2, 2, 2));
    box->SetIsTrigger(true);
    volume->AddComponent<TriggerRecorder>();

    player = GameObject::Create("Player");
    player->SetTag("Player");
    player->AddComponent<CapsuleCollider>()->SetRadius(0.3f);
    // Kinematic, so the tests place the player by its transform. The body matters as well: two
    // colliders without one raise no events, as the last test shows.
    player->AddComponent<Rigidbody>()->SetIsKinematic(true);
    player->AddComponent<TriggerRecorder>();
    // Well outside the volume, which reaches from -1 to 1.
    player->transform().SetPosition(Vector3(10, 0, 0));
  }
  void TearDown() override { gInPhysicsPhase = false; }

  std::vector<std::string> Calls() {
    auto out = gCalls;
    gCalls.clear();
    return out;
  }

  Engine engine;
  GameObject* volume = nullptr;
  GameObject* player = nullptr;
};

TEST_F(TriggerTest, EnterStayExitOnceEachToBothSides) {
  engine.Step();
  EXPECT_TRUE(Calls().empty());

  player->transform().SetPosition(Vector3(0, 0, 0));
  engine.Step();
  // The volume is told before the player. The first frame of an overlap brings the enter without a
  // stay, and the frame after leaving brings the exit without a stay.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Volume.enter:Player", "Player.enter:Volume"}));
  engine.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Volume.stay:Player", "Player.stay:Volume"}));

  player->transform().SetPosition(Vector3(10, 0, 0));
  engine.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Volume.exit:Player", "Player.exit:Volume"}));
  engine.Step();
  EXPECT_TRUE(Calls().empty());
}

// A side destroyed, earlier or later in the frame than the physics step: no stay names it, and
// the other side gets its exit once, as the destroyed one is torn down.
TEST_F(TriggerTest, ADestroyedSideEndsThePairWithAnExitToTheOther) {
  player->transform().SetPosition(Vector3(0, 0, 0));
  engine.Step();
  // Throws away the enter events, so that the next comparison starts from an empty list.
  Calls();
  auto* destroyer = GameObject::Create("Destroyer")->AddComponent<Destroyer>();
  destroyer->target = player;
  destroyer->armed = true;
  engine.Step();  // destroyed in Update
  // The player has a recorder too, but as the destroyed side it logs nothing.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Volume.exit:Player"}));
  engine.Step();
  EXPECT_TRUE(Calls().empty());

  // The volume goes, after the physics step (in the render phase): the one inside hears of it.
  GameObject* visitor = GameObject::Create("Visitor");
  visitor->AddComponent<SphereCollider>();
  visitor->AddComponent<Rigidbody>()->SetIsKinematic(true);
  visitor->AddComponent<TriggerRecorder>();
  engine.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Volume.enter:Visitor", "Visitor.enter:Volume"}));
  engine.AddPhaseHook(FramePhase::Render, [&] {
    if (volume) GameObject::Destroy(volume);
    // The hook stays registered for later frames, so the pointer is cleared to keep it from
    // destroying the volume twice.
    volume = nullptr;
  });
  engine.Step();
  // The stays come from the physics step, the exit from the destruction in Render. The recorder
  // accepts that late exit because its other side is already destroyed.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Volume.stay:Visitor", "Visitor.stay:Volume", "Visitor.exit:Volume"}));
  engine.Step();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(TriggerTest, NoEventForAnObjectEnteringAndDestroyedInOneFrame) {
  auto* destroyer = GameObject::Create("Destroyer")->AddComponent<Destroyer>();

  // Entering and destroyed in the same frame: no enter either.
  GameObject* second = GameObject::Create("Second");
  second->AddComponent<SphereCollider>();
  second->AddComponent<Rigidbody>()->SetIsKinematic(true);
  engine.Step();
  Calls();
  GameObject* third = GameObject::Create("Third");
  third->AddComponent<SphereCollider>();
  third->AddComponent<Rigidbody>()->SetIsKinematic(true);
  destroyer->target = third;
  destroyer->armed = true;
  engine.Step();
  // Looks for the name anywhere in the entry. Third has no recorder, so it could turn up only as
  // the other side.
  for (const std::string& c : Calls()) EXPECT_EQ(c.find("Third"), std::string::npos) << c;
}

TEST_F(TriggerTest, SwitchedOffSideExitsAndIgnoredLayersNeverMeet) {
  player->transform().SetPosition(Vector3(0, 0, 0));
  engine.Step();
  Calls();
  // Unlike a destroyed side, one that is switched off still gets its own exit, and both exits
  // arrive in the physics phase.
  player->GetComponent<CapsuleCollider>()->SetEnabled(false);
  engine.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Volume.exit:Player", "Player.exit:Volume"}));

  player->GetComponent<CapsuleCollider>()->SetEnabled(true);
  // The player still stands inside the volume and is enabled again, so the ignored pair of layers
  // 8 and 0 is what holds back a new enter.
  player->SetLayer(8);
  Physics::IgnoreLayerCollision(8, 0);
  engine.Step();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(TriggerTest, StaticCollidersRaiseNoEventsWithoutABody) {
  // The rock sits at the origin, inside the volume, but neither of them has a Rigidbody.
  GameObject* rock = GameObject::Create("Rock");
  rock->AddComponent<BoxCollider>();
  rock->AddComponent<TriggerRecorder>();
  engine.Step();
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
