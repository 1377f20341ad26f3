#include "engine/audio/AudioStream.h"

#include <sndfile.h>

#include "engine/audio/SoundFileLength.h"

#include <algorithm>

namespace engine {

AudioStream::AudioStream() = default;

AudioStream::~AudioStream() { Close(); }

bool AudioStream::Open(const std::string& file, std::int64_t startFrame, bool loop) {
  if (!free()) return false;
  // The ring is made for the first sound the stream plays, and kept: a run that streams one
  // piece of music does not hold sixteen rings. No other thread looks at a free stream.
  if (ring_.empty()) {
    ring_.assign(static_cast<std::size_t>(kCapacity) * 2, 0.0f);
    chunk_.assign(static_cast<std::size_t>(kChunk) * 2, 0.0f);
  }
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) return false;
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
    sf_close(sf);
    return false;
  }
  file_ = sf;
  fileName_ = file;
  decodeFailed_.store(false, std::memory_order_relaxed);
  channels_ = info.channels;
  sampleRate_ = info.samplerate;
  fileFrames_ = info.frames;
  statedFrames_ = StatedSoundFrames(file, info.frames);
  startFrame_ = std::clamp<std::int64_t>(startFrame, 0, std::max<std::int64_t>(0, fileFrames_ - 1));
  if (startFrame_ > 0) sf_seek(file_, startFrame_, SEEK_SET);
  filePosition_ = startFrame_;
  loop_.store(loop, std::memory_order_relaxed);
  released_.store(false, std::memory_order_relaxed);
  written_.store(0, std::memory_order_relaxed);
  read_.store(0, std::memory_order_relaxed);
  endAt_.store(-1, std::memory_order_relaxed);
  Fill();
  state_.store(kActive, std::memory_order_release);
  return true;
}

void AudioStream::Pump() {
  if (state_.load(std::memory_order_acquire) != kActive) return;
  if (released_.load(std::memory_order_acquire)) {
    Close();
    state_.store(kFree, std::memory_order_release);
    return;
  }
  Fill();
}

void AudioStream::Fill() {
  if (!file_ || endAt_.load(std::memory_order_relaxed) >= 0) return;
  std::uint64_t written = written_.load(std::memory_order_relaxed);
  bool rewound = false;
  for (;;) {
    const std::uint64_t space = kCapacity - (written - read_.load(std::memory_order_acquire));
    if (space == 0) break;
    const sf_count_t want = static_cast<sf_count_t>(std::min<std::uint64_t>(space, kChunk));
    const sf_count_t got = sf_readf_float(file_, chunk_.data(), want);
    if (got <= 0) {
      // Decoding stopped short of the file's own length: the file is damaged there. The sound
      // ends at that point (a loop of its first part would click at every turn).
      if (filePosition_ < statedFrames_) {
        endAt_.store(static_cast<std::int64_t>(written), std::memory_order_release);
        decodeFailed_.store(true, std::memory_order_release);
        break;
      }
      // The end of the file: wrap to its start when looping (once per fill, so an empty file
      // cannot spin), else mark where the sound ends.
      if (loop_.load(std::memory_order_relaxed) && !rewound && fileFrames_ > 0) {
        sf_seek(file_, 0, SEEK_SET);
        filePosition_ = 0;
        rewound = true;
        continue;
      }
      if (!loop_.load(std::memory_order_relaxed)) endAt_.store(static_cast<std::int64_t>(written), std::memory_order_release);
      break;
    }
    rewound = false;
    filePosition_ += got;
    for (sf_count_t i = 0; i < got; ++i) {
      float* dst = &ring_[((written + static_cast<std::uint64_t>(i)) % kCapacity) * 2];
      if (channels_ == 1) {
        dst[0] = dst[1] = chunk_[static_cast<std::size_t>(i)];
      } else {
        dst[0] = chunk_[static_cast<std::size_t>(2 * i)];
        dst[1] = chunk_[static_cast<std::size_t>(2 * i + 1)];
      }
    }
    written += static_cast<std::uint64_t>(got);
    written_.store(written, std::memory_order_release);
  }
}

std::string AudioStream::TakeDecodeFailure() {
  return decodeFailed_.exchange(false, std::memory_order_acq_rel) ? fileName_ : std::string();
}

void AudioStream::Close() {
  if (file_) sf_close(file_);
  file_ = nullptr;
}

}  // namespace engine
