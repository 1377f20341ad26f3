/*
 * Keeps an arrow's logical direction and its visible rotation. A tap changes the direction at
 * once, then a routine turns the transform towards it over several frames.
 */
#include "minigames/action/maze/MazeGameArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace MazeGame {

void MazeGameArrow::Initialize(DirectionEnum direction, bool threeD, float rotationSpeed) {
  WasSteppedOn = false;
  MazeGameObject::Initialize(BlockObjectType::Arrow);
  // Must be set before ChangeDirection, which picks the rotation axis from it.
  ThreeD = threeD;
  RotationSpeed = rotationSpeed;
  ChangeDirection(direction);
}

void MazeGameArrow::ChangeDirection(DirectionEnum direction) {
  CurrentDirection = direction;
  transform().SetRotation(GetTargetRotationForDirection());
}

engine::Quaternion MazeGameArrow::GetTargetRotationForDirection() const {
  // Relies on the enum's numeric order: a value of 2 becomes 180 degrees.
  const float degrees = static_cast<float>(static_cast<int>(CurrentDirection)) * 90.f;
  return ThreeD ? engine::Quaternion::Euler(0, degrees, 0) : engine::Quaternion::Euler(0, 0, degrees);
}

void MazeGameArrow::ChangeDirectionClockwise() {
  switch (CurrentDirection) {
    case DirectionEnum::Right: CurrentDirection = DirectionEnum::Down; break;
    case DirectionEnum::Down: CurrentDirection = DirectionEnum::Left; break;
    case DirectionEnum::Left: CurrentDirection = DirectionEnum::Top; break;
    case DirectionEnum::Top: CurrentDirection = DirectionEnum::Right; break;
  }
}

void MazeGameArrow::Tap() {
  // Ignoring taps during a turn keeps a single routine on the transform.
  if (Rotating) return;
  ChangeDirectionClockwise();
  StartRoutine(RotateSmoothly(), "RotateSmoothly");
}

// The step is applied per frame without frame time: at RotationSpeed 9 a quarter turn takes 10
// steps. A speed of 0 would never reach the target and leave Rotating set.
engine::Routine MazeGameArrow::RotateSmoothly() {
  Rotating = true;
  const engine::Quaternion target = GetTargetRotationForDirection();
  while (!(transform().rotation() == target)) {
    transform().SetRotation(engine::Quaternion::RotateTowards(transform().rotation(), target, RotationSpeed));
    co_await engine::NextFrame();
  }
  transform().SetRotation(target);
  Rotating = false;
}

}  // namespace MazeGame
