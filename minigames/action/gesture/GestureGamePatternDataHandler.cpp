/*
 * Fills the handler's pattern container from XML and then prunes it in place, so that code reading
 * GestureGamePatterns after Load meets just the entries that passed IsUsable.
 */
#include "minigames/action/gesture/GestureGamePatternDataHandler.h"

#include <algorithm>

#include "base/DebugUtils.h"
#include "frame/save/SerializationResources.h"

namespace OmrikVault {

void GestureGamePatternDataHandler::Load() {
  GestureGamePatterns = SerializationResources::ReadFileFromXML<GestureGamePatternContainer>(mPath);
  if (GestureGamePatterns) DropUnusablePatterns(*GestureGamePatterns);
}

void GestureGamePatternDataHandler::DropUnusablePatterns(GestureGamePatternContainer& container) {
  std::erase_if(container.Patterns, [](const GestureGamePattern& p) {
    if (p.IsUsable()) return false;
    // The 2 and 4 printed here repeat the limits in
    // GestureGamePatternGenerator::GenerateCurvedLine, which returns an empty line below them, so
    // the two places must change together.
    DebugUtils::LogError("Gesture pattern '{0}' is left out: a {1} pattern needs at least {2} points, it has {3}", p.Name,
                         p.IsLooping ? "looping" : "open", p.IsLooping ? 2 : 4, static_cast<int>(p.PatternPoints.size()));
    return true;
  });
}

}  // namespace OmrikVault
