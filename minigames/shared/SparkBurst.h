#pragma once
// A burst of sparks in the interface: its child pictures fly out from the centre and fade over
// `Lifetime` seconds, then the object destroys itself. The template gives the pictures, each
// laid out at the centre with its direction in its rotation.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace OmrikVault {

class SparkBurst : public engine::Component {
 public:
  float Lifetime = 1.0f;
  float Reach = 24.0f;  // how far the sparks fly, in the burst's own units

  void Start() override;

 private:
  engine::Routine Fly();
};

}  // namespace OmrikVault
