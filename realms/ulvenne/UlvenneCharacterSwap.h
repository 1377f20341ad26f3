#pragma once
// The two-character swap: one of two characters walks under the player object; when the two
// stand together the swap button shows, and a swap hands the player's rig, animator and
// footsteps to the other one, sends the released one walking home, eases the player cameras
// across in two seconds and remembers the choice for the way back from an activity.
//
// UlvenneCharacterBehaviour sits on each of the two characters: it walks its character home
// and keeps it idle while it is not played. CharacterBasedObjectToggle shows the objects that
// belong to the character being played; UlvenneTrollsAnimationBehaviour is a rock creature that
// pops out as the player passes.
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/vcam/VirtualCamera.h"
#include "realms/player/BaseCharacterMoveHandler.h"

namespace OmrikVault {

class NpcMoveHandler;
class UlvenneCharacterSwap;

class UlvenneCharacterBehaviour : public engine::Component {
 public:
  enum class UlvenneCharacterState { PlayerControlled = 0, ReturningToIdle = 1, Idle = 2 };

  NpcMoveHandler* _MoveHandler = nullptr;
  engine::Transform* _StartPoint = nullptr;
  UlvenneCharacterSwap* _UlvenneCharacterSwap = nullptr;
  float turnSpeedTime = 0.5f;
  engine::Animator* Animator = nullptr;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void TakeControlOfCharacter();
  void ReleaseControlOfCharacter();
  void ReturnToStartPoint();
  void CheckIfReachedDestination();
  void ReturnToIdleState();
  void ResetPosition();

  UlvenneCharacterState State() const { return mState; }
  void SetState(UlvenneCharacterState state) { mState = state; }
  bool IsTurning() const { return mTurning; }

 private:
  engine::Routine RotateToStartRotation();
  void SetMoveHandlerEnabled(bool enabled);

  engine::NavMeshAgent* mNavMeshAgent = nullptr;
  UlvenneCharacterState mState = UlvenneCharacterState::PlayerControlled;
  bool mTurning = false;
};

class UlvenneCharacterSwap : public BaseCharacterMoveHandler {
 public:
  static constexpr float cTransitionSeconds = 2.0f;
  static constexpr std::string_view cSwitchCharacterState = "SwitchCharacter";

  engine::Transform* _PlayerRoot = nullptr;
  engine::Transform* _CharactersRoot = nullptr;
  UlvenneCharacterBehaviour* _Character1Behaviour = nullptr;
  UlvenneCharacterBehaviour* _Character2Behaviour = nullptr;
  engine::Transform* _Character1Rig = nullptr;
  engine::Transform* _Character2Rig = nullptr;
  std::vector<engine::VirtualCamera*> _PlayerCams;
  engine::GameObject* _SwitchCharacterPopup = nullptr;
  float _DelayBeforeNextCharacterSwitch = 3.0f;

  void Start() override;
  void Update() override;

  void SwitchCharacter();
  void OnSwitchCharacter() { SwitchCharacter(); }
  void ShowPopup() { mShouldShowPopup = true; }
  void HidePopup();
  // Zintobo2's two characters walk different meshes: each swap flips the player's agent
  // between the agent types at build-settings indices 1 and 2 (no flip with fewer than three).
  void ChangeNavMeshAgentType();

  UlvenneCharacterBehaviour* CurrentCharacter() const { return mCurrentCharacter; }
  float PopupTimer() const { return mPopupTimer; }
  bool ShouldShowPopup() const { return mShouldShowPopup; }

 private:
  engine::Routine SmoothTransition();

  UlvenneCharacterBehaviour* mCurrentCharacter = nullptr;
  bool mResetPlayerPosition = false;
  float mPopupTimer = 0;
  bool mShouldShowPopup = false;
  std::vector<engine::Handle<engine::VirtualCamera>> mEasedCams;  // reused: no allocation per swap
};

class CharacterBasedObjectToggle : public engine::Component {
 public:
  struct PlexonsForSpecificCharacter {
    engine::Transform* Character = nullptr;
    std::vector<engine::GameObject*> ObjectsToEnable;
  };

  UlvenneCharacterSwap* CharacterSwapScript = nullptr;
  std::vector<PlexonsForSpecificCharacter> ObjectsToUse;

  void Start() override;
  void OnDestroy() override;
  void ChangeObjectsToEnable(engine::Transform* newCurrentChild);
  static void ChangeActiveStatusOfArrayOfObjects(const std::vector<engine::GameObject*>& objects, bool status);

 private:
  engine::Subscription mSubscription;
};

class UlvenneTrollsAnimationBehaviour : public engine::Component {
 public:
  static constexpr std::string_view cOnEnterAnimTrigger = "TrollComeOutOfRock";
  static constexpr std::string_view cOnExitAnimTrigger = "TrollJumpIntoRock";

  engine::Animator* _Animator = nullptr;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace OmrikVault
