#pragma once
// A sound: decoded into memory (effects) or streamed from its file while it plays (music), read
// through libsndfile (Ogg Vorbis, WAV, FLAC). An effect read from a file is decoded when it is
// first played (or its samples first asked for), not when it is loaded: most effects of a screen
// are never played in a run, and decoded they take ten times their file's size. Samples are float, interleaved, at the file's own
// rate; the mixer converts the rate as it plays.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioClipLoadType { DecompressOnLoad, Streaming };

class AudioClip {
 public:
  // A clip made from samples in memory (synthesised sounds, tests). `samples` holds
  // frames x channels values; one or two channels.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int sampleRate,
                                                std::vector<float> samples);
  // Opens a sound file and reads its header now; the samples are decoded whole on first use, or
  // (streaming) read while it plays. Null and an error text when the file cannot be read or has
  // more than two channels.
  static std::shared_ptr<AudioClip> Load(const std::string& file, AudioClipLoadType type, std::string* error = nullptr);
  // A sound of the resource store by path without extension ("Audio/SFX/Click"): the first of
  // .ogg and .wav that exists. A path that is absolute or climbs out of the store is refused.
  static std::shared_ptr<AudioClip> LoadResource(std::string_view path, AudioClipLoadType type,
                                                 std::string* error = nullptr);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return sampleRate_; }
  // Frames, as the engine's clips count them: the header's count until decoded, then what the
  // file really held.
  std::int64_t samples() const {
    if (!counted_) Count();
    return frames_;
  }
  float length() const {
    return sampleRate_ > 0 ? static_cast<float>(static_cast<double>(samples()) / sampleRate_) : 0.0f;
  }
  AudioClipLoadType loadType() const { return type_; }
  bool streamed() const { return type_ == AudioClipLoadType::Streaming; }
  // The decoded samples (empty for a streamed clip), decoded now if they were not yet.
  const std::vector<float>& data() const {
    EnsureDecoded();
    return data_;
  }
  // Decodes a clip that waits for its first use; the mixer calls it when the clip is played.
  void EnsureDecoded() const {
    if (!decoded_) Decode();
  }
  bool decoded() const { return decoded_; }
  // The file a streamed clip reads from.
  const std::string& file() const { return file_; }

 private:
  void Decode() const;
  void Count() const;

  std::string name_;
  std::string file_;
  int channels_ = 1;
  int sampleRate_ = 48000;
  // Decoding fills these in later; the game thread alone plays clips.
  mutable std::int64_t frames_ = 0;
  AudioClipLoadType type_ = AudioClipLoadType::DecompressOnLoad;
  mutable bool decoded_ = true;
  // An Ogg Vorbis file's channels and rate are read from its first page at load; its length
  // only when first asked for, as opening it sets up the whole decoder.
  mutable bool counted_ = true;
  mutable std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
