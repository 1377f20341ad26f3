#pragma once
// Base of the components that place their children: padding, the alignment of the children as a
// block, and the layout pass. A group lays its children out when it is enabled, when marked
// dirty, and in its late step when its rectangle, its set of children or a child's size changed
// (a cheap fingerprint compare per frame; nothing is allocated). LayoutRebuilder lays a whole
// subtree out at once, parents first.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
 public:
  void Awake() override { RectTransform::Ensure(gameObject()); }
  void OnEnable() override { SetDirty(); }
  void LateUpdate() override;

  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& p) {
    padding_ = p;
    SetDirty();
  }
  TextAnchor childAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor a) {
    alignment_ = a;
    SetDirty();
  }

  void SetDirty() { dirty_ = true; }
  // Places the children now.
  void ApplyLayout();

  // What the group asks of its own parent on an axis, from its children.
  virtual void CalculateLayout(int axis, float& min, float& preferred, float& flexible) const = 0;

  RectTransform& rectTransform() const { return RectTransform::Ensure(gameObject()); }

  // The children that take part, in order.
  template <class F>
  void ForEachLayoutChild(F&& f) const {
    for (Transform* t : transform().children()) {
      RectTransform* rt = RectTransform::Of(t);
      if (rt && TakesPart(*rt)) f(*rt);
    }
  }
  int LayoutChildCount() const;

 protected:
  // Places the children on both axes.
  virtual void SetLayout() = 0;
  static bool TakesPart(const RectTransform& rt);
  // The offset from the padded start at which a block of `requiredSpaceWithoutPadding` sits.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Anchors the child to the left (axis 0) or top (axis 1) edge at pos, with that size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  float padding(int axis) const { return static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()); }
  float paddingStart(int axis) const { return static_cast<float>(axis == 0 ? padding_.left : padding_.top); }

 private:
  std::uint64_t Fingerprint() const;

  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool dirty_ = true;
  std::uint64_t fingerprint_ = 0;
};

// Horizontal and vertical rows: children side by side along the group's axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) {
    spacing_ = s;
    SetDirty();
  }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandWidth(bool v) {
    forceExpand_[0] = v;
    SetDirty();
  }
  void SetChildForceExpandHeight(bool v) {
    forceExpand_[1] = v;
    SetDirty();
  }
  bool childControlWidth() const { return control_[0]; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlWidth(bool v) {
    control_[0] = v;
    SetDirty();
  }
  void SetChildControlHeight(bool v) {
    control_[1] = v;
    SetDirty();
  }
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool v) {
    reverse_ = v;
    SetDirty();
  }

  void CalculateLayout(int axis, float& min, float& preferred, float& flexible) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : vertical_(isVertical) {}
  void SetLayout() override;

 private:
  void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
  void SetChildrenAlongAxis(int axis);

  bool vertical_;
  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size in rows and columns; the constraint fixes the number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) {
    cellSize_ = s;
    SetDirty();
  }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) {
    spacing_ = s;
    SetDirty();
  }
  Corner startCorner() const { return corner_; }
  void SetStartCorner(Corner c) {
    corner_ = c;
    SetDirty();
  }
  Axis startAxis() const { return axis_; }
  void SetStartAxis(Axis a) {
    axis_ = a;
    SetDirty();
  }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c) {
    constraint_ = c;
    SetDirty();
  }
  // At least 1.
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) {
    constraintCount_ = n < 1 ? 1 : n;
    SetDirty();
  }

  void CalculateLayout(int axis, float& min, float& preferred, float& flexible) const override;

 protected:
  void SetLayout() override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Corner corner_ = Corner::UpperLeft;
  Axis axis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
