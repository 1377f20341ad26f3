#pragma once
// The outcome of a serialiser call: the value, or the reason it could not be produced.
// The serialiser reports every failure this way, so callers never see an exception from it.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Raised inside the serialiser and by XmlWriter::Fail / XmlReader::Fail; XmlSerialize and
// XmlDeserialize turn it into a failed XmlResult, so it never reaches their callers.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An enumeration member this build does not know; see XmlReadOptions.
class XmlUnknownValue : public XmlError {
 public:
  using XmlError::XmlError;
};

template <class T>
class XmlResult {
 public:
  static XmlResult Success(T value) {
    XmlResult result;
    result.value_.emplace(std::move(value));
    return result;
  }
  static XmlResult Failure(std::string error) {
    XmlResult result;
    result.error_ = error.empty() ? std::string("unknown error") : std::move(error);
    return result;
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

  // Empty when Ok().
  const std::string& Error() const { return error_; }

  // What a lenient read passed over (see XmlReadOptions), one line each naming the element.
  const std::vector<std::string>& UnknownValues() const { return unknownValues_; }
  void SetUnknownValues(std::vector<std::string> notes) { unknownValues_ = std::move(notes); }

 private:
  XmlResult() = default;
  std::optional<T> value_;
  std::string error_;
  std::vector<std::string> unknownValues_;
};

}  // namespace engine
