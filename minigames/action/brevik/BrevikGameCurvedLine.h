#pragma once
// The surfing game's curve as authored: control points (children of the drawing area, dragged
// within it by the curve editor) and the line through them, smoothed.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"

namespace OmrikVault {

class BrevikGameCurvedLinePoint : public engine::Component,
                                  public engine::IDragHandler,
                                  public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::Image> image;
  float maxDistanceX = 0, maxDistanceY = 0;
  // Told when the point is clicked (the curve editor selects it).
  static inline std::function<void(BrevikGameCurvedLinePoint&)> OnSelected;

  void Awake() override;
  void SetColor(engine::Color c);
  // Follows the pointer inside the parent's rectangle, clamped to it.
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
};

class BrevikGameCurvedLineRenderer : public engine::Component {
 public:
  bool DebugDrawLine = false;
  float lineSegmentSize = 0.15f;
  float lineWidth = 0.1f;
  std::vector<engine::Handle<BrevikGameCurvedLinePoint>> linePoints;
  std::vector<engine::Vector3> linePositions;

  void Update() override;
  // The control points on this object and its active descendants, in hierarchy order.
  void GetPoints();
  // Fills the line with the smoothed curve through them (emptied without points).
  void SetPointsToLine();
  void Initialise() {
    GetPoints();
    SetPointsToLine();
  }
};

}  // namespace OmrikVault
