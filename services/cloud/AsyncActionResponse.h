#pragma once
// The result the download chain hands back: the data (default when the call failed), the short
// content error code (none on success) and a detail text for a person (none when there is none).
// The download popup shows a failure as "Error Code: " + code + ". " + detail.
#include <optional>
#include <string>
#include <utility>

namespace OmrikVault::AWS {

template <class T>
struct AsyncActionResponse {
  T Data{};
  std::optional<std::string> ErrorMessage;  // the content error code
  std::optional<std::string> Error;         // the detail text

  AsyncActionResponse() = default;
  AsyncActionResponse(T data, std::optional<std::string> message, std::optional<std::string> error)
      : Data(std::move(data)), ErrorMessage(std::move(message)), Error(std::move(error)) {}
};

// Object bytes as the storage client returns them.
using ObjectBytes = std::string;

}  // namespace OmrikVault::AWS
