#pragma once
// 16-bit PCM WAV files: the bytes of a file from interleaved samples.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

std::string EncodeWav16(const std::vector<std::int16_t>& samples, int channels, int sampleRate);

// A float sample as 16-bit PCM, clipped to the range.
inline std::int16_t ToPcm16(float v) {
  if (!(v == v)) return 0;
  if (v >= 1.0f) return 32767;
  if (v <= -1.0f) return -32767;
  return static_cast<std::int16_t>(v * 32767.0f + (v >= 0 ? 0.5f : -0.5f));
}

}  // namespace engine
