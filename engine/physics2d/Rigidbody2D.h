#pragma once
// A 2D body that the physics world moves: the colliders on its object and on the objects under it
// become parts of one Box2D body, and after each physics step the body's place and turn about z
// are written back to the object's transform. A transform moved by code between steps puts the
// body there at the next step.
//
// Dynamic bodies fall with the world's gravity times their gravity scale and are pushed by
// contacts, forces and impulses; their mass comes from their colliders' areas times density.
// Kinematic bodies move only by their velocity and by MovePosition/MoveRotation, which are
// carried out in the next physics step as a velocity, so that what they pass through is pushed
// away. Static bodies stand still.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;
  void OnEnable() override;
  void OnDisable() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // The sum of the colliders' areas times their density; 0 out of the world or without
  // colliders of some area.
  float mass() const;
  // A force (applied over the coming step) or an impulse (a change of momentum now) at the
  // centre of mass; nothing for non-dynamic bodies.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // The same at a world point, which also turns the body.
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);

  // Where the body is to be after the next physics step (kinematic bodies mainly).
  void MovePosition(Vector2 worldPosition);
  void MoveRotation(float degrees);

  // Internal.
  int worldSlot() const { return worldSlot_; }

 private:
  friend class PhysicsWorld2D;
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  bool freezeRotation_ = false;
  Vector2 velocity_{0, 0};       // kept while out of the world
  float angularVelocity_ = 0;
  bool hasMove_ = false, hasTurn_ = false;
  Vector2 moveTarget_{0, 0};
  float turnTarget_ = 0;
  int worldSlot_ = -1;
  std::shared_ptr<PhysicsWorld2D> world_;
};

}  // namespace engine
