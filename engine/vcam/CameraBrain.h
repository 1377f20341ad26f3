#pragma once
// The camera brain, on the main camera: after the frame's per-frame updates it brings every live
// virtual camera up to date, picks the one of highest priority (the newest among equals), and
// puts the camera where that one says, blending from the previous view when the pick changes:
// by the custom blend between the two cameras' object names when one is set ("*" matches any),
// else by the default blend.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/vcam/CameraBlend.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
 public:
  struct CustomBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;
  };

  void LateUpdate() override;

  CameraBlendDefinition defaultBlend{CameraBlendDefinition::Style::EaseInOut, 2};
  std::vector<CustomBlend> customBlends;

  VirtualCamera* activeVirtualCamera() const { return active_.Get(); }
  bool isBlending() const { return blend_.active; }
  float blendProgress() const { return blend_.progress(); }
  const CameraState& output() const { return output_; }

  // The brain of the main camera, or null.
  static CameraBrain* main();

 private:
  CameraBlendDefinition BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const;
  Handle<VirtualCamera> active_;
  CameraBlend blend_;
  CameraState output_;
  bool hasOutput_ = false;
};

}  // namespace engine
