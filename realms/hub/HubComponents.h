#pragma once
// The school hub's own components: the trigger points that offer another context through the
// play popup, the back button of the hub's activity screens, the hub camera manager with its
// Christmas-room band and door sequence, the first-visit door cut-scene and the television.
#include <string>
#include <vector>

#include "base/GameContextId.h"
#include "base/OmrikSingleton.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/vcam/VirtualCamera.h"
#include "engine/video/VideoPlayer.h"

namespace OmrikVault {

// Walking in shows the play popup offering its context; walking out hides it. Only the player's
// collider counts: a walker passing by opens nothing.
class HubTriggerPoint : public engine::Component {
 public:
  GameContextId _GameContextId = GameContextId::Hub;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

class HubActivityUI : public engine::Component {
 public:
  void OnClickBack();
};

// Data only: an object id and two anchors that scene events may point at.
class EventObjectHandler : public engine::Component {
 public:
  std::string ObjectId;
  engine::Transform* CameraTransform = nullptr;
  engine::Transform* ParticlesTransform = nullptr;
};

class RigcamHubManager : public OmrikSingleton<RigcamHubManager> {
 public:
  enum class CameraState { OnBoarding = 0, Player = 1, ChristmasRoom = 2, Doors = 3, SnowMan = 4, Reward = 5 };
  static constexpr float cBandMinX = -76, cBandMaxX = -46;
  static constexpr float cDoorWait = 5.5f, cCameraWait = 3.0f;

  engine::Transform* _PlayerTransform = nullptr;
  engine::VirtualCamera* _VirtualCameraPlayer = nullptr;
  engine::VirtualCamera* _VirtualCameraChristmasRoom = nullptr;
  engine::GameObject* _Doors = nullptr;
  engine::GameObject* _DoorsWall = nullptr;

  void Start() override;
  void Update() override;
  void SetState(CameraState state);
  CameraState CurrentState() const { return mCurrentState; }
  void SetUpDoors(bool isActive);
  engine::Routine ChangeCameraToPlayer();
  bool PlayerMovingTowardsCamera();
  // One frame of the band rule for a player at (x, z).
  void Check(float x, float z);

 private:
  engine::Vector3 mChristmasRoomCameraRotation{0, 0, 0};
  float mZAxisThreshold = -5;
  float mCurrentDist = 0, mDist = 0;
  CameraState mCurrentState = CameraState::Player;
};

// The first visit's door cut-scene; later visits open the door at once.
class HubCameraController : public engine::Component {
 public:
  static constexpr float cDoorWait = 2.5f, cCameraWait = 3.0f;
  engine::Handle<engine::Animator> _DoorAnimator;
  bool _ShowOpenDoorCutScene = true;

  void Start() override;
  engine::Routine OpenDoorsCutscene();
  bool CutsceneRunning() const { return mRunning; }

 private:
  bool mRunning = false;
};

// The television: one play list of the packed clips followed by the streamed addresses; Next
// moves along it, and an address without a network shows the no-internet object and stays put.
class HubTvController : public engine::Component {
 public:
  engine::VideoPlayer* _VideoPlayer = nullptr;
  std::vector<engine::VideoClipPtr> _Videos;
  std::vector<std::string> _Urls;
  engine::GameObject* _NoInternetPopup = nullptr;
  int videoIndex = 0;

  void OnClickNext();
};

// The camera state names of the hub's state-driven camera.
inline constexpr std::string_view cOnBoardingCamera = "OnBoardingCamera";
inline constexpr std::string_view cPlayerCamera = "PlayerCamera";
inline constexpr std::string_view cChristmasRoomCamera = "ChristmasRoomCamera";
inline constexpr std::string_view cDoorsCamera = "DoorsCamera";
inline constexpr std::string_view cSnowmanCamera = "SnowmanCamera";

}  // namespace OmrikVault
