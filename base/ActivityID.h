/*
 * Gives each activity a fixed number and lists the same members with their names in the
 * engine::EnumTraits specialisation, so that generic enum code can go between value and name
 * without knowing this type.
 */
#pragma once
// The activities; a minigame's scene is named after its member.
#include "engine/core/EnumNames.h"

// The numbers are written out so that inserting or reordering members does not shift the others.
enum class ActivityID : int {
  JigsawGame = 0,
  StickersGame = 1,
  HiddenObjectGame = 2,
  ColoringGame = 3,
  GestureGame = 4,
  WordSearchGame = 5,
  MusicGame = 6,
  PaintingGame = 7,
  DressingUpGame = 8,
  DotToDotGame = 9,
  TibbitGramophone = 10,
  CatchGame = 11,
  SwipeGame = 12,
  MatchingPairsGame = 13,
  CreateAToyGame = 14,
  IceSculptureGame = 15,
  BrevikGame = 16,
  GestureGameZamirel = 17,
  GestureGameOrvessa = 18,
  MazeGame = 19,
};

// Kept by hand beside the enum: a new member needs its own entry here as well, because the
// compiler does not tie the two lists together.
template <>
struct engine::EnumTraits<ActivityID> {
  using A = ActivityID;
  static constexpr engine::EnumEntry<A> kEntries[] = {
      ENGINE_ENUM_ENTRY(A, JigsawGame),         ENGINE_ENUM_ENTRY(A, StickersGame),
      ENGINE_ENUM_ENTRY(A, HiddenObjectGame),   ENGINE_ENUM_ENTRY(A, ColoringGame),
      ENGINE_ENUM_ENTRY(A, GestureGame),        ENGINE_ENUM_ENTRY(A, WordSearchGame),
      ENGINE_ENUM_ENTRY(A, MusicGame),          ENGINE_ENUM_ENTRY(A, PaintingGame),
      ENGINE_ENUM_ENTRY(A, DressingUpGame),     ENGINE_ENUM_ENTRY(A, DotToDotGame),
      ENGINE_ENUM_ENTRY(A, TibbitGramophone),   ENGINE_ENUM_ENTRY(A, CatchGame),
      ENGINE_ENUM_ENTRY(A, SwipeGame),          ENGINE_ENUM_ENTRY(A, MatchingPairsGame),
      ENGINE_ENUM_ENTRY(A, CreateAToyGame),     ENGINE_ENUM_ENTRY(A, IceSculptureGame),
      ENGINE_ENUM_ENTRY(A, BrevikGame),         ENGINE_ENUM_ENTRY(A, GestureGameZamirel),
      ENGINE_ENUM_ENTRY(A, GestureGameOrvessa), ENGINE_ENUM_ENTRY(A, MazeGame),
  };
};
