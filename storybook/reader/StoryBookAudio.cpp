/*
 * Plays the reader's music and page-turn clips through the title's audio handler, which is looked
 * up anew on each call. The start of a turn picks a clip and leaves its index in
 * mCurrentAudioTrackIndex for the end of the turn, so the start call has to come first.
 */
#include "storybook/reader/StoryBookAudio.h"

#include "base/DebugUtils.h"
#include "engine/core/Random.h"
#include "frame/contexts/RealmLookup.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {

namespace {

// Warns once per reader without an audio controller: a warning every page turn would build a
// log line each time and say nothing new.
ZorbelSpecificAudio* Handler(bool& warned) {
  AudioController* controller = AudioController::Get();
  if (!controller) {
    if (!warned) DebugUtils::LogWarning("AudioController.Get == null");
    warned = true;
    return nullptr;
  }
  return controller->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>();
}

}  // namespace

void StoryBookAudio::PlayRealmSpecificAudio() {
  if (ZorbelSpecificAudio* audio = Handler(mWarnedNoController)) audio->ChangeMusic(RealmLookup::CurrentRealm().value_or(RealmID::Sabrae));
}

void StoryBookAudio::PlayPageFlipStartClip() {
  ZorbelSpecificAudio* audio = Handler(mWarnedNoController);
  // With no start clips the index stays as it was, so the end of the turn still uses that index, 0
  // at first.
  if (!audio || _PageFlipStartClips.empty()) return;
  // Relies on Range leaving out its upper bound: three clips give 0 to 2.
  mCurrentAudioTrackIndex = engine::Random::Shared().Range(0, static_cast<int>(_PageFlipStartClips.size()));
  audio->PlayClip(_PageFlipStartClips[static_cast<std::size_t>(mCurrentAudioTrackIndex)], 1.0f);
}

void StoryBookAudio::PlayPageFlipEndClip() {
  ZorbelSpecificAudio* audio = Handler(mWarnedNoController);
  if (!audio) return;
  // The cast turns a negative index into a huge one, so the single comparison below covers both
  // ends of the range.
  const auto index = static_cast<std::size_t>(mCurrentAudioTrackIndex);
  if (index < _PageFlipEndClips.size()) audio->PlayClip(_PageFlipEndClips[index], 1.0f);
}

}  // namespace OmrikVault
