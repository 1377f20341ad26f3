// The trail renderer's points (recorded as its object moves, aged out after its time, kept when
// the emission stops, cleared by a time of 0), its colours from the gradient, a trail drawn in
// the interface, and particles born by distance travelled.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// Drives one trail by a hand-set clock: tests pass their own times to MoveTo, so point ages are
// exact and no engine step is run.
class TrailTest : public ::testing::Test {
 protected:
  TrailTest() {
    scene = &engine.CreateScene("Trail");
    object = GameObject::Create("Rocket");
    trail = object->AddComponent<TrailRenderer>();
    trail->minVertexDistance = 1;
  }
  void MoveTo(float x, double now) {
    // The position must be set first, as Advance records where the object is when called.
    object->transform().SetPosition(Vector3(x, 0, 0));
    trail->Advance(now);
  }
  Engine engine;
  Scene* scene = nullptr;
  GameObject* object = nullptr;
  TrailRenderer* trail = nullptr;
};

TEST_F(TrailTest, PointsFollowTheObjectAgeOutAndStayWhenEmissionStops) {
  trail->SetTime(1);
  MoveTo(0, 0.0);
  MoveTo(0.5f, 0.1);  // closer than minVertexDistance: a head that follows
  EXPECT_EQ(trail->positionCount(), 2);
  MoveTo(2, 0.2);     // far enough: the head stays and the line has two fixed points
  MoveTo(4, 0.3);
  EXPECT_EQ(trail->positionCount(), 3);
  EXPECT_EQ(trail->GetPosition(2), Vector3(4, 0, 0)) << "newest last";
  trail->SetEmitting(false);
  MoveTo(10, 0.5);
  EXPECT_EQ(trail->positionCount(), 3) << "a stopped trail records nothing and keeps its points";
  // The three points date from 0.0, 0.2 and 0.3, so at 1.05 only the first is older than 1. At
  // 1.35 the others are 1.15 and 1.05 old and go too, although emission is off.
  MoveTo(10, 1.05);
  EXPECT_EQ(trail->positionCount(), 2) << "the point of time 0 has lived its second";
  MoveTo(10, 1.35);
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailTest, ATimeOfZeroClearsAtOnceAndTheGradientColoursTheEnds) {
  Gradient g({{Color::red, 0}, {Color::blue, 1}}, {{1, 0}, {0.5f, 1}});
  trail->SetColorGradient(g);
  MoveTo(0, 0);
  MoveTo(5, 0.1);
  ASSERT_EQ(trail->positionCount(), 2);
  EXPECT_EQ(trail->endColor(), Color::red) << "the newest point takes the gradient's start";
  // The start colour belongs to the oldest point, which takes the gradient's value at 1: blue with
  // alpha 0.5.
  EXPECT_EQ(trail->startColor(), Color(0, 0, 1, 0.5f));
  trail->SetTime(0);
  EXPECT_EQ(trail->positionCount(), 0);
  MoveTo(6, 0.2);
  EXPECT_EQ(trail->positionCount(), 0) << "with no time nothing is kept";
}

class TrailDrawTest : public rendertest::RenderFixture {};

TEST_F(TrailDrawTest, ATrailUnderACanvasDrawsWhereItsObjectWent) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Box("Back", canvas, 0, 0, 200, 100, Color::black);
  auto* rocket = RectTransform::CreateObject("Rocket", canvas);
  auto* trail = rocket->gameObject().AddComponent<TrailRenderer>();
  trail->SetWidthMultiplier(8);
  trail->material().SetColor(Color::red);
  // Nothing here calls Advance, so the engine steps have to record the positions. The object ends
  // at x = 180, so red at x = 100 is trail left behind; 8 wide, it covers y from 46 to 54.
  for (int x = 20; x <= 180; x += 20) {
    rocket->transform().SetPosition(Vector3(static_cast<float>(x), 50, 0));
    engine.Step();
  }
  EXPECT_TRUE(rendertest::Near(At(100, 50), rendertest::kRed));
  EXPECT_TRUE(rendertest::Near(At(100, 80), rendertest::kBlack));
}

TEST(ParticleDistanceTest, ParticlesAreBornPerUnitMovedSpreadAlongTheWay) {
  Engine engine;
  engine.CreateScene("Sparks");
  GameObject* o = GameObject::Create("Sparks");
  auto* ps = o->AddComponent<ParticleSystem>();
  // With no births by time, no speed and a long life, the count changes by distance alone and
  // particles stay where they were born.
  ps->emission.rateOverTime = 0;
  ps->main.startSpeed = 0;
  ps->main.startLifetime = 100;
  ps->SetRateOverDistance(2);  // two a unit
  ps->Play();
  ps->Simulate(0.1f);  // first measure: nothing moved yet
  EXPECT_EQ(ps->particleCount(), 0);
  o->transform().SetPosition(Vector3(5, 0, 0));
  ps->Simulate(0.1f);
  // Two a unit puts a birth every 0.5 units: 5 units give 10, from x = 0.5 to the emitter's new
  // place at 5.0.
  ASSERT_EQ(ps->particleCount(), 10);
  EXPECT_NEAR(ps->particles()[0].position.x, 0.5f, 1e-4f);
  EXPECT_NEAR(ps->particles()[9].position.x, 5.0f, 1e-4f);
  o->transform().SetPosition(Vector3(5.3f, 0, 0));
  ps->Simulate(0.1f);
  EXPECT_EQ(ps->particleCount(), 10) << "0.6 of a particle is carried";
  // Another 0.3 units add 0.6 to the 0.6 carried: 1.2 gives one birth and leaves 0.2.
  o->transform().SetPosition(Vector3(5.6f, 0, 0));
  ps->Simulate(0.1f);
  EXPECT_EQ(ps->particleCount(), 11);
  ps->SetRateOverDistance(0);
  o->transform().SetPosition(Vector3(50, 0, 0));
  ps->Simulate(0.1f);
  EXPECT_EQ(ps->particleCount(), 11) << "a rate of 0 births nothing by distance";
}

}  // namespace
