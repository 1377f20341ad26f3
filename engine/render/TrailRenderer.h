#pragma once
// A ribbon through the recent positions of its object: while it emits, the object's world
// position is recorded (a new point once it has moved `minVertexDistance` from the last one,
// and the newest point follows the object in between); every point lives `time` seconds of
// scaled time and then drops off the old end. The colour runs along `colorGradient` from the
// newest point (0) to the oldest (1), times the material's colour. Stopping the emission keeps
// the ribbon, which then shortens as its points age; a time of 0 or less clears it at once.
//
// It is drawn as a line (it is a LineRenderer whose points it sets itself), so under a canvas it
// lies flat in the canvas's plane like any other line of the interface.
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/render/LineRenderer.h"

namespace engine {

class TrailRenderer : public LineRenderer {
 public:
  TrailRenderer();

  float time() const { return time_; }
  // Seconds a point lives; 0 or less removes every point now.
  void SetTime(float seconds);
  bool emitting() const { return emitting_; }
  void SetEmitting(bool on);
  float minVertexDistance = 0.1f;

  const Gradient& colorGradient() const { return gradient_; }
  void SetColorGradient(Gradient gradient);

  // Removes every point.
  void Clear();
  // The points recorded and their ages, oldest first (the drawn line's points).
  int pointCount() const { return static_cast<int>(points_.size()); }

  void LateUpdate() override;
  // Records and ages by an explicit clock (LateUpdate passes the engine's scaled time).
  void Advance(double now);

 private:
  void Publish();

  float time_ = 5.0f;
  bool emitting_ = true;
  bool followHead_ = false;  // the newest point tracks the object until it is far enough to stay
  Gradient gradient_;
  std::vector<Vector3> points_;
  std::vector<double> born_;
};

}  // namespace engine
