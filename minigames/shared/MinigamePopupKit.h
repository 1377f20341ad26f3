#pragma once
// The popups every minigame shows, reached through the frame's popup registry by template name
// (the app's registry class stays the app's own):
//
//   owner.StartRoutine(ShowIntroWhenLoaded(), "Intro");          // once the loading screen is gone
//   ShowGameComplete([this] { Restart(); });                     // play-again runs Restart
//   ShowNamedPopup("PopupGoToParentsCorner");
//
// Without a popup handler (a scene run on its own, a test) nothing is shown and no call fails.
#include <functional>
#include <string_view>

#include "engine/core/Routine.h"
#include "frame/popups/GenericOmrikPopup.h"

namespace OmrikVault {

inline constexpr std::string_view kActivityTextPopup = "PopupActivityText";
inline constexpr std::string_view kGameCompletePopup = "PopupCompleteGame";
inline constexpr std::string_view kGoToParentsCornerPopup = "PopupGoToParentsCorner";

// The registry's popup of that template name, loaded on first use; null without a handler.
GenericOmrikPopup* LoadNamedPopup(std::string_view name);
// Loads and shows it; the popup, or null.
GenericOmrikPopup* ShowNamedPopup(std::string_view name);

// Waits, frame by frame, while the loading screen is shown, then shows the minigame's intro
// text popup (its text follows the current activity). Run it on the game's manager.
engine::Routine ShowIntroWhenLoaded();

// The minigame-complete popup with its play-again action (run after the popup has hidden).
// False when it cannot be shown.
bool ShowGameComplete(std::function<void()> onPlayAgain);

}  // namespace OmrikVault
