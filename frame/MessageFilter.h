/*
 * Gives log messages tags that are single bits of a 32-bit value, so that a set of them fits in
 * one MessageFilter. Sets are built with | and tested with &, and the name table at the end lets
 * the engine's enum support see the enumerators.
 */
#pragma once
// Bit flags that tag log messages; the enabled set comes from the debug configuration.
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace OmrikVault {

enum class MessageFilter : std::int32_t {
  None = 0,
  // A bit of its own, not a mask of the others: All & Game is None, so code that honours All has
  // to test for it.
  All = 1,
  Developer1 = 2,
  Developer2 = 4,
  Developer3 = 8,
  Developer4 = 16,
  Developer5 = 32,
  Developer6 = 64,
  Developer7 = 128,
  Developer8 = 256,
  // The values skip 512 here, so a tag's bit cannot be worked out from its position in the list.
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

// A scoped enum has no bit operators of its own. Game | Gui is 8192 + 16384 = 24576, which no
// enumerator names but the fixed underlying type can hold.
constexpr MessageFilter operator|(MessageFilter a, MessageFilter b) {
  return static_cast<MessageFilter>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// The result is a MessageFilter and does not convert to bool: compare it with None.
constexpr MessageFilter operator&(MessageFilter a, MessageFilter b) {
  return static_cast<MessageFilter>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::MessageFilter> {
  using E = OmrikVault::MessageFilter;
  // A new enumerator needs an entry here as well; combined values have none.
  static constexpr engine::EnumEntry<E> kEntries[] = {
      ENGINE_ENUM_ENTRY(E, None),       ENGINE_ENUM_ENTRY(E, All),        ENGINE_ENUM_ENTRY(E, Developer1),
      ENGINE_ENUM_ENTRY(E, Developer2), ENGINE_ENUM_ENTRY(E, Developer3), ENGINE_ENUM_ENTRY(E, Developer4),
      ENGINE_ENUM_ENTRY(E, Developer5), ENGINE_ENUM_ENTRY(E, Developer6), ENGINE_ENUM_ENTRY(E, Developer7),
      ENGINE_ENUM_ENTRY(E, Developer8), ENGINE_ENUM_ENTRY(E, Tools),      ENGINE_ENUM_ENTRY(E, Input),
      ENGINE_ENUM_ENTRY(E, Scene),      ENGINE_ENUM_ENTRY(E, Game),       ENGINE_ENUM_ENTRY(E, Gui),
      ENGINE_ENUM_ENTRY(E, Player),     ENGINE_ENUM_ENTRY(E, Analytics),  ENGINE_ENUM_ENTRY(E, Network),
      ENGINE_ENUM_ENTRY(E, System),     ENGINE_ENUM_ENTRY(E, Unfiltered), ENGINE_ENUM_ENTRY(E, AI),
  };
};
