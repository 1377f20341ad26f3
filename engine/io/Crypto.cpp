/*
 * Hashes bytes with MD5 and SHA-256 and runs DES-CBC, all through OpenSSL's EVP calls. Both DES
 * directions check their input size and then meet in RunDes, which borrows a cipher from one set
 * of providers shared by the whole process. DES failures come back as text in the CryptoResult,
 * with no bytes. DesCbcEncryptReusing builds on the plain encryption to save work when most of a
 * text is unchanged.
 */
#include "engine/io/Crypto.h"

#include <algorithm>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>

namespace engine {
namespace {

// The high half of each byte comes first, so 0x9f gives "9f".
std::string Hex(std::span<const std::uint8_t> bytes, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

// Views the text without copying it, so the span is valid only as long as the text is.
std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The text of OpenSSL's most recent error on this thread, and the queue cleared.
std::string TakeOpenSslError() {
  std::string text;
  // ERR_get_error removes the oldest entry each time, so the texts are joined in the order the
  // errors arose and nothing is left to confuse a later call.
  while (const unsigned long code = ERR_get_error()) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    if (!text.empty()) text += "; ";
    text += buffer;
  }
  return text.empty() ? std::string("no detail from OpenSSL") : text;
}

template <std::size_t N>
std::array<std::uint8_t, N> Digest(std::span<const std::uint8_t> bytes, const EVP_MD* type) {
  std::array<std::uint8_t, N> digest{};
  unsigned int length = 0;
  // MD5 and SHA-256 are in the default provider, which OpenSSL always has; failure would mean a
  // broken installation, and a zero digest then fails every comparison it meets.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, type, nullptr) != 1 || length != N) {
    ERR_clear_error();
    digest.fill(0);
  }
  return digest;
}

// A library context with the legacy and default providers loaded and DES-CBC fetched from it.
class DesProviders {
 public:
  // Each step returns at its first failure with error_ set and cipher_ still null, so a null
  // Cipher() is the sign that DES cannot be used. The providers are loaded into a context of their
  // own, which leaves OpenSSL's global default context as it was.
  explicit DesProviders(const char* moduleFolder) {
    context_ = OSSL_LIB_CTX_new();
    if (!context_) {
      error_ = "could not create an OpenSSL library context: " + TakeOpenSslError();
      return;
    }
    // Must come before the loads, which search this folder. With null, OpenSSL's usual lookup
    // applies.
    if (moduleFolder && OSSL_PROVIDER_set_default_search_path(context_, moduleFolder) != 1) {
      error_ = "could not set the OpenSSL module folder: " + TakeOpenSslError();
      return;
    }
    legacy_ = OSSL_PROVIDER_load(context_, "legacy");
    if (!legacy_) {
      error_ =
          "DES needs the OpenSSL legacy provider, which could not be loaded (install the "
          "OpenSSL 3 legacy module or set OPENSSL_MODULES to its folder): " +
          TakeOpenSslError();
      return;
    }
    // Loading any provider by hand turns off the automatic fallback to the default one in that
    // context, so it is loaded explicitly.
    default_ = OSSL_PROVIDER_load(context_, "default");
    if (!default_) {
      error_ = "could not load the OpenSSL default provider: " + TakeOpenSslError();
      return;
    }
    cipher_ = EVP_CIPHER_fetch(context_, "DES-CBC", nullptr);
    if (!cipher_) error_ = "the OpenSSL legacy provider offers no DES-CBC: " + TakeOpenSslError();
  }
  ~DesProviders() {
    // Released in reverse order of creation: the cipher depends on its provider and the provider
    // on the context. This also runs after a constructor that stopped early, and the two unguarded
    // free calls accept null.
    EVP_CIPHER_free(cipher_);
    if (default_) OSSL_PROVIDER_unload(default_);
    if (legacy_) OSSL_PROVIDER_unload(legacy_);
    OSSL_LIB_CTX_free(context_);
  }
  // A copy would free the same handles twice.
  DesProviders(const DesProviders&) = delete;
  DesProviders& operator=(const DesProviders&) = delete;

  const EVP_CIPHER* Cipher() const { return cipher_; }
  const std::string& Error() const { return error_; }

 private:
  OSSL_LIB_CTX* context_ = nullptr;
  OSSL_PROVIDER* legacy_ = nullptr;
  OSSL_PROVIDER* default_ = nullptr;
  EVP_CIPHER* cipher_ = nullptr;
  std::string error_;
};

// Loaded on first use; the initialisation of a function-local static runs once even when
// threads race to it, and a fetched cipher may be shared between threads.
const DesProviders& SharedDesProviders() {
  // A failed load is kept too: a legacy module installed later is noticed only after a restart.
  static const DesProviders providers(nullptr);
  return providers;
}

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

CryptoResult RunDes(std::span<const std::uint8_t> input, const DesBlock& key, const DesBlock& iv,
                    bool encrypt) {
  CryptoResult result;
  const DesProviders& providers = SharedDesProviders();
  if (!providers.Cipher()) {
    result.error = providers.Error();
    return result;
  }
  std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex2(context.get(), providers.Cipher(), key.data(), iv.data(),
                                     encrypt ? 1 : 0, nullptr) != 1) {
    result.error = "could not start DES: " + TakeOpenSslError();
    return result;
  }
  // PKCS #7 padding is OpenSSL's default for block ciphers.
  result.bytes.resize(input.size() + 8);
  // The output buffer has one block more than the input because encryption can add up to 8 bytes.
  // Encrypting 13 bytes, the update writes 8 and the final call 8, 16 in all; decrypting those 16
  // gives 8 and then 5.
  int written = 0;
  int finalWritten = 0;
  if (EVP_CipherUpdate(context.get(), result.bytes.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1) {
    result.error = "DES failed: " + TakeOpenSslError();
  } else if (EVP_CipherFinal_ex(context.get(), result.bytes.data() + written, &finalWritten) != 1) {
    // Bad padding is an expected outcome with its own message, so the queued OpenSSL errors are
    // dropped. Finishing without error shows only that the padding was well formed, not that the
    // key was right.
    ERR_clear_error();
    result.error =
        encrypt ? "DES failed to finish" : "DES padding does not check out: wrong key or damaged data";
  }
  if (!result.error.empty()) {
    // Blocks may already have been written before the failure; clearing them keeps a caller from
    // using partial output.
    result.bytes.clear();
    return result;
  }
  result.bytes.resize(static_cast<std::size_t>(written + finalWritten));
  return result;
}

// EVP lengths are int; refuse sizes beyond that rather than truncate them.
constexpr std::size_t kMaxCipherInput = 1u << 30;

}  // namespace

Md5Digest Md5(std::span<const std::uint8_t> bytes) { return Digest<16>(bytes, EVP_md5()); }
// MD5 text is in upper case while SHA-256 text is in lower case, the form manifests keep, so those
// hashes compare directly as strings.
std::string Md5Hex(std::span<const std::uint8_t> bytes) { return Hex(Md5(bytes), true); }
std::string Md5Hex(std::string_view text) { return Md5Hex(Bytes(text)); }

Sha256Digest Sha256(std::span<const std::uint8_t> bytes) { return Digest<32>(bytes, EVP_sha256()); }
std::string Sha256Hex(std::span<const std::uint8_t> bytes) { return Hex(Sha256(bytes), false); }
std::string Sha256Hex(std::string_view text) { return Sha256Hex(Bytes(text)); }

// The context is made and started here and freed in the destructor; the other methods cast
// context_ back to the OpenSSL type.
Sha256Stream::Sha256Stream() : context_(EVP_MD_CTX_new()) {
  EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(context_), EVP_sha256(), nullptr);
}

Sha256Stream::~Sha256Stream() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context_)); }

// Calls add up as if the pieces were joined: "ab" then "c" hashes like "abc".
void Sha256Stream::Update(std::span<const std::uint8_t> bytes) {
  EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context_), bytes.data(), bytes.size());
}

// Ends the digest. Only the constructor starts one, so an object serves for a single hash and
// takes no Update after this.
std::string Sha256Stream::FinishHex() {
  Sha256Digest digest{};
  unsigned int size = 0;
  EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(context_), digest.data(), &size);
  return Hex(digest, false);
}

CryptoResult DesCbcEncrypt(std::span<const std::uint8_t> plain, const DesBlock& key, const DesBlock& iv) {
  // Guards the cast to int in RunDes. Empty input is allowed and gives one block of padding, 8
  // bytes.
  if (plain.size() > kMaxCipherInput)
    return {{}, "DES input of " + std::to_string(plain.size()) + " bytes is too large"};
  return RunDes(plain, key, iv, true);
}

CryptoResult DesCbcDecrypt(std::span<const std::uint8_t> cipher, const DesBlock& key, const DesBlock& iv) {
  // Padding makes even an empty text 8 bytes long, so an empty or uneven ciphertext cannot be
  // whole.
  if (cipher.empty() || cipher.size() % 8 != 0)
    return {{},
            "DES ciphertext of " + std::to_string(cipher.size()) + " bytes is not a positive multiple of 8"};
  if (cipher.size() > kMaxCipherInput)
    return {{}, "DES input of " + std::to_string(cipher.size()) + " bytes is too large"};
  return RunDes(cipher, key, iv, false);
}

// In CBC a cipher block depends only on the key, the IV and the plain text up to that block, so an
// equal beginning gives equal cipher blocks. The earlier pair must have been made with this same
// key and IV; only its lengths are checked here. Example: 20 earlier bytes made 24 of cipher, and
// the new 30 bytes share the first 18. Then 16 are reused, the other 14 encrypt to 16, and the
// result is 32 bytes.
CryptoResult DesCbcEncryptReusing(std::span<const std::uint8_t> plain, const DesBlock& key, const DesBlock& iv,
                                  std::span<const std::uint8_t> earlierPlain,
                                  std::span<const std::uint8_t> earlierCipher) {
  std::size_t shared = 0;
  // The length that padding gives: 20 plain bytes make 8 * (2 + 1) = 24. If it does not fit,
  // shared stays 0 and everything is encrypted afresh.
  if (earlierCipher.size() == 8 * (earlierPlain.size() / 8 + 1)) {
    const std::size_t most = std::min(plain.size(), earlierPlain.size());
    shared = static_cast<std::size_t>(
        std::mismatch(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(most), earlierPlain.begin()).first -
        plain.begin());
  }
  // Whole blocks of plain text in both: the earlier padding block is never reused.
  const std::size_t reused = shared / 8 * 8;
  // CBC mixes each block with the cipher block before it, so the last reused block serves as the
  // IV for the rest.
  DesBlock chain = iv;
  if (reused > 0) std::copy_n(earlierCipher.begin() + static_cast<std::ptrdiff_t>(reused - 8), 8, chain.begin());
  // The rest may be empty, when the new text is made up wholly of reused blocks; this call then
  // adds just the padding block.
  CryptoResult rest = DesCbcEncrypt(plain.subspan(reused), key, chain);
  if (!rest || reused == 0) return rest;
  CryptoResult whole;
  whole.bytes.reserve(reused + rest.bytes.size());
  whole.bytes.assign(earlierCipher.begin(), earlierCipher.begin() + static_cast<std::ptrdiff_t>(reused));
  whole.bytes.insert(whole.bytes.end(), rest.bytes.begin(), rest.bytes.end());
  return whole;
}

// Empty when DES can be used. The first call may load the providers.
std::string DesUnavailableReason() { return SharedDesProviders().Error(); }

std::string ProbeDesProviders(const std::string& moduleFolder) {
  // Builds a separate set of providers for this folder and releases it once the error text is
  // copied; the shared set is not affected.
  return DesProviders(moduleFolder.c_str()).Error();
}

}  // namespace engine
