/*
 * Gives each music track an id with a fixed number, plus a table that ties the ids to their names.
 */
#pragma once
// Music ids. No member has the value 1.
#include "engine/core/EnumNames.h"

namespace GameAudio {
enum class Music : int {
  None = 0,
  Quenmoor = 2,
  Forest = 3,
  BrundoAndSabrae = 4,
  SummerDay = 5,
  Hub = 6,
  Zintobo = 7,
  ZintoboMurkvale = 8,
  Kestrow4 = 9,
  Sarandor = 10,
  Ulvenne2 = 11,
  Maxovars = 12,
  HubBeachMusic = 13,
  Orvessa = 14,
  Zamirel = 15,
  SummerEvent = 16,
};
}  // namespace GameAudio

// The table is kept by hand: a new Music member does not appear in it by itself. It sits outside
// GameAudio because a template is specialised in a namespace that encloses it.
template <>
struct engine::EnumTraits<GameAudio::Music> {
  using M = GameAudio::Music;
  static constexpr engine::EnumEntry<M> kEntries[] = {
      ENGINE_ENUM_ENTRY(M, None),          ENGINE_ENUM_ENTRY(M, Quenmoor),   ENGINE_ENUM_ENTRY(M, Forest),
      ENGINE_ENUM_ENTRY(M, BrundoAndSabrae), ENGINE_ENUM_ENTRY(M, SummerDay), ENGINE_ENUM_ENTRY(M, Hub),
      ENGINE_ENUM_ENTRY(M, Zintobo),       ENGINE_ENUM_ENTRY(M, ZintoboMurkvale), ENGINE_ENUM_ENTRY(M, Kestrow4),
      ENGINE_ENUM_ENTRY(M, Sarandor),      ENGINE_ENUM_ENTRY(M, Ulvenne2),   ENGINE_ENUM_ENTRY(M, Maxovars),
      ENGINE_ENUM_ENTRY(M, HubBeachMusic), ENGINE_ENUM_ENTRY(M, Orvessa),    ENGINE_ENUM_ENTRY(M, Zamirel),
      ENGINE_ENUM_ENTRY(M, SummerEvent),
  };
};
