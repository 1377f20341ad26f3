#pragma once
// A camera volume: while an object of the tag is inside the trigger collider of this object, the
// chosen virtual camera is live at the volume's priority; when the last one leaves, the camera
// goes back to how it was.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class VirtualCamera;

class CameraVolume : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;

  VirtualCamera* camera() const { return camera_.Get(); }
  void SetCamera(VirtualCamera* camera) { camera_ = camera; }
  std::string tag = "Player";
  int priority = 100;
  int inside() const { return inside_; }

 private:
  void Release();
  Handle<VirtualCamera> camera_;
  int inside_ = 0;
  int savedPriority_ = 0;
  bool savedEnabled_ = false;
};

}  // namespace engine
