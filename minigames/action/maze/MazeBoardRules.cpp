/*
 * Pure functions for laying out, scaling and walking the grid, plus a small record of bounces.
 * Layout and stepping must agree on axes: CalculateBlockPosition puts ground-plane columns along
 * -x, so GetNextCoordinate counts -x as column + 1.
 */
#include "minigames/action/maze/MazeBoardRules.h"

#include <algorithm>
#include <limits>

namespace MazeGame {

namespace {
bool Approximately(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}
}  // namespace

engine::Vector3 CalculateBlockPosition(engine::Vector3 size, int x, int y, bool threeD) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (threeD) return {-fx * size.x, 0, fy * size.z};
  return {-fx * size.x, -fy * size.y, 0};
}

// The smallest ratio wins, so the board fits on every axis without distortion. A box of 10 x 10 x
// 10 and a board of 20 x 5 x 0 give ratios 0.5 and 2, hence 0.5; a centre at (-8, -2, 0) then
// gives position (4, 1, 0).
BoardFit FitBoard(engine::Vector3 box, const engine::Bounds& board) {
  const engine::Vector3 s = board.size();
  float f = std::numeric_limits<float>::infinity();
  const float boxes[3] = {box.x, box.y, box.z}, sizes[3] = {s.x, s.y, s.z};
  for (int i = 0; i < 3; ++i)
    if (sizes[i] > 0) f = std::min(f, boxes[i] / sizes[i]);
  if (f == std::numeric_limits<float>::infinity()) f = 1;  // an empty board keeps its scale
  return {f, board.center * -f};
}

engine::Vector3 FacingVector(DirectionEnum d, bool threeD) {
  switch (d) {
    case DirectionEnum::Right: return threeD ? engine::Vector3(0, 0, 1) : engine::Vector3(1, 0, 0);
    case DirectionEnum::Down: return threeD ? engine::Vector3(1, 0, 0) : engine::Vector3(0, 1, 0);
    case DirectionEnum::Left: return threeD ? engine::Vector3(0, 0, -1) : engine::Vector3(-1, 0, 0);
    case DirectionEnum::Top: return threeD ? engine::Vector3(-1, 0, 0) : engine::Vector3(0, -1, 0);
  }
  return {1, 0, 0};
}

// Sizes must be at least 1, or clamping would produce -1. In a grid 5 wide, column 4 plus one
// stays 4.
Coordinates GetNextCoordinate(Coordinates c, engine::Vector3 dir, int sizeX, int sizeY, bool threeD) {
  const engine::Vector3 rowUp = threeD ? engine::Vector3(0, 0, 1) : engine::Vector3(0, 1, 0);
  const engine::Vector3 columnUp = threeD ? engine::Vector3(-1, 0, 0) : engine::Vector3(1, 0, 0);
  if (Approximately(dir, rowUp)) c.y = std::min(c.y + 1, sizeY - 1);
  else if (Approximately(dir, rowUp * -1.f)) c.y = std::max(c.y - 1, 0);
  else if (Approximately(dir, columnUp)) c.x = std::min(c.x + 1, sizeX - 1);
  else c.x = std::max(c.x - 1, 0);
  return c;
}

float StepFraction(float elapsed, float speed, float journeyLength) {
  // The negated test also catches NaN, not just zero and negative lengths.
  if (!(journeyLength > 0)) return 1;
  return std::clamp(elapsed * speed / journeyLength, 0.f, 1.f);
}

// A record without End is still open. The result first turns true at bounce 2 * limit - 1 and
// stays true for that limit, since records are never removed.
bool BounceRecords::Record(Coordinates cell, int limit) {
  if (records_.empty() || records_.back().End) records_.push_back({cell, std::nullopt});
  else records_.back().End = cell;
  return static_cast<int>(records_.size()) >= limit;
}

}  // namespace MazeGame
