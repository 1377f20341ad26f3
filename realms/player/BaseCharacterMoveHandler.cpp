/*
 * Passes movement requests on to a character's navigation agent and skips the agent calls when
 * there is none. Awake notes the starting speed, which ResetWalkSpeed goes back to.
 * GoToDesignatedPoint builds a whole scripted walk from the smaller calls, polling
 * HasReachedDestination once a frame.
 */
#include "realms/player/BaseCharacterMoveHandler.h"

#include "engine/core/GameObject.h"

namespace OmrikVault {

void BaseCharacterMoveHandler::Awake() {
  // An agent assigned earlier is kept.
  if (!_NavMeshAgent) _NavMeshAgent = GetComponent<engine::NavMeshAgent>();
  if (_NavMeshAgent) mNormalMovementSpeed = _NavMeshAgent->speed();
}

void BaseCharacterMoveHandler::EnableMovement() {
  if (_NavMeshAgent) _NavMeshAgent->SetEnabled(true);
}

void BaseCharacterMoveHandler::DisableMovement() {
  if (_NavMeshAgent) _NavMeshAgent->SetEnabled(false);
}

void BaseCharacterMoveHandler::ChangeWalkSpeed(int moveSpeed) {
  if (_NavMeshAgent) _NavMeshAgent->SetSpeed(static_cast<float>(moveSpeed));
}

void BaseCharacterMoveHandler::ResetWalkSpeed() {
  if (_NavMeshAgent) _NavMeshAgent->SetSpeed(mNormalMovementSpeed);
}

void BaseCharacterMoveHandler::SetNavMeshAgentDestination(const engine::Vector3& position) {
  if (_NavMeshAgent) _NavMeshAgent->SetDestination(position);
  OverrideInput = true;
}

bool BaseCharacterMoveHandler::HasReachedDestination() const {
  // Without an agent the answer is false, not an arrival.
  return _NavMeshAgent && engine::HasReachedDestination(*_NavMeshAgent, 0.5f);
}

engine::Routine BaseCharacterMoveHandler::GoToDesignatedPoint(engine::Vector3 point,
                                                              std::function<void()> onDestinationReached) {
  OnDestinationReached = std::move(onDestinationReached);
  BlockPlayerControl = true;
  // DisableMovement may have left the agent off, so it is switched on before it gets a
  // destination.
  EnableMovement();
  OverrideInput = true;
  SetNavMeshAgentDestination(point);
  while (!HasReachedDestination()) co_await engine::NextFrame();
  BlockPlayerControl = false;
  OverrideInput = false;
  if (OnDestinationReached) {
    // The callback may start another scripted walk, which replaces OnDestinationReached.
    std::function<void()> callback = std::move(OnDestinationReached);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly, and before
    // the call so as not to wipe a new callback.
    OnDestinationReached = nullptr;
    callback();
  }
}

}  // namespace OmrikVault
