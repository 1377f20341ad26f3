#pragma once
// The moving bits of a toy's parts: an arm turns about its shoulder when the child drags its
// handle (CreateAToyGameArm), an object can follow a joint (CreateAToyGameRotateHelper), and a
// selected part shows its rotation handles (CreateAToyGameFocusToggle).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ICanvasCamera.h"

namespace OmrikVault {

class CreateAToyGameDraggable;

class CreateAToyGameArm : public engine::Component, public engine::IDragHandler {
 public:
  engine::Handle<engine::GameObject> _ParentJoint;
  float _Offset = 0;

  void Start() override;
  void Update() override;
  void OnDrag(engine::PointerEventData& eventData) override;

  // The arm's angle, in degrees, for a finger at `pointer` and the joint at `joint` (both in
  // screen pixels): the unsigned angle of joint - pointer from +x, negative when the joint is
  // below the finger.
  static float AngleFor(engine::Vector2 pointer, engine::Vector2 joint);

 private:
  CreateAToyGameDraggable* Draggable();

  engine::Handle<CreateAToyGameDraggable> mCreateAToyGameDraggable;
  engine::Vector3 mStartingRotation;
};

class CreateAToyGameRotateHelper : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _JointToFollow;
  bool _FollowRotation = false;

  void Update() override;
};

class CreateAToyGameFocusToggle : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _RotationSprite1, _RotationSprite2;

  void Start() override;
  void Update() override;

 private:
  engine::Handle<CreateAToyGameDraggable> mDraggable;
};

}  // namespace OmrikVault
