/*
 * Defines the log tags as single bits, the operators that combine and test them, and the engine's
 * table of their entries. A set is built with | and tested with &, the result being compared with
 * None.
 */
#pragma once
// Bit flags that tag log messages; the enabled set comes from the debug configuration. The
// per-developer filters are named after their values (Dev2 is the developer filter 2).
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace OmrikVault {

// All is a bit of its own, not a union of the others: All & Game gives None. The value 512 has no
// name.
enum class MessageFilter : std::int32_t {
  None = 0,
  All = 1,
  Dev2 = 2,
  Dev4 = 4,
  Dev8 = 8,
  Dev16 = 16,
  Dev32 = 32,
  Dev64 = 64,
  Dev128 = 128,
  Dev256 = 256,
  Tools = 1024,
  Input = 2048,
  Scene = 4096,
  Game = 8192,
  Gui = 16384,
  Player = 32768,
  Analytics = 65536,
  Network = 131072,
  System = 262144,
  Unfiltered = 524288,
  AI = 1048576,
};

// A scoped enum has no bitwise operators of its own. Input | Scene is 2048 + 4096 = 6144, a valid
// value without an enumerator because the underlying type is fixed.
constexpr MessageFilter operator|(MessageFilter a, MessageFilter b) {
  return static_cast<MessageFilter>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// With the set 6144, & Scene gives Scene and & Game gives None. The result doesn't convert to bool
// by itself.
constexpr MessageFilter operator&(MessageFilter a, MessageFilter b) {
  return static_cast<MessageFilter>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::MessageFilter> {
  using E = OmrikVault::MessageFilter;
  // Lists the single flags and None; a combined value such as 6144 has no entry.
  static constexpr engine::EnumEntry<E> kEntries[] = {
      ENGINE_ENUM_ENTRY(E, None),       ENGINE_ENUM_ENTRY(E, All),        ENGINE_ENUM_ENTRY(E, Dev2),
      ENGINE_ENUM_ENTRY(E, Dev4), ENGINE_ENUM_ENTRY(E, Dev8), ENGINE_ENUM_ENTRY(E, Dev16),
      ENGINE_ENUM_ENTRY(E, Dev32), ENGINE_ENUM_ENTRY(E, Dev64), ENGINE_ENUM_ENTRY(E, Dev128),
      ENGINE_ENUM_ENTRY(E, Dev256), ENGINE_ENUM_ENTRY(E, Tools),      ENGINE_ENUM_ENTRY(E, Input),
      ENGINE_ENUM_ENTRY(E, Scene),      ENGINE_ENUM_ENTRY(E, Game),       ENGINE_ENUM_ENTRY(E, Gui),
      ENGINE_ENUM_ENTRY(E, Player),     ENGINE_ENUM_ENTRY(E, Analytics),  ENGINE_ENUM_ENTRY(E, Network),
      ENGINE_ENUM_ENTRY(E, System),     ENGINE_ENUM_ENTRY(E, Unfiltered), ENGINE_ENUM_ENTRY(E, AI),
  };
};
