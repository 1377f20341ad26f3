/*
 * Moves the reading camera for the reader's zoom: OnZoomIn and OnZoomOut start a Slide routine
 * that spreads the move over frames, while OnDrag shifts the camera at once. ClampCamera holds
 * zoom-in slides and drags within the bounds copied in Start. mIsDragging links the pointer
 * events: OnBeginDrag sets it, OnDrag and OnPointerClick test it.
 */
#include "storybook/reader/StoryBookZoomHandler.h"

#include <algorithm>

#include "base/Extensions.h"
#include "engine/core/Engine.h"
#include "engine/ui/PointerEventData.h"
#include "storybook/reader/StoryBookManager.h"

namespace OmrikVault {

void StoryBookZoomHandler::Start() {
  if (_CameraTransform) mCameraStartPos = _CameraTransform->position();
  mMinCanvasPosition = {_MinPositionX, _MinPositionY};
  mMaxCanvasPosition = {_MaxPositionX, _MaxPositionY};
  TakePointer(mIsZoomed);
}

void StoryBookZoomHandler::TakePointer(bool take) {
  if (_Area) _Area->SetRaycastTarget(take);
}

void StoryBookZoomHandler::OnZoomIn(const engine::Vector3& zoomPosition, float zoomSpeed) {
  mIsZoomed = true;
  TakePointer(true);
  StartRoutine(Slide({zoomPosition.x, zoomPosition.y, 0}, zoomSpeed, true), "Slide");
}

void StoryBookZoomHandler::OnZoomOut(float zoomSpeed) {
  mIsZoomed = false;
  // Drag events that still arrive from a finger on the screen are ignored from here on, so they
  // don't pull against the slide.
  mIsDragging = false;
  TakePointer(false);
  StartRoutine(Slide(mCameraStartPos, zoomSpeed, false), "Slide");
}

// The target is taken by value because the routine outlives the call that started it. At zoomSpeed
// 2 the slide lasts 0.5 s, and 0.1 s in the camera is a fifth of the way; capping the ratio at 1
// lands a long last frame on the target. The way back isn't clamped, so the camera regains its
// start even outside the bounds.
engine::Routine StoryBookZoomHandler::Slide(engine::Vector3 target, float zoomSpeed, bool clamp) {
  // The negated test also turns away NaN; zero would divide by zero below.
  if (!_CameraTransform || !(zoomSpeed > 0)) co_return;
  const float zoomTime = 1.0f / zoomSpeed;
  const engine::Vector3 start = _CameraTransform->position();
  float timer = 0;
  while (timer < zoomTime) {
    engine::Engine* e = engine::Engine::Current();
    timer += e ? e->time().deltaTime : 0.0f;
    _CameraTransform->SetPosition(engine::Vector3::Lerp(start, target, std::min(timer / zoomTime, 1.0f)));
    if (clamp) ClampCamera();
    co_await engine::NextFrame();
  }
}

void StoryBookZoomHandler::ClampCamera() {
  if (!_CameraTransform) return;
  const engine::Vector3 p = _CameraTransform->position();
  const engine::Vector2 xy = VectorExtensions::Clamp(engine::Vector2(p.x, p.y), mMinCanvasPosition, mMaxCanvasPosition);
  _CameraTransform->SetPosition({xy.x, xy.y, p.z});
}

void StoryBookZoomHandler::OnBeginDrag(engine::PointerEventData& eventData) {
  StoryBookManager* reader = StoryBookManager::Get();
  if (!reader || !reader->IsZoomedIn) return;
  mIsDragging = true;
  mPreviousPosition = eventData.position;
}

void StoryBookZoomHandler::OnDrag(engine::PointerEventData& eventData) {
  if (!mIsDragging || !_CameraTransform) return;
  const engine::Vector2 delta = eventData.position - mPreviousPosition;
  // The book follows the finger: the camera moves the other way, along its own axes.
  const engine::Vector3 along = _CameraTransform->rotation() * engine::Vector3(-delta.x * _DragSpeed, -delta.y * _DragSpeed, 0);
  _CameraTransform->SetPosition(_CameraTransform->position() + along);
  ClampCamera();
  mPreviousPosition = eventData.position;
}

void StoryBookZoomHandler::OnEndDrag(engine::PointerEventData&) { mIsDragging = false; }

void StoryBookZoomHandler::OnPointerClick(engine::PointerEventData&) {
  StoryBookManager* reader = StoryBookManager::Get();
  if (reader && reader->IsZoomedIn && !mIsDragging) reader->ResetCamera();
}

}  // namespace OmrikVault
