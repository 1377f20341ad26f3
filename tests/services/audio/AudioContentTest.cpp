/*
 * Checks the audio tables against the enums whose ids they carry and against the clips they point
 * to. A shared helper loads each clip and tests its length and peak level, while the ids gathered
 * on the way are compared with the enum entries, so an id added without a slot fails here. A
 * second test opens the music as streams and bounds its length.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "services/audio/AudioContent.h"
#include "services/audio/ZorbelAudio.h"

using namespace OmrikVault;

namespace {

// Every sound must decode and be audible: at least a little long and not silent.
void ExpectPlayable(std::string_view path) {
  std::string error;
  engine::AudioClipPtr clip = engine::AudioClip::LoadResource(path, engine::AudioClipLoadType::DecompressOnLoad, &error);
  // A fatal assertion leaves only this helper, so the calling test goes on to the next clip and
  // one run reports every clip that fails to load.
  ASSERT_TRUE(clip) << error;
  EXPECT_GT(clip->length(), 0.03f) << path;
  float peak = 0;
  for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.1f) << path;
  EXPECT_LT(peak, 0.95f) << path;
}

TEST(AudioContentTest, EveryMusicEffectAndFootstepIdHasAClipThatDecodes) {
  std::set<GameAudio::Music> music;
  for (const auto& slot : ZorbelSpecificAudio::MusicSlots()) {
    music.insert(slot.id);
    ExpectPlayable(slot.clip);
  }
  // Every id but None, which means silence.
  for (const auto& entry : engine::EnumTraits<GameAudio::Music>::kEntries)
    EXPECT_EQ(music.count(entry.value), entry.value == GameAudio::Music::None ? 0u : 1u) << entry.name;

  std::set<GameSFX::SFX> effects;
  for (const auto& slot : ZorbelSpecificAudio::EffectSlots()) {
    effects.insert(slot.id);
    ExpectPlayable(slot.clip);
  }
  // Effects have no silent id, so unlike the music check this one excuses no entry.
  for (const auto& entry : engine::EnumTraits<GameSFX::SFX>::kEntries) EXPECT_EQ(effects.count(entry.value), 1u) << entry.name;

  for (const auto& entry : engine::EnumTraits<GameSFX::Footstep>::kEntries) {
    const auto paths = AudioContent::FootstepClipPaths(entry.value);
    EXPECT_EQ(paths.size(), 4u);
    for (const auto& p : paths) ExpectPlayable(p);
    EXPECT_EQ(AudioContent::LoadFootstepClips(entry.value).size(), 4u);
  }
}

TEST(AudioContentTest, MusicLoopsAreShortAndStreamed) {
  for (const auto& slot : ZorbelSpecificAudio::MusicSlots()) {
    engine::AudioClipPtr clip = engine::AudioClip::LoadResource(slot.clip, engine::AudioClipLoadType::Streaming);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_GT(clip->length(), 10.0f);
    EXPECT_LT(clip->length(), 30.0f);
  }
}

}  // namespace
