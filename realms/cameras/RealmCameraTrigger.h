#pragma once
// Camera volumes of the realm scenes. RealmCameraTrigger pushes its camera trigger while the
// player is inside. RealmCameraOneWayTrigger fires only for one chosen collider, and only again
// after that collider has passed through its reset collider.
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace OmrikVault {

class RealmCameraTrigger : public engine::Component {
 public:
  // Empty: the object's own name.
  std::string _TriggerString;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  std::string TriggerName() const;
};

class RealmCameraOneWayTrigger : public engine::Component {
 public:
  engine::Collider* _CharacterToEnableThisTo = nullptr;
  engine::Collider* CameraCollider = nullptr;
  engine::Collider* ResetCollider = nullptr;
  bool triggerCamera = true;

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Swap();
};

}  // namespace OmrikVault
