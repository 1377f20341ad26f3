#pragma once
// The realm camera by the player's position: inside the X band, beyond the top Z line the top
// camera, below the bottom line the bottom camera, else the player camera. All comparisons are
// strict: on a line the state stays.
#include "base/OmrikSingleton.h"
#include "engine/core/Transform.h"

namespace OmrikVault {

class RigcamRealmManager : public OmrikSingleton<RigcamRealmManager> {
 public:
  enum class CameraState { Player = 0, TopCamera = 1, BottomCamera = 2, InteractionCamera = 3 };

  engine::Transform* _PlayerTransform = nullptr;
  float _TopZPosition = 0;
  float _BottomZPosition = 0;
  float _LeftXPosition = 0;
  float _RightXPosition = 0;

  void Start() override;
  void Update() override;
  void SetState(CameraState state);
  CameraState CurrentState() const { return mCurrentState; }
  // One frame's checks for a player at (x, z).
  void Check(float x, float z);

 private:
  CameraState mCurrentState = CameraState::Player;
};

// Keeps a follow target at the player's X and height (plus yOffset) and its own Z.
class RigcamPlayerFollow : public engine::Component {
 public:
  engine::Transform* _PlayerTransform = nullptr;
  float yOffset = 0;
  void Update() override;
};

}  // namespace OmrikVault
