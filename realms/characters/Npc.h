/*
 * Declares components that meet mainly through NpcMoveHandler: the spawner creates walkers and
 * gives them their ground, and both interaction classes halt the one on their own object. A walker
 * in turn calls the spawner when it vanishes into a building, which keeps the crowd supplied.
 * Presses and walks are flags polled in Update, while timed endings run as routines. Scene objects
 * are held as plain pointers that these classes do not own.
 */
#pragma once
// The realms' other characters: named characters that stand or wander and play an interaction
// when the child presses on them, and a crowd of anonymous walkers spawned on a realm's ground
// that step aside when the player comes near and may walk into buildings through their doors.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/OmrikSingleton.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "services/analytics/EventManagers.h"

namespace OmrikVault {

class CharacterMoveHandler;

// Either counts down to the next walk or walks until Arrived holds. Avoiding the player and
// heading for a building are flags on top of that, which change the target and what happens on
// arrival.
class NpcMoveHandler : public engine::Component {
 public:
  static constexpr std::string_view cWalk = "Walk";
  static constexpr float cAvoidDistance = 12;  // the player nearer than this (strictly) sends it away
  // Greatest distance from a random point to the mesh; beyond it the walker targets its own
  // position.
  static constexpr float cSampleDistance = 20;
  // Least distance, on each axis, that a flight target is aimed from the player before the area's
  // edge and the mesh shift it.
  static constexpr float cAvoidMargin = 20;

  float _MinWaitTime = 2, _MaxWaitTime = 6;
  float _MinSpeed = 0, _MaxSpeed = 0;
  float _IdleMaxSpeed = 0.05f;
  // Used for the first walk and again after AnimationStarted; the waits between ordinary walks
  // come from the range above.
  float _InitialTimeBeforeWalk = 1;
  engine::BoxCollider* MoveArea = nullptr;
  bool RandomStartPosition = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void AnimationStarted();
  void SetMovement(bool state);
  void SetTimeUntilNextWalk();

  bool IsWalking() const { return mWalking; }
  bool IsAvoiding() const { return mAvoidingPlayer; }
  bool HeadingForBuilding() const { return mHeadingForBuilding; }
  float TimeUntilNextWalk() const { return mTimeUntilNextWalk; }
  // Where the player stands for the avoid rule (the player's object unless set).
  engine::Transform* PlayerTransform = nullptr;

 private:
  void Move();
  engine::Vector3 RandomWalkTarget() const;
  engine::Vector3 AvoidingTarget() const;
  bool Arrived() const;
  void SetWalkFlag(bool on);

  engine::NavMeshAgent* mAgent = nullptr;
  engine::Animator* mAnimator = nullptr;
  bool mWalking = false;
  float mTimeUntilNextWalk = 0;
  // Overwritten in Awake with the agent's own values.
  float mAcceleration = 8, mAngularSpeed = 120;
  // Set on the player's approach and cleared on arrival.
  bool mAvoidingPlayer = false;
  // Stays set once a door is touched; the next arrival then destroys the character.
  bool mHeadingForBuilding = false;
  // Still needed after the door is switched off: it is the walk's target and is then passed to the
  // spawner.
  engine::Transform* mBuildingDoor = nullptr;
};

// Fills the ground at Start and replaces walkers lost through doors, one for each request that
// finds its door still alive after the delay.
class NpcSpawner : public OmrikSingleton<NpcSpawner> {
 public:
  // Seconds the door stays shut after the replacement has been tried, counted from that moment and
  // not from the closing.
  static constexpr float cDoorReopenTime = 5;
  std::vector<std::string> _NetUserPrefabs;  // template paths of the crowd's characters
  engine::BoxCollider* _Ground = nullptr;
  int _NumberOfNpcs = 30;

  void Start() override;
  void SpawnNpcs(int n);
  NpcMoveHandler* SpawnRandomNpc();
  void SpawnNpcOnSpecificPositionWithDelay(engine::Transform* position, float delay);

 private:
  engine::Routine DoorRespawn(engine::Transform* door, float delay);
};

// A marker on the crowd's templates.
class NetUser : public engine::Component {};

// Gives a crowd character one of three looks at random.
class NpcChangeTexture : public engine::Component {
 public:
  static constexpr std::string_view cPath = "NetUsers/NetUsersTextures/";
  static constexpr std::string_view cManPath = "netUserMan_";
  static constexpr std::string_view cWomanPath = "netUserWoman_";
  bool _IsMan = true;
  void Start() override;

  // The materials the crowd's looks are found by ("NetUsers/NetUsersTextures/netUserMan_0").
  static void RegisterMaterial(std::string path, engine::MaterialPtr material);
  static engine::MaterialPtr FindMaterial(std::string_view path);
};

// The simple form: one fixed distance and duration, a flag from a fixed list, and the camera
// switched through RigcamRealmManager alone.
class NpcInteractionPoint : public engine::Component {
 public:
  static constexpr float cInteractDistance = 10;
  static constexpr float cInteractionTime = 3;
  // Order matters, since a count of the names found is used to index this list.
  static constexpr std::string_view cVariants[] = {"Interaction", "Interaction1", "Interaction2"};
  RealmsEventsManager::InteractionPoints _InteractionPoint = RealmsEventsManager::InteractionPoints::Grimmal;
  engine::Animator* _OptionalSecondaryNpcAnimator = nullptr;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  bool IsPressed() const { return mPressed; }
  bool IsTurning() const { return mTurning; }
  int VariantCount() const { return mVariants; }

 private:
  void Interact();
  engine::Routine EndInteraction();
  engine::Animator* mAnimator = nullptr;
  NpcMoveHandler* mMoveHandler = nullptr;
  int mVariants = 0;
  engine::Quaternion mTargetRotation;
  // A press waiting for the player to come near; cleared when the interaction starts.
  bool mPressed = false;
  bool mTurning = false;
};

// Adds to the simple form a lock against repeated presses, a choice of flags for player and
// character, and a temporary camera on the trigger stack.
class NpcInteractionAnimationHandler : public engine::Component {
 public:
  // Specific builds the player's flag from this object's name; Random draws from the variants the
  // player's animation handler offers.
  enum class PlayerAnimState { Specific = 0, Random = 1 };
  // Specific looks for an entry matching the current player and falls back to Random; SecondNpc
  // plays the group flag on two animators.
  enum class NpcAnimState { Specific = 0, Random = 1, SecondNpc = 2 };
  static constexpr std::string_view cInteractionSufix = "Interaction";
  static constexpr std::string_view cRndInteraction = "RndInteraction";
  static constexpr std::string_view cGroupInteraction = "Group";

  RealmsEventsManager::InteractionPoints _InteractionPoint = RealmsEventsManager::InteractionPoints::Grimmal;
  PlayerAnimState _PlayerAnimState = PlayerAnimState::Specific;
  NpcAnimState _NpcAnimState = NpcAnimState::Random;
  engine::Animator* _OptionalSecondaryNpcAnimator = nullptr;
  // Only the names of these objects are used: each is searched for the player's name and, with the
  // suffix added, becomes the flag.
  std::vector<engine::GameObject*> _NpcInteractionWithSpecificPlayer;
  float _InteractDistance = 10;
  // Has no effect on the trigger stack when _CameraTriggerOverride is set.
  bool _DontSwitchToInteractCamera = false;
  float _InteractionTime = 3;
  std::string _CameraTriggerOverride;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  bool IsBusy() const { return mShouldWait; }
  bool IsPressed() const { return mPressed; }
  const std::string& NpcFlag() const { return mNpcFlag; }
  const std::string& PlayerFlag() const { return mPlayerFlag; }

 private:
  void Interact();
  engine::Routine EndInteraction();
  std::string RandomOwnFlag() const;
  engine::Animator* mAnimator = nullptr;
  NpcMoveHandler* mMoveHandler = nullptr;
  // Kept after the interaction ends and rebuilt by the next one; empty means no flag was chosen.
  std::string mPlayerFlag, mNpcFlag;
  engine::Quaternion mTargetRotation;
  bool mPressed = false;
  bool mTurning = false;
  // Outlasts mPressed: set by the same press, but cleared only when the interaction has ended.
  bool mShouldWait = false;
};

// Makes a group jump up when a collider enters and hide when one leaves. Any collider counts, as
// neither handler checks which one it was.
class NpcAnimationTriggerPoint : public engine::Component {
 public:
  static constexpr std::string_view cJumpTrigger = "JumpandIdle";
  static constexpr std::string_view cHideTrigger = "Hide";
  std::vector<engine::Animator*> _Animators;
  engine::GameObject* _Particles = nullptr;
  // Seconds between the jump and the particles.
  float _Delay = 0.5f;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine ShowParticles();
};

}  // namespace OmrikVault
