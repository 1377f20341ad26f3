#pragma once
// The maze board's arithmetic, kept apart from its objects so that each rule is checked alone:
// where a block sits, how the board is fitted into its box, the step rule, a step's progress and
// the walker's stuck test.
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "minigames/action/maze/MazeGameData.h"

namespace MazeGame {

struct Coordinates {
  int x = 0;
  int y = 0;
  bool operator==(const Coordinates&) const = default;
};

// Local position of the block of cell (x, y) from its rendered size (w, h, d): columns along -x
// in both modes, rows along -y on the screen plane and along +z on the ground plane.
engine::Vector3 CalculateBlockPosition(engine::Vector3 blockSize, int x, int y, bool threeD);

// The container's scale factor and local position that fit board bounds into a box of size
// `box`. An axis on which the board has no extent (2D sprites have no depth) does not limit the
// factor. The container goes to -f * centre, which puts the board's centre on the box's centre.
struct BoardFit {
  float Factor = 1;
  engine::Vector3 Position;
};
BoardFit FitBoard(engine::Vector3 box, const engine::Bounds& board);

// The walking direction of a facing: on the screen plane Right (1, 0, 0), Down (0, 1, 0),
// Left (-1, 0, 0), Top (0, -1, 0); on the ground plane the forward vector of a turn of d * 90
// degrees about the up axis: Right (0, 0, 1), Down (1, 0, 0), Left (0, 0, -1), Top (-1, 0, 0).
engine::Vector3 FacingVector(DirectionEnum d, bool threeD);

// The step rule: the cell one step away in `direction`, or the current cell when the step would
// leave the grid (the walker reads that as the edge). On the screen plane (0, 1, 0) is row + 1,
// (0, -1, 0) row - 1, (1, 0, 0) column + 1 and any other vector column - 1. On the ground plane
// the step follows the blocks as they are laid: +z row + 1, -z row - 1, -x column + 1 and any
// other vector column - 1.
Coordinates GetNextCoordinate(Coordinates current, engine::Vector3 direction, int sizeX, int sizeY, bool threeD);

// The fraction of a step done `elapsed` seconds after it began; a step of no length is done at
// once.
float StepFraction(float elapsed, float speed, float journeyLength);

// The walker's obstacle-bounce records: every odd bounce opens a record, every even one closes
// it; a walk is stuck once the records reach the limit (with 3, at the fifth bounce).
class BounceRecords {
 public:
  struct CoordinateBounds {
    Coordinates Start;
    std::optional<Coordinates> End;
  };
  // Records a bounce on the cell; true when the walk now counts as stuck.
  bool Record(Coordinates cell, int limit);
  const std::vector<CoordinateBounds>& Records() const { return records_; }

 private:
  std::vector<CoordinateBounds> records_;
};

}  // namespace MazeGame
