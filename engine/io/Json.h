#pragma once
// JSON from outside the program (settings, preferences, manifests, design data), parsed with a
// cap on nesting: a value nested deeper than the cap is refused with a clear error before it is
// built, so that no later walk over it (printing it for the log, copying it) can exhaust the
// stack.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr int kMaxJsonDepth = 100;

// The parsed value, or nothing with the reason in *error (malformed, or nested too deeply).
std::optional<nlohmann::json> ParseJsonLimited(std::string_view text, std::string* error = nullptr,
                                               int maxDepth = kMaxJsonDepth);

// Whether no array or object in the text is nested deeper than maxDepth (strings are skipped).
bool JsonNestingWithin(std::string_view text, int maxDepth);

}  // namespace engine
