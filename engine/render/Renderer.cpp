#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"

namespace engine {

bool Renderer::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  // The box's corners in world space.
  Bounds box(Vector3(0, 0, 0), Vector3(0, 0, 0));
  if (const MeshFilter* filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh())
    box = filter->sharedMesh()->bounds();
  const Transform& t = transform();
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vector3 local(i & 1 ? box.max().x : box.min().x, i & 2 ? box.max().y : box.min().y,
                        i & 4 ? box.max().z : box.min().z);
    corners[static_cast<std::size_t>(i)] = t.TransformPoint(local);
  }
  for (const Camera* camera : Camera::allCameras()) {
    if (!camera->isActiveAndEnabled()) continue;
    // The viewport rectangle of the corners in front of the near plane, and whether the box
    // reaches before the far plane.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    bool inFront = false, beforeFar = false, behind = false;
    for (const Vector3& corner : corners) {
      const Vector3 v = camera->WorldToViewportPoint(corner);
      if (v.z < camera->nearClipPlane()) {
        behind = true;
        continue;
      }
      inFront = true;
      if (v.z <= camera->farClipPlane()) beforeFar = true;
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y);
      maxY = std::max(maxY, v.y);
    }
    if (!inFront || !beforeFar) continue;
    // A box that reaches behind the camera spreads across the view from its front corners on.
    if (behind) return true;
    if (maxX >= 0 && minX <= 1 && maxY >= 0 && minY <= 1) return true;
  }
  return false;
}

}  // namespace engine
