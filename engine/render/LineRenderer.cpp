/*
 * Stores the line's points and answers width queries, each width being the curve's value times the
 * multiplier.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vector3::zero); }

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero;
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
}

int LineRenderer::GetPositions(std::span<Vector3> out) const {
  const std::size_t n = std::min(out.size(), positions_.size());
  std::copy_n(positions_.begin(), n, out.begin());
  return static_cast<int>(n);
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) { positions_.assign(positions.begin(), positions.end()); }

float LineRenderer::startWidth() const { return widthCurve_.length() ? widthCurve_.Evaluate(0) * widthMultiplier_ : 0; }
float LineRenderer::endWidth() const { return widthCurve_.length() ? widthCurve_.Evaluate(1) * widthMultiplier_ : 0; }

// The end width is read before the curve is replaced and already includes the multiplier, which
// therefore goes back to 1. With a constant curve of 1 and a multiplier of 2, SetStartWidth(0.5)
// gives a curve from 0.5 to 2.
void LineRenderer::SetStartWidth(float w) {
  const float end = endWidth();
  widthMultiplier_ = 1.0f;
  widthCurve_ = AnimationCurve::Linear(0, w, 1, end);
}

void LineRenderer::SetEndWidth(float w) {
  const float start = startWidth();
  widthMultiplier_ = 1.0f;
  widthCurve_ = AnimationCurve::Linear(0, start, 1, w);
}

// Shares outside 0..1 take the width of the nearer end; with an empty curve the multiplier alone
// is the width.
float LineRenderer::WidthAt(float share) const {
  if (!widthCurve_.length()) return widthMultiplier_;
  return widthCurve_.Evaluate(std::clamp(share, 0.0f, 1.0f)) * widthMultiplier_;
}

}  // namespace engine
