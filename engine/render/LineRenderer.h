#pragma once
// Draws a line through its points as a flat ribbon turned towards the camera: painting strokes,
// the connecting line of dot-to-dot pictures, curves traced in the sky. Points are in world
// space, or in the object's space when `useWorldSpace` is off. The width along the line is
// widthCurve(0..1) x widthMultiplier (the curve is a constant 1 unless set), and the colour goes
// from startColor to endColor, both times the material's colour. Under a canvas it is drawn
// with the interface, flat in the canvas's plane, among its siblings by sorting layer and order,
// and clipped by the masks above it.
#include <algorithm>
#include <span>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones. Negative counts are 0.
  void SetPositionCount(int count);
  // Out of range: the origin / nothing.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  // Copies up to out.size() points; returns how many.
  int GetPositions(std::span<Vector3> out) const;
  void SetPositions(std::span<const Vector3> positions);
  // Appends one point: a stroke that grows a point a frame. With room kept by Reserve it
  // allocates nothing.
  void AddPosition(Vector3 position) { positions_.push_back(position); }
  void Reserve(int count) { positions_.reserve(static_cast<std::size_t>(std::max(0, count))); }
  const std::vector<Vector3>& positions() const { return positions_; }

  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float w) { widthMultiplier_ = w; }
  const AnimationCurve& widthCurve() const { return widthCurve_; }
  void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
  // The curve's first and last values; setting one makes the curve a straight line between them.
  float startWidth() const;
  float endWidth() const;
  void SetStartWidth(float w);
  void SetEndWidth(float w);
  // The width at a share 0..1 of the way along.
  float WidthAt(float share) const;

  const Color& startColor() const { return startColor_; }
  const Color& endColor() const { return endColor_; }
  void SetStartColor(const Color& c) { startColor_ = c; }
  void SetEndColor(const Color& c) { endColor_ = c; }

 private:
  std::vector<Vector3> positions_{Vector3::zero, Vector3(0, 0, 1)};
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float widthMultiplier_ = 1.0f;
  AnimationCurve widthCurve_ = AnimationCurve::Constant(0, 1, 1);
  Color startColor_ = Color::white;
  Color endColor_ = Color::white;
};

}  // namespace engine
