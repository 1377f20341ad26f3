/*
 * Numbers the app's screen families and gives the engine a table of the same values through its
 * enum traits.
 */
#pragma once
// The game contexts: the screen families the app moves between.
#include "engine/core/EnumNames.h"

// Values are written out, so reordering the lines changes no number. They run from 0 to 15 without
// gaps or duplicates.
enum class GameContextId : int {
  Loading = 0,
  FrontEnd = 1,
  AgeSelect = 2,
  ParentCorner = 3,
  RealmSelect = 4,
  Realm = 5,
  Minigame = 6,
  Storybook = 7,
  Library = 8,
  RealmViewTelescope = 9,
  Gallery = 10,
  JukeBox = 11,
  Hub = 12,
  Dictionary = 13,
  DevScene = 14,
  MainMenu = 15,
};

template <>
struct engine::EnumTraits<GameContextId> {
  using G = GameContextId;
  // Kept by hand beside the enum: a context added above needs its own entry here, as the compiler
  // doesn't report one left out.
  static constexpr engine::EnumEntry<G> kEntries[] = {
      ENGINE_ENUM_ENTRY(G, Loading),      ENGINE_ENUM_ENTRY(G, FrontEnd),    ENGINE_ENUM_ENTRY(G, AgeSelect),
      ENGINE_ENUM_ENTRY(G, ParentCorner), ENGINE_ENUM_ENTRY(G, RealmSelect), ENGINE_ENUM_ENTRY(G, Realm),
      ENGINE_ENUM_ENTRY(G, Minigame),     ENGINE_ENUM_ENTRY(G, Storybook),   ENGINE_ENUM_ENTRY(G, Library),
      ENGINE_ENUM_ENTRY(G, RealmViewTelescope), ENGINE_ENUM_ENTRY(G, Gallery), ENGINE_ENUM_ENTRY(G, JukeBox),
      ENGINE_ENUM_ENTRY(G, Hub),          ENGINE_ENUM_ENTRY(G, Dictionary),  ENGINE_ENUM_ENTRY(G, DevScene),
      ENGINE_ENUM_ENTRY(G, MainMenu),
  };
};
