/*
 * Tests 3D physics queries, and a short simulation, on colliders placed so that the hit points can
 * be worked out by hand. Box builds a box collider on a given layer; the tests then cast rays or a
 * sphere with a mask, a distance limit or a trigger rule and compare the hit. Some query straight
 * after placing the colliders, others step the engine first to check that the physics side has
 * followed the transforms.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// A mask has one bit per layer number: here layers 9 and 10, and layer 16 for the wall.
constexpr int kGroundMask = (1 << 9) | (1 << 10);
constexpr int kWallMask = 1 << 16;

class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override { Physics::ResetToDefaults(); }
  // Tests below change queriesHitTriggers and an ignored layer pair, which are static; the reset
  // keeps those changes from later tests.
  void TearDown() override { Physics::ResetToDefaults(); }

  BoxCollider* Box(const char* name, Vector3 position, Vector3 size, int layer) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }

  Engine engine;
};

// A ground slab at y = 0 and a wall standing on it between the camera ray's origin and the ground
// point it aims at.
TEST_F(RaycastTest, GroundMaskIgnoresTheWallAndWallMaskHitsIt) {
  BoxCollider* ground = Box("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40), 9);
  // The wall spans z from -0.5 to 0.5 and y from 0 to 4. The ray gets to z = -0.5 after 0.95 of
  // its way, at y = 3 - 3 * 0.95 = 0.15, so it enters the wall low down, just short of the ground
  // point.
  BoxCollider* wall = Box("Wall", Vector3(0, 2, 0), Vector3(10, 4, 1), 16);
  const Ray ray(Vector3(0, 3, -10), Vector3(0, -3, 10));  // towards (0, 0, 0), through the wall

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit, Mathf::Infinity, kGroundMask));
  EXPECT_EQ(hit.collider, ground);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);

  ASSERT_TRUE(Physics::Raycast(ray, hit, Mathf::Infinity, kWallMask));
  EXPECT_EQ(hit.collider, wall);
  EXPECT_NEAR(hit.point.z, -0.5f, 1e-3f);
  // The direction passed in is about 10.44 long, so this shows that distance is in world units and
  // not in multiples of the direction: 0.95 * 10.44 is about 9.9.
  EXPECT_NEAR(hit.distance, (hit.point - ray.origin()).magnitude(), 1e-3f);

  EXPECT_FALSE(Physics::Raycast(ray, hit, 5.0f, kWallMask)) << "the wall lies beyond 5";
  // Neither object is on layer 3.
  EXPECT_FALSE(Physics::Raycast(ray, hit, Mathf::Infinity, 1 << 3));
}

TEST_F(RaycastTest, AllHitsNearestFirstAndDefaultMaskSkipsIgnoreRaycast) {
  Box("Near", Vector3(0, 0, 2), Vector3(1, 1, 1), 0);
  // Layer 2 is left out by the default mask; the AllLayers query at the end brings this box back
  // as the third hit.
  Box("Ignored", Vector3(0, 0, 4), Vector3(1, 1, 1), 2);
  Box("Far", Vector3(0, 0, 6), Vector3(1, 1, 1), 0);
  const Ray ray(Vector3(0, 0, 0), Vector3(0, 0, 1));

  std::vector<RaycastHit> hits = Physics::RaycastAll(ray);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "Near");
  EXPECT_EQ(hits[1].collider->gameObject().name(), "Far");
  EXPECT_EQ(Physics::RaycastAll(ray, Mathf::Infinity, Physics::AllLayers).size(), 3u);
}

TEST_F(RaycastTest, TriggerRuleAndShapesFollowTheirTransforms) {
  BoxCollider* volume = Box("Volume", Vector3(0, 0, 3), Vector3(1, 1, 1), 0);
  volume->SetIsTrigger(true);
  const Ray ray(Vector3(0, 0, 0), Vector3(0, 0, 1));
  RaycastHit hit;
  // With no rule given, the static queriesHitTriggers decides, and it starts out true. An explicit
  // Ignore or Collide wins over it, as the calls around the switch show.
  EXPECT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_FALSE(Physics::Raycast(ray, hit, Mathf::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  Physics::queriesHitTriggers = false;
  EXPECT_FALSE(Physics::Raycast(ray, hit));
  EXPECT_TRUE(Physics::Raycast(ray, hit, Mathf::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));

  // Moved and scaled: the next frame's queries see the new place.
  GameObject* ball = GameObject::Create("Ball");
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  ball->transform().SetPosition(Vector3(0, 0, 10));
  ball->transform().SetLocalScale(Vector3(4, 4, 4));
  // Carries the new position and scale over to physics without running a frame.
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0, 0, 20), Vector3(0, 0, -1)), hit));
  // Radius 0.5 scaled by 4 is 2, so a ray coming down from z = 20 meets the ball at 10 + 2 = 12.
  EXPECT_NEAR(hit.point.z, 12.0f, 1e-3f);
  EXPECT_NEAR(ball->GetComponent<Collider>()->bounds().size().x, 4.0f, 1e-3f);

  // Switched off: gone from queries.
  ball->SetActive(false);
  // The ball's surface was 8 away, within the limit of 9, so a miss can only mean that the ball is
  // gone. The limit also ends the ray long before Volume.
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 0, 20), Vector3(0, 0, -1)), hit, 9.0f));
}

// Static colliders are left alone by the step while nothing above them moves; moved (itself or
// through a parent), queries and trigger pairs find them at the new place.
TEST_F(RaycastTest, StaticCollidersFollowMovesOfThemselvesAndTheirParents) {
  GameObject* holder = GameObject::Create("Holder");
  // One unit deep, so the ray along z meets it half a unit before its centre: 4.5 here, 7.5 after
  // the local move to 8.
  BoxCollider* crate = Box("Crate", Vector3(0, 0, 5), Vector3(1, 1, 1), 0);
  crate->transform().SetParent(&holder->transform());
  engine.Step();
  RaycastHit hit;
  const Ray along(Vector3(0, 0, 0), Vector3(0, 0, 1));
  ASSERT_TRUE(Physics::Raycast(along, hit));
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);

  crate->transform().SetLocalPosition(Vector3(0, 0, 8));
  engine.Step();
  ASSERT_TRUE(Physics::Raycast(along, hit));
  EXPECT_NEAR(hit.point.z, 7.5f, 1e-3f);

  // The crate itself is not touched: its local 8 under a parent at -2 gives world z = 6, and the
  // near face is at 5.5.
  holder->transform().SetPosition(Vector3(0, 0, -2));
  engine.Step();
  ASSERT_TRUE(Physics::Raycast(along, hit));
  EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
  // Lifting the parent by 10 takes the crate off the ray.
  holder->transform().SetPosition(Vector3(0, 10, 0));
  engine.Step();
  EXPECT_FALSE(Physics::Raycast(along, hit));
}

TEST_F(RaycastTest, SphereCastTouchesWhatARayWouldMiss) {
  // The post spans x from 0.55 to 1.05. A ray at x = 0 passes it, while a sphere of radius 0.75
  // reaches over its near edge.
  Box("Post", Vector3(0.8f, 0, 5), Vector3(0.5f, 4, 0.5f), 0);
  const Ray ray(Vector3(0, 0, 0), Vector3(0, 0, 1));
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(ray, hit));
  ASSERT_TRUE(Physics::SphereCast(ray, 0.75f, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Post");
  // The distance is how far the sphere's centre travels: it touches the edge at z = 4.75 after
  // 4.75 - sqrt(0.75 * 0.75 - 0.55 * 0.55), about 4.24.
  EXPECT_GT(hit.distance, 3.5f);
  EXPECT_LT(hit.distance, 5.0f);
}

TEST_F(RaycastTest, MeshColliderAndRefusedMesh) {
  GameObject* go = GameObject::Create("Ramp");
  auto* mesh = go->AddComponent<MeshCollider>();
  auto tri = std::make_shared<CollisionMesh>();
  tri->vertices = {Vector3(-5, 0, -5), Vector3(5, 0, -5), Vector3(5, 0, 5), Vector3(-5, 0, 5)};
  // Two triangles form a flat 10 x 10 square, wound so that their normals point up, towards the
  // ray that comes from above.
  tri->triangles = {0, 2, 1, 0, 3, 2};
  mesh->SetSharedMesh(tri);
  go->transform().SetPosition(Vector3(0, 1, 0));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(1, 10, 1), Vector3(0, -1, 0)), hit));
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);

  auto bad = std::make_shared<CollisionMesh>();
  bad->vertices = {Vector3(0, 0, 0)};
  // Indices 1 and 2 lie past the single vertex. The mesh is refused, and the collider is left with
  // none instead of keeping the earlier one.
  bad->triangles = {0, 1, 2};
  mesh->SetSharedMesh(bad);
  EXPECT_EQ(mesh->sharedMesh(), nullptr);
  engine.Step();
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3(1, 10, 1), Vector3(0, -1, 0)), hit));
}

TEST_F(RaycastTest, DynamicBodyFallsOntoTheGroundAndIgnoredLayersPassThrough) {
  engine.SetFixedDeltaTime(1.0f / 60.0f);
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), 9);
  BoxCollider* crate = Box("Crate", Vector3(0, 3, 0), Vector3(1, 1, 1), 0);
  crate->gameObject().AddComponent<Rigidbody>();
  BoxCollider* ghost = Box("Ghost", Vector3(3, 3, 0), Vector3(1, 1, 1), 12);
  ghost->gameObject().AddComponent<Rigidbody>();
  // Set as (12, 9) and read back as (9, 12): the order of the two layers does not matter.
  Physics::IgnoreLayerCollision(12, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 12));
  engine.StepSeconds(2.0);
  // The ground's top is at y = 0, so a unit crate rests with its centre at 0.5. Ghost starts at
  // the same height but is not held up.
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  EXPECT_LT(ghost->transform().position().y, -5.0f);
}

}  // namespace
