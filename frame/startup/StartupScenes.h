#pragma once
// The scenes of the start-up chain.
namespace OmrikVault {

// The first scene, opened by the engine at launch; it holds the scene manager.
inline constexpr const char* kFirstScene = "01_Startup";

// Registers "01_Startup", "04_LoadingScreen", "06_Branding" and the loading-screen templates;
// the app registers the global managers' and the audio scenes.
void RegisterStartupScenes();

}  // namespace OmrikVault
