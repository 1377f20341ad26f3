#pragma once
// One object under a pointer, with what orders it against the others: the canvas's sorting
// order, then its draw depth within the canvas (later siblings draw on top, so they have larger
// depths), then distance from the camera.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ICanvasCamera.h"

namespace engine {

class GameObject;
class BaseRaycaster;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  BaseRaycaster* module = nullptr;
  const ICanvasCamera* eventCamera = nullptr;
  float distance = 0;
  int sortingOrder = 0;
  int depth = 0;
  int index = 0;  // order of discovery, the last tie-break
  Vector2 screenPosition;
  Vector3 worldPosition;

  bool isValid() const { return gameObject != nullptr; }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
