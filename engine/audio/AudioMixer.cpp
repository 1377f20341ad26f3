/*
 * Turns game-thread calls into commands and, in Render, applies them and mixes the voices. Each
 * command takes the next serial from issued_; Render publishes the last one applied in processed_,
 * which tells CollectRetained which clips may go. Both threads hold their own group list, kept in
 * step by AddGroup commands sent in index order. A play is known by its voice and a generation
 * number, so the end of an old play is not taken for the end of a newer one.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kMaxVolumeDb = 20.0f;
constexpr float kMinCutOff = 10.0f;

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// A pitch of 0 is allowed: the voice stays active but its position stands still.
float SafePitch(float p) { return std::isfinite(p) ? Clamp(p, 0.0f, 8.0f) : 1.0f; }
// A gain that is not finite becomes silence, so it cannot spread through the group sums.
float SafeGain(float g) { return std::isfinite(g) ? Clamp(g, 0.0f, 16.0f) : 0.0f; }

}  // namespace

float AudioMixer::DecibelsToGain(float db) {
  if (!(db > kMinVolumeDb)) return 0.0f;  // -80 and below (and NaN) are silence
  // 20 dB gives 10, 0 dB gives 1 and -20 dB gives 0.1.
  return std::pow(10.0f, db / 20.0f);
}

// Everything the output thread indexes is sized in full here, so adding a group or starting a
// voice allocates nothing in Render.
AudioMixer::AudioMixer()
    : voiceTaken_(kMaxVoices, false),
      voiceGeneration_(kMaxVoices, 0),
      queue_(8192),
      voiceTime_(new std::atomic<double>[kMaxVoices]),
      voiceEnded_(new std::atomic<std::uint32_t>[kMaxVoices]),
      voices_(kMaxVoices),
      mixGroups_(kMaxGroups) {
  for (int i = 0; i < kMaxVoices; ++i) {
    voiceTime_[i].store(0);
    // Generation 0 is not given to any play, so this marks no play as ended.
    voiceEnded_[i].store(0);
  }
  for (int i = 0; i < kStreams; ++i) streams_.push_back(std::make_unique<AudioStream>());
  // Master is added without a command, since mixGroupCount_ already starts at 1.
  groups_.push_back({"Master", -1});
  retained_.reserve(256);
}

AudioMixer::~AudioMixer() = default;

// --- groups and parameters ---

int AudioMixer::AddGroup(std::string_view name, int parent) {
  if (int existing = FindGroup(name); existing >= 0) return existing;
  // The parent must exist already, so its index is lower than the child's. Render's walk from the
  // last group down depends on that.
  if (parent < 0 || parent >= groupCount() || groupCount() >= kMaxGroups) return -1;
  groups_.push_back({std::string(name), parent});
  Command c;
  c.op = Op::AddGroup;
  c.group = groupCount() - 1;
  // The parent travels in a float field; indices below kMaxGroups are exact there.
  c.a = static_cast<float>(parent);
  Send(c);
  return groupCount() - 1;
}

int AudioMixer::FindGroup(std::string_view name) const {
  for (int i = 0; i < groupCount(); ++i)
    if (groups_[static_cast<std::size_t>(i)].name == name) return i;
  return -1;
}

const std::string& AudioMixer::groupName(int group) const {
  static const std::string none;
  return group >= 0 && group < groupCount() ? groups_[static_cast<std::size_t>(group)].name : none;
}

int AudioMixer::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool AudioMixer::ExposeParameter(std::string_view name, int group, ParameterKind kind, float initial) {
  if (HasParameter(name) || group < 0 || group >= groupCount()) return false;
  parameters_.push_back({std::string(name), group, kind, 0});
  // Going through SetFloat clamps the initial value and sends it to the output side.
  SetFloat(name, initial);
  return true;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  int index = FindParameter(name);
  if (index < 0) return false;
  Parameter& p = parameters_[static_cast<std::size_t>(index)];
  Command c;
  c.group = p.group;
  if (p.kind == ParameterKind::Volume) {
    // The parameter keeps the clamped decibels for GetFloat, while the command carries linear
    // gain: setting 30 stores 20 and sends 10. A value that is not finite means silence for a
    // volume and a fully open filter for a cut-off.
    p.value = std::isfinite(value) ? Clamp(value, kMinVolumeDb, kMaxVolumeDb) : kMinVolumeDb;
    c.op = Op::GroupVolume;
    c.a = DecibelsToGain(p.value);
  } else {
    p.value = std::isfinite(value) ? Clamp(value, kMinCutOff, BiquadLowPass::kOpenCutOff) : BiquadLowPass::kOpenCutOff;
    c.op = Op::GroupCutOff;
    c.a = p.value;
  }
  Send(c);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  int index = FindParameter(name);
  if (index < 0) return false;
  value = parameters_[static_cast<std::size_t>(index)].value;
  return true;
}

// --- voices ---

int AudioMixer::AcquireVoice() {
  for (int i = 0; i < kMaxVoices; ++i)
    if (!voiceTaken_[static_cast<std::size_t>(i)]) {
      voiceTaken_[static_cast<std::size_t>(i)] = true;
      return i;
    }
  return -1;
}

void AudioMixer::ReleaseVoice(int voice) {
  if (voice < 0 || voice >= kMaxVoices) return;
  // The Stop is queued before the voice is marked free, so it comes ahead of any Play from the
  // next owner.
  Stop(voice);
  voiceTaken_[static_cast<std::size_t>(voice)] = false;
}

// Prepares the whole play on the game thread, including file access and the choice of stream, so
// that the output thread merely copies the command into its voice. The command holds a raw pointer
// into the clip's samples, so the caller must keep the clip alive, with RetainUntilProcessed after
// the voice is stopped.
std::uint32_t AudioMixer::Play(int voice, const PlayRequest& r) {
  if (voice < 0 || voice >= kMaxVoices || !r.clip) return 0;
  const AudioClip& clip = *r.clip;
  clip.EnsureDecoded();  // an effect is decoded when first played
  Command c;
  c.op = Op::Play;
  c.voice = static_cast<std::uint16_t>(voice);
  c.channels = clip.channels();
  c.sampleRate = clip.frequency();
  // Read after EnsureDecoded, so for a decoded clip this is the count of frames present in data().
  c.frames = clip.samples();
  c.a = SafeGain(r.gainLeft);
  c.b = SafeGain(r.gainRight);
  c.c = SafePitch(r.pitch);
  c.flag = r.loop;
  c.group = r.group >= 0 && r.group < groupCount() ? r.group : kMasterGroup;
  const double start = std::isfinite(r.startSeconds) ? std::max(0.0, r.startSeconds) : 0.0;
  const auto startFrame = static_cast<std::int64_t>(start * clip.frequency());
  if (clip.streamed()) {
    AudioStream* stream = nullptr;
    for (auto& s : streams_)
      if (s->free()) {
        stream = s.get();
        break;
      }
    if (!stream) {
      Log::Warning("No stream free to play " + clip.name());
      return 0;
    }
    if (!stream->Open(clip.file(), startFrame, r.loop)) {
      Log::Warning("Cannot stream " + clip.file());
      return 0;
    }
    c.stream = stream;
  } else {
    // An empty clip must not get through: the start below would be -1, and a looping voice would
    // wrap by a length of 0.
    if (clip.samples() <= 0) return 0;
    c.data = clip.data().data();
    // A start past the end is held at the last frame: frame 5000 of a 100-frame clip becomes 99.
    c.start = static_cast<double>(std::min<std::int64_t>(startFrame, clip.samples() - 1));
  }
  std::uint32_t& generation = voiceGeneration_[static_cast<std::size_t>(voice)];
  // Skips 0 when the counter wraps, because 0 tells the caller that nothing started.
  if (++generation == 0) ++generation;
  c.generation = generation;
  c.serial = ++issued_;
  // Pushed here and not through Send, because the caller must learn of a failure and the stream
  // must be given back.
  if (!queue_.Push(c)) {
    ++dropped_;
    // The output thread will not see this command, so it cannot release the stream.
    if (c.stream) c.stream->Abandon();
    return 0;
  }
  return generation;
}

void AudioMixer::Stop(int voice) {
  Command c;
  c.op = Op::Stop;
  c.voice = static_cast<std::uint16_t>(voice);
  Send(c);
}

void AudioMixer::SetPaused(int voice, bool paused) {
  Command c;
  c.op = paused ? Op::Pause : Op::Resume;
  c.voice = static_cast<std::uint16_t>(voice);
  Send(c);
}

void AudioMixer::SetGains(int voice, float left, float right) {
  Command c;
  c.op = Op::Gains;
  c.voice = static_cast<std::uint16_t>(voice);
  c.a = SafeGain(left);
  c.b = SafeGain(right);
  Send(c);
}

void AudioMixer::SetPitch(int voice, float pitch) {
  Command c;
  c.op = Op::Pitch;
  c.voice = static_cast<std::uint16_t>(voice);
  c.a = SafePitch(pitch);
  Send(c);
}

void AudioMixer::SetLoop(int voice, bool loop) {
  Command c;
  c.op = Op::Loop;
  c.voice = static_cast<std::uint16_t>(voice);
  c.flag = loop;
  Send(c);
}

void AudioMixer::SetGroup(int voice, int group) {
  Command c;
  c.op = Op::Group;
  c.voice = static_cast<std::uint16_t>(voice);
  // An unknown group falls back to Master, so the voice is still heard.
  c.group = group >= 0 && group < groupCount() ? group : kMasterGroup;
  Send(c);
}

double AudioMixer::VoiceTime(int voice) const {
  return voice >= 0 && voice < kMaxVoices ? voiceTime_[voice].load(std::memory_order_relaxed) : 0.0;
}

bool AudioMixer::VoiceEnded(int voice, std::uint32_t generation) const {
  if (voice < 0 || voice >= kMaxVoices || generation == 0) return true;
  // Compares for equality: when play 3 has ended and play 4 runs on the same voice, the stored 3
  // does not match 4. The acquire pairs with the release in EndVoice.
  return voiceEnded_[voice].load(std::memory_order_acquire) == generation;
}

void AudioMixer::Send(Command command) {
  // A voice of -1 becomes 65535 in the callers' cast and is dropped here. Group commands leave the
  // voice at 0 and pass.
  if (command.voice >= kMaxVoices) return;
  command.serial = ++issued_;
  if (!queue_.Push(command)) {
    if (dropped_++ == 0) Log::Warning("The audio mixer is not taking commands; some are lost");
  }
}

void AudioMixer::RetainUntilProcessed(std::shared_ptr<const AudioClip> clip) {
  // Covers just the commands issued up to now, so the Stop that ends the use of the clip must be
  // sent before this call.
  if (clip) retained_.push_back({std::move(clip), issued_});
}

void AudioMixer::CollectRetained() {
  const std::uint64_t done = processed_.load(std::memory_order_acquire);
  // Once the serial is processed, the Stop sent before it has been applied and no voice it covers
  // reads the clip.
  std::erase_if(retained_, [done](const Retained& r) { return r.serial <= done; });
}

void AudioMixer::ReportStreamFailures() {
  for (auto& s : streams_)
    if (std::string file = s->TakeDecodeFailure(); !file.empty())
      Log::Warning("The sound " + file + " is damaged: it stops where it could not be decoded");
}

void AudioMixer::PumpStreams() {
  for (auto& s : streams_) s->Pump();
}

// --- output thread ---

void AudioMixer::Apply(const Command& c) {
  Voice& v = voices_[c.voice];
  switch (c.op) {
    case Op::Play:
      // A play that replaces a streamed one must release the old stream first, as the pointer is
      // overwritten below.
      if (v.active && v.stream) v.stream->Release();
      v.active = true;
      v.paused = false;
      v.loop = c.flag;
      v.data = c.data;
      v.channels = c.channels;
      v.frames = c.frames;
      v.stream = c.stream;
      // A stream was opened at the start frame, so its own count begins at 0; FilePosition turns
      // it back into a place in the file.
      v.pos = c.stream ? 0.0 : c.start;
      // Clip frames per output frame at pitch 1: 44100 / 48000 = 0.91875.
      v.rateRatio = static_cast<double>(c.sampleRate) / kSampleRate;
      v.pitch = c.c;
      // Gain and target start equal, so a new play does not fade in from the gain the voice had
      // before.
      v.gainL = v.targetL = c.a;
      v.gainR = v.targetR = c.b;
      v.group = c.group < mixGroupCount_ ? c.group : 0;
      v.generation = c.generation;
      // Stored at once, so VoiceTime does not show the previous play's position until the first
      // block is mixed.
      voiceTime_[c.voice].store(c.stream ? static_cast<double>(c.stream->FilePosition(0)) / c.sampleRate
                                         : c.start / c.sampleRate,
                                std::memory_order_relaxed);
      break;
    case Op::Stop:
      if (v.active && v.stream) v.stream->Release();
      // voiceEnded_ is left alone: it reports plays that ran out, and whoever stops a voice must
      // remember that itself.
      v.active = false;
      v.stream = nullptr;
      v.data = nullptr;
      break;
    case Op::Pause: v.paused = true; break;
    case Op::Resume: v.paused = false; break;
    case Op::Gains:
      // Just the targets change; MixVoice moves the gains there over the next block to avoid a
      // click.
      v.targetL = c.a;
      v.targetR = c.b;
      break;
    case Op::Pitch: v.pitch = c.a; break;
    case Op::Loop:
      v.loop = c.flag;
      if (v.stream) v.stream->SetLoop(c.flag);
      break;
    case Op::Group: v.group = c.group < mixGroupCount_ ? c.group : 0; break;
    case Op::AddGroup:
      // A group is accepted only at the next index, which keeps the numbering equal to the game
      // thread's and parents ahead of children.
      if (c.group == mixGroupCount_ && c.group < kMaxGroups) {
        mixGroups_[static_cast<std::size_t>(c.group)].parent = static_cast<int>(c.a);
        ++mixGroupCount_;
      }
      break;
    case Op::GroupVolume:
      if (c.group < mixGroupCount_) mixGroups_[static_cast<std::size_t>(c.group)].target = c.a;
      break;
    case Op::GroupCutOff:
      if (c.group < mixGroupCount_) {
        Group& g = mixGroups_[static_cast<std::size_t>(c.group)];
        // The filter is set up again only when the cut-off really changes.
        if (g.cutOff != c.a) {
          g.cutOff = c.a;
          g.filter.SetCutOff(c.a, static_cast<float>(kSampleRate));
        }
      }
      break;
  }
}

// Runs in the middle of MixVoice, which therefore checks v.active before it stores a position. The
// generation is published last, with release order.
void AudioMixer::EndVoice(Voice& v, int index) {
  if (v.stream) v.stream->Release();
  v.stream = nullptr;
  v.data = nullptr;
  v.active = false;
  voiceEnded_[index].store(v.generation, std::memory_order_release);
}

// Adds one voice to its group's buffer, reading between neighbouring clip frames by linear
// interpolation: position 10.25 is three quarters of frame 10 and one quarter of frame 11.
// `frames` must be above 0, which Render's block loop ensures.
void AudioMixer::MixVoice(Voice& v, int index, float* out, int frames) {
  const double step = v.rateRatio * v.pitch;
  // The change of gain is spread evenly: from 0 to 1 over 256 frames adds 1/256 per frame.
  const float dl = (v.targetL - v.gainL) / static_cast<float>(frames);
  const float dr = (v.targetR - v.gainR) / static_cast<float>(frames);
  float gl = v.gainL, gr = v.gainR;
  double pos = v.pos;
  if (v.stream) {
    AudioStream& s = *v.stream;
    // Read once per block, so frames decoded meanwhile wait for the next block.
    const std::uint64_t written = s.written();
    const std::int64_t endAt = s.endAt();
    int i = 0;
    for (; i < frames; ++i) {
      const auto idx = static_cast<std::uint64_t>(pos);
      // A negative endAt means that no end is known yet.
      if (endAt >= 0 && idx >= static_cast<std::uint64_t>(endAt)) {
        EndVoice(v, index);
        break;
      }
      // Interpolation needs the next frame too. With 1000 frames written, frame 999 waits: the
      // voice stays active, adds nothing more to this block and goes on from the same position
      // later. If the stream ends at 1000, frame 999 is played against itself instead.
      if (idx + 1 >= written && !(endAt >= 0 && idx + 1 >= static_cast<std::uint64_t>(endAt))) break;  // not decoded yet
      const float* a = s.Frame(idx);
      const float* b = (endAt >= 0 && idx + 1 >= static_cast<std::uint64_t>(endAt)) ? a : s.Frame(idx + 1);
      const auto frac = static_cast<float>(pos - static_cast<double>(idx));
      gl += dl;
      gr += dr;
      out[2 * i] += (a[0] + (b[0] - a[0]) * frac) * gl;
      out[2 * i + 1] += (a[1] + (b[1] - a[1]) * frac) * gr;
      pos += step;
    }
    if (v.active) {
      v.pos = pos;
      s.Consumed(static_cast<std::uint64_t>(pos));
      voiceTime_[index].store(
          (static_cast<double>(s.FilePosition(static_cast<std::uint64_t>(pos))) + (pos - std::floor(pos))) / s.sampleRate(),
          std::memory_order_relaxed);
    }
  } else {
    const float* data = v.data;
    const std::int64_t n = v.frames;
    const bool stereo = v.channels == 2;
    for (int i = 0; i < frames; ++i) {
      if (pos >= static_cast<double>(n)) {
        if (!v.loop) {
          EndVoice(v, index);
          break;
        }
        // A fast voice may step over a short clip more than once, so the remainder is taken: with
        // 100 frames, 250.5 becomes 50.5.
        pos = std::fmod(pos, static_cast<double>(n));
      }
      const auto idx = static_cast<std::int64_t>(pos);
      std::int64_t next = idx + 1;
      // The last frame of a loop blends into the first, so the seam is smooth; without a loop it
      // is held.
      if (next >= n) next = v.loop ? 0 : idx;
      const auto frac = static_cast<float>(pos - static_cast<double>(idx));
      float l, r;
      if (stereo) {
        l = data[2 * idx] + (data[2 * next] - data[2 * idx]) * frac;
        r = data[2 * idx + 1] + (data[2 * next + 1] - data[2 * idx + 1]) * frac;
      } else {
        l = r = data[idx] + (data[next] - data[idx]) * frac;
      }
      gl += dl;
      gr += dr;
      out[2 * i] += l * gl;
      out[2 * i + 1] += r * gr;
      pos += step;
    }
    if (v.active) {
      v.pos = pos;
      // rateRatio times kSampleRate is the clip's own rate, so this is time within the clip,
      // whatever the pitch.
      voiceTime_[index].store(pos / (v.rateRatio * kSampleRate), std::memory_order_relaxed);
    }
  }
  // Set exactly, so rounding in the ramp does not build up, and a block that broke off early still
  // ends on its target.
  v.gainL = v.targetL;
  v.gainR = v.targetR;
}

void AudioMixer::Render(float* out, int frames) {
  Command c;
  std::uint64_t last = 0;
  while (queue_.Pop(c)) {
    Apply(c);
    last = c.serial;
  }
  // Serials start at 1, so 0 means the queue was empty. The release makes the applied commands
  // visible before CollectRetained frees clips.
  if (last) processed_.store(last, std::memory_order_release);

  for (int done = 0; done < frames;) {
    // A request of 600 frames is mixed as 256, 256 and 88. Gain ramps run per block, so commands
    // drained above take effect within the first one.
    const int n = std::min(kBlock, frames - done);
    // Voices and child groups add to these buffers, so each must start at zero.
    for (int g = 0; g < mixGroupCount_; ++g) std::memset(mixGroups_[static_cast<std::size_t>(g)].buffer.data(), 0, sizeof(float) * 2 * static_cast<std::size_t>(n));
    for (int i = 0; i < kMaxVoices; ++i) {
      Voice& v = voices_[static_cast<std::size_t>(i)];
      if (!v.active || v.paused) continue;
      MixVoice(v, i, mixGroups_[static_cast<std::size_t>(v.group)].buffer.data(), n);
    }
    // Children come after their parents, so the walk from the last group down sums every group
    // into its parent before the parent is processed.
    for (int g = mixGroupCount_ - 1; g >= 0; --g) {
      Group& group = mixGroups_[static_cast<std::size_t>(g)];
      float* buf = group.buffer.data();
      group.filter.Process(buf, n);
      const float d = (group.target - group.gain) / static_cast<float>(n);
      float gain = group.gain;
      // Master writes straight to the output and overwrites it; its parent of -1 is not used as an
      // index.
      float* dst = g == 0 ? out + 2 * done : mixGroups_[static_cast<std::size_t>(group.parent)].buffer.data();
      for (int i = 0; i < n; ++i) {
        gain += d;
        if (g == 0) {
          dst[2 * i] = buf[2 * i] * gain;
          dst[2 * i + 1] = buf[2 * i + 1] * gain;
        } else {
          dst[2 * i] += buf[2 * i] * gain;
          dst[2 * i + 1] += buf[2 * i + 1] * gain;
        }
      }
      group.gain = group.target;
    }
    done += n;
  }
  framesRendered_.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_relaxed);
}

}  // namespace engine
