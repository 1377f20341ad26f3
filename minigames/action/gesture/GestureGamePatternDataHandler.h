#pragma once
// Holds the tracing game's patterns, read from "XML/GestureGamePatterns". Patterns the game
// cannot draw (an open one of fewer than four points, a looping one of fewer than two) are
// left out as the file is read, each with an error line, so every pattern it holds can be
// played; a missing or unreadable file leaves nothing loaded.
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "minigames/action/gesture/GestureGamePatternData.h"

namespace OmrikVault {

class GestureGamePatternDataHandler : public engine::Component {
 public:
  static constexpr std::string_view mPath = "XML/GestureGamePatterns";

  // Reads the file (again); the patterns, or nothing when it is missing or does not read.
  void Load();
  // Leaves out the unusable patterns of a container, with an error line for each.
  static void DropUnusablePatterns(GestureGamePatternContainer& container);

  std::optional<GestureGamePatternContainer> GestureGamePatterns;
};

}  // namespace OmrikVault
