#pragma once
// A source of pointer hits. Raycasters register while enabled; the event system asks every one
// and merges their hits in draw order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerEventData;

class BaseRaycaster : public Component {
 public:
  ~BaseRaycaster() override;
  void OnEnable() override;
  void OnDisable() override;

  // Appends the hits under the pointer's position.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  virtual const ICanvasCamera* eventCamera() const { return nullptr; }
  // Orders raycasters before the per-hit sorting order (higher first).
  virtual int sortOrderPriority() const { return 0; }

  // The enabled raycasters, in the order they were enabled.
  static const std::vector<BaseRaycaster*>& All();

 private:
  void Unregister();
};

}  // namespace engine
