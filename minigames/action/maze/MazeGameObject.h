#pragma once
// What the board puts on a block: its kind, and what happens when the walker uses it.
#include "engine/core/Component.h"
#include "minigames/action/maze/MazeGameData.h"

namespace MazeGame {

class MazeGameObject : public engine::Component {
 public:
  BlockObjectType Type = BlockObjectType::Nothing;
  void Initialize(BlockObjectType type) { Type = type; }
  // Called by the walker when it uses the object; nothing for goals and obstacles.
  virtual void OnMazeObjectCollision() {}
};

}  // namespace MazeGame
