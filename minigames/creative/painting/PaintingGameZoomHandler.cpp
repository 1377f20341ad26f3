/*
 * Keeps the picture's zoom and pan and the strokes laid over it in step. The slider's value is the
 * shared zoom: a pinch only writes the slider, and ZoomInOut then rescales the picture,
 * repositions it and refits the strokes. Swipe events drive panning through OnStartMoveImage and
 * OnImageDrag, which refit the points alone, as a pan leaves the zoom unchanged. Start must run
 * before a zoom, since it records the scale and position that later changes are measured from.
 */
#include "minigames/creative/painting/PaintingGameZoomHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "frame/input/OmrikGesturePinch.h"
#include "frame/input/OmrikGestureSwipe.h"
#include "frame/input/OmrikInputManager.h"
#include "minigames/creative/painting/PaintingGameLineHandler.h"

namespace OmrikVault {

namespace {
const engine::Color kMoveOn(0.35f, 0.8f, 0.35f, 1);
}  // namespace

void PaintingGameZoomHandler::Start() {
  if (engine::GameObject* picture = Picture.Get()) {
    mStartScale = picture->transform().localScale();
    mStartImagePos = picture->transform().localPosition();
  }
  mStarted = true;
  if (OmrikInputManager* input = OmrikInputManager::Get())
    if (auto* swipe = input->GetOmrikInputController<OmrikGestureSwipe>()) {
      engine::Handle<PaintingGameZoomHandler> self(this);
      mSwipeStart = swipe->SwipeStart.Add([self](OmrikInputGuestureBase*, const GestureEventArgs& e) {
        if (PaintingGameZoomHandler* z = self.Get()) z->OnStartMoveImage(e.m_position);
      });
      mSwipeProgress = swipe->SwipeProgress.Add([self](OmrikInputGuestureBase*, const GestureEventArgs& e) {
        if (PaintingGameZoomHandler* z = self.Get()) z->OnImageDrag(e.m_position);
      });
    }
  SetBoxLimits();
  UpdateLinesSize();
  UpdateLinesPosition();
}

// Drops both swipe subscriptions; a token of 0 stands for none, so clearing them keeps a second
// call from removing anything twice.
void PaintingGameZoomHandler::OnDisable() {
  if (OmrikInputManager* input = OmrikInputManager::Get())
    if (auto* swipe = input->GetOmrikInputController<OmrikGestureSwipe>()) {
      if (mSwipeStart) swipe->SwipeStart.Remove(mSwipeStart);
      if (mSwipeProgress) swipe->SwipeProgress.Remove(mSwipeProgress);
    }
  mSwipeStart = mSwipeProgress = 0;
}

void PaintingGameZoomHandler::MoveImage() {
  mCanMoveImage = !mCanMoveImage;
  if (engine::Image* button = _MoveButton.Get()) button->SetColor(mCanMoveImage ? kMoveOn : engine::Color::white);
}

float PaintingGameZoomHandler::ZoomSliderValue() const {
  const engine::Slider* slider = _ZoomSlider.Get();
  return slider ? slider->value() : 1.0f;
}

engine::Vector3 PaintingGameZoomHandler::CenterPosition() const {
  engine::GameObject* p = Picture.Get();
  return p ? p->transform().position() : engine::Vector3::zero;
}

// Has to be called again when the mask moves or is resized, as the limits are a snapshot. The
// margin is subtracted on both sides: a centre at 500 and a width of 400 with margin 1.5 give
// 298.5 to 698.5.
void PaintingGameZoomHandler::SetBoxLimits() {
  engine::RectTransform* mask = _MaskTransform.Get();
  if (!mask) return;
  // The drawing area's rectangle in world units (screen pixels).
  const engine::Vector3 c = mask->transform().position();
  const engine::Vector3 scale = mask->transform().lossyScale();
  const float w = mask->rect().width * scale.x, h = mask->rect().height * scale.y;
  mXLowerLimit = c.x - w / 2 - mMargin;
  mXUpperLimit = c.x + w / 2 - mMargin;
  mYLowerLimit = c.y - h / 2 - mMargin;
  mYUpperLimit = c.y + h / 2 - mMargin;
}

void PaintingGameZoomHandler::UpdateLinesSize() {
  if (engine::GameObject* root = _LinesTransform.Get()) FitStrokeWidths(*root, ZoomSliderValue());
}

void PaintingGameZoomHandler::UpdateLinesPosition() {
  if (engine::GameObject* root = _LinesTransform.Get()) FitStrokePoints(*root, ZoomSliderValue(), CenterPosition());
}

// Both ends are exclusive. Without a mask the limits stay 0, no point passes and panning does
// nothing.
bool PaintingGameZoomHandler::CheckDragLimits(engine::Vector2 p) const {
  return mXLowerLimit < p.x && p.x < mXUpperLimit && mYLowerLimit < p.y && p.y < mYUpperLimit;
}

// Sets the point the first drag step is measured from; without it the picture would jump by the
// distance from the previous gesture's last point.
void PaintingGameZoomHandler::OnStartMoveImage(engine::Vector2 at) {
  if (mCanMoveImage) mPrevPosition = at;
}

void PaintingGameZoomHandler::OnImageDrag(engine::Vector2 p) {
  if (!mCanMoveImage || !CheckDragLimits(p)) return;
  engine::GameObject* picture = Picture.Get();
  if (!picture) return;
  engine::Transform& t = picture->transform();
  // The zoom is read back from the scale relative to the starting one, with 1 where the divisor
  // would be zero. At zoom 2 the ranges are 80 x 4 = 320 and 10 x 16 = 160.
  const float sx = mStartScale.x != 0 ? t.localScale().x / mStartScale.x : 1;
  const float sy = mStartScale.y != 0 ? t.localScale().y / mStartScale.y : 1;
  const float rangeX = kPanRangeX * sx * sx, rangeY = kPanRangeY * sy * sy * sy * sy;
  engine::Vector3 local = t.localPosition();
  local.x = std::clamp(local.x + (p.x - mPrevPosition.x), -rangeX, rangeX);
  local.y = std::clamp(local.y + (p.y - mPrevPosition.y), -rangeY, rangeY);
  local.z = 0;
  t.SetLocalPosition(local);
  UpdateLinesPosition();
  // Follows the finger even when the clamp held the picture, so turning back at the edge moves it
  // again at once.
  mPrevPosition = p;
}

void PaintingGameZoomHandler::ZoomInOut() {
  engine::GameObject* picture = Picture.Get();
  if (!picture || !mStarted) return;
  const float zoom = ZoomSliderValue();
  picture->transform().SetLocalScale(mStartScale * zoom);
  // The position has to be settled before the strokes are fitted, because their points use the
  // picture's new centre.
  UpdateImagePosition();
  UpdateLinesSize();
  UpdateLinesPosition();
}

void PaintingGameZoomHandler::UpdateImagePosition() {
  engine::GameObject* picture = Picture.Get();
  const float zoom = ZoomSliderValue();
  if (!picture || !(zoom > 0)) return;
  engine::Transform& t = picture->transform();
  // The pull toward the start grows as the zoom falls: zoom 4 covers a quarter of the way, zoom 1
  // all of it. It begins at the current position, so repeated calls bring the picture closer each
  // time.
  t.SetLocalPosition(engine::Vector3::Lerp(t.localPosition(), mStartImagePos, 1 / zoom));
}

void PaintingGamePinchToZoom::Start() {
  engine::Input::SetMultiTouchEnabled(true);
  mIsPinching = false;
  if (OmrikInputManager* input = OmrikInputManager::Get())
    if (auto* pinch = input->GetOmrikInputController<OmrikGesturePinch>()) {
      RemoveHandlers();
      engine::Handle<PaintingGamePinchToZoom> self(this);
      mProgress = pinch->PinchProgress.Add([self](OmrikInputGuestureBase*, const PinchEventArgs& e) {
        if (PaintingGamePinchToZoom* p = self.Get()) p->OnPinchProgress(e.m_positionOne, e.m_positionTwo);
      });
      mEnd = pinch->PinchEnd.Add([self](OmrikInputGuestureBase*, const PinchEventArgs&) {
        if (PaintingGamePinchToZoom* p = self.Get()) p->OnPinchEnd();
      });
    }
}

void PaintingGamePinchToZoom::RemoveHandlers() {
  if (OmrikInputManager* input = OmrikInputManager::Get())
    if (auto* pinch = input->GetOmrikInputController<OmrikGesturePinch>()) {
      if (mProgress) pinch->PinchProgress.Remove(mProgress);
      if (mEnd) pinch->PinchEnd.Remove(mEnd);
    }
  mProgress = mEnd = 0;
}

void PaintingGamePinchToZoom::OnDestroy() {
  RemoveHandlers();
  engine::Input::SetMultiTouchEnabled(false);
}

void PaintingGamePinchToZoom::OnPinchProgress(engine::Vector2 one, engine::Vector2 two) {
  PaintingGameZoomHandler* zoom = _ZoomHandler.Get();
  if (!zoom || !zoom->IsImageMoving()) return;
  mIsPinching = true;
  mFingerOnePosition = one;
  mFingerTwoPosition = two;
}

// Events only store the finger positions; the zoom is applied here, once a frame, until PinchEnd
// or the end of move mode.
void PaintingGamePinchToZoom::Update() {
  PaintingGameZoomHandler* zoom = _ZoomHandler.Get();
  if (!zoom || !zoom->IsImageMoving() || !mIsPinching) return;
  UpdatePinch();
  zoom->ZoomInOut();
}

void PaintingGamePinchToZoom::UpdatePinch() {
  const float d = engine::Vector2::Distance(mFingerOnePosition, mFingerTwoPosition);
  if (d != 0 && d != mPrevPos)
    if (engine::Slider* slider = _ZoomSlider.Get()) {
      // With a slider from 1 to 3, 300 pixels give t = 0.25 and Lerp(0.5, 3, 0.5) = 1.75; at 600
      // pixels 2 * t reaches 1 and with it the maximum.
      const float t = std::clamp(d / kFullDistance, 0.0f, 1.0f);
      slider->SetValue(engine::Mathf::Lerp(slider->minValue() * 0.5f, slider->maxValue(), 2 * t));
    }
  mPrevPos = d;
}

}  // namespace OmrikVault
