#pragma once
// A force field for particles: a sphere of `endRange` around its object in which the particles
// of systems with external forces on are pushed. Each second, a particle inside is pulled by
// `gravity` (world units per second squared; negative pushes away) towards the sphere of radius
// gravityFocus x endRange about the centre (focus 0 pulls to the centre, 1 to the shell), and
// pushed by the field's direction along the world axes. Fields act in the order they came live.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class ParticleSystemForceField : public Component {
 public:
  ~ParticleSystemForceField() override;
  void OnEnable() override;
  void OnDisable() override;

  float endRange = 1.0f;
  float gravity = 0.0f;
  float gravityFocus = 0.0f;  // 0..1
  float directionX = 0.0f;
  float directionY = 0.0f;
  float directionZ = 0.0f;

  // The change of velocity over `seconds` of a particle at `position` (zero outside the field).
  Vector3 Push(Vector3 position, float seconds) const;

  static const std::vector<ParticleSystemForceField*>& allLive();
};

}  // namespace engine
