#pragma once
// The movement operations other code uses on a walking character: blocking the child's control,
// switching the navigation agent off and on, walk speed, and scripted walks to a point.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace OmrikVault {

class BaseCharacterMoveHandler : public engine::Component {
 public:
  void Awake() override;

  // The character now played (set by a character swap).
  engine::Transform* CharacterBeingPlayed = nullptr;
  engine::Transform* GetCurrentCharacterBeingPlayed() const { return CharacterBeingPlayed; }
  engine::NavMeshAgent* GetNavMeshAgent() const { return _NavMeshAgent; }

  // While true, touches do not steer (scripted walks still do).
  bool BlockPlayerControl = false;
  // Set by every scripted destination: the next frame with the finger down only clears it.
  bool OverrideInput = false;
  float NormalMovementSpeed() const { return mNormalMovementSpeed; }
  std::function<void()> OnDestinationReached;
  engine::Event<engine::Transform*> OnCharacterSwitch;

  void EnablePlayerControl() { BlockPlayerControl = false; }
  void DisablePlayerControl() { BlockPlayerControl = true; }
  // Switching the agent off stops the character on the spot and drops its path.
  void EnableMovement();
  void DisableMovement();
  void ChangeWalkSpeed(int moveSpeed);
  void ResetWalkSpeed();
  void SetNavMeshAgentDestination(const engine::Vector3& position);
  // No path search pending, at most 0.5 to go, and no path or no motion left.
  bool HasReachedDestination() const;
  // A routine for the caller to start: walks to the point with control blocked, then gives
  // control back and calls onDestinationReached (the only such callback; an earlier one is dropped).
  engine::Routine GoToDesignatedPoint(engine::Vector3 point, std::function<void()> onDestinationReached);

 protected:
  engine::NavMeshAgent* _NavMeshAgent = nullptr;
  float mNormalMovementSpeed = 0;
};

}  // namespace OmrikVault
