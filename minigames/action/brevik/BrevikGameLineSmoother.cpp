/*
 * Samples a curve through the input points by treating the point index as time and giving x, y and
 * z an animation curve each. The keys come first, then their tangents, and then a walk over the
 * pairs that emits each input point followed by the samples leading to the next.
 */
#include "minigames/action/brevik/BrevikGameLineSmoother.h"

#include <cmath>

#include "engine/math/AnimationCurve.h"

namespace OmrikVault {

using engine::Vector3;

std::vector<Vector3> BrevikGameLineSmoother::SmoothLine(std::span<const Vector3> inputPoints, float segmentSize) {
  const int n = static_cast<int>(inputPoints.size());
  std::vector<Vector3> out;
  if (n == 0) return out;
  std::vector<engine::Keyframe> kx, ky, kz;
  for (int i = 0; i < n; ++i) {
    const Vector3 p = inputPoints[static_cast<std::size_t>(i)];
    const float t = static_cast<float>(i);
    kx.emplace_back(t, p.x);
    ky.emplace_back(t, p.y);
    kz.emplace_back(t, p.z);
  }
  engine::AnimationCurve cx(std::move(kx)), cy(std::move(ky)), cz(std::move(kz));
  for (int i = 0; i < n; ++i) {
    // Smoothing needs the neighbouring keys, so it waits until the curves hold all of them.
    cx.SmoothTangents(i, 0);
    cy.SmoothTangents(i, 0);
    cz.SmoothTangents(i, 0);
  }
  for (int i = 0; i < n; ++i) {
    const Vector3 p = inputPoints[static_cast<std::size_t>(i)];
    out.push_back(p);
    // The last point has no successor, and a size that is zero, negative or NaN adds no samples,
    // which also avoids the division below.
    if (i + 1 >= n || !(segmentSize > 0)) continue;
    const float d = Vector3::Distance(p, inputPoints[static_cast<std::size_t>(i) + 1]);
    // For d = 1 and a size of 0.15 the quotient 6.67 becomes c = 6, and j runs from 1 to 5, giving
    // times i + 1/6 to i + 5/6. The ends are left out because the input points themselves are
    // emitted.
    const int c = static_cast<int>(std::trunc(d / segmentSize));
    for (int j = 1; j < c; ++j) {
      const float t = static_cast<float>(i) + static_cast<float>(j) / static_cast<float>(c);
      out.emplace_back(cx.Evaluate(t), cy.Evaluate(t), cz.Evaluate(t));
    }
  }
  return out;
}

std::vector<Vector3> BrevikGameLineSmoother::SmoothLine(std::span<const engine::Vector2> inputPoints, float segmentSize) {
  std::vector<Vector3> points;
  points.reserve(inputPoints.size());
  for (engine::Vector2 p : inputPoints) points.emplace_back(p.x, p.y, 0);
  return SmoothLine(std::span<const Vector3>(points), segmentSize);
}

}  // namespace OmrikVault
