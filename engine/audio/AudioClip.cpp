/*
 * Builds clips from samples in memory or from sound files, doing the costly work as late as it
 * can. Load reads just enough to know channels and rate, by a quick look at the first page for Ogg
 * Vorbis and through libsndfile for the rest. Count and Decode are const and fill mutable fields
 * on demand, guarded by counted_ and decoded_. A decode replaces the header's frame count with the
 * frames it really got.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <cstdio>
#include <cstring>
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
  // The empty test comes first because front() needs at least one character.
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  std::filesystem::path p{std::string(path)};
  for (const auto& part : p)
    if (part == "..") return false;
  // Where a backslash is no separator, "a\..\b" is one single part and passes the loop above, so
  // backslashes are refused outright.
  return path.find('\\') == std::string_view::npos;
}

// The channels and rate of an Ogg Vorbis file from its first page (the identification header),
// without setting up the decoder: false when the file does not start that way.
bool ReadVorbisIdentification(const std::string& file, int& channels, int& rate) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  // Room for the fixed page header, the longest segment table (255 bytes) and the 30-byte
  // identification packet, so one read is enough.
  unsigned char page[27 + 255 + 30];
  const std::size_t got = std::fread(page, 1, sizeof page, f);
  std::fclose(f);
  if (got < 28 || std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) return false;
  // Byte 26 is the length of the segment table. With one segment the packet starts at 28, and 44
  // bytes must have been read: 7 of signature, 4 of version, 1 of channels, 4 of rate.
  const std::size_t at = 27 + page[26];
  if (got < at + 16 || page[at] != 1 || std::memcmp(page + at + 1, "vorbis", 6) != 0) return false;
  const unsigned char* p = page + at + 7;
  const std::uint32_t version = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  channels = p[4];
  // The top byte is widened before the shift, as 128 or more shifted by 24 does not fit an int. A
  // rate too large for int turns negative here and fails the test below.
  rate = static_cast<int>(p[5] | (p[6] << 8) | (p[7] << 16) | (static_cast<std::uint32_t>(p[8]) << 24));
  return version == 0 && channels > 0 && rate > 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<float> samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->channels_ = channels == 2 ? 2 : 1;
  clip->sampleRate_ = sampleRate > 0 ? sampleRate : 48000;
  // Whole frames are kept and a leftover sample is cut: 5 stereo samples make 2 frames and 4
  // values.
  clip->frames_ = static_cast<std::int64_t>(samples.size()) / clip->channels_;
  samples.resize(static_cast<std::size_t>(clip->frames_ * clip->channels_));
  clip->data_ = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& file, AudioClipLoadType type, std::string* error) {
  int channels = 0, rate = 0;
  // False also covers a file that cannot be opened; libsndfile then tries it and supplies the
  // error text.
  if (ReadVorbisIdentification(file, channels, rate)) {
    if (channels > 2) {
      SetError(error, "the sound " + file + " has " + std::to_string(channels) + " channels; one or two are played");
      return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = StemOf(file);
    clip->file_ = file;
    clip->channels_ = channels;
    clip->sampleRate_ = rate;
    clip->type_ = type;
    // frames_ stays 0 until samples() calls Count or the clip is decoded.
    clip->counted_ = false;
    // A streamed clip is marked decoded from the start, so EnsureDecoded does nothing and data_
    // stays empty.
    clip->decoded_ = type != AudioClipLoadType::DecompressOnLoad;
    return clip;
  }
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
  clip->decoded_ = type != AudioClipLoadType::DecompressOnLoad;
  sf_close(sf);
  return clip;
}

void AudioClip::Count() const {
  // Set before the file is opened, so a file that fails is not tried again at each call; its
  // length stays 0.
  counted_ = true;
  SF_INFO info{};
  SNDFILE* sf = sf_open(file_.c_str(), SFM_READ, &info);
  frames_ = sf && info.channels == channels_ && info.frames > 0 ? info.frames : 0;
  if (sf) sf_close(sf);
}

void AudioClip::Decode() const {
  // Both flags go up first: a failed decode is not repeated, and Count can no longer overwrite the
  // frame count found here.
  decoded_ = true;
  counted_ = true;
  SF_INFO info{};
  SNDFILE* sf = sf_open(file_.c_str(), SFM_READ, &info);
  // Gone or changed since its header was read: a silent clip rather than a wrong one.
  if (!sf || info.channels != channels_ || info.frames < 0) {
    if (sf) sf_close(sf);
    frames_ = 0;
    data_.clear();
    return;
  }
  // Sized for the stated length, then cut to what arrived: 48000 stereo frames take 96000 values,
  // and if 30000 decode, 60000 remain.
  data_.resize(static_cast<std::size_t>(info.frames * info.channels));
  sf_count_t got = sf_readf_float(sf, data_.data(), info.frames);
  if (got < 0) got = 0;
  // Decoding that stops short of the stated length: the clip is what could be decoded.
  if (got < StatedSoundFrames(file_, info.frames)) Log::Warning("The sound " + file_ + " is damaged: it stops where it could not be decoded");
  frames_ = got;
  data_.resize(static_cast<std::size_t>(got * info.channels));
  sf_close(sf);
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(std::string_view path, AudioClipLoadType type, std::string* error) {
  if (!SafeResourcePath(path)) {
    SetError(error, "refused the sound path " + std::string(path));
    return nullptr;
  }
  // The first file that exists decides. An .ogg that fails to load returns null without a try at
  // the .wav.
  for (const char* ext : {".ogg", ".wav"}) {
    std::string file = Resources::root() + "/" + std::string(path) + ext;
    // With an error code, a failing file system query counts as "not there" instead of throwing.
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
