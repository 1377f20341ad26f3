#pragma once
// A virtual camera made of child virtual cameras, one of which is live at a time: the one that
// the state of an animator picks. Each instruction pairs a state name with a child; a state
// without an instruction picks the child whose object bears the state's name, and failing that
// the camera stays with the child it has. A change of child blends by the instruction's blend
// (or the default blend).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/anim/Animator.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {



class StateDrivenCamera : public VirtualCamera {
 public:
  struct Instruction {
    std::string state;
    Handle<VirtualCamera> camera;
    CameraBlendDefinition blend;
    bool customBlend = false;
  };

  Animator* animatedTarget() const { return animator_.Get(); }
  void SetAnimatedTarget(Animator* animator) { animator_ = animator; }
  std::vector<Instruction> instructions;
  CameraBlendDefinition defaultBlend{CameraBlendDefinition::Style::EaseInOut, 0.5f};

  void UpdateCameraState(float deltaTime) override;
  VirtualCamera* liveChild() const { return live_.Get(); }
  bool isBlending() const { return blend_.active; }

 private:
  VirtualCamera* Pick() const;
  Handle<Animator> animator_;
  Handle<VirtualCamera> live_;
  CameraBlend blend_;
};

}  // namespace engine
