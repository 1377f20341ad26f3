/*
 * Loads the action games' clips and finds the handler that plays them. Clips are decompressed
 * while loading, so that cost falls before play; callers must be ready for null from either
 * function.
 */
#include "minigames/action/shared/ActionSounds.h"

#include <string>

#include "base/DebugUtils.h"
#include "services/audio/AudioController.h"

namespace OmrikVault::action {

engine::AudioClipPtr LoadActionSound(std::string_view name) {
  const std::string path = "Audio/SFX/ActionGames/" + std::string(name);
  engine::AudioClipPtr clip = engine::AudioClip::LoadResource(path, engine::AudioClipLoadType::DecompressOnLoad);
  if (!clip) DebugUtils::LogError("Action game sound {0} is missing", path);
  return clip;
}

ZorbelSpecificAudio* TitleAudio() {
  AudioController* audio = AudioController::Get();
  return audio ? audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>() : nullptr;
}

}  // namespace OmrikVault::action
