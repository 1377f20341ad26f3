/*
 * Gives the shared button and panel pictures one resource path each, so the screens do not repeat
 * the strings. The paths carry no file extension.
 */
#pragma once
// The pictures every sticker game's screen shares, drawn by tools/minigame_art.
#include <string_view>

namespace OmrikVault {

inline constexpr std::string_view kArtGlow = "MinigameKit/Glow";
inline constexpr std::string_view kArtRemove = "MinigameKit/RemoveButton";
// WordSearchGameScene passes this to IconButton, which shows a plain near-white box if no sprite
// loads from it.
inline constexpr std::string_view kArtBackButton = "MinigameKit/BackButton";
inline constexpr std::string_view kArtCameraButton = "MinigameKit/CameraButton";
inline constexpr std::string_view kArtChangeButton = "MinigameKit/ChangeButton";
inline constexpr std::string_view kArtPalettePanel = "MinigameKit/PalettePanel";
inline constexpr std::string_view kArtRotateHandle = "MinigameKit/RotateHandle";
inline constexpr std::string_view kArtTab = "MinigameKit/Tab";
inline constexpr std::string_view kArtSwapButton = "MinigameKit/SwapButton";

}  // namespace OmrikVault
