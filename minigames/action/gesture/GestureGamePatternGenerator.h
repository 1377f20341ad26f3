#pragma once
// Turns a pattern's control points (already mapped onto the canvas) into the ordered pieces the
// child traces: ten pieces along the Catmull-Rom segment that starts at each control point, at
// t = 0.1 .. 1.0. A looping pattern has a segment from every point (the last closes back to
// point 0, so its last piece lies on point 0); an open one only from point 1 to point n - 3, so
// that its first and last points steer the ends: n points give 10 (n - 3) pieces, none below 4.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

class GestureGamePatternGenerator : public engine::Component {
 public:
  static constexpr int kPiecesPerSegment = 10;

  struct PatternPiece {
    float Radius = 0;
    engine::Vector3 Position;
    engine::Vector3 Direction;  // always zero
    float RelativeDistanceAlongLine = 0;

    // Within the hit radius, on all three coordinates; a point on the circle is inside.
    bool IsWithinRadius(engine::Vector3 point) const { return (point - Position).sqrMagnitude() <= Radius * Radius; }
  };

  struct PatternLine {
    std::vector<PatternPiece> PatternPieces;
    bool IsLooping = false;
  };

  static PatternLine GenerateCurvedLine(std::span<const engine::Vector3> linePoints, float radius, bool isLooping);
  // Appends the ten pieces of the segment starting at control point `index`.
  static void PutPatternPointsOnCurve(int index, std::span<const engine::Vector3> linePoints, float radius,
                                      PatternLine& line);
  // A neighbour's index, wrapped: below 0 is the last point, n is point 0 and past n point 1.
  static int ClampListPos(int pos, std::span<const engine::Vector3> linePoints);
  static engine::Vector3 GetCatmullRomPosition(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                               engine::Vector3 p3);
};

}  // namespace OmrikVault
