// 2D bodies over Box2D: the three body kinds, gravity scale, mass from density, impulses,
// rotation lock, kinematic moves carried out in the step, materials, collision enters with
// their contacts and speed, and point queries on moving bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace engine;

namespace {

// One callback as the recorder saw it. The names and the tag are copied as strings, so a test can
// compare them without going back to the objects.
struct Hit {
  std::string self, other, otherTag;
  Collision2D collision;
};
// Shared by all recorders and longer-lived than any one engine, so the fixture has to empty it
// before each test.
std::vector<Hit> gHits;

class CollisionRecorder : public Component, public ICollisionHandler2D {
 public:
  void OnCollisionEnter2D(const Collision2D& c) override {
    // The event's collider belongs to the other side, while self is read from the object this
    // recorder sits on.
    gHits.push_back({gameObject().name(), c.collider->gameObject().name(), c.collider->gameObject().tag(), c});
  }
};

class Rigidbody2DTest : public ::testing::Test {
 protected:
  // Making the fixed step as long as a frame gives one physics step per engine.Step(), which is
  // what lets the tests count frames as steps.
  Rigidbody2DTest() {
    gHits.clear();
    engine.SetFixedDeltaTime(engine.frameStep());
  }

  // A body of the given kind with a box collider of the given size.
  Rigidbody2D* Body(const char* name, Vector2 at, Vector2 size, RigidbodyType2D type) {
    // The object is put in place before it gets its collider and body, so it does not start at the
    // origin and jump. The returned component goes with its object and must not be used once that
    // is destroyed.
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(Vector3(at.x, at.y, 0));
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
  }
  static Vector2 At(Component* c) {
    const Vector3 p = c->transform().position();
    return Vector2(p.x, p.y);
  }

  Engine engine;
};

// The expected falls include the stepping error: gravity is added to the velocity before each
// move, so the sum starts at 1. The exact 9.81 / 2 = 4.905 would miss the 0.02 tolerance. The
// static case is given a velocity of (5, 5) to show that it is ignored.
TEST_F(Rigidbody2DTest, BodyKindsAndGravityScaleDecideHowAnObjectMovesInASecond) {
  struct Case {
    RigidbodyType2D type;
    float gravityScale;
    Vector2 velocity;
    Vector2 want;  // where it stands after one second, starting at the origin
  };
  // Free fall over 60 fixed steps: 9.81 * (1 + 2 + ... + 60) / 3600 = 4.986.
  const Case cases[] = {
      {RigidbodyType2D::Dynamic, 1, {0, 0}, {0, -4.986f}},
      {RigidbodyType2D::Dynamic, 2, {0, 0}, {0, -9.972f}},
      {RigidbodyType2D::Dynamic, 0, {3, 0}, {3, 0}},
      {RigidbodyType2D::Kinematic, 1, {0, 2}, {0, 2}},  // no gravity on a kinematic body
      {RigidbodyType2D::Static, 1, {5, 5}, {0, 0}},
  };
  int i = 0;
  for (const Case& c : cases) {
    // x runs 0, 100, 200 and so on. The increment happens here, so the failure messages number the
    // cases from 1.
    const float x = 100.0f * static_cast<float>(i++);  // far apart: nothing touches
    Rigidbody2D* rb = Body("B", {x, 0}, {1, 1}, c.type);
    rb->SetGravityScale(c.gravityScale);
    rb->SetVelocity(c.velocity);
    engine.StepFrames(60);
    const Vector2 p = At(rb);
    EXPECT_NEAR(p.x - x, c.want.x, 0.02f) << "case " << i;
    EXPECT_NEAR(p.y, c.want.y, 0.02f) << "case " << i;
    // The old body is removed and one more step run before the next case creates its own.
    GameObject::Destroy(&rb->gameObject());
    engine.Step();
  }
}

TEST_F(Rigidbody2DTest, MassComesFromAreaTimesDensityAndImpulsesChangeVelocityByIt) {
  Rigidbody2D* rb = Body("Block", {0, 0}, {2, 1}, RigidbodyType2D::Dynamic);
  rb->SetGravityScale(0);
  rb->GetComponent<BoxCollider2D>()->SetDensity(3);
  // The box covers 2 * 1 = 2 square units, so density 3 gives a mass of 6. A step is run after
  // each density change, before the mass is read.
  engine.Step();
  EXPECT_NEAR(rb->mass(), 6, 1e-4f);
  rb->AddForce({12, 0}, ForceMode2D::Impulse);
  // 12 / 6 = 2, read with no step in between: the impulse changes the velocity at once.
  EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);
  // A second collider adds its own mass to the same body.
  auto* extra = rb->gameObject().AddComponent<CircleCollider2D>();
  extra->SetRadius(1);
  // With density 0 the circle must add nothing. With density 1 it adds pi * 1 * 1, for a total of
  // about 9.1416.
  extra->SetDensity(0);
  engine.Step();
  EXPECT_NEAR(rb->mass(), 6, 1e-4f);
  extra->SetDensity(1);
  engine.Step();
  EXPECT_NEAR(rb->mass(), 6 + 3.14159f, 1e-3f);
  // Kinematic and static bodies have no mass and take no impulse.
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  // Clears the speed left by the first impulse, so that a non-zero reading below could come from
  // the second one alone.
  rb->SetVelocity({0, 0});
  rb->AddForce({12, 0}, ForceMode2D::Impulse);
  EXPECT_EQ(rb->mass(), 0);
  EXPECT_EQ(rb->velocity().x, 0);
}

TEST_F(Rigidbody2DTest, AnOffCentreImpulseTurnsABodyUnlessItsRotationIsLocked) {
  for (bool locked : {false, true}) {
    Rigidbody2D* rb = Body("Plank", {0, 0}, {4, 1}, RigidbodyType2D::Dynamic);
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(locked);
    engine.Step();
    // The plank is 4 wide and stands unturned at the origin, so (2, 0) is its right end. An upward
    // 5 at a lever arm of 2 is a turning impulse of 2 * 5 = 10, positive and so counter-clockwise.
    rb->AddForceAtPosition({0, 5}, {2, 0}, ForceMode2D::Impulse);
    engine.StepFrames(10);
    const float turn = rb->transform().rotation().eulerAngles().z;
    if (locked) {
      EXPECT_NEAR(turn, 0, 1e-3f);
    } else {
      EXPECT_GT(turn, 1.0f);
      EXPECT_LT(turn, 180.0f) << "counter-clockwise";
    }
    EXPECT_GT(At(rb).y, 0.1f) << "it moves up either way";
    GameObject::Destroy(&rb->gameObject());
    engine.Step();
  }
}

TEST_F(Rigidbody2DTest, KinematicMovesHappenInTheStepAndPushWhatIsInTheWay) {
  Rigidbody2D* paddle = Body("Paddle", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
  // Its left edge starts at 1.2 - 0.25 = 0.95, clear of the paddle's right edge at 0.5. The move
  // to x = 0.5 carries that edge to 1.0 or beyond, into the ball.
  Rigidbody2D* ball = Body("Ball", {1.2f, 0}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
  ball->SetGravityScale(0);
  engine.Step();
  // Both calls set a target for the next step, so the position read straight after is still the
  // old one.
  paddle->MovePosition({0.5f, 0});
  paddle->MoveRotation(30);
  EXPECT_EQ(At(paddle).x, 0) << "nothing moves before the step";
  engine.Step();
  EXPECT_NEAR(At(paddle).x, 0.5f, 1e-5f);
  EXPECT_NEAR(paddle->transform().rotation().eulerAngles().z, 30, 1e-3f);
  EXPECT_EQ(paddle->velocity().x, 0) << "a move leaves no velocity behind";
  // Further steps show that the target was used up: a move applied again, or a leftover velocity,
  // would carry the paddle past 0.5.
  engine.StepFrames(3);
  EXPECT_NEAR(At(paddle).x, 0.5f, 1e-5f);
  EXPECT_GT(ball->velocity().x, 0.1f) << "the ball in its way was pushed";
  // A transform set by code puts the body there.
  ball->transform().SetPosition(Vector3(-20, 4, 0));
  // Without this the speed from the push would carry the ball away from -20 during the step,
  // beyond the 1e-4 tolerance.
  ball->SetVelocity({0, 0});
  engine.Step();
  EXPECT_NEAR(At(ball).x, -20, 1e-4f);
  EXPECT_NEAR(At(ball).y, 4, 1e-4f);
}

TEST_F(Rigidbody2DTest, ALandingReportsOneEnterToBothSidesWithTheOtherSidesNameTagContactsAndSpeed) {
  Rigidbody2D* floor = Body("Floor", {0, 0}, {10, 1}, RigidbodyType2D::Static);
  floor->gameObject().SetTag("BoxEdge");
  floor->gameObject().AddComponent<CollisionRecorder>();
  Rigidbody2D* ball = Body("Ball", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
  ball->gameObject().AddComponent<CollisionRecorder>();
  ball->gameObject().SetTag("Item");
  // The ball falls from 3 to rest at 1, which takes about 0.64 seconds or 38 steps. The other 80
  // or so give a resting contact time to report again if it wrongly did.
  engine.StepFrames(120);
  ASSERT_EQ(gHits.size(), 2u) << "one enter for each side, none while it rests";
  // The order in which the two sides are told is not relied on; self tells the records apart.
  const Hit* onBall = gHits[0].self == "Ball" ? &gHits[0] : &gHits[1];
  const Hit* onFloor = gHits[0].self == "Ball" ? &gHits[1] : &gHits[0];
  EXPECT_EQ(onBall->other, "Floor");
  EXPECT_EQ(onBall->otherTag, "BoxEdge");
  EXPECT_EQ(onFloor->other, "Ball");
  EXPECT_EQ(onFloor->otherTag, "Item");
  // In each record otherCollider is the receiver's own collider, and rigidbody is the body of the
  // other side.
  EXPECT_EQ(onBall->collision.otherCollider->gameObject().name(), "Ball");
  EXPECT_EQ(onFloor->collision.rigidbody, ball);
  ASSERT_GE(onBall->collision.contactCount, 1);
  EXPECT_NEAR(onBall->collision.contacts[0].point.y, 0.5f, 0.05f);
  // Fallen 2 units: about 6.3 units a second when they met, seen from either side.
  EXPECT_NEAR(onBall->collision.relativeVelocity.y, 6.3f, 0.3f);
  // The speed is the other side's velocity minus the receiver's own: 0 - (-6.3) for the ball, -6.3
  // - 0 for the floor.
  EXPECT_NEAR(onFloor->collision.relativeVelocity.y, -6.3f, 0.3f);
  EXPECT_NEAR(onBall->collision.contacts[0].normal.y, -1, 1e-3f) << "from the ball towards the floor";
  EXPECT_NEAR(At(ball).y, 1.0f, 0.05f) << "it rests on the floor";
}

TEST_F(Rigidbody2DTest, BouncinessDecidesWhetherABodyComesBackUp) {
  for (float bounce : {0.0f, 1.0f}) {
    Body("Floor", {0, 0}, {10, 1}, RigidbodyType2D::Static);
    Rigidbody2D* ball = Body("Ball", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
    ball->GetComponent<BoxCollider2D>()->SetMaterial(PhysicsMaterial2D{0.4f, bounce});
    // Heights count from the landing on, otherwise the starting height of 3 would pass for a
    // bounce. Resting height is 1.0, so below 1.1 means landed. The 90 steps are 1.5 seconds,
    // enough for 0.64 down and 0.64 back up.
    float highest = 0;
    bool landed = false;
    for (int i = 0; i < 90; ++i) {
      engine.Step();
      if (At(ball).y < 1.1f) landed = true;
      if (landed) highest = std::max(highest, At(ball).y);
    }
    EXPECT_TRUE(landed);
    if (bounce > 0) {
      EXPECT_GT(highest, 2.5f);
    } else {
      EXPECT_LT(highest, 1.1f);
    }
    for (auto* name : {"Floor", "Ball"}) GameObject::Destroy(GameObject::Find(name));
    engine.Step();
  }
}

TEST_F(Rigidbody2DTest, PointQueriesFindAChildsColliderWhereTheFallingBodyIsNow) {
  GameObject* root = GameObject::Create("Piece");
  root->transform().SetPosition(Vector3(0, 10, 0));
  auto* rb = root->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  GameObject* child = GameObject::Create("Part");
  // The local position is set after the parent, which puts the child at (2, 10) in the world.
  child->transform().SetParent(&root->transform(), false);
  child->transform().SetLocalPosition(Vector3(2, 0, 0));
  child->AddComponent<BoxCollider2D>();
  engine.Step();
  EXPECT_EQ(child->GetComponent<BoxCollider2D>()->attachedRigidbody(), rb);
  rb->SetVelocity({0, -60});
  engine.Step();  // one unit down
  Collider2D* hit = Physics2D::OverlapPoint(Vector2(2, 9));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject().name(), "Part");
  // The place the child has left must be empty, so a query still using the old position fails
  // here.
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(2, 10)), nullptr);
  // Without its body the collider stands alone where its transform is.
  rb->SetEnabled(false);
  // The collider lets go of the body at once, with no step run.
  EXPECT_EQ(child->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(2, 9)), child->GetComponent<BoxCollider2D>());
  // Still tied to the body's velocity of -60, the collider would drop five units in these five
  // steps.
  engine.StepFrames(5);
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(2, 9)), child->GetComponent<BoxCollider2D>()) << "and stays there";
}

}  // namespace
