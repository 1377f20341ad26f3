#pragma once
// Resizing a sticker on the canvas, and what a selected sticker shows:
// - StickersGamePinchScale: a two-finger pinch on the selected sticker sets its size from the
//   finger distance alone (0 px: the smallest, 1200 px or more: the largest);
// - StickersGameButtonScale: grow and shrink buttons step the size every frame until a bound;
// - StickersGameFocusToggle: the glow and the remove button show exactly while it is selected.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

class StickersGameDraggable;
class OmrikGesturePinch;

class StickersGamePinchScale : public engine::Component {
 public:
  static constexpr float cRemoveButtonOffset = 62;
  // Finger distance, in pixels, that gives the largest size.
  static constexpr float kFullPinchDistance = 1200;

  engine::Handle<engine::GameObject> _StickerTransform;
  engine::Handle<engine::GameObject> _GlowTransform;
  engine::Handle<StickersGameDraggable> _StickerDraggable;
  engine::Handle<engine::GameObject> _RemoveButton;
  float _MaxScaleFactor = 3;
  float _MinScaleFactor = 0.8f;
  bool IsInScrollBar = true;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Re-places the remove button from the glow and the sticker's scale.
  void SnapButtons();
  bool IsUserPinch() const { return mIsUserPinch; }

  // The pinch events, as the recogniser raises them.
  void OnPinchStart();
  void OnPinchProgress(engine::Vector2 one, engine::Vector2 two);
  void OnPinchEnd();

 private:
  bool Qualifies() const;

  OmrikGesturePinch* mPinchHandler = nullptr;
  engine::EventToken mStart = 0, mProgress = 0, mEnd = 0;
  bool mIsUserPinch = false;
  engine::Vector2 mFingerOnePosition, mFingerTwoPosition;
  engine::Vector3 mMaxScale, mMinScale;
  float mPrevPos = 0;
};

class StickersGameButtonScale : public engine::Component {
 public:
  static constexpr float kScaleStep = 0.02f;
  static constexpr float kButtonOffset = 65;
  static constexpr float kBoundInset = 0.1f;

  engine::Handle<engine::GameObject> _StickerTransform;
  engine::Handle<StickersGameDraggable> _StickerDraggable;
  float _MaxScale = 3;
  float _MinScale = 0.8f;
  engine::Handle<engine::GameObject> _Glow, _ScaleUp, _ScaleDown, _Cross;

  void Update() override;
  // The buttons: ScaleIn shrinks, ScaleOut grows; the direction holds until the other is pressed.
  void ScaleIn();
  void ScaleOut();
  void ReleaseButton() {}

  bool CanScaleIn() const { return mCanScaleIn; }
  bool CanScaleOut() const { return mCanScaleOut; }

 private:
  bool Accepts() const;
  void PlaceButtons();

  bool mCanScaleIn = true;
  bool mCanScaleOut = true;
  float mScalingFactor = 0;
  float mCounter = 0;
  float mMaxScalingTime = 0.2f;
};

class StickersGameFocusToggle : public engine::Component {
 public:
  engine::Handle<engine::GameObject> mRemoveButton;
  engine::Handle<engine::GameObject> mGlow;

  void Start() override;
  void Update() override;

 private:
  engine::Handle<StickersGameDraggable> mDraggable;
};

}  // namespace OmrikVault
