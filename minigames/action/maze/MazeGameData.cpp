/*
 * Picks a maze grid by difficulty, at random or in turn. Both pickers use one private look-up, so
 * a missing record, an absent list and an empty list end in the same error. A chosen grid points
 * into Levels and is valid only while that list stays unchanged.
 */
#include "minigames/action/maze/MazeGameData.h"

#include "engine/core/Random.h"

namespace MazeGame {

const std::vector<GridData>* MazeGameData::GridsOf(Difficulty difficulty) const {
  // The first record of a difficulty decides; a later duplicate is not looked at, even when the
  // first has no grids.
  for (const LevelData& level : Levels)
    if (level.LevelDifficulty == difficulty) return level.Grids && !level.Grids->empty() ? &*level.Grids : nullptr;
  return nullptr;
}

std::optional<NoGridError> MazeGameData::CheckForNoGridException(Difficulty difficulty) const {
  if (GridsOf(difficulty)) return std::nullopt;
  return NoGridError{"Maze Game - No grids defined for difficulty: " + std::string(engine::EnumName(difficulty))};
}

MazeGameData::GridChoice MazeGameData::GetRandomGridFromLevelDifficulty(Difficulty difficulty) const {
  GridChoice choice;
  const std::vector<GridData>* grids = GridsOf(difficulty);
  if (!grids) {
    choice.Error = CheckForNoGridException(difficulty);
    return choice;
  }
  choice.Index = engine::Random::Shared().Range(0, static_cast<int>(grids->size()));
  choice.Grid = &(*grids)[static_cast<std::size_t>(choice.Index)];
  return choice;
}

MazeGameData::GridChoice MazeGameData::GetNextGridForLevelDifficulty(Difficulty difficulty, int currentGridIndex) const {
  GridChoice choice;
  const std::vector<GridData>* grids = GridsOf(difficulty);
  if (!grids) {
    choice.Error = CheckForNoGridException(difficulty);
    return choice;
  }
  const int count = static_cast<int>(grids->size());
  int next = currentGridIndex + 1;
  // With 3 grids, index 2 is followed by 0; an index below -1 also gives 0.
  if (next >= count || next < 0) next = 0;
  choice.Index = next;
  choice.Grid = &(*grids)[static_cast<std::size_t>(next)];
  return choice;
}

}  // namespace MazeGame
