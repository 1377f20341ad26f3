#pragma once
// The engine's 2D physics world over Box2D: every enabled 2D collider has a body there, placed
// from its object's transform before each step and each query. One world serves one engine; it
// is made, and hooked into the engine's physics phase, when the engine's first 2D collider is
// enabled, and it goes with the engine.
//
// One physics step: colliders follow their transforms; the overlaps of sensors with other
// colliders are found (Box2D's broad phase, then its exact shape test) and compared with those of
// the step before; enter, stay and exit are buffered and then delivered in order, each side
// looked up again before each call, so an event never reaches or names a side destroyed before
// it. A side that goes away (switched off or destroyed) ends its pairs with an exit to the other
// side in the next step.
//
// Bodies (Rigidbody2D) join the step: before it, bodies whose transforms code moved are put
// there and pending MovePosition/MoveRotation become velocities; after it, moving bodies write
// their place back to their transforms, then sensor events and then collision enters are
// delivered. Gravity is (0, -9.81) unless set; a body's gravity scale brings it to its units.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Engine;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld2D {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  static std::shared_ptr<PhysicsWorld2D> Of(Engine& engine);
  // The world of the current engine, or null when none was made.
  static PhysicsWorld2D* Current();

  void Add(Collider2D& collider);
  // announce: end the collider's pairs with exits now (not from a destructor).
  void Remove(Collider2D& collider, bool announce = true);

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  // The Box2D body of a Rigidbody2D in this world (null when it is not), for the body's own use.
  void* BodyOf(const Rigidbody2D& body) const;
  Rigidbody2D* AttachedBody(const Collider2D& collider) const;

  Vector2 gravity() const;
  void SetGravity(Vector2 g);

  void Step(float deltaTime);
  // Places every collider from its transform (rebuilding shapes that changed).
  void SyncTransforms();

  // Colliders containing the point, sensors included unless asked not to; the last one enabled
  // first. Returns how many.
  int OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, bool includeSensors = true);
  Collider2D* OverlapPoint(Vector2 point, bool includeSensors = true);
  // The nearest collider the ray meets within the distance (direction need not be unit length;
  // a zero direction meets nothing). A ray that starts inside a shape does not hit that shape.
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, bool includeSensors = false);
  // The shape's test for one collider, placed as its object stands now.
  bool ColliderContains(Collider2D& collider, Vector2 point);

  std::size_t colliderCount() const { return live_; }

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  std::size_t live_ = 0;
};

// Queries of the current engine's 2D world (nothing when it has none).
namespace Physics2D {
Collider2D* OverlapPoint(Vector2 point);
int OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results);
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e30f);
}  // namespace Physics2D

}  // namespace engine
