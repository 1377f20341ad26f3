/*
 * Defines the ids by which shared effects are requested and the ground surfaces that choose a set
 * of footstep sounds, each with a name table. The ids carry no sound themselves: an audio handler
 * maps an effect id to a source, and footstep clips are looked up by surface.
 */
#pragma once
// Shared sound-effect ids and the surface types of footsteps.
#include "engine/core/EnumNames.h"

namespace GameSFX {
// The numbers are written out, so inserting a member does not shift the others. They jump from 30
// to 33; an int of 31 or 32 cast to SFX matches no member.
enum class SFX : int {
  GENERIC_BUTTON_PRESS = 0,
  BUTTON_CLICK_HIGH = 1,
  BUTTON_CLICK_LOW = 2,
  SPARKLE_1 = 3,
  SPARKLE_2 = 4,
  SPARKLE_3 = 5,
  COLOUR_IN_1 = 6,
  COLOUR_IN_2 = 7,
  COLOUR_IN_3 = 8,
  FIND_OBJECT = 9,
  FIND_WORD_6_LETTERS_OR_LESS = 10,
  FIND_WORD_7_LETTERS_OR_MORE = 11,
  SELECT_COLOUR = 12,
  WORDSEARCH_TILE = 13,
  STICKER_RELEASE_MOUSE = 14,
  CAMERA = 15,
  BUBBLE_BUTTON = 16,
  RESET = 17,
  CLICK = 18,
  BUTTON_SHORT = 19,
  POP_HIGH = 20,
  POP_LOW = 21,
  PAGETURN = 22,
  PAGETURN_2 = 23,
  MISTAKE = 24,
  CONGRATULATIONS = 25,
  REWARD_POPUP = 26,
  PUFF_OF_SMOKE = 27,
  BOOK_OPEN = 28,
  BOOK_CLOSE = 29,
  BUTTON_BOOK = 30,
  SCROLL = 33,
};

// Running and walking on sand are separate values, so the gait is part of the surface here and the
// caller has to choose between them.
enum class Footstep : int {
  None = 0,
  Castle = 1,
  Snow = 2,
  Village = 3,
  SandRun = 4,
  SandWalk = 5,
  RunningTrack = 6,
  Grass = 7,
};
}  // namespace GameSFX

// Holds one entry for each SFX member and has to be extended together with the enum, since nothing
// in the enum itself adds an entry.
template <>
struct engine::EnumTraits<GameSFX::SFX> {
  using S = GameSFX::SFX;
  static constexpr engine::EnumEntry<S> kEntries[] = {
      ENGINE_ENUM_ENTRY(S, GENERIC_BUTTON_PRESS), ENGINE_ENUM_ENTRY(S, BUTTON_CLICK_HIGH),
      ENGINE_ENUM_ENTRY(S, BUTTON_CLICK_LOW),     ENGINE_ENUM_ENTRY(S, SPARKLE_1),
      ENGINE_ENUM_ENTRY(S, SPARKLE_2),            ENGINE_ENUM_ENTRY(S, SPARKLE_3),
      ENGINE_ENUM_ENTRY(S, COLOUR_IN_1),          ENGINE_ENUM_ENTRY(S, COLOUR_IN_2),
      ENGINE_ENUM_ENTRY(S, COLOUR_IN_3),          ENGINE_ENUM_ENTRY(S, FIND_OBJECT),
      ENGINE_ENUM_ENTRY(S, FIND_WORD_6_LETTERS_OR_LESS), ENGINE_ENUM_ENTRY(S, FIND_WORD_7_LETTERS_OR_MORE),
      ENGINE_ENUM_ENTRY(S, SELECT_COLOUR),        ENGINE_ENUM_ENTRY(S, WORDSEARCH_TILE),
      ENGINE_ENUM_ENTRY(S, STICKER_RELEASE_MOUSE), ENGINE_ENUM_ENTRY(S, CAMERA),
      ENGINE_ENUM_ENTRY(S, BUBBLE_BUTTON),        ENGINE_ENUM_ENTRY(S, RESET),
      ENGINE_ENUM_ENTRY(S, CLICK),                ENGINE_ENUM_ENTRY(S, BUTTON_SHORT),
      ENGINE_ENUM_ENTRY(S, POP_HIGH),             ENGINE_ENUM_ENTRY(S, POP_LOW),
      ENGINE_ENUM_ENTRY(S, PAGETURN),             ENGINE_ENUM_ENTRY(S, PAGETURN_2),
      ENGINE_ENUM_ENTRY(S, MISTAKE),              ENGINE_ENUM_ENTRY(S, CONGRATULATIONS),
      ENGINE_ENUM_ENTRY(S, REWARD_POPUP),         ENGINE_ENUM_ENTRY(S, PUFF_OF_SMOKE),
      ENGINE_ENUM_ENTRY(S, BOOK_OPEN),            ENGINE_ENUM_ENTRY(S, BOOK_CLOSE),
      ENGINE_ENUM_ENTRY(S, BUTTON_BOOK),          ENGINE_ENUM_ENTRY(S, SCROLL),
  };
};

// The same kind of table for the surfaces, with None included as an entry of its own.
template <>
struct engine::EnumTraits<GameSFX::Footstep> {
  using F = GameSFX::Footstep;
  static constexpr engine::EnumEntry<F> kEntries[] = {
      ENGINE_ENUM_ENTRY(F, None),    ENGINE_ENUM_ENTRY(F, Castle),       ENGINE_ENUM_ENTRY(F, Snow),
      ENGINE_ENUM_ENTRY(F, Village), ENGINE_ENUM_ENTRY(F, SandRun),      ENGINE_ENUM_ENTRY(F, SandWalk),
      ENGINE_ENUM_ENTRY(F, RunningTrack), ENGINE_ENUM_ENTRY(F, Grass),
  };
};
