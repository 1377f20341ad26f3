/*
 * Scans the brackets of a text before nlohmann builds anything from it, and leaves malformed text
 * for the parser to report.
 */
#include "engine/io/Json.h"

namespace engine {

bool JsonNestingWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[1]]" passes, while the third bracket of "[[[1]]]" makes the depth 3
      // and ends the scan.
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<nlohmann::json> ParseJsonLimited(std::string_view text, std::string* error, int maxDepth) {
  if (!JsonNestingWithin(text, maxDepth)) {
    if (error) *error = "values are nested more than " + std::to_string(maxDepth) + " levels deep";
    return std::nullopt;
  }
  nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    if (error) *error = "not JSON: the text is malformed";
    return std::nullopt;
  }
  return value;
}

}  // namespace engine
