#pragma once
// The corner's back button: back where the parent came from. The corner entered from the main
// menu, a book, the jukebox, the painting or the dot-to-dot goes back to the main menu; entered
// from the hub, back to the hub; from a realm or any other minigame, back to the realm.
#include <optional>

#include "base/ActivityID.h"
#include "base/GameContextId.h"
#include "engine/core/Component.h"

namespace OmrikVault {

class ParentsCornerBackButton : public engine::Component {
 public:
  void OnClickBack();
  bool ShouldGoBackToMainMenu() const;

  // Where back leads from a corner entered from `previous` (with `activity` in hand).
  static GameContextId BackTarget(std::optional<GameContextId> previous, std::optional<ActivityID> activity);
};

}  // namespace OmrikVault
