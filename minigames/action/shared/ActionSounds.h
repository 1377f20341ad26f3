#pragma once
// The action games' sounds, drawn by tools/audio_gen under Audio/SFX/ActionGames/, and the
// title's audio handler they are played through (null without an audio controller).
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault::action {

// The clip of that name under Audio/SFX/ActionGames/ (loaded once when the scene is built);
// null with an error line when it is missing.
engine::AudioClipPtr LoadActionSound(std::string_view name);

ZorbelSpecificAudio* TitleAudio();

}  // namespace OmrikVault::action
