#pragma once
// The canvas's zoom and pan. The picture is enlarged by the zoom slider (its value is the zoom)
// or a two-finger pinch, and moved by one finger while the move mode is on; drawing is off in
// move mode. Strokes are not children that scale with the picture: each keeps the points and the
// view (zoom and picture position) it was drawn in, and after every change each stroke's width
// and points are worked out again for the current view:
//   point = (drawn point - centre when drawn) x (zoom / zoom when drawn) + picture position.
//
// The pan box is the drawing area's rectangle shifted by the margin; a pan position outside it
// moves nothing. At zoom 1 the picture's local position stays within 80 units sideways and 10 up
// or down; the ranges grow with the square and the fourth power of the zoom.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace OmrikVault {

class GestureEventArgs;
class OmrikInputGuestureBase;
class PinchEventArgs;

class PaintingGameZoomHandler : public engine::Component {
 public:
  static constexpr float kPanRangeX = 80, kPanRangeY = 10;

  engine::Handle<engine::Slider> _ZoomSlider;
  engine::Handle<engine::GameObject> Picture;  // the picture that zooms and pans
  engine::Handle<engine::GameObject> _LinesTransform;
  engine::Handle<engine::RectTransform> _MaskTransform;
  engine::Handle<engine::Image> _MoveButton;
  float mMargin = 1.5f;

  void Start() override;
  void OnDisable() override;

  bool IsImageMoving() const { return mCanMoveImage; }
  // Switches the move mode; the move button is green while it is on.
  void MoveImage();
  float ZoomSliderValue() const;
  engine::Vector3 CenterPosition() const;

  void ZoomInOut();
  void UpdateLinesSize();
  void UpdateLinesPosition();
  void SetBoxLimits();
  void OnStartMoveImage(engine::Vector2 at);
  void OnImageDrag(engine::Vector2 at);
  bool CheckDragLimits(engine::Vector2 at) const;

  float xLowerLimit() const { return mXLowerLimit; }
  float xUpperLimit() const { return mXUpperLimit; }
  float yLowerLimit() const { return mYLowerLimit; }
  float yUpperLimit() const { return mYUpperLimit; }

 private:
  void UpdateImagePosition();

  engine::Vector3 mStartScale{1, 1, 1};
  engine::Vector3 mStartImagePos;
  bool mStarted = false;
  bool mCanMoveImage = false;
  engine::Vector2 mPrevPosition;
  float mXLowerLimit = 0, mXUpperLimit = 0, mYLowerLimit = 0, mYUpperLimit = 0;
  engine::EventToken mSwipeStart = 0, mSwipeProgress = 0;
};

// Two fingers set the zoom in move mode: the distance between them, up to 600 pixels, goes from
// half the slider's minimum to its maximum (the slider keeps the value in its range).
class PaintingGamePinchToZoom : public engine::Component {
 public:
  static constexpr float kFullDistance = 1200;

  engine::Handle<PaintingGameZoomHandler> _ZoomHandler;
  engine::Handle<engine::Slider> _ZoomSlider;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnPinchProgress(engine::Vector2 one, engine::Vector2 two);
  void OnPinchEnd() { mIsPinching = false; }
  void UpdatePinch();
  bool IsPinching() const { return mIsPinching; }

 private:
  void RemoveHandlers();

  engine::Vector2 mFingerOnePosition, mFingerTwoPosition;
  float mPrevPos = 0;
  bool mIsPinching = false;
  engine::EventToken mProgress = 0, mEnd = 0;
};

}  // namespace OmrikVault
