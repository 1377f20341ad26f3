#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <filesystem>

#include "engine/audio/SoundFileLength.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::string StemOf(const std::string& file) { return std::filesystem::path(file).stem().string(); }

// A resource path stays inside the store: relative, and no part of it climbs.
bool SafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  std::filesystem::path p{std::string(path)};
  for (const auto& part : p)
    if (part == "..") return false;
  return path.find('\\') == std::string_view::npos;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<float> samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->channels_ = channels == 2 ? 2 : 1;
  clip->sampleRate_ = sampleRate > 0 ? sampleRate : 48000;
  clip->frames_ = static_cast<std::int64_t>(samples.size()) / clip->channels_;
  samples.resize(static_cast<std::size_t>(clip->frames_ * clip->channels_));
  clip->data_ = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& file, AudioClipLoadType type, std::string* error) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) {
    SetError(error, "cannot read the sound " + file + ": " + sf_strerror(nullptr));
    return nullptr;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames < 0) {
    sf_close(sf);
    SetError(error, "the sound " + file + " has " + std::to_string(info.channels) + " channels; one or two are played");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = StemOf(file);
  clip->file_ = file;
  clip->channels_ = info.channels;
  clip->sampleRate_ = info.samplerate;
  clip->type_ = type;
  clip->frames_ = info.frames;
  if (type == AudioClipLoadType::DecompressOnLoad) {
    clip->data_.resize(static_cast<std::size_t>(info.frames * info.channels));
    sf_count_t got = sf_readf_float(sf, clip->data_.data(), info.frames);
    if (got < 0) got = 0;
    // Decoding that stops short of the stated length: the clip is what could be decoded.
    if (got < StatedSoundFrames(file, info.frames)) Log::Warning("The sound " + file + " is damaged: it stops where it could not be decoded");
    clip->frames_ = got;
    clip->data_.resize(static_cast<std::size_t>(got * info.channels));
  }
  sf_close(sf);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(std::string_view path, AudioClipLoadType type, std::string* error) {
  if (!SafeResourcePath(path)) {
    SetError(error, "refused the sound path " + std::string(path));
    return nullptr;
  }
  for (const char* ext : {".ogg", ".wav"}) {
    std::string file = Resources::root() + "/" + std::string(path) + ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      auto clip = Load(file, type, error);
      if (clip) clip->name_ = std::filesystem::path(std::string(path)).filename().string();
      return clip;
    }
  }
  SetError(error, "no sound " + std::string(path) + " in the resource store");
  return nullptr;
}

}  // namespace engine
