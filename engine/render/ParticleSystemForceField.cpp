/*
 * Keeps the list of enabled force fields and works out the velocity change each one gives a
 * particle. OnEnable and OnDisable maintain the list, and ParticleSystem walks it through allLive,
 * calling Push for each particle.
 */
#include "engine/render/ParticleSystemForceField.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {
std::vector<ParticleSystemForceField*>& Live() {
  static std::vector<ParticleSystemForceField*> list;
  return list;
}
}  // namespace

// The list holds plain pointers, so a field must leave it before its memory goes, even if
// OnDisable did not run.
ParticleSystemForceField::~ParticleSystemForceField() { std::erase(Live(), this); }

void ParticleSystemForceField::OnEnable() {
  // Erasing first keeps a repeated enable from listing the field twice, which would double its
  // push.
  std::erase(Live(), this);
  Live().push_back(this);
}

void ParticleSystemForceField::OnDisable() { std::erase(Live(), this); }

const std::vector<ParticleSystemForceField*>& ParticleSystemForceField::allLive() { return Live(); }

Vector3 ParticleSystemForceField::Push(Vector3 position, float seconds) const {
  const Vector3 centre = transform().position();
  const Vector3 offset = position - centre;
  const float distance = offset.magnitude();
  if (distance > endRange) return Vector3(0, 0, 0);
  Vector3 force(directionX, directionY, directionZ);
  // Towards the focus sphere: inwards from outside it, outwards from inside it.
  const float focus = Mathf::Clamp01(gravityFocus) * endRange;
  // At the centre there is no outward direction to divide out; the directional force still
  // applies.
  if (gravity != 0 && distance > 1e-5f) {
    const Vector3 outward = offset / distance;
    // With endRange 10 and gravityFocus 0.5 the focus radius is 5: positive gravity pulls inwards
    // at distance 8 and pushes outwards at 3.
    const float towards = distance > focus ? -1.0f : (distance < focus ? 1.0f : 0.0f);
    force += outward * (towards * gravity);
  }
  return force * seconds;
}

}  // namespace engine
