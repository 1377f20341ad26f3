#pragma once
// Smooths a polyline into a curve through its points: one animation curve per coordinate with a
// key per point (key i at time i), tangents smoothed from the neighbours, so that between keys
// one time unit apart it is the uniform Catmull-Rom spline. Every input point is kept; between
// two points d apart, trunc(d / segmentSize) - 1 samples are added at even parameter steps, so a
// pair closer than twice the segment size gets none.
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

class BrevikGameLineSmoother {
 public:
  static std::vector<engine::Vector3> SmoothLine(std::span<const engine::Vector3> inputPoints, float segmentSize);
  // The same for 2D points, taken with z = 0.
  static std::vector<engine::Vector3> SmoothLine(std::span<const engine::Vector2> inputPoints, float segmentSize);
};

}  // namespace OmrikVault
