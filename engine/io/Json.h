#pragma once
// JSON from outside the program (settings, preferences, manifests, design data), parsed with a
// cap on nesting: a value nested deeper than the cap is refused with a clear error before it is
// built, so that no later walk over it (printing it for the log, copying it) can exhaust the
// stack.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr int kMaxJsonDepth = 100;

// The parsed value, or nothing with the reason in *error (malformed, or nested too deeply).
std::optional<nlohmann::json> ParseJsonLimited(std::string_view text, std::string* error = nullptr,
                                               int maxDepth = kMaxJsonDepth);

// Whether no array or object in the text is nested deeper than maxDepth (strings are skipped).
bool JsonNestingWithin(std::string_view text, int maxDepth);

// Reading parsed outside JSON without exceptions: nlohmann's get<T>() and value() throw when a
// member has another type than the reader expects, and a file's reader must not. JsonAs gives the
// value when it has the form T (a text, a boolean, a whole number inside T's range, a finite
// number), else nothing.
template <class T>
std::optional<T> JsonAs(const nlohmann::json& value) {
  if constexpr (std::same_as<T, std::string>) {
    if (value.is_string()) return value.get_ref<const std::string&>();
  } else if constexpr (std::same_as<T, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::integral<T>) {
    if (value.is_number_unsigned()) {
      const auto n = value.get<std::uint64_t>();
      if (n <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(n);
    } else if (value.is_number_integer()) {
      const auto n = value.get<std::int64_t>();
      if (std::in_range<T>(n)) return static_cast<T>(n);
    }
  } else if constexpr (std::floating_point<T>) {
    if (value.is_number()) {
      const double n = value.get<double>();
      if (std::isfinite(n) && std::abs(n) <= std::numeric_limits<T>::max()) return static_cast<T>(n);
    }
  }
  return std::nullopt;
}

// Reads the member `key` of an object into *out when it has the form T; leaves *out as it was
// when the member is absent (or null) or `object` is no object. False only when the member is
// there in another form: the caller's file is then not of its form.
template <class T>
bool ReadJsonMember(const nlohmann::json& object, std::string_view key, T* out) {
  if (!object.is_object()) return true;
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  std::optional<T> value = JsonAs<T>(*it);
  if (!value) return false;
  *out = std::move(*value);
  return true;
}
// The same for a member that may be absent: *out is set only when the member is there.
template <class T>
bool ReadJsonMember(const nlohmann::json& object, std::string_view key, std::optional<T>* out) {
  T value{};
  const bool present = object.is_object() && object.find(key) != object.end() && !object.find(key)->is_null();
  if (!ReadJsonMember(object, key, &value)) return false;
  if (present) *out = std::move(value);
  return true;
}

}  // namespace engine
