#pragma once
// An arrow on a block: a tap turns it a quarter clockwise (Right, Down, Left, Top). The new
// direction is set at once; only the picture turns, a few degrees a frame, and taps are ignored
// while it turns. The walker turns on it the first time it enters it.
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "minigames/action/maze/MazeGameObject.h"

namespace MazeGame {

class MazeGameArrow : public MazeGameObject {
 public:
  DirectionEnum CurrentDirection = DirectionEnum::Right;
  bool WasSteppedOn = false;
  bool Rotating = false;
  float RotationSpeed = 3;  // degrees a frame
  bool ThreeD = false;

  void Initialize(DirectionEnum direction, bool threeD, float rotationSpeed);
  void ChangeDirection(DirectionEnum direction);
  void ChangeDirectionClockwise();
  // (0, 0, d * 90) on the screen plane, (0, d * 90, 0) on the ground plane.
  engine::Quaternion GetTargetRotationForDirection() const;
  // A tap: ignored while the picture turns.
  void Tap();
  void OnMouseUpAsButton() override { Tap(); }
  void OnMazeObjectCollision() override { WasSteppedOn = true; }

 private:
  engine::Routine RotateSmoothly();
};

}  // namespace MazeGame
