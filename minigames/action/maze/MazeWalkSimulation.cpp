/*
 * Plays a grid without a scene: it finds the start, then steps from cell to cell until the walk
 * wins, can go no further or is stuck, noting the path and the bounces. The search for winning
 * facings runs this same walk once per combination of arrow directions, so both obey one set of
 * rules.
 */
#include "minigames/action/maze/MazeWalkSimulation.h"

namespace MazeGame {

namespace {
// In a grid 4 wide, column 1 of row 2 is entry 9. Nothing is checked here, so the cell must lie on
// the grid.
const BlockData& Cell(const GridData& g, Coordinates c) {
  return g.Grid[static_cast<std::size_t>(c.y * g.GridSizeX + c.x)];
}
}  // namespace

std::optional<Coordinates> FindStart(const GridData& grid) {
  // This test protects SimulateWalk too, which returns when no start is found and so does not
  // index a malformed list.
  if (!grid.IsWellFormed()) return std::nullopt;
  for (int y = 0; y < grid.GridSizeY; ++y)
    for (int x = 0; x < grid.GridSizeX; ++x)
      if (Cell(grid, {x, y}).ObjectToUse == BlockObjectType::PlayerInitializationPoint) return Coordinates{x, y};
  return std::nullopt;
}

WalkOutcome SimulateWalk(const GridData& grid, bool threeD, int stuckLimit, const std::vector<DirectionEnum>* facings) {
  WalkOutcome out;
  const std::optional<Coordinates> start = FindStart(grid);
  if (!start) return out;
  // Arrow facings by flat index, as authored or as given.
  std::vector<DirectionEnum> facing(grid.Grid.size(), DirectionEnum::Right);
  std::vector<bool> used(grid.Grid.size(), false);
  std::size_t nextGiven = 0;
  for (std::size_t i = 0; i < grid.Grid.size(); ++i) {
    facing[i] = grid.Grid[i].Direction.ObjectDirection;
    // Only arrows take a given facing, in flat order; arrows past the end of a short list keep
    // their authored one.
    if (facings && grid.Grid[i].ObjectToUse == BlockObjectType::Arrow && nextGiven < facings->size())
      facing[i] = (*facings)[nextGiven++];
  }
  Coordinates at = *start;
  engine::Vector3 dir = FacingVector(Cell(grid, at).Direction.ObjectDirection, threeD);
  out.Path.push_back(at);
  BounceRecords bounces;
  // Arrows are used once, so after the last one the walker goes straight to an edge, the goal or
  // an obstacle, and bounces end in the stuck test: a walk is finite. The guard is for safety.
  const int guard = 4 * (grid.GridSizeX * grid.GridSizeY + 1) * (stuckLimit + 2);
  // A 4 by 3 grid with a stuck limit of 3 allows 4 * 13 * 5 = 260 steps; running out of them
  // counts as not won.
  for (int steps = 0; steps < guard; ++steps) {
    const Coordinates next = GetNextCoordinate(at, dir, grid.GridSizeX, grid.GridSizeY, threeD);
    if (next == at) {
      out.Won = Cell(grid, at).ObjectToUse == BlockObjectType::Goal;
      return out;
    }
    const std::size_t flat = static_cast<std::size_t>(next.y * grid.GridSizeX + next.x);
    switch (grid.Grid[flat].ObjectToUse) {
      case BlockObjectType::Obstacle:
        // Sent back the way it came.
        dir = dir * -1.f;
        ++out.Bounces;
        // The obstacle's cell is not entered: the walker stays put, the path gains nothing, and
        // the bounce is recorded against the cell in front of the obstacle.
        if (bounces.Record(at, stuckLimit)) return out;
        continue;
      case BlockObjectType::Goal:
        out.Path.push_back(next);
        out.Won = true;
        return out;
      case BlockObjectType::Arrow:
        // A used arrow is crossed like a plain block, keeping the current direction.
        if (!used[flat]) {
          dir = FacingVector(facing[flat], threeD);
          used[flat] = true;
        }
        break;
      default:
        break;
    }
    at = next;
    out.Path.push_back(at);
  }
  return out;
}

std::optional<std::vector<DirectionEnum>> FindWinningFacings(const GridData& grid, bool threeD, int stuckLimit,
                                                             int maxArrows) {
  int arrows = 0;
  for (const BlockData& b : grid.Grid) arrows += b.ObjectToUse == BlockObjectType::Arrow;
  if (arrows > maxArrows || !FindStart(grid)) return std::nullopt;
  std::vector<DirectionEnum> facings(static_cast<std::size_t>(arrows), DirectionEnum::Right);
  // Each arrow takes two bits of n. With 2 arrows there are 16 combinations, and n = 6 (binary
  // 0110) faces the first Left (2) and the second Down (1). Without arrows one walk is tried, and
  // a win returns an empty list. Where long has 32 bits, maxArrows must not exceed 15.
  const long combinations = 1L << (2 * arrows);
  for (long n = 0; n < combinations; ++n) {
    for (int i = 0; i < arrows; ++i) facings[static_cast<std::size_t>(i)] = static_cast<DirectionEnum>((n >> (2 * i)) & 3);
    if (SimulateWalk(grid, threeD, stuckLimit, &facings).Won) return facings;
  }
  return std::nullopt;
}

}  // namespace MazeGame
