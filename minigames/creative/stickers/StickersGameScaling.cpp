/*
 * Lets the player resize a sticker lying on the canvas and shows its glow and remove button only
 * while it is selected. A pinch sets the scale outright from the finger distance, while the
 * buttons change it by small steps spread over frames; both write the sticker's transform and keep
 * the buttons around it. The handlers mostly record what is wanted, and the Update methods carry
 * it out.
 */
#include "minigames/creative/stickers/StickersGameScaling.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "base/DebugUtils.h"
#include "frame/input/OmrikGesturePinch.h"
#include "frame/input/OmrikInputManager.h"
#include "minigames/creative/stickers/StickersGameDraggable.h"
#include "minigames/shared/MinigameReports.h"

namespace OmrikVault {
namespace {

engine::Transform* TransformOf(const engine::Handle<engine::GameObject>& handle) {
  engine::GameObject* go = handle.Get();
  return go ? &go->transform() : nullptr;
}

// Zero counts as positive, so the result is 1 or -1 and can carry the direction of a mirrored
// sticker's x scale.
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

// --- pinch ---

void StickersGamePinchScale::Start() {
  engine::Input::SetMultiTouchEnabled(true);
  IsInScrollBar = true;
  const engine::Transform* sticker = TransformOf(_StickerTransform);
  const engine::Vector3 start = sticker ? sticker->localScale() : engine::Vector3(1, 1, 1);
  mMaxScale = start * _MaxScaleFactor;
  mMinScale = start * _MinScaleFactor;
  mIsUserPinch = false;
  OmrikInputManager* input = OmrikInputManager::Get();
  if (!input) return;
  mPinchHandler = input->GetOmrikInputController<OmrikGesturePinch>();
  if (!mPinchHandler) return;
  // Old subscriptions go first, so a second Start does not handle each pinch twice.
  mPinchHandler->PinchStart.Remove(mStart);
  mPinchHandler->PinchProgress.Remove(mProgress);
  mPinchHandler->PinchEnd.Remove(mEnd);
  engine::Handle<StickersGamePinchScale> self(this);
  mStart = mPinchHandler->PinchStart.Add([self](OmrikInputGuestureBase*, const PinchEventArgs&) {
    if (auto* me = self.Get()) me->OnPinchStart();
  });
  mProgress = mPinchHandler->PinchProgress.Add([self](OmrikInputGuestureBase*, const PinchEventArgs& e) {
    if (auto* me = self.Get()) me->OnPinchProgress(e.PositionOne(), e.PositionTwo());
  });
  mEnd = mPinchHandler->PinchEnd.Add([self](OmrikInputGuestureBase*, const PinchEventArgs&) {
    if (auto* me = self.Get()) me->OnPinchEnd();
  });
}

// Stickers share one pinch controller, and these tests let only a selected, resting one on the
// canvas react.
bool StickersGamePinchScale::Qualifies() const {
  const StickersGameDraggable* item = _StickerDraggable.Get();
  return item && item->IsSlected() && !item->IsMoving && !item->IsInScrollBar();
}

void StickersGamePinchScale::OnPinchStart() {
  if (!isActiveAndEnabled() || !Qualifies()) return;
  // The draggable stays disabled for the whole pinch; Update enables it again.
  _StickerDraggable.Get()->SetEnabled(false);
}

void StickersGamePinchScale::OnPinchProgress(engine::Vector2 one, engine::Vector2 two) {
  if (!isActiveAndEnabled() || !Qualifies()) return;
  mIsUserPinch = true;
  mFingerOnePosition = one;
  mFingerTwoPosition = two;
}

void StickersGamePinchScale::OnPinchEnd() {
  if (!isActiveAndEnabled() || !Qualifies()) return;
  mIsUserPinch = false;
}

void StickersGamePinchScale::Update() {
  if (mIsUserPinch && !IsInScrollBar) {
    const float d = engine::Vector2::Distance(mFingerOnePosition, mFingerTwoPosition);
    if (d != 0 && d != mPrevPos) {
      if (engine::Transform* sticker = TransformOf(_StickerTransform)) {
        // The size follows the distance alone, not the size at the pinch's start: half of
        // kFullPinchDistance gives the midpoint of the bounds, and anything beyond the full
        // distance the maximum.
        const float t = std::clamp(d / kFullPinchDistance, 0.0f, 1.0f);
        sticker->SetLocalScale(engine::Vector3::Lerp(mMinScale, mMaxScale, t));
      }
      mPrevPos = d;
      SnapButtons();
    }
  }
  // Waits for the last finger rather than for PinchEnd, as one finger may still be down when the
  // pinch ends.
  if (!IsInScrollBar && engine::Input::touchCount() == 0)
    if (StickersGameDraggable* item = _StickerDraggable.Get(); item && !item->enabled()) item->SetEnabled(true);
}

void StickersGamePinchScale::SnapButtons() {
  engine::Transform* glow = TransformOf(_GlowTransform);
  engine::Transform* sticker = TransformOf(_StickerTransform);
  engine::Transform* button = TransformOf(_RemoveButton);
  if (!glow || !sticker || !button) return;
  const engine::Vector3 g = glow->localPosition();
  // The y scale is used because x can be negative on a mirrored sticker and would throw the button
  // to the other side.
  const float s = sticker->localScale().y;
  button->SetLocalPosition(engine::Vector3((g.x + cRemoveButtonOffset) * s, (g.y + cRemoveButtonOffset) * s, g.z));
}

void StickersGamePinchScale::OnDestroy() {
  if (mPinchHandler) {
    mPinchHandler->PinchStart.Remove(mStart);
    mPinchHandler->PinchProgress.Remove(mProgress);
    mPinchHandler->PinchEnd.Remove(mEnd);
    mPinchHandler = nullptr;
  }
  engine::Input::SetMultiTouchEnabled(false);
}

// --- scale buttons ---

bool StickersGameButtonScale::Accepts() const {
  const StickersGameDraggable* item = _StickerDraggable.Get();
  return item && !item->IsInScrollBar() && item->IsSlected();
}

// A positive factor shrinks, since Update subtracts it. Pressing also lifts the block on the
// opposite direction, which Update sets when that bound is passed.
void StickersGameButtonScale::ScaleIn() {
  if (!Accepts() || !mCanScaleIn) return;
  mCanScaleOut = true;
  mScalingFactor = kScaleStep;
  ReportZoomButtonPressed();
}

void StickersGameButtonScale::ScaleOut() {
  if (!Accepts() || !mCanScaleOut) return;
  mCanScaleIn = true;
  mScalingFactor = -kScaleStep;
  ReportZoomButtonPressed();
}

// Steps run each frame until mCounter reaches mMaxScalingTime; the next frame resets it and
// corrects a passed bound, then a new window begins. While the factor is nonzero the steps go on
// in that window.
void StickersGameButtonScale::Update() {
  engine::Transform* sticker = TransformOf(_StickerTransform);
  if (!sticker) return;
  engine::Vector3 s = sticker->localScale();
  if (mCounter < mMaxScalingTime) {
    mCounter += engine::Engine::Current() ? engine::Engine::Current()->time().deltaTime : 0;
    PlaceButtons();
    // Inside the bounds every step is made; a sticker resting exactly on a bound still takes
    // steps back inside (otherwise the other button could never move it again).
    const bool inside = _MinScale < s.y && s.y < _MaxScale;
    const bool leavingBound = (s.y >= _MaxScale && mScalingFactor > 0) || (s.y <= _MinScale && mScalingFactor < 0);
    if (inside || leavingBound) {
      const float f = mScalingFactor;
      // The sign of x makes a mirrored sticker shrink evenly: with f = 0.1, x goes from -2 to -1.9
      // while y goes from 2 to 1.9.
      sticker->SetLocalScale(engine::Vector3(s.x - f * Sign(s.x), s.y - f, s.z - f));
    }
    return;
  }
  mCounter = 0;
  // A step begun just inside a bound can pass it: with a minimum of 0.5, a step of 0.1 takes 0.52
  // to 0.42. The sticker is then put kBoundInset inside the bound, and further presses that way
  // are refused until the opposite button is pressed.
  if (s.y < _MinScale) {
    const float v = _MinScale + kBoundInset;
    sticker->SetLocalScale(engine::Vector3(v * Sign(s.x), v, v));
    PlaceButtons();
    mCanScaleIn = false;
  } else if (s.y > _MaxScale) {
    const float v = _MaxScale - kBoundInset;
    sticker->SetLocalScale(engine::Vector3(v * Sign(s.x), v, v));
    PlaceButtons();
    mCanScaleOut = false;
  }
}

// The offsets are multiplied by the sticker's scale, so the buttons move outward as it grows; a
// missing button does not hold up the others.
void StickersGameButtonScale::PlaceButtons() {
  engine::Transform* glow = TransformOf(_Glow);
  engine::Transform* sticker = TransformOf(_StickerTransform);
  if (!glow || !sticker) return;
  const engine::Vector3 g = glow->localPosition();
  const float s = sticker->localScale().y;
  if (engine::Transform* up = TransformOf(_ScaleUp))
    up->SetLocalPosition(engine::Vector3((g.x - kButtonOffset) * s, (g.y - kButtonOffset) * s, g.z));
  if (engine::Transform* down = TransformOf(_ScaleDown))
    down->SetLocalPosition(engine::Vector3((g.x + kButtonOffset) * s, (g.y - kButtonOffset) * s, g.z));
  if (engine::Transform* cross = TransformOf(_Cross))
    cross->SetLocalPosition(engine::Vector3((g.x + kButtonOffset) * s, (g.y + kButtonOffset) * s, g.z));
}

// --- focus ---

void StickersGameFocusToggle::Start() {
  mDraggable = gameObject().GetComponent<StickersGameDraggable>();
  if (!mDraggable) {
    DebugUtils::LogError("Cannot find Draggable component for {0}", gameObject().name());
    // Without a draggable there is no selection to follow, so the whole object is switched off.
    gameObject().SetActive(false);
  }
}

void StickersGameFocusToggle::Update() {
  const StickersGameDraggable* item = mDraggable.Get();
  if (!item) return;
  const bool selected = item->IsSlected();
  // Only a changed state is written, which avoids activating an object again each frame.
  for (const auto* handle : {&mRemoveButton, &mGlow})
    if (engine::GameObject* go = handle->Get(); go && go->activeSelf() != selected) go->SetActive(selected);
}

}  // namespace OmrikVault
