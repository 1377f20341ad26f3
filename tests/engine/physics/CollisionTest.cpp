/*
 * Checks the collision messages raised when moving balls meet a still ground box. SetUp gives the
 * ground a CollisionRecorder, Ball makes spheres that start with a set velocity and no gravity,
 * and the tests step frames and read the recorded list. With gravity off, the time and speed of a
 * hit follow from the start height and velocity alone.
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

// One message: its kind joined with the other object's name, and the relative speed for an enter.
// Exits and triggers store 0.
struct Seen {
  std::string what;
  float speed;
};

class CollisionRecorder : public Component {
 public:
  std::vector<Seen> seen;
  void OnCollisionEnter(const Collision& c) override { seen.push_back({"enter:" + c.collider->gameObject().name(), c.relativeVelocity.magnitude()}); }
  void OnCollisionExit(const Collision& c) override { seen.push_back({"exit:" + c.collider->gameObject().name(), 0}); }
  void OnTriggerEnter(Collider& other) override { seen.push_back({"trigger:" + other.gameObject().name(), 0}); }
};

class CollisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Physics::ResetToDefaults();
    // Makes a physics step as long as a frame, so frame counts below can be read as step counts.
    engine.SetFixedDeltaTime(engine.frameStep());
    ground = GameObject::Create("Ground");
    // The top face is at y = 0.5, so a ball of radius 0.5 rests with its centre at y = 1.
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
    groundSeen = ground->AddComponent<CollisionRecorder>();
  }

  GameObject* Ball(const char* name, Vector3 at, Vector3 velocity) {
    GameObject* ball = GameObject::Create(name);
    ball->transform().SetPosition(at);
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity(velocity);
    return ball;
  }

  Engine engine;
  GameObject* ground = nullptr;
  CollisionRecorder* groundSeen = nullptr;
};

TEST_F(CollisionTest, BothSidesHearTheHitOnceWithTheSpeedItCameIn) {
  // The ball's underside starts at y = 1, half a unit above the ground, and covers that gap at
  // speed 6 in a twelfth of a second.
  GameObject* ball = Ball("Ball", Vector3(0, 1.5f, 0), Vector3(0, -6, 0));
  auto* ballSeen = ball->AddComponent<CollisionRecorder>();
  engine.StepFrames(30);

  ASSERT_EQ(groundSeen->seen.size(), 1u) << "one enter while it rests, no repeat";
  EXPECT_EQ(groundSeen->seen[0].what, "enter:Ball");
  EXPECT_NEAR(groundSeen->seen[0].speed, 6.0f, 0.5f) << "the speed before the solver stopped it";
  ASSERT_EQ(ballSeen->seen.size(), 1u);
  EXPECT_EQ(ballSeen->seen[0].what, "enter:Ground");

  // Sent upwards, the resting ball leaves the ground, which ends the contact.
  ball->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, 8, 0));
  engine.StepFrames(10);
  ASSERT_EQ(groundSeen->seen.size(), 2u);
  EXPECT_EQ(groundSeen->seen[1].what, "exit:Ball");
}

TEST_F(CollisionTest, ASlowTouchIsSlowAndATriggerIsNoCollision) {
  Ball("Slow", Vector3(3, 1.5f, 0), Vector3(0, -1, 0));
  GameObject* zone = GameObject::Create("Zone");
  // Between Through's start at y = 4 and the ground, so the ball has to cross the zone before it
  // lands.
  zone->transform().SetPosition(Vector3(-3, 1.5f, 0));
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  Ball("Through", Vector3(-3, 4, 0), Vector3(0, -3, 0));
  engine.StepFrames(120);

  ASSERT_EQ(groundSeen->seen.size(), 2u);
  // The two landings are told apart by name, so their order is left open.
  for (const Seen& s : groundSeen->seen) {
    if (s.what == "enter:Slow") EXPECT_NEAR(s.speed, 1.0f, 0.2f);
    else EXPECT_EQ(s.what, "enter:Through") << "the trigger zone raises no collision";
  }
}

TEST_F(CollisionTest, ADestroyedBodyEndsItsContact) {
  GameObject* ball = Ball("Ball", Vector3(0, 1.1f, 0), Vector3(0, -2, 0));
  engine.StepFrames(20);
  ASSERT_EQ(groundSeen->seen.size(), 1u);
  // The ball is still touching when it is destroyed; the exit must arrive all the same, with its
  // name still readable.
  GameObject::Destroy(ball);
  engine.StepFrames(2);
  ASSERT_EQ(groundSeen->seen.size(), 2u);
  EXPECT_EQ(groundSeen->seen[1].what, "exit:Ball");
}

}  // namespace
