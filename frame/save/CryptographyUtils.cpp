/*
 * Reduces a UTF-8 text to ASCII and hashes the result, so texts that differ only in which two-byte
 * character they hold, such as "é" and "ü", get the same name.
 */
#include "frame/save/CryptographyUtils.h"

#include <cstdint>

#include "engine/io/Crypto.h"

namespace OmrikVault {
namespace {

// Length of the UTF-8 sequence that starts with `lead` and is complete and well formed at
// `text[at]`, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
  // Leads from 0xF5 up were given length 3 by the >= 0xE0 test above, so they are ruled out here.
  if (lead >= 0xF5) length = 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<std::uint8_t>(text[at + i]) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

std::string CryptographyUtils::Encrypt(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<std::uint8_t>(text[at]);
    if (byte < 0x80) {
      ascii += static_cast<char>(byte);
      ++at;
      continue;
    }
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) {
      ascii += '?';
      ++at;
      continue;
    }
    // A four-byte character is two UTF-16 units, hence two marks; changing this would change the
    // resulting folder names.
    ascii += length == 4 ? "??" : "?";
    at += length;
  }
  return engine::Md5Hex(ascii);
}

}  // namespace OmrikVault
