#pragma once
// Digests and the file cipher, through OpenSSL 3.
//
// The file cipher is single DES in CBC mode with PKCS #7 padding, byte-compatible with the
// platform's DES defaults, so `openssl enc -d -des-cbc -K <key> -iv <iv> -provider legacy
// -provider default` reads what DesCbcEncrypt writes. Single DES lives in OpenSSL's legacy
// provider; it is loaded once, in a library context of its own, the first time the cipher is used.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha256Digest = std::array<std::uint8_t, 32>;
using DesBlock = std::array<std::uint8_t, 8>;

Md5Digest Md5(std::span<const std::uint8_t> bytes);
// 32 upper-case hexadecimal digits.
std::string Md5Hex(std::span<const std::uint8_t> bytes);
std::string Md5Hex(std::string_view text);  // of the text's bytes as they stand

Sha256Digest Sha256(std::span<const std::uint8_t> bytes);
// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);
std::string Sha256Hex(std::string_view text);

// SHA-256 of bytes that arrive piece by piece (a stream too large to hold). Thread-safe per object.
class Sha256Stream {
 public:
  Sha256Stream();
  ~Sha256Stream();
  Sha256Stream(const Sha256Stream&) = delete;
  Sha256Stream& operator=(const Sha256Stream&) = delete;
  void Update(std::span<const std::uint8_t> bytes);
  // 64 lower-case hexadecimal digits of everything given so far; the stream is done after it.
  std::string FinishHex();

 private:
  void* context_;
};

// The outcome of a cipher call: the bytes, or why there are none.
struct CryptoResult {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty on success
  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
};

// Ciphertext of 8 * (plain.size() / 8 + 1) bytes. Fails only when the cipher is unavailable.
CryptoResult DesCbcEncrypt(std::span<const std::uint8_t> plain, const DesBlock& key, const DesBlock& iv);
// Fails for a length that is not a positive multiple of 8 and for padding that does not check
// out. A wrong key usually shows as bad padding, but about one time in 256 its garbage happens
// to end in valid padding: callers that must know also check what they decrypted.
CryptoResult DesCbcDecrypt(std::span<const std::uint8_t> cipher, const DesBlock& key, const DesBlock& iv);
// What DesCbcEncrypt(plain, key, iv) gives, byte for byte, reusing an earlier encryption of
// `earlierPlain` under the same key and IV (`earlierCipher`): in CBC a block depends only on
// the blocks before it, so the whole blocks that the two texts share from the start are taken
// from the earlier cipher text, and the cipher runs on the rest only. A file rewritten with
// something added near its end costs the added part. An earlier cipher text of the wrong length
// for its plain text is not used.
CryptoResult DesCbcEncryptReusing(std::span<const std::uint8_t> plain, const DesBlock& key, const DesBlock& iv,
                                  std::span<const std::uint8_t> earlierPlain,
                                  std::span<const std::uint8_t> earlierCipher);

// Empty when DES can be used, else the reason (the legacy provider could not be loaded).
std::string DesUnavailableReason();
// Tries to load the legacy and default providers from `moduleFolder` in a fresh library context
// and returns the reason it fails, empty when it succeeds: shows the message a machine without
// the legacy provider gets.
std::string ProbeDesProviders(const std::string& moduleFolder);

}  // namespace engine
