#include "engine/audio/SoundFileLength.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

std::int64_t StatedSoundFrames(const std::string& file, std::int64_t decoderFrames) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return decoderFrames;
  const std::streamoff size = in.tellg();
  // An Ogg page is at most 27 + 255 + 255 * 255 bytes.
  const std::streamoff tail = std::min<std::streamoff>(size, 27 + 255 + 255 * 255);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(tail));
  in.seekg(size - tail);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), tail)) return decoderFrames;
  // The last page: the last "OggS" whose header and segments end exactly at the end of the file.
  for (std::size_t at = bytes.size() >= 27 ? bytes.size() - 27 + 1 : 0; at-- > 0;) {
    if (std::memcmp(&bytes[at], "OggS", 4) != 0 || bytes[at + 4] != 0) continue;
    const std::size_t segments = bytes[at + 26];
    if (at + 27 + segments > bytes.size()) continue;
    std::size_t body = 0;
    for (std::size_t s = 0; s < segments; ++s) body += bytes[at + 27 + s];
    if (at + 27 + segments + body != bytes.size()) continue;
    std::int64_t granule = 0;
    for (int b = 7; b >= 0; --b) granule = (granule << 8) | bytes[at + 6 + static_cast<std::size_t>(b)];
    return std::max(granule, decoderFrames);
  }
  return decoderFrames;
}

}  // namespace engine
