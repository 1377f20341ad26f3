#pragma once
// Colliders: the shapes of objects for ray casts, trigger volumes and rigid bodies. A collider
// follows its object's transform (position, rotation and scale); it takes part while it is
// enabled and its object active. A trigger collider reports overlaps instead of blocking: the
// objects of both sides get OnTriggerEnter, OnTriggerStay and OnTriggerExit in the physics step,
// as long as at least one side has a rigid body (itself or on a parent), as engines do, so that
// static scenery never pays for pairs with other static scenery.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
 public:
  ~Collider() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // The rigid body on this object or the nearest parent, or null.
  Rigidbody* attachedRigidbody() const;
  // The world box around the shape as it stands now.
  Bounds bounds() const;
  // The point of the shape's bounds nearest to a world point.
  Vector3 ClosestPointOnBounds(const Vector3& point) const { return bounds().ClosestPoint(point); }

  // The world's place of this collider (internal).
  int worldSlot() const { return worldSlot_; }

 protected:
  // Tells the world the shape's parameters changed (it rebuilds the shape in the next sync).
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  int worldSlot_ = -1;
  std::shared_ptr<PhysicsWorld> world_;
};

class BoxCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  const Vector3& size() const { return size_; }
  void SetCenter(const Vector3& c) { center_ = c; ShapeChanged(); }
  void SetSize(const Vector3& s) { size_ = s; ShapeChanged(); }

 private:
  Vector3 center_{0, 0, 0};
  Vector3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  float radius() const { return radius_; }
  void SetCenter(const Vector3& c) { center_ = c; ShapeChanged(); }
  void SetRadius(float r) { radius_ = r > 0 ? r : 0; ShapeChanged(); }

 private:
  Vector3 center_{0, 0, 0};
  float radius_ = 0.5f;
};

// A capsule along one local axis (0 x, 1 y, 2 z); height counts the two caps.
class CapsuleCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  float radius() const { return radius_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  void SetCenter(const Vector3& c) { center_ = c; ShapeChanged(); }
  void SetRadius(float r) { radius_ = r > 0 ? r : 0; ShapeChanged(); }
  void SetHeight(float h) { height_ = h > 0 ? h : 0; ShapeChanged(); }
  void SetDirection(int axis) { direction_ = axis < 0 || axis > 2 ? 1 : axis; ShapeChanged(); }

 private:
  Vector3 center_{0, 0, 0};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

// Triangles in the object's local space, shared between colliders that use the same shape.
struct CollisionMesh {
  std::vector<Vector3> vertices;
  std::vector<std::uint32_t> triangles;  // index triples
};
using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;

class MeshCollider : public Collider {
 public:
  const CollisionMeshPtr& sharedMesh() const { return mesh_; }
  // A mesh with a bad index or an incomplete triple is refused (the collider keeps no shape).
  void SetSharedMesh(CollisionMeshPtr mesh);

 private:
  CollisionMeshPtr mesh_;
};

}  // namespace engine
