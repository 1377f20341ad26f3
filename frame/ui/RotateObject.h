#pragma once
// Decoration: turns its object every frame by mRotateSpeed x frame time, in degrees per second
// about the object's own axes. ParticleScript does the same for particle holders, with Speed.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

class RotateObject : public engine::Component {
 public:
  engine::Vector3 mRotateSpeed;
  void Update() override;
};

class ParticleScript : public engine::Component {
 public:
  engine::Vector3 Speed;
  void Update() override;
};

}  // namespace OmrikVault
