/*
 * Drives the movable pieces of a toy. Dragging an arm's handle turns the handle's parent towards
 * the pointer, a follower copies a joint's place each frame, and a toggle shows two sprites while
 * its part is selected. The arm and the toggle both read the part's draggable, for its place in
 * the palette and its selection.
 */
#include "minigames/creative/createatoy/CreateAToyGameParts.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "base/DebugUtils.h"
#include "minigames/creative/createatoy/CreateAToyGameDraggable.h"

namespace OmrikVault {

// --- arm ---

void CreateAToyGameArm::Start() {
  // Kept so that Update can put the arm back to this pose while the part is in the palette.
  if (engine::Transform* arm = transform().parent()) mStartingRotation = arm->eulerAngles();
}

CreateAToyGameDraggable* CreateAToyGameArm::Draggable() {
  if (!mCreateAToyGameDraggable) mCreateAToyGameDraggable = gameObject().GetComponentInParent<CreateAToyGameDraggable>(true);
  return mCreateAToyGameDraggable.Get();
}

void CreateAToyGameArm::Update() {
  // Reads the cached handle without a look-up, so the pose is not reset until Draggable() has
  // found the part.
  CreateAToyGameDraggable* item = mCreateAToyGameDraggable.Get();
  if (item && item->IsInScrollBar())
    if (engine::Transform* arm = transform().parent()) arm->SetEulerAngles(mStartingRotation);
}

float CreateAToyGameArm::AngleFor(engine::Vector2 pointer, engine::Vector2 joint) {
  const engine::Vector2 d(joint.x - pointer.x, joint.y - pointer.y);
  // A pointer exactly on the joint has no direction, so the angle is 0.
  if (d.x == 0 && d.y == 0) return 0;
  // The absolute height gives 0 to 180 degrees and the next test adds the sign. A joint at (100,
  // 100) and a pointer at (0, 200) give atan2(100, 100) = 45, then -45 because the pointer is
  // higher. A pointer straight left of the joint gives 0, straight right 180.
  float angle = std::atan2(std::fabs(d.y), d.x) * 180.0f / 3.14159265358979f;
  if (joint.y < pointer.y) angle = -angle;
  return angle;
}

void CreateAToyGameArm::OnDrag(engine::PointerEventData& eventData) {
  if (engine::Input::touchCount() > 1) return;
  CreateAToyGameDraggable* item = Draggable();
  if (!item) return;
  // Told of the touch before the tests below, so this happens even when the arm may not turn.
  item->OnTouch();
  if (item->IsMoving || item->IsInScrollBar()) return;
  engine::GameObject* joint = _ParentJoint.Get();
  engine::Transform* arm = transform().parent();
  if (!joint || !arm) return;
  // The joint as a screen point: on an overlay canvas its world position already is one; on a
  // camera canvas it is taken through the canvas's camera, so the angle is the one the child sees.
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>(true);
  const engine::ICanvasCamera* camera = canvas ? const_cast<engine::Canvas*>(canvas)->rootCanvas().EventCamera() : nullptr;
  const engine::Vector2 j = engine::RectTransformUtility::WorldToScreenPoint(camera, joint->transform().position());
  DebugUtils::LogMessage(MessageFilter::Game, "({0}, {1}) - ({2}, {3})", eventData.position.x, eventData.position.y, j.x, j.y);
  arm->SetEulerAngles(engine::Vector3(0, 0, AngleFor(eventData.position, j) + _Offset));
}

// --- joint follower ---

void CreateAToyGameRotateHelper::Update() {
  engine::GameObject* joint = _JointToFollow.Get();
  if (!joint) return;
  // The position is copied in world space, so the follower need not be a child of the joint.
  transform().SetPosition(joint->transform().position());
  if (_FollowRotation) transform().SetRotation(joint->transform().rotation());
}

// --- rotation handles ---

void CreateAToyGameFocusToggle::Start() {
  mDraggable = gameObject().GetComponent<CreateAToyGameDraggable>();
  if (!mDraggable) {
    DebugUtils::LogError("Cannot find Draggable component for {0}", gameObject().name());
    // Switching the object off also stops Update, so the error is not followed by idle frames.
    gameObject().SetActive(false);
  }
}

void CreateAToyGameFocusToggle::Update() {
  const CreateAToyGameDraggable* item = mDraggable.Get();
  if (!item) return;
  const bool selected = item->IsSlected();
  // SetActive is called only when the state differs, not every frame; an unset sprite is skipped.
  for (const auto* handle : {&_RotationSprite1, &_RotationSprite2})
    if (engine::GameObject* go = handle->Get(); go && go->activeSelf() != selected) go->SetActive(selected);
}

}  // namespace OmrikVault
