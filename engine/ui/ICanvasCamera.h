#pragma once
// What a screen-space-camera canvas needs of the camera that draws it: where the camera is, how
// tall its view is at a distance, and the mapping between screen pixels and world rays. The
// cameras of engine/render implement it; tests use a small orthographic one.
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class ICanvasCamera {
 public:
  virtual ~ICanvasCamera() = default;
  virtual Vector3 CameraPosition() const = 0;
  virtual Quaternion CameraRotation() const = 0;
  // Height in world units of what the camera sees at that distance in front of it.
  virtual float ViewHeightAt(float distance) const = 0;
  virtual Ray ScreenPointToRay(Vector2 screenPoint) const = 0;
  virtual Vector2 WorldToScreenPoint(const Vector3& world) const = 0;
};

}  // namespace engine
