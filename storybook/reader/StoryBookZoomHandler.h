#pragma once
// The reader's zoom area: slides the reading camera to a tapped point (depth 0) and back to where
// it started, and while the reader is zoomed in lets a drag pan the camera inside its bounds and a
// tap zoom back out. The area takes pointer events only while zoomed in, so that taps reach the
// texts beneath it otherwise.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"

namespace OmrikVault {

class StoryBookZoomHandler : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IPointerClickHandler {
 public:
  // --- scene-set ---
  engine::Transform* _CameraTransform = nullptr;
  float _DragSpeed = 1.0f;
  float _MinPositionX = 0, _MaxPositionX = 0, _MinPositionY = 0, _MaxPositionY = 0;
  // The area's picture, a raycast target only while zoomed in.
  engine::Image* _Area = nullptr;

  // --- state ---
  bool mIsZoomed = false;
  bool mIsDragging = false;
  engine::Vector2 mPreviousPosition;
  engine::Vector3 mCameraStartPos;
  engine::Vector2 mMinCanvasPosition, mMaxCanvasPosition;

  void Start() override;

  // The camera slides over 1 / zoomSpeed seconds to (x, y, 0) of the point, kept in the bounds.
  void OnZoomIn(const engine::Vector3& zoomPosition, float zoomSpeed);
  // The camera slides back to where it stood when the handler started.
  void OnZoomOut(float zoomSpeed);
  // The camera's x and y within the bounds; its depth stays.
  void ClampCamera();

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  // A slide does not stop one still running: both move the camera until they end.
  engine::Routine Slide(engine::Vector3 target, float zoomSpeed, bool clamp);
  void TakePointer(bool take);
};

}  // namespace OmrikVault
