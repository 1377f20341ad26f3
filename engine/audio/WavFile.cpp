/*
 * Builds a whole WAV file in memory: a 44-byte header written field by field in little-endian
 * order, then the samples.
 */
#include "engine/audio/WavFile.h"

namespace engine {
namespace {

void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>(v >> 8));
}

}  // namespace

std::string EncodeWav16(const std::vector<std::int16_t>& samples, int channels, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string s;
  s.reserve(44 + dataBytes);
  s += "RIFF";
  // This size leaves out the RIFF tag and the field itself, 8 bytes of the 44. Two stereo frames
  // are 8 data bytes, so 44 is written here.
  Put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);  // PCM
  Put16(s, static_cast<std::uint16_t>(channels));
  Put32(s, static_cast<std::uint32_t>(sampleRate));
  Put32(s, static_cast<std::uint32_t>(sampleRate * channels * 2));
  Put16(s, static_cast<std::uint16_t>(channels * 2));
  Put16(s, 16);
  s += "data";
  Put32(s, dataBytes);
  for (std::int16_t v : samples) Put16(s, static_cast<std::uint16_t>(v));
  return s;
}

}  // namespace engine
