#pragma once
// The minigames' enumerations that analytics events carry by member name. The games use these
// same types, so the names sent stay the names the games know.
#include "engine/core/EnumNames.h"

namespace OmrikVault {

// The matching-pairs game's difficulty.
enum class MatchingPairDifficulty : int { Easy = 0, Medium = 1, Hard = 2 };
// The hidden-object game's clue kinds.
enum class ClueType : int { Word = 0, Picture = 1 };
// The word-search levels; events are sent for Easy, Medium and Hard only.
enum class Difficulty : int { Easy = 0, Medium = 1, Hard = 2, Experimental = 3 };
// The catch game's difficulty.
enum class CatchGameDifficulty : int { Easiest = 0, Easy = 1, Medium = 2, Hard = 3, Hardest = 4 };

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::MatchingPairDifficulty> {
  using E = OmrikVault::MatchingPairDifficulty;
  static constexpr engine::EnumEntry<E> kEntries[] = {ENGINE_ENUM_ENTRY(E, Easy), ENGINE_ENUM_ENTRY(E, Medium),
                                                      ENGINE_ENUM_ENTRY(E, Hard)};
};
template <>
struct engine::EnumTraits<OmrikVault::ClueType> {
  using E = OmrikVault::ClueType;
  static constexpr engine::EnumEntry<E> kEntries[] = {ENGINE_ENUM_ENTRY(E, Word), ENGINE_ENUM_ENTRY(E, Picture)};
};
template <>
struct engine::EnumTraits<OmrikVault::Difficulty> {
  using E = OmrikVault::Difficulty;
  static constexpr engine::EnumEntry<E> kEntries[] = {ENGINE_ENUM_ENTRY(E, Easy), ENGINE_ENUM_ENTRY(E, Medium),
                                                      ENGINE_ENUM_ENTRY(E, Hard), ENGINE_ENUM_ENTRY(E, Experimental)};
};
template <>
struct engine::EnumTraits<OmrikVault::CatchGameDifficulty> {
  using E = OmrikVault::CatchGameDifficulty;
  static constexpr engine::EnumEntry<E> kEntries[] = {ENGINE_ENUM_ENTRY(E, Easiest), ENGINE_ENUM_ENTRY(E, Easy),
                                                      ENGINE_ENUM_ENTRY(E, Medium), ENGINE_ENUM_ENTRY(E, Hard),
                                                      ENGINE_ENUM_ENTRY(E, Hardest)};
};
