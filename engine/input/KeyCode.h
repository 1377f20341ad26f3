/*
 * Numbers the keys so that a code can serve directly as an index: the input system sizes its key
 * bitsets with the count and carries a code as a plain int in its events. Left and right modifier
 * keys have separate codes, which the input system folds into one flag set for both sides. The
 * table at the end pairs the codes with names and has to be kept in step with the enum.
 */
#pragma once
// The keys the app and its developer tools read: letters, digits, a few editing and navigation
// keys and the modifiers. Names follow the member names, so scripts can name keys.
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine {

// Values run without gaps from None = 0, so A is 1, Alpha0 is 27 and RightCommand is 54. Events
// with code 0 are refused and out-of-range lookups fall back to index 0, so None always reads as
// not held.
enum class KeyCode : std::uint8_t {
  None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Alpha0,
  Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Escape, Space, Return,
  Backspace, Tab, Delete, UpArrow, DownArrow, LeftArrow, RightArrow, LeftShift, RightShift,
  LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
  // Has to stay last, with no explicit values before it that leave gaps; here it is 55.
  Count  // number of codes, not a key
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// Modifier keys held, either side counting.
enum class KeyModifiers : std::uint8_t { None = 0, Shift = 1, Control = 2, Alt = 4, Command = 8 };

// Each flag is its own bit, so Shift | Alt is 1 | 4 = 5.
constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr KeyModifiers operator&(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
// True when the sets share at least one flag, so a combined `m` asks for any of its flags, not
// all; None as `m` gives false.
constexpr bool HasModifier(KeyModifiers set, KeyModifiers m) { return (set & m) != KeyModifiers::None; }

}  // namespace engine

template <>
struct engine::EnumTraits<engine::KeyCode> {
  using E = engine::KeyCode;
  // Count is left out because it is no key; a new key needs an entry here as well as in the enum.
  static constexpr engine::EnumEntry<E> kEntries[] = {
      ENGINE_ENUM_ENTRY(E, None), ENGINE_ENUM_ENTRY(E, A), ENGINE_ENUM_ENTRY(E, B), ENGINE_ENUM_ENTRY(E, C),
      ENGINE_ENUM_ENTRY(E, D), ENGINE_ENUM_ENTRY(E, E), ENGINE_ENUM_ENTRY(E, F), ENGINE_ENUM_ENTRY(E, G),
      ENGINE_ENUM_ENTRY(E, H), ENGINE_ENUM_ENTRY(E, I), ENGINE_ENUM_ENTRY(E, J), ENGINE_ENUM_ENTRY(E, K),
      ENGINE_ENUM_ENTRY(E, L), ENGINE_ENUM_ENTRY(E, M), ENGINE_ENUM_ENTRY(E, N), ENGINE_ENUM_ENTRY(E, O),
      ENGINE_ENUM_ENTRY(E, P), ENGINE_ENUM_ENTRY(E, Q), ENGINE_ENUM_ENTRY(E, R), ENGINE_ENUM_ENTRY(E, S),
      ENGINE_ENUM_ENTRY(E, T), ENGINE_ENUM_ENTRY(E, U), ENGINE_ENUM_ENTRY(E, V), ENGINE_ENUM_ENTRY(E, W),
      ENGINE_ENUM_ENTRY(E, X), ENGINE_ENUM_ENTRY(E, Y), ENGINE_ENUM_ENTRY(E, Z),
      ENGINE_ENUM_ENTRY(E, Alpha0), ENGINE_ENUM_ENTRY(E, Alpha1), ENGINE_ENUM_ENTRY(E, Alpha2),
      ENGINE_ENUM_ENTRY(E, Alpha3), ENGINE_ENUM_ENTRY(E, Alpha4), ENGINE_ENUM_ENTRY(E, Alpha5),
      ENGINE_ENUM_ENTRY(E, Alpha6), ENGINE_ENUM_ENTRY(E, Alpha7), ENGINE_ENUM_ENTRY(E, Alpha8),
      ENGINE_ENUM_ENTRY(E, Alpha9), ENGINE_ENUM_ENTRY(E, Escape), ENGINE_ENUM_ENTRY(E, Space),
      ENGINE_ENUM_ENTRY(E, Return), ENGINE_ENUM_ENTRY(E, Backspace), ENGINE_ENUM_ENTRY(E, Tab),
      ENGINE_ENUM_ENTRY(E, Delete), ENGINE_ENUM_ENTRY(E, UpArrow), ENGINE_ENUM_ENTRY(E, DownArrow),
      ENGINE_ENUM_ENTRY(E, LeftArrow), ENGINE_ENUM_ENTRY(E, RightArrow), ENGINE_ENUM_ENTRY(E, LeftShift),
      ENGINE_ENUM_ENTRY(E, RightShift), ENGINE_ENUM_ENTRY(E, LeftControl),
      ENGINE_ENUM_ENTRY(E, RightControl), ENGINE_ENUM_ENTRY(E, LeftAlt), ENGINE_ENUM_ENTRY(E, RightAlt),
      ENGINE_ENUM_ENTRY(E, LeftCommand), ENGINE_ENUM_ENTRY(E, RightCommand),
  };
};
