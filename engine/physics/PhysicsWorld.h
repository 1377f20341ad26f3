#pragma once
// The engine's physics world over Bullet: every enabled collider has a collision object there.
// One world serves one engine; it is made, and hooked into the engine's physics phase, when the
// engine's first collider is enabled, and it goes with the engine.
//
// One physics step: colliders follow their transforms (kinematic bodies and static colliders)
// or are pushed back to their dynamic body's place after it was moved; the simulation advances;
// dynamic bodies write their place back to their objects; the overlaps of trigger colliders are
// compared with those of the step before, and the enter, stay and exit events are buffered and
// then delivered in order. Before each call the two sides are looked up again: an event never
// reaches, or names, a collider or object marked for destruction (or freed) before it, with one
// exception: a pair whose side is destroyed ends with an exit to the other side, delivered when
// the destroyed side is torn down (at the end of the frame) and naming it. A side that was
// switched off ends with an exit to both in the next step.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;
class Engine;
class Rigidbody;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of that engine, made and hooked in on first use.
  static std::shared_ptr<PhysicsWorld> Of(Engine& engine);
  // The world of the current engine, or null when none was made.
  static PhysicsWorld* Current();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void ShapeChanged(Collider& collider);
  // A rigid body came, went or changed: its object's colliders are rebuilt.
  void BodyChanged(Rigidbody& body);
  Vector3 BodyVelocity(const Rigidbody& body) const;
  void SetBodyVelocity(Rigidbody& body, const Vector3& v);
  void AddBodyForce(Rigidbody& body, const Vector3& force, ForceMode mode);

  void Step(float deltaTime);
  void SyncTransforms();
  // Syncs once per frame for queries that come before the frame's physics step.
  void SyncForQueries();

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers);
  int RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers);
  bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                  QueryTriggerInteraction triggers);
  int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results, int layerMask,
                    QueryTriggerInteraction triggers);
  Bounds BoundsOf(const Collider& collider) const;

  std::size_t colliderCount() const { return live_; }

  // Presses on colliders: once a frame in the input phase, a press of the primary pointer is
  // cast from the main camera and sent to the object of the collider it hits (OnMouseDown); the
  // release of that press goes to the same object (OnMouseUp, and OnMouseUpAsButton when the
  // pointer is lifted over the same collider). The default ray mask leaves "Ignore Raycast" out.
  void DeliverPresses();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  std::size_t live_ = 0;
  ObjectId pressed_{};  // the collider the pointer went down on, until it is lifted
};

}  // namespace engine
