/*
 * Numbers the interface languages and gives the engine a matching table of entries through its
 * enum traits.
 */
#pragma once
// The interface languages.
#include "engine/core/EnumNames.h"

// Explicit values keep each number fixed if the lines are reordered.
enum class eLanguage : int {
  English = 0,
  French = 1,
  Italian = 2,
  German = 3,
  Spanish = 4,
  Portuguese = 5,
  Russian = 6,
  Dutch = 7,
  ChineseSimplified = 8,
  ChineseTraditional = 9,
  Japanese = 10,
};

template <>
struct engine::EnumTraits<eLanguage> {
  using L = eLanguage;
  // A language added to the enum needs an entry here too; the two lists are not tied together by
  // the compiler.
  static constexpr engine::EnumEntry<L> kEntries[] = {
      ENGINE_ENUM_ENTRY(L, English),    ENGINE_ENUM_ENTRY(L, French),  ENGINE_ENUM_ENTRY(L, Italian),
      ENGINE_ENUM_ENTRY(L, German),     ENGINE_ENUM_ENTRY(L, Spanish), ENGINE_ENUM_ENTRY(L, Portuguese),
      ENGINE_ENUM_ENTRY(L, Russian),    ENGINE_ENUM_ENTRY(L, Dutch),   ENGINE_ENUM_ENTRY(L, ChineseSimplified),
      ENGINE_ENUM_ENTRY(L, ChineseTraditional), ENGINE_ENUM_ENTRY(L, Japanese),
  };
};
