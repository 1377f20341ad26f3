/*
 * Renders sound into plain buffers and checks the samples, first on the bare AudioMixer and then
 * through AudioSystem, where each engine frame mixes 800 sample frames (48000 / 60). The mixer
 * tests share one path: acquire a voice, play a request on it, render, read the output. Buffers
 * are interleaved stereo, so out[2 * i] is the left sample of frame i and out[2 * i + 1] the
 * right. Ramps reveal positions in a clip, and sines serve to measure levels. Streamed clips also
 * need PumpStreams between renders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include <sndfile.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

constexpr int kRate = AudioMixer::kSampleRate;

// A mono sine of that frequency and length.
AudioClipPtr Sine(float hz, float seconds, float level = 0.5f, std::string name = "sine") {
  std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = level * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / kRate);
  return AudioClip::FromSamples(std::move(name), 1, kRate, std::move(s));
}

// A mono ramp 0, 1/n, 2/n, ... so a sample's value tells where in the clip it came from.
AudioClipPtr Ramp(int frames) {
  std::vector<float> s(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = static_cast<float>(i) / frames;
  return AudioClip::FromSamples("ramp", 1, kRate, std::move(s));
}

// Each call continues where the previous one stopped, so tests also render and drop the result to
// let time pass. The buffer holds two floats for each frame.
std::vector<float> Render(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  mixer.Render(out.data(), frames);
  return out;
}

// The start index counts floats, not frames: 960 skips 480 stereo frames, or 10 ms. If nothing is
// left to sum, the divisor becomes 1 and the result is 0.
float Rms(const std::vector<float>& v, std::size_t from = 0) {
  double sum = 0;
  for (std::size_t i = from; i < v.size(); ++i) sum += v[i] * v[i];
  return static_cast<float>(std::sqrt(sum / std::max<std::size_t>(1, v.size() - from)));
}

std::filesystem::path TempDir() {
  // The process id keeps test programs running at the same time out of each other's files.
  auto dir = std::filesystem::temp_directory_path() / ("zorbel-audio-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(AudioMixerTest, AClipPlaysSampleForSampleAndEndsUnlessItLoops) {
  AudioMixer mixer;
  AudioClipPtr ramp = Ramp(1000);
  const int voice = mixer.AcquireVoice();
  AudioMixer::PlayRequest request;
  // The request carries a raw pointer, so the shared pointer above has to outlive the playback.
  request.clip = ramp.get();
  // The generation names this one play on the voice, so a later play on the same voice is not
  // mistaken for it. Zero means that nothing was started.
  const std::uint32_t generation = mixer.Play(voice, request);
  ASSERT_NE(generation, 0u);
  std::vector<float> out = Render(mixer, 600);
  EXPECT_FLOAT_EQ(out[2 * 10], 10.0f / 1000);
  EXPECT_FLOAT_EQ(out[2 * 10 + 1], 10.0f / 1000);  // a mono clip is heard on both sides
  EXPECT_NEAR(mixer.VoiceTime(voice), 600.0 / kRate, 1e-9);
  EXPECT_FALSE(mixer.VoiceEnded(voice, generation));
  out = Render(mixer, 600);
  EXPECT_TRUE(mixer.VoiceEnded(voice, generation));
  // This buffer begins at clip frame 600, so the clip of 1000 frames ends at index 400 and index
  // 500 lies beyond it.
  EXPECT_EQ(out[2 * 500], 0.0f);  // past the end: silence

  request.loop = true;
  const std::uint32_t looping = mixer.Play(voice, request);
  out = Render(mixer, 1200);
  EXPECT_FALSE(mixer.VoiceEnded(voice, looping));
  // With looping, output frame 1100 is clip frame 1100 - 1000 = 100.
  EXPECT_FLOAT_EQ(out[2 * 1100], 100.0f / 1000);  // wrapped to the start
}

TEST(AudioMixerTest, GroupVolumesInDecibelsAndMinusEightyIsSilence) {
  AudioMixer mixer;
  const int music = mixer.AddGroup("Music");
  ASSERT_EQ(mixer.AddGroup("Music"), music);  // by name, once
  ASSERT_TRUE(mixer.ExposeParameter("MusicVolume", music, AudioMixer::ParameterKind::Volume, 0));
  EXPECT_FALSE(mixer.ExposeParameter("MusicVolume", music, AudioMixer::ParameterKind::Volume, 0));
  AudioClipPtr ramp = Ramp(48000);
  AudioMixer::PlayRequest request;
  request.clip = ramp.get();
  request.group = music;
  mixer.Play(mixer.AcquireVoice(), request);
  Render(mixer, 256);

  // The expected gain is 10^(dB / 20), so -6.0206 dB halves the signal. From -80 dB down it is
  // exactly zero and not merely tiny.
  struct Case {
    float db, gain;
  } cases[] = {{-6.0206f, 0.5f}, {0.0f, 1.0f}, {-80.0f, 0.0f}, {-200.0f, 0.0f}, {6.0206f, 2.0f}};
  for (const Case& c : cases) {
    mixer.SetFloat("MusicVolume", c.db);
    Render(mixer, 256);  // the change ramps over one block
    std::vector<float> out = Render(mixer, 256);
    // The voice's time gives the position after the block of 256, and 128 back from there is the
    // clip frame at index 128. In the first case 768 frames have played, so the value is 640 /
    // 48000 * 0.5 = 0.0067.
    const float expected = static_cast<float>(mixer.VoiceTime(0) * kRate - 128) / 48000.0f * c.gain;
    EXPECT_NEAR(out[2 * 128], expected, 1e-4f) << c.db;
  }
  float value = 0;
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_FLOAT_EQ(value, 6.0206f);
  EXPECT_FALSE(mixer.SetFloat("NoSuchParameter", 1));
  mixer.SetFloat("MusicVolume", -300);
  mixer.GetFloat("MusicVolume", value);
  // A value below the floor is stored as the floor, so reading back gives -80 and not the -300
  // that was set.
  EXPECT_EQ(value, -80.0f);
}

TEST(AudioMixerTest, TheLowPassCutOffTakesTheHighsOutOfItsGroupOnly) {
  AudioMixer mixer;
  const int music = mixer.AddGroup("Music");
  const int sfx = mixer.AddGroup("SFX");
  mixer.ExposeParameter("MusicLowPass", music, AudioMixer::ParameterKind::LowPass, 22000);
  AudioClipPtr high = Sine(8000, 1.0f);
  AudioMixer::PlayRequest request;
  request.clip = high.get();
  request.group = music;
  mixer.Play(mixer.AcquireVoice(), request);
  // Skips the first 10 ms, so that the start of the sound does not colour the level.
  const float open = Rms(Render(mixer, 4800), 960);
  // A sine's RMS level is its peak divided by the square root of 2, here about 0.354.
  EXPECT_NEAR(open, 0.5f / std::sqrt(2.0f), 0.01f);  // 22000 Hz: untouched
  mixer.SetFloat("MusicLowPass", 500);
  // Rendered and dropped, so that the measurement starts after the filter has moved to its new
  // cut-off and settled.
  Render(mixer, 4800);
  // 8000 Hz lies four octaves above 500 Hz. One hundredth of the open level is -40 dB.
  EXPECT_LT(Rms(Render(mixer, 4800)), open * 0.01f);  // about -48 dB two octaves and more above

  // The same sound in the other group is not filtered.
  request.group = sfx;
  mixer.Play(mixer.AcquireVoice(), request);
  // The filtered voice is still playing, but it adds less than a hundredth of the level, so the
  // sum is compared with the open level alone.
  EXPECT_NEAR(Rms(Render(mixer, 4800)), open, 0.02f);
}

TEST(AudioMixerTest, AStreamedClipPlaysTheSameSamplesAsTheDecodedOneAndLoops) {
  // A stereo file, long enough to need several refills of the ring.
  const int frames = AudioStream::kCapacity * 3 + 123;
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    // The two channels have different steps and periods, so swapped channels or a shifted read
    // would show. The values run from -10000 to 9999 and fit 16 bits.
    pcm[2 * static_cast<std::size_t>(i)] = static_cast<std::int16_t>((i * 7) % 20000 - 10000);
    pcm[2 * static_cast<std::size_t>(i) + 1] = static_cast<std::int16_t>((i * 3) % 16000 - 8000);
  }
  const std::string file = (TempDir() / "stream.wav").string();
  ASSERT_TRUE(WriteFileAtomic(file, EncodeWav16(pcm, 2, kRate)));
  AudioClipPtr decoded = AudioClip::Load(file, AudioClipLoadType::DecompressOnLoad);
  AudioClipPtr streamed = AudioClip::Load(file, AudioClipLoadType::Streaming);
  ASSERT_TRUE(decoded && streamed);
  // A streamed clip keeps no samples in memory, yet it knows its length.
  EXPECT_TRUE(streamed->data().empty());
  EXPECT_EQ(streamed->samples(), frames);

  AudioMixer a, b;
  AudioMixer::PlayRequest request;
  request.clip = decoded.get();
  request.loop = true;
  a.Play(a.AcquireVoice(), request);
  request.clip = streamed.get();
  b.Play(b.AcquireVoice(), request);
  // Two loops and a bit, a device-sized buffer at a time, the streams refilled in between.
  for (int done = 0; done < frames * 2 + 5000; done += 512) {
    // Refilling happens here and not in Render, so it has to come before each buffer; left out,
    // the ring would run dry and the two mixes would part.
    b.PumpStreams();
    std::vector<float> x = Render(a, 512), y = Render(b, 512);
    // Exact equality is right here: both paths start from the same 16-bit samples and go through
    // the same mixing.
    ASSERT_EQ(x, y) << "at frame " << done;
  }
  EXPECT_NEAR(b.VoiceTime(0), a.VoiceTime(0), 1e-6);

  // Not looping: the stream ends, and its slot frees up for the next play.
  request.loop = false;
  const std::uint32_t once = b.Play(0, request);
  // Runs up to two buffers past the end, so that the mixer has met the end of the stream before
  // the check.
  for (int done = 0; done < frames + 1024; done += 512) {
    b.PumpStreams();
    Render(b, 512);
  }
  EXPECT_TRUE(b.VoiceEnded(0, once));
  // More plays than there are stream slots can succeed only if each play that is replaced gives
  // its slot back. The render and the pump in between let the mixer move on to the new stream
  // first.
  for (int i = 0; i < AudioMixer::kStreams + 2; ++i) {
    ASSERT_NE(b.Play(0, request), 0u) << "a stream slot was never let go";
    Render(b, 64);
    b.PumpStreams();
  }
  std::filesystem::remove(file);
}

TEST(AudioMixerTest, AnEffectIsDecodedWhenFirstPlayedAndAFileGoneMeanwhilePlaysSilence) {
  std::vector<std::int16_t> pcm(4800);
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>((i * 37) % 20000 - 10000);
  const std::string file = (TempDir() / "effect.wav").string();
  const std::string gone = (TempDir() / "gone.wav").string();
  ASSERT_TRUE(WriteFileAtomic(file, EncodeWav16(pcm, 1, kRate)));
  ASSERT_TRUE(WriteFileAtomic(gone, EncodeWav16(pcm, 1, kRate)));
  AudioClipPtr effect = AudioClip::Load(file, AudioClipLoadType::DecompressOnLoad);
  AudioClipPtr vanished = AudioClip::Load(gone, AudioClipLoadType::DecompressOnLoad);
  ASSERT_TRUE(effect && vanished);
  EXPECT_FALSE(effect->decoded()) << "loading reads the header only";
  EXPECT_EQ(effect->samples(), 4800);
  // Deleted between loading and the first play, so the header was good but the samples can no
  // longer be read.
  std::filesystem::remove(gone);

  AudioMixer mixer;
  AudioMixer::PlayRequest request;
  request.clip = effect.get();
  mixer.Play(mixer.AcquireVoice(), request);
  EXPECT_TRUE(effect->decoded());
  std::vector<float> out = Render(mixer, 256);
  // Sample 10 was written as 370 - 10000 = -9630, so a zero here would mean silence.
  EXPECT_NE(out[2 * 10], 0.0f) << "the decoded samples play";
  request.clip = vanished.get();
  EXPECT_EQ(mixer.Play(mixer.AcquireVoice(), request), 0u) << "nothing left to play";
  // The failed decode also takes back the length known from the header, so the clip no longer
  // promises samples it cannot give.
  EXPECT_EQ(vanished->samples(), 0);
  EXPECT_TRUE(vanished->data().empty());
  std::filesystem::remove(file);
}

TEST(AudioMixerTest, AnOggEffectIsOpenedOnlyWhenItsLengthOrSamplesAreFirstNeeded) {
  // The shipped sounds are Ogg Vorbis: their channels and rate come from the first page.
  AudioClipPtr ogg = AudioClip::LoadResource("Audio/SFX/BookOpen", AudioClipLoadType::DecompressOnLoad);
  ASSERT_TRUE(ogg);
  AudioClipPtr reference = AudioClip::LoadResource("Audio/SFX/BookOpen", AudioClipLoadType::Streaming);
  ASSERT_TRUE(reference);
  EXPECT_FALSE(ogg->decoded());
  EXPECT_EQ(ogg->frequency(), 48000);
  EXPECT_GT(ogg->length(), 0.05f);
  EXPECT_FALSE(ogg->decoded()) << "its length opens the file, it does not decode it";
  // Asking for the data is what decodes the clip; the count covers all channels.
  EXPECT_EQ(ogg->data().size(), static_cast<std::size_t>(ogg->samples() * ogg->channels()));
  // The streamed clip reads its length from the same file without decoding it whole, which gives a
  // second opinion on the decoded count.
  EXPECT_EQ(ogg->samples(), reference->samples());
  // A file that claims five channels on its first page is refused at load.
  std::string first = ReadWholeFile(ogg->file()).value_or("");
  ASSERT_GT(first.size(), 64u);
  // An Ogg page header has 27 bytes, the last of which counts the entries of the segment table
  // that follows. The Vorbis packet starts after that table, and its channel count is byte 11,
  // behind seven bytes of type and name and four of version. The cast keeps a count above 127 from
  // turning negative.
  first[27 + static_cast<unsigned char>(first[26]) + 11] = 5;
  const std::string five = (TempDir() / "five.ogg").string();
  ASSERT_TRUE(WriteFileAtomic(five, first));
  std::string error;
  EXPECT_FALSE(AudioClip::Load(five, AudioClipLoadType::DecompressOnLoad, &error));
  EXPECT_NE(error.find("5 channels"), std::string::npos) << error;
  std::filesystem::remove(five);
}

TEST(AudioMixerTest, BadFilesAndPathsAreRefused) {
  std::string error;
  const auto dir = TempDir();
  EXPECT_FALSE(AudioClip::Load((dir / "missing.ogg").string(), AudioClipLoadType::DecompressOnLoad, &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
  // The text begins with the Ogg signature, so a check of the first four bytes alone would let it
  // through.
  ASSERT_TRUE(WriteFileAtomic((dir / "junk.ogg").string(), "OggS but not really a sound file"));
  EXPECT_FALSE(AudioClip::Load((dir / "junk.ogg").string(), AudioClipLoadType::Streaming, &error));
  // Resource names must be relative and stay below the resource folder: a leading or inner "..",
  // an absolute path and an empty name are all refused.
  for (const char* path : {"../settings", "/etc/passwd", "Audio/../../x", ""})
    EXPECT_FALSE(AudioClip::LoadResource(path, AudioClipLoadType::DecompressOnLoad, &error)) << path;
  std::filesystem::remove(dir / "junk.ogg");
}

class AudioSystemTest : public ::testing::Test {
 protected:
  Engine engine_;
  // Declared after the engine it refers to, so it is built later and destroyed earlier.
  AudioSystem audio_{engine_};

  AudioSource* MakeSource(AudioClipPtr clip, Vector3 at = {}) {
    GameObject* go = GameObject::Create("Source");
    go->transform().SetPosition(at);
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
  }
};

TEST_F(AudioSystemTest, SourcesAdvanceInSimulatedTimeFrameByFrame) {
  AudioSource* source = MakeSource(Sine(440, 0.5f));
  engine_.Step();
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  engine_.StepFrames(12);  // the frame it started in and eleven more: 12 x 800 samples
  EXPECT_NEAR(source->time(), 12.0f / 60, 1e-5f);
  source->Pause();
  engine_.StepFrames(10);
  EXPECT_NEAR(source->time(), 12.0f / 60, 1e-5f);
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  engine_.StepFrames(6);
  EXPECT_NEAR(source->time(), 18.0f / 60, 1e-5f);
  // Seeking while playing keeps the source running: 0.1 s plus three frames of 1/60 s gives 0.15
  // s.
  source->SetTime(0.1f);
  engine_.StepFrames(3);
  EXPECT_NEAR(source->time(), 0.15f, 1e-5f);
  engine_.StepFrames(30);  // past the end of a clip that does not loop
  EXPECT_FALSE(source->isPlaying());
  // Reaching the end also puts the time back to 0.
  EXPECT_EQ(source->time(), 0.0f);

  source->SetLoop(true);
  source->Play();
  engine_.StepFrames(45);
  EXPECT_TRUE(source->isPlaying());
  // 45 frames are 0.75 s, which in a 0.5 s loop is 0.25 s into the second round.
  EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

// An Ogg Vorbis file of three seconds with a damaged page in its middle: it opens, its last page
// still states three seconds, but decoding stops under half a second in.
std::string DamagedOgg(const std::filesystem::path& dir) {
  const std::string file = (dir / "damaged.ogg").string();
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 2;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  EXPECT_NE(sf, nullptr) << sf_strerror(nullptr);
  // EXPECT does not stop the function, and a fatal ASSERT cannot be used where a value is
  // returned, so a failed open leaves here before the null handle is used.
  if (!sf) return file;
  std::vector<float> frames(static_cast<std::size_t>(3 * kRate) * 2);
  for (std::size_t i = 0; i < frames.size() / 2; ++i)
    frames[2 * i] = frames[2 * i + 1] = 0.4f * std::sin(2.0f * 3.14159265f * 330.0f * static_cast<float>(i) / kRate);
  sf_writef_float(sf, frames.data(), 3 * kRate);
  sf_close(sf);
  std::string bytes = *ReadWholeFile(file);
  // Overwrites the stretch from 50 to 60 percent of the file. The headers at the front stay
  // intact, so it opens, and so does the last page, which states the length.
  for (std::size_t k = bytes.size() / 2; k < bytes.size() * 6 / 10; ++k) bytes[k] = static_cast<char>((k * 37) & 0xFF);
  EXPECT_TRUE(WriteFileAtomic(file, bytes));
  return file;
}

TEST_F(AudioSystemTest, ADamagedOggStopsWhereItCannotBeDecodedWithOneWarningNamingTheFile) {
  const std::string file = DamagedOgg(TempDir());
  LogCapture log;
  AudioClipPtr streamed = AudioClip::Load(file, AudioClipLoadType::Streaming);
  ASSERT_TRUE(streamed);
  AudioSource* source = MakeSource(streamed);
  // Looping is switched on so that the test can tell stopping at the damage from starting over,
  // which would also repeat the warning.
  source->SetLoop(true);
  engine_.Step();
  source->Play();
  engine_.StepSeconds(6);  // two loops' worth, had it looped
  EXPECT_FALSE(source->isPlaying()) << "the loop does not wrap at the damage";
  EXPECT_EQ(log.Count("is damaged"), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The sound " + file + " is damaged"));

  // Cleared so that the second way of loading is counted from zero.
  log.Clear();
  AudioClipPtr decoded = AudioClip::Load(file, AudioClipLoadType::DecompressOnLoad);
  ASSERT_TRUE(decoded);
  decoded->EnsureDecoded();  // as its first play does
  EXPECT_LT(decoded->length(), 1.0f) << "the clip is what could be decoded";
  EXPECT_EQ(log.Count("is damaged"), 1);
  std::filesystem::remove(file);
}

TEST_F(AudioSystemTest, TheCaptureHoldsTheMixOfEveryFrameAndIsAValidWavFile) {
  // Started before the first step, so that the capture covers all thirty frames.
  audio_.StartCapture();
  AudioSource* source = MakeSource(Sine(1000, 2.0f));
  source->Play();
  engine_.StepFrames(30);
  ASSERT_EQ(audio_.captured().size(), 30u * 800 * 2);
  const auto& pcm = audio_.captured();
  EXPECT_EQ(pcm[0], 0);
  int peak = 0;
  for (std::int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
  // A 1000 Hz sine has 48 samples to a cycle, one of which falls on the peak, so the loudest
  // sample is near 0.5 * 32767 = 16383.
  EXPECT_NEAR(peak, 0.5 * 32767, 200);

  const std::string file = (TempDir() / "capture.wav").string();
  ASSERT_TRUE(audio_.WriteCapture(file));
  AudioClipPtr back = AudioClip::Load(file, AudioClipLoadType::DecompressOnLoad);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->channels(), 2);
  EXPECT_EQ(back->frequency(), 48000);
  EXPECT_EQ(back->samples(), 30 * 800);
  std::string error;
  // An ordinary file stands where the path below needs a directory, so writing there has to fail.
  ASSERT_TRUE(WriteFileAtomic((TempDir() / "a-file").string(), "in the way"));
  EXPECT_FALSE(audio_.WriteCapture((TempDir() / "a-file" / "x.wav").string(), &error));
  EXPECT_FALSE(error.empty());
  // A capture keeps simulated time: the device stays off.
  EXPECT_FALSE(audio_.EnableDevice());
  std::filesystem::remove(file);
}

TEST_F(AudioSystemTest, SpatialSourcesAreAttenuatedAndPannedAgainstTheActiveListener) {
  GameObject* ears = GameObject::Create("Ears");
  auto* listener = ears->AddComponent<AudioListener>();
  engine_.Step();
  ASSERT_EQ(audio_.activeListener(), listener);
  AudioSource* source = MakeSource(Sine(440, 1), Vector3(4, 0, 0));
  source->SetVolume(0.8f);
  float l = 0, r = 0;
  audio_.GainsOf(*source, l, r);
  EXPECT_FLOAT_EQ(l, 0.8f);  // no spatial blend: heard as it is
  EXPECT_FLOAT_EQ(r, 0.8f);

  source->SetSpatialBlend(1);
  audio_.GainsOf(*source, l, r);  // to the right, 4 away, logarithmic from 1: a quarter
  EXPECT_NEAR(l, 0.0f, 1e-5f);
  // Full volume 0.8, a quarter for the distance, and the square root of 2 from the panning: about
  // 0.283. The panning keeps both sides at 1 in the centre and gives the far side nothing.
  EXPECT_NEAR(r, 0.8f * 0.25f * std::sqrt(2.0f), 1e-5f);

  source->SetRolloffMode(AudioRolloffMode::Linear);
  source->SetMaxDistance(3);
  audio_.GainsOf(*source, l, r);
  EXPECT_EQ(r, 0.0f);  // beyond the maximum distance
  source->transform().SetPosition(Vector3(0, 0, 2));  // in front, half way
  audio_.GainsOf(*source, l, r);
  // Linear rolloff falls from full at distance 1 to nothing at 3, so at 2 it is (3 - 2) / (3 - 1)
  // = 0.5, and 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(l, 0.4f, 1e-5f);
  EXPECT_NEAR(r, 0.4f, 1e-5f);

  // A second listener takes over; once it goes, the first is back.
  GameObject* player = GameObject::Create("Player");
  player->transform().SetPosition(Vector3(0, 0, 2));
  auto* playerEars = player->AddComponent<AudioListener>();
  engine_.Step();
  EXPECT_EQ(audio_.activeListener(), playerEars);
  audio_.GainsOf(*source, l, r);
  // The new listener stands where the source is, so there is no attenuation and no panning.
  EXPECT_NEAR(r, 0.8f, 1e-5f);
  playerEars->SetEnabled(false);
  // Checked without a step: disabling hands the role back immediately.
  EXPECT_EQ(audio_.activeListener(), listener);
}

TEST_F(AudioSystemTest, AClipFreedByItsOwnerStaysAliveUntilTheMixerHasLetItGo) {
  // Watches the clip without keeping it alive. After the inner block the test owns no pointer to
  // it, so whatever still holds it belongs to the audio code.
  std::weak_ptr<AudioClip> watch;
  {
    AudioClipPtr clip = Sine(440, 1);
    watch = clip;
    AudioSource* source = MakeSource(clip);
    source->Play();
    source->SetClip(nullptr);  // stops it; the mixer may still be inside the old clip
  }
  EXPECT_FALSE(watch.expired());
  engine_.Step();  // the mix takes the stop, and the frame after lets the clip go
  engine_.Step();
  EXPECT_TRUE(watch.expired());
}

TEST(AudioDeviceTest, TheDeviceOpensAndClosesOnSdlsDummyDriver) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL picks its audio driver from the environment when audio starts up, so the variable has to
  // be set before the device is enabled. The dummy driver needs no sound card.
  Engine engine;
  AudioSystem audio(engine);
  ASSERT_TRUE(audio.EnableDevice());
  EXPECT_TRUE(audio.deviceEnabled());
  GameObject* go = GameObject::Create("Source");
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(Sine(440, 1));
  source->Play();
  engine.StepFrames(3);  // with a device the frames mix nothing themselves
  audio.DisableDevice();
  EXPECT_FALSE(audio.deviceEnabled());
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
