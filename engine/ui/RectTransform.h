#pragma once
// The rectangle of an interface object, laid over its Transform. Every interface object carries
// one as a component beside its Transform: the Transform's local position stays the one stored
// placement (tweens and effects that move the Transform move the rectangle), and the anchored
// position is read from it relative to the anchor reference point in the parent's rectangle.
//
//   rect size       = parent size * (anchorMax - anchorMin) + sizeDelta
//   reference point = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//   local position  = reference point + anchoredPosition
//
// When a rectangle changes size, pivot or anchors, its children keep their anchored positions
// (their local positions follow the parent's new rectangle), down the hierarchy.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class LayoutElement;
class LayoutGroup;
class Mask;
class RectMask2D;

class RectTransform final : public Component {
 public:
  // The interface components on this rectangle's object. Hit tests and layouts ask for them at
  // every node of a walk, so they are found once and kept until the object's component list
  // changes (its length or its last component).
  struct Roles {
    Graphic* graphic = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    LayoutElement* layoutElement = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    RectMask2D* rectMask = nullptr;
    Mask* mask = nullptr;
  };
  const Roles& roles() const;

  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  // The rectangle of the object, added when it has none yet.
  static RectTransform& Ensure(GameObject& go);
  // A new interface object on the "UI" layer with a rectangle, under the parent, at anchored
  // position zero.
  static RectTransform* CreateObject(std::string_view name, Transform* parent = nullptr);
  static RectTransform* CreateObject(std::string_view name, RectTransform* parent) {
    return CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  // A new object under `parent` whose rectangle is (x, y, w, h), measured from the parent's
  // lower-left corner.
  static RectTransform* CreatePlaced(std::string_view name, RectTransform* parent, float x, float y, float w, float h);
  // The rectangle of a transform's object, or null.
  static RectTransform* Of(const Transform* t);
  static RectTransform* Of(const GameObject& go);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);

  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local coordinates (the pivot at the origin).
  Rect rect() const;
  // The rectangle it would have in a parent of that size (hit tests that walk a hierarchy carry
  // the parent's size down instead of asking for it at every level).
  Rect RectInParentOfSize(Vector2 parentSize) const { return LocalRectFor(parentSize); }
  // Size of the rectangle in its own units.
  Vector2 size() const { return rect().size(); }
  // Makes the rectangle that size on one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one edge of the parent with an inset and a size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in order bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  // The parent's rectangle, or null when the parent is not an interface object.
  RectTransform* parentRect() const;

  int GetSiblingIndex() const { return transform().GetSiblingIndex(); }
  void SetSiblingIndex(int index) { transform().SetSiblingIndex(index); }
  void SetAsFirstSibling() { transform().SetAsFirstSibling(); }
  void SetAsLastSibling() { transform().SetAsLastSibling(); }
  Vector3 localScale() const { return transform().localScale(); }
  void SetLocalScale(const Vector3& s) { transform().SetLocalScale(s); }
  Vector3 localPosition() const { return transform().localPosition(); }
  void SetLocalPosition(const Vector3& p) { transform().SetLocalPosition(p); }

  // Counts changes of rectangle geometry (size, anchors, pivot), for layout and canvas caches.
  unsigned version() const { return version_; }

 private:
  Vector2 ParentSize() const;
  Rect ParentRectValue() const;
  // The local rect for a given parent size.
  Rect LocalRectFor(Vector2 parentSize) const;
  Vector2 ReferencePoint(const Rect& parentRect) const;
  // Runs a geometry change that keeps the anchored position and tells the children.
  template <class F>
  void ChangeGeometry(F&& change);
  void ParentRectChanged(const Rect& oldParent, const Rect& newParent);
  void ChildrenFollow(const Rect& oldRect, const Rect& newRect);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  unsigned version_ = 0;

  mutable Roles roles_;
  mutable std::size_t rolesCount_ = 0;
  mutable ObjectId rolesLast_;
};

}  // namespace engine
