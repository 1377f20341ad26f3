#pragma once
// Outcomes of the bundle calls: a value, or the reason there is none. The code lets callers and
// tests tell the kinds of failure apart; the message names the file and the asset concerned.
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class BundleErrorCode {
  None,
  CannotOpen,        // no such file, or it cannot be read
  CannotWrite,       // the packer could not write its output
  NotAnArchive,      // not a zip archive, or a damaged one (truncated, bad central directory)
  CorruptEntry,      // an entry does not decompress or fails its checksum
  LimitExceeded,     // too many entries, or more uncompressed bytes than allowed
  SizeMismatch,      // an entry decompresses to another size than it declares
  UnsafePath,        // an absolute path, or one that climbs out through ".."
  ManifestMissing,   // no manifest.json at the archive root
  ManifestInvalid,   // manifest.json is not a manifest this engine reads
  DuplicateName,     // two assets (or two archive entries) with the same name
  FileMissing,       // the manifest lists a file the archive does not hold
  HashMismatch,      // an asset's bytes do not match the SHA-256 its manifest gives
  NameMismatch,      // a packed bundle file holds a bundle of another name
  AlreadyLoaded,     // another bundle with the same name is already loaded
  Unloaded,          // the bundle was unloaded
  AssetNotFound,
  KindMismatch,      // the asset exists with another kind than asked for
  NoDecoder,         // no decoder is registered for the asset's kind
  TypeMismatch,      // the decoder of the kind makes another type than asked for
  DecodeFailed,
};

struct BundleError {
  BundleErrorCode code = BundleErrorCode::None;
  std::string message;
};

template <class T>
struct BundleResult {
  T value{};
  BundleError error;

  BundleResult() = default;
  BundleResult(T result) : value(std::move(result)) {}  // success

  bool Ok() const { return error.code == BundleErrorCode::None; }
  explicit operator bool() const { return Ok(); }
  BundleErrorCode Code() const { return error.code; }
  const std::string& Message() const { return error.message; }

  static BundleResult Fail(BundleErrorCode code, std::string message) {
    BundleResult result;
    result.error = {code, std::move(message)};
    return result;
  }
  static BundleResult Fail(BundleError error) {
    BundleResult result;
    result.error = std::move(error);
    return result;
  }
};

}  // namespace engine
