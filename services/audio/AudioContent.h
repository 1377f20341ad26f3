#pragma once
// The audio content of the app: the master mixer's groups and start levels, the sound files of
// footsteps per surface, and the audio controller's object with a source for every music track
// and shared effect.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "services/audio/GameSFX.h"

namespace engine {
class Scene;
}

namespace OmrikVault {

struct AudioContent {
  // The levels the mixer starts with, which the controller takes as the full levels.
  static constexpr float cMusicStartLevelDb = -6.0f;
  static constexpr float cSFXStartLevelDb = 0.0f;
  static constexpr float cMasterLevelDb = -1.0f;
  static constexpr int cFootstepVariations = 4;
  static constexpr int cOneShotSources = 8;
  static constexpr int cAmbientSources = 4;

  // Groups Master, Music and SFX, and the parameters "MusicVolume", "SFXVolume", "MusicLowPass",
  // "SFXLowPass" and "MasterVolume" at their start values.
  static void ConfigureMasterMixer(engine::AudioMixer& mixer);
  // The resource paths of a surface's footstep sounds.
  static std::vector<std::string> FootstepClipPaths(GameSFX::Footstep surface);
  static std::vector<engine::AudioClipPtr> LoadFootstepClips(GameSFX::Footstep surface);
  // Builds the audio controller's object in a scene: the controller with its listener, the
  // product's handler and every source it holds, wired to the running audio system's mixer.
  static void BuildAudioController(engine::Scene& scene);
};

}  // namespace OmrikVault
