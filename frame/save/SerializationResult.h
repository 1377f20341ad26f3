#pragma once
// The outcome of a file-layer call: the value, or what went wrong and of which kind. The kind
// matters to callers: a missing file and a file that cannot be decrypted both mean "no record",
// but only the second one is a damaged file that must be kept aside rather than overwritten.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace OmrikVault {

enum class SerializationErrorKind {
  None,
  RefusedPath,  // a relative path that is empty, absolute or climbs out of its root
  Missing,      // no such file or resource
  Unreadable,   // the bytes are there but are not a record: damaged, truncated, wrong key
  Unavailable,  // the file key or the cipher is not available, so nothing can be judged
  Io,           // the file system refused a read, write or deletion
  Invalid,      // the value cannot be written (for example text holding a NUL character)
};

template <class T = std::monostate>
class SerializationResult {
 public:
  static SerializationResult Success(T value = T{}) {
    SerializationResult result;
    result.value_.emplace(std::move(value));
    return result;
  }
  static SerializationResult Failure(SerializationErrorKind kind, std::string message) {
    SerializationResult result;
    result.kind_ = kind == SerializationErrorKind::None ? SerializationErrorKind::Io : kind;
    result.error_ = message.empty() ? std::string("unknown error") : std::move(message);
    return result;
  }
  // The failure of another call, passed on.
  template <class U>
  static SerializationResult FailureOf(const SerializationResult<U>& other) {
    return Failure(other.Kind(), other.Error());
  }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }

  // Only valid when Ok().
  T& Value() & { return *value_; }
  const T& Value() const& { return *value_; }
  T&& Value() && { return std::move(*value_); }
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

  // None and empty when Ok().
  SerializationErrorKind Kind() const { return kind_; }
  const std::string& Error() const { return error_; }

 private:
  SerializationResult() = default;
  std::optional<T> value_;
  SerializationErrorKind kind_ = SerializationErrorKind::None;
  std::string error_;
};

// A call that gives no value.
using SerializationStatus = SerializationResult<>;

}  // namespace OmrikVault
