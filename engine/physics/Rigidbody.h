#pragma once
// A simple rigid body: the first collider of its object moves under gravity and forces and
// collides with the others, and the object follows it. A kinematic body is moved by its
// transform (or a navigation agent) and pushes dynamic bodies without being pushed; it also
// makes its colliders take part in trigger events.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool k);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool g);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

 private:
  void Rebuild();

  float mass_ = 1;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  Vector3 velocity_{0, 0, 0};  // kept while the body is not in the world
};

}  // namespace engine
