#pragma once
// A sound: decoded into memory (effects) or streamed from its file while it plays (music), read
// through libsndfile (Ogg Vorbis, WAV, FLAC). Samples are float, interleaved, at the file's own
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
  // Opens a sound file. Decodes it whole, or (streaming) reads only its header now. Null and an
  // error text when the file cannot be read or has more than two channels.
  static std::shared_ptr<AudioClip> Load(const std::string& file, AudioClipLoadType type, std::string* error = nullptr);
  // A sound of the resource store by path without extension ("Audio/SFX/Click"): the first of
  // .ogg and .wav that exists. A path that is absolute or climbs out of the store is refused.
  static std::shared_ptr<AudioClip> LoadResource(std::string_view path, AudioClipLoadType type,
                                                 std::string* error = nullptr);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return sampleRate_; }
  std::int64_t samples() const { return frames_; }  // frames, as the engine's clips count them
  float length() const { return sampleRate_ > 0 ? static_cast<float>(static_cast<double>(frames_) / sampleRate_) : 0.0f; }
  AudioClipLoadType loadType() const { return type_; }
  bool streamed() const { return type_ == AudioClipLoadType::Streaming; }
  // The decoded samples (empty for a streamed clip).
  const std::vector<float>& data() const { return data_; }
  // The file a streamed clip reads from.
  const std::string& file() const { return file_; }

 private:
  std::string name_;
  std::string file_;
  int channels_ = 1;
  int sampleRate_ = 48000;
  std::int64_t frames_ = 0;
  AudioClipLoadType type_ = AudioClipLoadType::DecompressOnLoad;
  std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
