#pragma once
// One streamed sound: its file is decoded a chunk at a time into a ring of stereo frames that the
// mixer plays from. Three threads meet here, each with its own part:
//   the game thread opens a free stream (Open) and hands it to the mixer in a play command;
//   the pump (the streaming thread when a device plays, else the game thread right before it
//   mixes) refills the ring and closes the file once the mixer has let the stream go;
//   the mixer reads frames and lets the stream go when its voice stops.
// The ring holds frames counted from the start of the stream; a looping stream wraps to the start
// of the file at its end, so the counts keep growing across loops. A file whose decoding stops
// before the length it states (a damaged page) ends the sound there, looping or not, rather than
// wrapping early; the game thread reports it once (TakeDecodeFailure).
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct sf_private_tag;

namespace engine {

class AudioStream {
 public:
  static constexpr int kCapacity = 16384;  // frames in the ring, about a third of a second
  static constexpr int kChunk = 2048;      // frames decoded at a time

  AudioStream();
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // --- game thread ---
  bool free() const { return state_.load(std::memory_order_acquire) == kFree; }
  // Opens the file at `startFrame` and fills the ring. Only on a free stream. False when the file
  // cannot be read (the stream stays free).
  bool Open(const std::string& file, std::int64_t startFrame, bool loop);
  void SetLoop(bool loop) { loop_.store(loop, std::memory_order_relaxed); }
  // The file of a stream whose decoding failed since the last call, once; else empty.
  std::string TakeDecodeFailure();
  // Gives up a stream whose play command never reached the mixer.
  void Abandon() { released_.store(true, std::memory_order_release); }

  // --- pump ---
  // Refills the ring of an open stream, or closes it once the mixer has let it go.
  void Pump();

  // --- mixer ---
  std::uint64_t written() const { return written_.load(std::memory_order_acquire); }
  // The frame count at which the file ended without looping, or -1.
  std::int64_t endAt() const { return endAt_.load(std::memory_order_acquire); }
  const float* Frame(std::uint64_t index) const { return &ring_[(index % kCapacity) * 2]; }
  void Consumed(std::uint64_t upTo) { read_.store(upTo, std::memory_order_release); }
  void Release() { released_.store(true, std::memory_order_release); }
  // Where frame `index` of the stream lies in the file, in frames.
  std::int64_t FilePosition(std::uint64_t index) const {
    const std::int64_t p = startFrame_ + static_cast<std::int64_t>(index);
    return fileFrames_ > 0 ? p % fileFrames_ : p;
  }
  int sampleRate() const { return sampleRate_; }

 private:
  enum State : int { kFree = 0, kActive = 1 };
  void Fill();
  void Close();

  std::atomic<int> state_{kFree};
  std::atomic<bool> released_{false};
  std::atomic<bool> loop_{false};
  std::atomic<std::uint64_t> written_{0};
  std::atomic<std::uint64_t> read_{0};
  std::atomic<std::int64_t> endAt_{-1};
  std::atomic<bool> decodeFailed_{false};
  std::string fileName_;        // game thread only
  std::int64_t filePosition_ = 0;  // pump only: the next frame the decoder gives
  sf_private_tag* file_ = nullptr;
  int channels_ = 2;
  int sampleRate_ = 48000;
  std::int64_t fileFrames_ = 0;    // what the decoder can give
  std::int64_t statedFrames_ = 0;  // what the file says it holds
  std::int64_t startFrame_ = 0;
  std::vector<float> ring_;
  std::vector<float> chunk_;
};

}  // namespace engine
