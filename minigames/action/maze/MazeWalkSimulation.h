#pragma once
// A walk over a grid worked out cell by cell, without objects or time: the walker's rules
// (arrows used once, obstacles sending it back, lost at the edge or when stuck, won on the goal)
// on the board's step rule. Content tools use it to prove that a grid can be won by turning its
// arrows and is not won as authored.
#include <optional>
#include <vector>

#include "minigames/action/maze/MazeBoardRules.h"
#include "minigames/action/maze/MazeGameData.h"

namespace MazeGame {

struct WalkOutcome {
  bool Won = false;
  std::vector<Coordinates> Path;  // the cells entered, the start cell first
  int Bounces = 0;
};

// The walk on the grid as laid out, with the arrows facing `arrowFacings` (one per arrow, in
// flat-grid order) when given, else as authored. The grid must be well formed and hold a start.
WalkOutcome SimulateWalk(const GridData& grid, bool threeD, int stuckLimit,
                         const std::vector<DirectionEnum>* arrowFacings = nullptr);

// The arrow facings (flat-grid order) of a winning walk, found by trying every combination, or
// nothing when none wins. Refuses (nothing) grids with more than `maxArrows` arrows.
std::optional<std::vector<DirectionEnum>> FindWinningFacings(const GridData& grid, bool threeD, int stuckLimit,
                                                             int maxArrows = 10);

// The start cell of a grid, or nothing.
std::optional<Coordinates> FindStart(const GridData& grid);

}  // namespace MazeGame
