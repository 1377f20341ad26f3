#pragma once
// Maxovars' bike: the second character rides. MaxovarsBikeAnimation is the realm's reaction to
// a character swap (bike speeds on or off, the jump pads of the other character) and, while
// riding, leans the rider into turns and plays the stop once per ride when the bike comes to its
// destination upright. MaxovarsBrelindeBikeTransition is a spot where the rider gets off the
// bike (and on again) in a short cut scene.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "realms/ulvenne/IRealmCharacterSwapBehaviour.h"

namespace OmrikVault {

class CharacterMoveHandler;
class MaxovarsCharacterAnimationBehaviour;

class MaxovarsBikeAnimation : public engine::Component, public IRealmCharacterSwapBehaviour {
 public:
  static constexpr float cMaxRotationValue = 3.0f;  // degrees per frame
  static constexpr std::string_view cStopTrigger = "Stop";
  static constexpr std::string_view cBlendTrigger = "Blend";

  engine::Animator* _Animator = nullptr;
  engine::NavMeshAgent* _NavMeshAgent = nullptr;
  float _DriftAmount = 0.9f;
  float _BikeSpeed = 50;
  float _BikeAngularSpeed = 200;
  float _BikeStoppingDistance = 10;
  float _LeanSpeed = 0.5f;
  float _VelocityToStartStoppingAnim = 1;
  float _AnimationStoppingDistance = 1;
  std::vector<engine::GameObject*> _JumpPoints;

  void Awake() override;
  void Update() override;

  void OnSwap() override;
  void ToggleEnabled();
  void ToggleInteractPoints();
  void SetOnBikeSpeed();
  void SetOnFootSpeed();
  void PauseStopAnimation() { mPauseStopAnim = true; }
  void UnpauseStopAnimation() { mPauseStopAnim = false; }
  bool IsStopAnimationPaused() const { return mPauseStopAnim; }
  // The change of yaw since the last frame, in -180..180.
  float FormatRotation() const;

  float BlendValue() const { return blendValue; }

 private:
  float mPreviousEulerAngles = 0;  // yaw, degrees
  float mPreviousRotation = 0;
  float blendValue = 0.5f;
  float dotProductCheck = 0.8f;
  float startingNavMeshAgentSpeed = 0;
  float startingNavMeshAgentAngularSpeed = 0;
  float startingNavMeshAgentStoppingDistance = 0;
  bool moving = false;
  bool resetStop = true;
  bool mPauseStopAnim = false;
};

class MaxovarsBrelindeBikeTransition : public engine::Component {
 public:
  static constexpr std::string_view cCutSceneCamera = "CharacterSwitchCamera";
  static constexpr float cCutSceneSeconds = 2.0f;

  MaxovarsBikeAnimation* _BikeAnimation = nullptr;
  engine::Animator* _BrelindeAnimator = nullptr;
  CharacterMoveHandler* _MoveHandler = nullptr;
  engine::Transform* _StartPosition = nullptr;
  engine::Transform* _BrelindeTransform = nullptr;
  MaxovarsCharacterAnimationBehaviour* _AnimationBehaviour = nullptr;
  engine::GameObject* _BlockerWhenOnFoot = nullptr;
  engine::GameObject* _BlockerWhenOnBike = nullptr;
  engine::GameObject* _ShadowWhenOnFoot = nullptr;
  engine::GameObject* _ShadowWhenOnBike = nullptr;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Routine BikeCutscene(std::string animTrigger, bool blockerActiveState, std::function<void()> onComplete);
  void OnFinishGetOffBike();
  void OnFinishGetOnBike();
  bool OffBike() const { return offBike; }

 private:
  bool disableTriggerPoint = false;
  engine::Vector3 brelindeStartingPosition{0, 0, 0};
  engine::Quaternion brelindeStartingRotation = engine::Quaternion::identity;
  bool offBike = false;
};

}  // namespace OmrikVault
