#pragma once
// Lists delivered as a bare JSON array ("[{...}, {...}]"), read into a vector of records. Items
// are converted by nlohmann::json's from_json for T; "null" is an empty list.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/io/Json.h"

#include "frame/save/SerializationResult.h"

namespace OmrikVault {

class JsonHelper {
 public:
  // The array's items; Unreadable when the text is not a JSON array or an item does not
  // convert to T. Only an array is accepted, so text after it cannot slip further values in.
  template <class T>
  static SerializationResult<std::vector<T>> JsonArray(std::string_view json) {
    using Result = SerializationResult<std::vector<T>>;
    std::string problem;
    std::optional<nlohmann::json> read = engine::ParseJsonLimited(json, &problem);
    if (!read) return Result::Failure(SerializationErrorKind::Unreadable, "the text is not usable JSON: " + problem);
    const nlohmann::json& parsed = *read;
    if (parsed.is_null()) return Result::Success({});
    if (!parsed.is_array()) return Result::Failure(SerializationErrorKind::Unreadable, "the JSON is not an array");
    std::vector<T> items;
    items.reserve(parsed.size());
    try {
      for (const nlohmann::json& item : parsed) items.push_back(item.get<T>());
    } catch (const nlohmann::json::exception& error) {
      return Result::Failure(SerializationErrorKind::Unreadable,
                             "item " + std::to_string(items.size()) + ": " + error.what());
    }
    return Result::Success(std::move(items));
  }
};

}  // namespace OmrikVault
