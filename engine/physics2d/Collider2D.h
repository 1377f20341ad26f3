#pragma once
// 2D colliders: shapes in the world's x-y plane for point and ray queries, sensors and pointer
// hits. A collider follows its object's transform as it stands at each physics step and query
// (position, the turn about z, and the x and y scale), so one on an interface object follows its
// rectangle's place in screen pixels. It takes part while it is enabled and its object active.
//
// A sensor (isTrigger) reports overlaps instead of blocking: every component of both sides'
// objects that implements ITriggerHandler2D gets enter, stay and exit in the physics step, after
// the step, as the 3D triggers do.
//
// A solid collider under a Rigidbody2D (on its object or a parent's) is part of that body; its
// density gives the body its mass and its material its friction and bounce. When two solid
// colliders begin to touch, every component of both sides' objects (and of their bodies'
// objects) that implements ICollisionHandler2D gets OnCollisionEnter2D after the step, with the
// contact points and the speed at which they met.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class PhysicsWorld2D;

class Rigidbody2D;

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;  // 0: no bounce, 1: all speed kept
};

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;  // from the receiving side towards the other
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other side
  Collider2D* otherCollider = nullptr;  // the receiving side
  Rigidbody2D* rigidbody = nullptr;     // the other side's body, if it has one
  // The other side's velocity less the receiver's where they met, as they met.
  Vector2 relativeVelocity;
  int contactCount = 0;
  ContactPoint2D contacts[2];
};

class ICollisionHandler2D {
 public:
  virtual ~ICollisionHandler2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
};

class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  // The shape's centre in the object's space.
  const Vector2& offset() const { return offset_; }
  void SetOffset(Vector2 o) { offset_ = o; ++shapeVersion_; }

  // Mass per unit of area, for the body the collider is part of.
  float density() const { return density_; }
  void SetDensity(float d) {
    density_ = d > 0 ? d : 0;
    ShapeChanged();
  }
  const PhysicsMaterial2D& material() const { return material_; }
  void SetMaterial(PhysicsMaterial2D m) {
    material_ = m;
    ShapeChanged();
  }
  // The body this collider is part of, or null when it stands alone (a static shape).
  Rigidbody2D* attachedRigidbody() const;

  // Whether a world point lies inside the shape as the object stands now.
  bool OverlapPoint(Vector2 worldPoint);

  // Internal: the world's place of this collider, and a count that grows with each shape change.
  int worldSlot() const { return worldSlot_; }
  unsigned shapeVersion() const { return shapeVersion_; }

 protected:
  void ShapeChanged() { ++shapeVersion_; }

 private:
  friend class PhysicsWorld2D;
  bool isTrigger_ = false;
  Vector2 offset_{0, 0};
  float density_ = 1;
  PhysicsMaterial2D material_;
  unsigned shapeVersion_ = 0;
  int worldSlot_ = -1;
  std::shared_ptr<PhysicsWorld2D> world_;
};

class BoxCollider2D : public Collider2D {
 public:
  const Vector2& size() const { return size_; }
  // Negative sides are taken as their size.
  void SetSize(Vector2 s) {
    size_ = Vector2(s.x < 0 ? -s.x : s.x, s.y < 0 ? -s.y : s.y);
    ShapeChanged();
  }

 private:
  Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r > 0 ? r : 0;
    ShapeChanged();
  }

 private:
  float radius_ = 0.5f;
};

// A convex polygon of 3 to 8 corners in the object's space. Corners that do not make a convex
// shape of some area are refused: the collider then has no shape and hits nothing.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
  }

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
