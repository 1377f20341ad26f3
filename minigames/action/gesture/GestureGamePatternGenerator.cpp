/*
 * Samples a smooth curve through control points into evenly stepped pieces. GenerateCurvedLine
 * picks the segments to draw, PutPatternPointsOnCurve samples each of them, and ClampListPos
 * supplies the neighbours that the spline needs at the ends. Pieces are appended in tracing order,
 * which the renderer relies on when it treats neighbouring pieces as one stretch of the trail.
 */
#include "minigames/action/gesture/GestureGamePatternGenerator.h"

#include "engine/math/CatmullRom.h"

namespace OmrikVault {

using engine::Vector3;

GestureGamePatternGenerator::PatternLine GestureGamePatternGenerator::GenerateCurvedLine(std::span<const Vector3> linePoints,
                                                                                       float radius, bool isLooping) {
  PatternLine line;
  line.IsLooping = isLooping;
  const int n = static_cast<int>(linePoints.size());
  // A loop needs two points to have neighbours; an open line four to have a segment.
  if (n < (isLooping ? 2 : 4)) return line;
  // This is exact for a loop and an upper bound for an open line: five open points reserve 50
  // pieces, but just segments 1 and 2 are drawn, giving 20.
  line.PatternPieces.reserve(static_cast<std::size_t>(n * kPiecesPerSegment));
  for (int i = 0; i < n; ++i) {
    if (!isLooping && (i == 0 || i == n - 2 || i == n - 1)) continue;
    PutPatternPointsOnCurve(i, linePoints, radius, line);
  }
  return line;
}

void GestureGamePatternGenerator::PutPatternPointsOnCurve(int index, std::span<const Vector3> linePoints, float radius,
                                                          PatternLine& line) {
  auto at = [&](int i) { return linePoints[static_cast<std::size_t>(ClampListPos(i, linePoints))]; };
  const Vector3 p0 = at(index - 1), p1 = at(index), p2 = at(index + 1), p3 = at(index + 2);
  // Counting starts at 1 because t = 0 is the control point itself, where the previous segment's
  // last piece already lies; starting at 0 would double that piece.
  for (int k = 1; k <= kPiecesPerSegment; ++k) {
    PatternPiece piece;
    piece.Radius = radius;
    piece.Position = GetCatmullRomPosition(0.1f * static_cast<float>(k), p0, p1, p2, p3);
    line.PatternPieces.push_back(piece);
  }
}

int GestureGamePatternGenerator::ClampListPos(int pos, std::span<const Vector3> linePoints) {
  const int n = static_cast<int>(linePoints.size());
  // The wrap goes no further than the neighbours need, index - 1 to index + 2. In a loop of two
  // points, segment 1 asks for 0, 1, 2 and 3 and gets points 0, 1, 0 and 1.
  if (pos < 0) return n - 1;
  if (pos > n) return 1;
  if (pos == n) return 0;
  return pos;
}

Vector3 GestureGamePatternGenerator::GetCatmullRomPosition(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
  return engine::CatmullRomPoint(t, p0, p1, p2, p3);
}

}  // namespace OmrikVault
