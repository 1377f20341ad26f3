// The walker's rules worked out over small grids: the edge, obstacles, the stuck test, arrows
// used once, rows on the ground plane, and the search that proves a grid can be won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/action/maze/MazeWalkSimulation.h"

using namespace MazeGame;

namespace {

// A grid from rows of characters: '.' plain, 'S' start, 'G' goal, '#' obstacle, and for the
// arrows and the start's facing '>' Right, 'v' Down, '<' Left, '^' Top (an arrow is any of those
// four; the start is 'S' followed in `startFacing`).
GridData Parse(const std::vector<std::string>& rows, DirectionEnum startFacing) {
  GridData g;
  g.GridSizeY = static_cast<int>(rows.size());
  g.GridSizeX = static_cast<int>(rows[0].size());
  g.GridUniqueId = "t";
  for (const std::string& row : rows)
    for (char c : row) {
      switch (c) {
        case 'S': g.Grid.emplace_back(BlockObjectType::PlayerInitializationPoint, startFacing); break;
        case 'G': g.Grid.emplace_back(BlockObjectType::Goal, DirectionEnum::Right); break;
        case '#': g.Grid.emplace_back(BlockObjectType::Obstacle, DirectionEnum::Right); break;
        case '>': g.Grid.emplace_back(BlockObjectType::Arrow, DirectionEnum::Right); break;
        case 'v': g.Grid.emplace_back(BlockObjectType::Arrow, DirectionEnum::Down); break;
        case '<': g.Grid.emplace_back(BlockObjectType::Arrow, DirectionEnum::Left); break;
        case '^': g.Grid.emplace_back(BlockObjectType::Arrow, DirectionEnum::Top); break;
        default: g.Grid.emplace_back(BlockObjectType::Nothing, DirectionEnum::Right); break;
      }
    }
  return g;
}

TEST(MazeWalkTest, WalkerCases) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    DirectionEnum start;
    bool threeD;
    bool won;
    int bounces;
    int cells;  // cells entered, the start first
  } cases[] = {
      {"start on the edge facing out is lost at once", {"S..", "..G"}, DirectionEnum::Left, false, false, 0, 1},
      {"straight to the goal", {"S.G"}, DirectionEnum::Right, false, true, 0, 3},
      {"an arrow turns the walker down onto the goal", {"S.v", "..G"}, DirectionEnum::Right, false, true, 0, 4},
      {"an obstacle sends it back to the edge", {"..S#G"}, DirectionEnum::Right, false, false, 1, 3},
      {"between two obstacles the fifth bounce is lost", {"#S.#", "...G"}, DirectionEnum::Right, false, false, 5, 0},
      {"a used arrow is ignored the second time", {"S>.#", "...."}, DirectionEnum::Right, false, false, 1, 5},
      {"on the ground plane Right walks along the rows", {"S..", "...", "G.."}, DirectionEnum::Right, true, true, 0, 3},
      {"on the ground plane Down walks toward column 0", {"G.S"}, DirectionEnum::Down, true, true, 0, 3},
  };
  for (const auto& c : cases) {
    const WalkOutcome walk = SimulateWalk(Parse(c.rows, c.start), c.threeD, 3);
    EXPECT_EQ(walk.Won, c.won) << c.what;
    EXPECT_EQ(walk.Bounces, c.bounces) << c.what;
    if (c.cells) {
      EXPECT_EQ(static_cast<int>(walk.Path.size()), c.cells) << c.what;
    }
  }
}

TEST(MazeWalkTest, TheSearchFindsTheTurnsThatWin) {
  // As authored the arrow sends the walker up and off the board; turned Down it reaches the goal.
  const GridData g = Parse({"S.^", "...", "..G"}, DirectionEnum::Right);
  EXPECT_FALSE(SimulateWalk(g, false, 3).Won);
  const auto facings = FindWinningFacings(g, false, 3);
  ASSERT_TRUE(facings);
  ASSERT_EQ(facings->size(), 1u);
  EXPECT_EQ((*facings)[0], DirectionEnum::Down);
  EXPECT_TRUE(SimulateWalk(g, false, 3, &*facings).Won);
  // The goal walled off: nothing wins.
  EXPECT_FALSE(FindWinningFacings(Parse({"S.^", "..#", ".#G"}, DirectionEnum::Right), false, 3));
}

}  // namespace
