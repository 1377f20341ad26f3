#pragma once
// The maze board's static events. They outlive the maze scene, so every subscriber removes its
// own handler when it is destroyed: a second visit starts with no handler of the first.
#include <string_view>

#include "engine/core/Event.h"

namespace MazeGame {

struct MazeGameEvents {
  // The realm id.
  static inline engine::Event<std::string_view> OnEnteredGame;
  // The realm id, the difficulty's member name and the grid's unique id.
  static inline engine::Event<std::string_view, std::string_view, std::string_view> OnLevelStarted;
  static inline engine::Event<std::string_view, std::string_view, std::string_view> OnLevelFailed;
  static inline engine::Event<std::string_view, std::string_view, std::string_view> OnLevelCompleted;
  static inline engine::Event<> OnLevelEnded;
};

}  // namespace MazeGame
