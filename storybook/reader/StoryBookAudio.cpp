#include "storybook/reader/StoryBookAudio.h"

#include "base/DebugUtils.h"
#include "engine/core/Random.h"
#include "frame/contexts/RealmLookup.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {

namespace {

ZorbelSpecificAudio* Handler() {
  AudioController* controller = AudioController::Get();
  if (!controller) {
    DebugUtils::LogWarning("AudioController.Get == null");
    return nullptr;
  }
  return controller->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>();
}

}  // namespace

void StoryBookAudio::PlayRealmSpecificAudio() {
  if (ZorbelSpecificAudio* audio = Handler()) audio->ChangeMusic(RealmLookup::CurrentRealm().value_or(RealmID::Sabrae));
}

void StoryBookAudio::PlayPageFlipStartClip() {
  ZorbelSpecificAudio* audio = Handler();
  if (!audio || _PageFlipStartClips.empty()) return;
  mCurrentAudioTrackIndex = engine::Random::Shared().Range(0, static_cast<int>(_PageFlipStartClips.size()));
  audio->PlayClip(_PageFlipStartClips[static_cast<std::size_t>(mCurrentAudioTrackIndex)], 1.0f);
}

void StoryBookAudio::PlayPageFlipEndClip() {
  ZorbelSpecificAudio* audio = Handler();
  if (!audio) return;
  const auto index = static_cast<std::size_t>(mCurrentAudioTrackIndex);
  if (index < _PageFlipEndClips.size()) audio->PlayClip(_PageFlipEndClips[index], 1.0f);
}

}  // namespace OmrikVault
