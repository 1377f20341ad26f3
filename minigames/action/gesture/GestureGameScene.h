#pragma once
namespace OmrikVault {
// Registers the tracing game's three scenes, "GestureGame", "GestureGameZamirel" and
// "GestureGameOrvessa": one game, each with its own sky, ground and colours.
void RegisterGestureGameScenes();
}  // namespace OmrikVault
