#pragma once
// World queries against the colliders of the loaded scenes, and the layer collision matrix.
// Masks are bit masks of layers (engine/ui/Layers.h names them); the default mask leaves out
// layer 2, "Ignore Raycast". Whether a query sees trigger colliders: asked per call, or the
// global queriesHitTriggers when the call leaves it to the global rule.
//
// Queries see each collider where its transform was at the last sync: a physics step, or the
// first query of a frame. Code that moves colliders and queries again in the same frame calls
// SyncTransforms in between.
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

// What a collision event tells one side about the other.
struct Collision {
  Collider* collider = nullptr;  // the other side
  // The other side's velocity relative to this one's, as they were before the step in which
  // they met (the solver has already pushed them apart by the time the event comes). A stay
  // carries those of its own step, an exit none.
  Vector3 relativeVelocity{0, 0, 0};

  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = -1;

  // Whether queries that leave it to the global rule see triggers (true by default).
  static bool queriesHitTriggers;
  static Vector3 gravity;

  // The nearest hit along the ray within maxDistance.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
  }
  // Every collider the ray passes within maxDistance (one hit each), nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The same into a list the caller keeps (cleared first), for per-frame code; returns the count.
  static int RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance = Mathf::Infinity,
                             int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A sphere of that radius swept along the ray; the first collider it touches. Colliders the
  // sphere overlaps where it starts are not reported.
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The colliders that overlap the sphere.
  static int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                           int layerMask = AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // The layer collision matrix: pairs of ignored layers neither collide nor raise trigger events.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Everything collides again, gravity and the trigger rule back to their defaults (tests).
  static void ResetToDefaults();

  // Moves every collider to where its transform stands now.
  static void SyncTransforms();
};

}  // namespace engine
