/*
 * Derives rectangles on demand from anchors, pivot, size delta and the parent's size; nothing but
 * the component roles is cached. Setters of anchors, pivot and size go through ChangeGeometry,
 * which restores the anchored position after the change and hands the old and new rectangles to
 * the children. Each child shifts its local position and passes its own change further down, until
 * a rectangle comes out unchanged. Setting only a position neither raises the version nor visits
 * the children, whose local positions are relative to this object anyway.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Layers.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

RectTransform& RectTransform::Ensure(GameObject& go) {
  if (auto* rt = Of(go)) return *rt;
  return *go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::CreatePlaced(std::string_view name, RectTransform* parent, float x, float y, float w,
                                           float h) {
  RectTransform* rt = CreateObject(name, parent);
  // With anchors and pivot all at the lower left, the size delta is the size itself and the
  // anchored position is the offset of the lower-left corner.
  rt->SetAnchors(Vector2(0, 0), Vector2(0, 0));
  rt->SetPivot(Vector2(0, 0));
  rt->SetSizeDelta(Vector2(w, h));
  rt->SetAnchoredPosition(Vector2(x, y));
  return rt;
}

RectTransform* RectTransform::CreateObject(std::string_view name, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  if (!go) return nullptr;
  go->SetLayer(Layers::UI);
  // A new element starts on its anchors, whatever the parent's pivot.
  RectTransform& rt = Ensure(*go);
  rt.SetAnchoredPosition(Vector2::zero);
  return &rt;
}

RectTransform* RectTransform::Of(const GameObject& go) {
  // The class is final, so an exact type test finds it without a cast's walk of the hierarchy.
  for (auto& c : go.components()) {
    const Component& component = *c;
    if (typeid(component) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
  }
  return nullptr;
}

RectTransform* RectTransform::Of(const Transform* t) { return t ? Of(t->gameObject()) : nullptr; }

const RectTransform::Roles& RectTransform::roles() const {
  const auto& list = gameObject().components();
  // The count alone would miss a removal followed by an addition; the last id shows it when the
  // new component lands at the end.
  ObjectId last = list.empty() ? ObjectId{} : list.back()->Id();
  if (list.size() == rolesCount_ && last == rolesLast_) return roles_;
  // The first component of each kind wins, subclasses included. Disabled ones are kept as well, so
  // callers must test enabled themselves.
  Roles r;
  for (auto& c : list) {
    Component* comp = c.get();
    if (comp == this) continue;
    if (!r.graphic) r.graphic = dynamic_cast<Graphic*>(comp);
    if (!r.canvasGroup) r.canvasGroup = dynamic_cast<CanvasGroup*>(comp);
    if (!r.canvas) r.canvas = dynamic_cast<Canvas*>(comp);
    if (!r.raycaster) r.raycaster = dynamic_cast<GraphicRaycaster*>(comp);
    if (!r.layoutElement) r.layoutElement = dynamic_cast<LayoutElement*>(comp);
    if (!r.layoutGroup) r.layoutGroup = dynamic_cast<LayoutGroup*>(comp);
    if (!r.rectMask) r.rectMask = dynamic_cast<RectMask2D*>(comp);
    if (!r.mask) r.mask = dynamic_cast<Mask*>(comp);
  }
  roles_ = r;
  rolesCount_ = list.size();
  rolesLast_ = last;
  return roles_;
}

RectTransform* RectTransform::parentRect() const { return Of(transform().parent()); }

Vector2 RectTransform::ParentSize() const {
  RectTransform* p = parentRect();
  // Without a parent rectangle the size counts as zero, so the anchors add nothing and the size
  // delta alone is the size.
  return p ? p->rect().size() : Vector2::zero;
}

Rect RectTransform::ParentRectValue() const {
  RectTransform* p = parentRect();
  return p ? p->rect() : Rect();
}

Rect RectTransform::LocalRectFor(Vector2 parentSize) const {
  // In a parent 200 wide, anchors 0 to 1 with size delta -20 give a width of 180; pivot 0.5 then
  // puts x at -90.
  Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
  // Unclamped, so a pivot outside 0..1 extrapolates past the anchors.
  Vector2 a(Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
            Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y));
  return parentRect.position() + Vector2::Scale(parentRect.size(), a);
}

// Asks the parent for its rectangle, which asks its own parent in turn, so the cost grows with the
// depth of the hierarchy.
Rect RectTransform::rect() const { return LocalRectFor(ParentSize()); }

Vector2 RectTransform::anchoredPosition() const {
  Vector3 p = transform().localPosition();
  return Vector2(p.x, p.y) - ReferencePoint(ParentRectValue());
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Vector2 p = ReferencePoint(ParentRectValue()) + v;
  Vector3 lp = transform().localPosition();
  transform().SetLocalPosition(Vector3(p.x, p.y, lp.z));
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return Vector3(a.x, a.y, transform().localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  Vector2 p = ReferencePoint(ParentRectValue()) + Vector2(v.x, v.y);
  transform().SetLocalPosition(Vector3(p.x, p.y, v.z));
}

template <class F>
void RectTransform::ChangeGeometry(F&& change) {
  const Rect parent = ParentRectValue();
  const Rect oldRect = LocalRectFor(parent.size());
  // Must be read before the change: it is derived from the anchors and pivot, and would come out
  // different afterwards.
  const Vector2 kept = anchoredPosition();
  change();
  ++version_;
  SetAnchoredPosition(kept);
  const Rect newRect = LocalRectFor(parent.size());
  ChildrenFollow(oldRect, newRect);
}

void RectTransform::ChildrenFollow(const Rect& oldRect, const Rect& newRect) {
  // Position is compared as well as size, because a pivot change moves x and y while the size
  // stays the same, and the children's reference points move with them.
  if (oldRect.x == newRect.x && oldRect.y == newRect.y && oldRect.width == newRect.width &&
      oldRect.height == newRect.height)
    return;
  for (Transform* child : transform().children())
    if (RectTransform* rt = Of(child)) rt->ParentRectChanged(oldRect, newRect);
}

void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) {
  const Rect oldRect = LocalRectFor(oldParent.size());
  const Rect newRect = LocalRectFor(newParent.size());
  // The parent already reports its new rectangle here, so the anchored position can't be read
  // against the old one; shifting by the reference point's movement keeps it instead. If a parent
  // with pivot 0.5 widens from 200 to 300, a child anchored at 1 has its reference go from 100 to
  // 150 and moves by 50.
  Vector2 shift = ReferencePoint(newParent) - ReferencePoint(oldParent);
  Vector3 lp = transform().localPosition();
  transform().SetLocalPosition(Vector3(lp.x + shift.x, lp.y + shift.y, lp.z));
  // A pure shift does not count as a geometry change.
  if (oldRect.width != newRect.width || oldRect.height != newRect.height) ++version_;
  ChildrenFollow(oldRect, newRect);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  ChangeGeometry([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  ChangeGeometry([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // Both anchors change in one step, so the children follow once and see no rectangle in between.
  ChangeGeometry([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vector2 v) {
  // The anchored position is kept, so the rectangle itself moves: at width 100 with both anchors
  // together, going from pivot 0.5 to 0 takes the left edge from -50 to 0 relative to the anchor.
  ChangeGeometry([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  ChangeGeometry([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const {
  // Stretched anchors with size delta -20, pivot 0.5 and anchored position 0 give offsets of 10
  // and -10, a margin of 10 on both sides.
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  Vector2 ap = anchoredPosition();
  SetSizeDelta(sizeDelta_ - offset);
  // Moving by the share beyond the pivot leaves offsetMax where it was. From offsets 10 and -10 at
  // pivot 0.5, a new minimum of 30 makes the size delta -40 and the position 10, and the maximum
  // is still -10.
  SetAnchoredPosition(ap + Vector2::Scale(offset, Vector2::one - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  Vector2 ap = anchoredPosition();
  SetSizeDelta(sizeDelta_ + offset);
  SetAnchoredPosition(ap + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 parent = ParentSize();
  Vector2 sd = sizeDelta_;
  // The size formula solved for the size delta: size 150 in a parent 400 wide with anchors 0.25 to
  // 0.75 gives 150 - 200 = -50. A later change of the parent's size still stretches the result.
  sd[i] = size - parent[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_;
  // Both anchors meet at the edge, so the size delta on this axis is the size; the other axis
  // keeps its anchors and size delta.
  amin[axis] = anchor;
  amax[axis] = anchor;
  sd[axis] = size;
  SetAnchors(amin, amax);
  SetSizeDelta(sd);
  Vector2 ap = anchoredPosition();
  // A positive inset goes inwards from either edge. Inset 10, size 100 and pivot 0.5 give 60 from
  // the left edge and -60 from the right.
  ap[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  SetAnchoredPosition(ap);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = Vector3(r.xMin(), r.yMin(), 0);
  corners[1] = Vector3(r.xMin(), r.yMax(), 0);
  corners[2] = Vector3(r.xMax(), r.yMax(), 0);
  corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  // Converted in place; under rotation the order stays that of the local corners, so the first
  // need not be the lowest or leftmost in the world.
  for (int i = 0; i < 4; ++i) corners[i] = transform().TransformPoint(corners[i]);
}

}  // namespace engine
