#include <algorithm>

#include "AudioTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace OmrikVault;
using engine::AudioSource;

namespace {

constexpr float kMusicMax = AudioContent::cMusicStartLevelDb;
constexpr float kSFXMax = AudioContent::cSFXStartLevelDb;

TEST_F(AudioTest, TheSliderCurveEasesOutOverTheDecibelRangeAndClamps) {
  StartUp();
  EXPECT_EQ(controller_->MaxMusicVolume(), kMusicMax);
  EXPECT_EQ(controller_->MaxSFXVolume(), kSFXMax);
  struct Case {
    float slider, fraction;
  } cases[] = {{0, 0}, {1, 1}, {0.5f, 0.75f}, {0.25f, 0.4375f}, {2, 0}, {1.5f, 0.75f}, {-1, 0}, {3, 0}};
  for (const Case& c : cases) {
    controller_->SetMusicVolume(c.slider);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), -80 + (kMusicMax + 80) * c.fraction) << c.slider;
    controller_->SetSFXVolume(c.slider);
    EXPECT_FLOAT_EQ(Param("SFXVolume"), -80 + (kSFXMax + 80) * c.fraction) << c.slider;
  }
}

TEST_F(AudioTest, MuteSwitchesGoToSilenceFromTheFullLevelAndBackToItFromAnyOther) {
  StartUp();
  controller_->ToggleMuteMusic();
  EXPECT_EQ(Param("MusicVolume"), -80);
  controller_->ToggleMuteMusic();
  EXPECT_EQ(Param("MusicVolume"), kMusicMax);
  controller_->SetMusicVolume(0.5f);  // turned down: the switch brings the full level back
  controller_->ToggleMuteMusic();
  EXPECT_EQ(Param("MusicVolume"), kMusicMax);
  controller_->ToggleMuteSFX();
  EXPECT_EQ(Param("SFXVolume"), -80);
  EXPECT_EQ(Param("MusicVolume"), kMusicMax);  // each switch has its own parameter
  controller_->ToggleMuteSFX();
  EXPECT_EQ(Param("SFXVolume"), kSFXMax);
}

// The values a fade writes, one per frame: the call itself writes the first.
template <class F>
std::vector<float> PerFrame(engine::Engine& engine, int frames, F read) {
  std::vector<float> values = {read()};
  for (int i = 0; i < frames; ++i) {
    engine.Step();
    values.push_back(read());
  }
  return values;
}

TEST_F(AudioTest, LowPassFadesRunTowardsTheirTargetAndEndExactly) {
  StartUp();
  EXPECT_EQ(Param("MusicLowPass"), 22000);
  controller_->FadeInLowPass(1000);
  // Running: each step starts from the value before, with the fraction k/32.
  std::vector<float> values = PerFrame(engine_, 33, [&] { return Param("MusicLowPass"); });
  float expected = 22000;
  for (int k = 1; k <= 32; ++k) {
    expected += (1000 - expected) * (k / 32.0f);
    EXPECT_NEAR(values[static_cast<std::size_t>(k - 1)], expected, 0.5f) << "frame " << k;
  }
  EXPECT_LT(values[7], 22000 - 21000 * 0.25f * 1.5f);  // well ahead of a straight line by a quarter
  EXPECT_EQ(values.back(), 1000);

  controller_->FadeOutLowPass();
  values = PerFrame(engine_, 33, [&] { return Param("MusicLowPass"); });
  EXPECT_NEAR(values[0], 1000 + 21000 / 32.0f, 0.5f);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(values.back(), 22000);

  controller_->SetLowPassFrequency(3000);
  EXPECT_EQ(Param("SFXLowPass"), 3000);
  EXPECT_EQ(Param("MusicLowPass"), 22000);
}

TEST_F(AudioTest, MusicMixerFadesFrameByFrame) {
  StartUp();
  controller_->FadeOutMusicMixer();  // a straight line from the maximum to silence
  std::vector<float> values = PerFrame(engine_, 33, [&] { return Param("MusicVolume"); });
  for (int k = 1; k < 32; ++k)
    EXPECT_NEAR(values[static_cast<std::size_t>(k - 1)], kMusicMax + (-80 - kMusicMax) * (k / 32.0f), 1e-3f) << k;
  EXPECT_NEAR(values[31], -80, 1e-3f);
  EXPECT_EQ(values.back(), kMusicMax);  // and ends back at the maximum

  controller_->SetMusicVolume(0);
  controller_->FadeInMusicMixer();  // from silence, running, to the saved level (the full one)
  values = PerFrame(engine_, 33, [&] { return Param("MusicVolume"); });
  EXPECT_NEAR(values[0], -80 + (kMusicMax + 80) / 32.0f, 1e-3f);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(values.back(), kMusicMax);
}

TEST_F(AudioTest, MusicSourceFadesTakeTwiceTheFadeTimeAndKeepASourceSwitchedBackTo) {
  AudioSource* music = Source("Music", Tone(220, 4), true);
  StartUp();
  controller_->PlayMusic(music);
  EXPECT_FALSE(music->isPlaying());  // made current, not played
  controller_->FadeInCurrentMusicSource();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(controller_->IsFadingIn(music));
  std::vector<float> volumes = PerFrame(engine_, 63, [&] { return music->volume(); });
  for (int k = 1; k <= 32; ++k) EXPECT_FLOAT_EQ(volumes[static_cast<std::size_t>(k - 1)], k / 32.0f);
  EXPECT_EQ(volumes[40], 1.0f);
  EXPECT_TRUE(controller_->IsFadingIn(music));  // held for one more fade time: two in all
  engine_.Step();
  EXPECT_FALSE(controller_->IsFadingIn(music));

  controller_->FadeOutCurrentMusicSource();
  volumes = PerFrame(engine_, 65, [&] { return music->volume(); });
  EXPECT_FLOAT_EQ(volumes[0], 1 - 1 / 32.0f);
  EXPECT_EQ(volumes[31], 0.0f);
  EXPECT_FALSE(music->isPlaying());  // stopped at the end

  // Away and back again before the fade-out ends: it keeps playing, at full volume.
  controller_->FadeInCurrentMusicSource();
  engine_.StepFrames(70);
  const float before = music->time();
  controller_->FadeOutCurrentMusicSource();
  engine_.StepFrames(10);
  controller_->FadeInCurrentMusicSource();
  engine_.StepFrames(140);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->volume(), 1.0f);
  EXPECT_GT(music->time(), before);  // went on where it was, not from the start
  controller_->StopAllMusic();
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, EffectFadesRunTowardsTheirTargetAndTolerateMissingSources) {
  AudioSource* effect = Source("Effect", Tone(660, 2));
  StartUp();
  effect->Play();
  std::vector<AudioSource*> completed;
  controller_->FadeOutSFX(effect, [&](AudioSource* s) { completed.push_back(s); });
  std::vector<float> volumes = PerFrame(engine_, 17, [&] { return effect->volume(); });
  float expected = 1;
  for (int k = 1; k <= 16; ++k) {
    expected += (0 - expected) * (k / 16.0f);
    EXPECT_NEAR(volumes[static_cast<std::size_t>(k - 1)], expected, 1e-6f);
  }
  EXPECT_EQ(volumes.back(), 0.0f);
  EXPECT_EQ(effect->clip(), nullptr);  // cleared, which stops it
  EXPECT_FALSE(effect->isPlaying());
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0], effect);

  // At the target already: one frame's wait first.
  effect->SetClip(Tone(660, 2));
  effect->SetVolume(0.5f);
  controller_->FadeOutSFXToVolume(effect, 0.5f);
  EXPECT_EQ(effect->volume(), 0.5f);
  engine_.StepFrames(20);
  EXPECT_EQ(effect->volume(), 0.5f);
  EXPECT_EQ(effect->clip(), nullptr);

  effect->SetVolume(0.2f);
  controller_->FadeInSFX(effect);
  volumes = PerFrame(engine_, 17, [&] { return effect->volume(); });
  EXPECT_NEAR(volumes[0], 0.2f + 0.8f / 16, 1e-6f);
  EXPECT_EQ(volumes.back(), 1.0f);

  // No source at the start: no completion. A source gone half way: the completion, with none.
  completed.clear();
  controller_->FadeOutSFX(nullptr, [&](AudioSource* s) { completed.push_back(s); });
  engine_.StepFrames(20);
  EXPECT_TRUE(completed.empty());
  controller_->FadeOutSFX(effect, [&](AudioSource* s) { completed.push_back(s); });
  engine_.StepFrames(5);
  engine::GameObject::Destroy(&effect->gameObject());
  engine_.StepFrames(20);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0], nullptr);
}

TEST_F(AudioTest, AnInterruptionSilencesTheMusicForTheClipAndRestoresTheLevelItHad) {
  AudioSource* jingle = Source("Jingle", Tone(880, 0.5f));
  StartUp();
  controller_->SetMusicVolume(0.5f);
  const float level = Param("MusicVolume");
  controller_->InterruptMusicForSFX(jingle);
  EXPECT_TRUE(jingle->isPlaying());
  std::vector<float> values = PerFrame(engine_, 70, [&] { return Param("MusicVolume"); });
  for (int k = 0; k < 32; ++k) EXPECT_EQ(values[static_cast<std::size_t>(k)], -80) << k;  // 0.5 s of silence
  EXPECT_GT(values[33], -80);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(values.back(), level);  // the level before the call, not the maximum
  EXPECT_LT(level, kMusicMax);
}

TEST_F(AudioTest, OverlappingInterruptionsKeepTheLevelOfBeforeTheFirst) {
  AudioSource* first = Source("First", Tone(880, 0.5f));
  AudioSource* second = Source("Second", Tone(990, 0.5f));
  StartUp();
  controller_->SetMusicVolume(0.5f);
  const float level = Param("MusicVolume");
  controller_->InterruptMusicForSFX(first);
  engine_.StepFrames(16);
  controller_->InterruptMusicForSFX(second);  // while the first still plays
  std::vector<float> values = PerFrame(engine_, 90, [&] { return Param("MusicVolume"); });
  // Silent until the second one ends (0.5 s after it started), then back to the first level.
  for (int k = 0; k < 31; ++k) EXPECT_EQ(values[static_cast<std::size_t>(k)], -80) << k;
  EXPECT_EQ(values.back(), level);
  EXPECT_EQ(controller_->SavedMaxVolume(), level);

  // One that starts while the level is coming back keeps the level too.
  controller_->InterruptMusicForSFX(first);
  engine_.StepFrames(32 + 10);  // ten frames into the restore
  EXPECT_GT(Param("MusicVolume"), -80);
  EXPECT_LT(Param("MusicVolume"), level);
  controller_->InterruptMusicForSFX(second);
  EXPECT_EQ(Param("MusicVolume"), -80);
  engine_.StepFrames(100);
  EXPECT_EQ(Param("MusicVolume"), level);
}

TEST_F(AudioTest, APlaylistCyclesInOrderFromItsFirstOrARandomTrack) {
  std::vector<AudioSource*> tracks = {Source("T0", Tone(200, 2)), Source("T1", Tone(300, 2)), Source("T2", Tone(400, 2))};
  StartUp();
  auto order = [&](int frames) {
    std::vector<int> seen = {controller_->CurrentMusicID()};
    for (int i = 0; i < frames; ++i) {
      engine_.Step();
      if (controller_->CurrentMusicID() != seen.back()) seen.push_back(controller_->CurrentMusicID());
    }
    return seen;
  };
  controller_->StartMusicPlaylist(tracks);
  EXPECT_TRUE(controller_->PlaylistIsRunning());
  EXPECT_TRUE(tracks[0]->isPlaying());
  // A track plays for its length less one fade time, fades out over two fade times, and then
  // the next one starts: 2.5 s, 160 frames, a track.
  int frames = 0;
  for (; controller_->CurrentMusicID() == 0 && frames < 400; ++frames) engine_.Step();
  EXPECT_NEAR(frames, 160, 3);
  EXPECT_FALSE(tracks[0]->isPlaying());
  EXPECT_TRUE(tracks[1]->isPlaying());
  EXPECT_EQ(order(160 * 4), (std::vector<int>{1, 2, 0, 1, 2}));

  controller_->StartMusicPlaylist({tracks[2]});  // a playlist runs: nothing changes
  EXPECT_EQ(controller_->CurrentMusicPlaylist().size(), 3u);

  controller_->StopAllMusic();
  EXPECT_FALSE(controller_->PlaylistIsRunning());
  engine_.StepFrames(200);
  for (AudioSource* t : tracks) EXPECT_FALSE(t->isPlaying());

  // Shuffled: a random first track, then in order.
  controller_->_ShuffleMusic = true;
  engine::Random::Shared().Seed(7);
  engine::Random same(7);
  const int first = same.Range(0, 3);
  controller_->StartMusicPlaylist(tracks);
  EXPECT_EQ(controller_->CurrentMusicID(), first);
  EXPECT_EQ(order(160 * 2 + 5), (std::vector<int>{first, (first + 1) % 3, (first + 2) % 3}));
  controller_->StopAllMusic();

  // One track loops on its own; an empty list plays nothing.
  controller_->StartMusicPlaylist({tracks[1]});
  EXPECT_FALSE(controller_->PlaylistIsRunning());
  EXPECT_TRUE(tracks[1]->loop());
  engine_.StepFrames(64 * 5);
  EXPECT_TRUE(tracks[1]->isPlaying());
  controller_->StopAllMusic();
  controller_->StartMusicPlaylist({});
  EXPECT_FALSE(controller_->PlaylistIsRunning());
}

TEST_F(AudioTest, WaitForOnCompleteRunsAfterTheClipsLength) {
  AudioSource* clip = Source("Clip", Tone(500, 0.5f));
  StartUp();
  int calls = 0;
  controller_->WaitForOnComplete(clip, [&] { ++calls; });
  engine_.StepFrames(31);
  EXPECT_EQ(calls, 0);
  engine_.StepFrames(2);
  EXPECT_EQ(calls, 1);
}

class OtherHandler : public OmrikAudioBase {};

TEST(AudioControllerHandlerTest, TheHandlerOfAnotherTypeIsNullWithAnErrorAndNoHandlerIsAWarning) {
  engine::Engine engine;
  engine::LogCapture log;
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<AudioController>();
  EXPECT_TRUE(log.Contains("No game specific audio added!"));
  EXPECT_EQ(bare->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>(), nullptr);
  engine::GameObject* go = engine::GameObject::Create("Other");
  go->AddComponent<OtherHandler>();
  auto* controller = go->AddComponent<AudioController>();
  EXPECT_EQ(controller->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "InvalidCastException - GetTitleSpecificAudioHandler() \n "));
  EXPECT_NE(controller->GetTitleSpecificAudioHandler<OtherHandler>(), nullptr);
}

TEST_F(AudioTest, TheListenerSwitchTurnsTheControllersListenerOffAndOn) {
  auto* listener = root_->AddComponent<engine::AudioListener>();
  controller_->_AudioListener = listener;
  StartUp();
  controller_->SetActiveAudioListener(false);
  EXPECT_FALSE(listener->enabled());
  EXPECT_EQ(audio_.activeListener(), nullptr);
  controller_->SetActiveAudioListener(true);
  EXPECT_EQ(audio_.activeListener(), listener);
}

}  // namespace
