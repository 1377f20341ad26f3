/*
 * Places the children of a layout group, either in a row or column or in a grid of equal cells.
 * Each frame LateUpdate hashes the state that placement depends on, and ApplyLayout runs the
 * group's SetLayout only when that hash has changed or a setter has marked the group dirty.
 * CalculateLayout is the asking side: it sums up what the children need without moving them, and
 * rows and columns also use it on themselves to share out their space. Both kinds of group align
 * their block of children through GetStartOffset and write positions through SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

namespace {

// The result depends on the order of the calls, so two children changing places gives another hash
// even though the same values go in.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

}  // namespace

bool LayoutGroup::TakesPart(const RectTransform& rt) { return LayoutUtility::TakesPart(rt); }

int LayoutGroup::LayoutChildCount() const {
  int n = 0;
  ForEachLayoutChild([&](RectTransform&) { ++n; });
  return n;
}

// Padding, spacing and the other group settings are not hashed; their setters call SetDirty
// instead. A new setting needs the same call, or changing it would go unnoticed here.
std::uint64_t LayoutGroup::Fingerprint() const {
  Vector2 size = rectTransform().rect().size();
  std::uint64_t h = Mix(Bits(size.x), Bits(size.y));
  ForEachLayoutChild([&](RectTransform& child) {
    h = Mix(h, child.gameObject().Id().index);
    h = Mix(h, child.gameObject().Id().generation);
    h = Mix(h, child.version());
    Vector2 sd = child.sizeDelta();
    h = Mix(h, Bits(sd.x));
    h = Mix(h, Bits(sd.y));
    if (const Graphic* g = child.roles().graphic) h = Mix(h, g->version());
  });
  return h;
}

void LayoutGroup::LateUpdate() {
  std::uint64_t f = Fingerprint();
  if (!dirty_ && f == fingerprint_) return;
  ApplyLayout();
}

// The fingerprint is taken after SetLayout because placing children can change the sizes and
// versions it hashes. Taken before, it could differ on the next frame and cause a needless second
// pass.
void LayoutGroup::ApplyLayout() {
  SetLayout();
  dirty_ = false;
  fingerprint_ = Fingerprint();
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(alignment_) : VerticalFraction(alignment_);
}

// With a size of 200, padding of 10 on both sides, content of 100 and an alignment fraction of
// 0.5, the surplus is 80 and the start is 10 + 40 = 50. When the content is too large the surplus
// is negative, and the overflow is split by the same fraction.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + padding(axis);
  float available = rectTransform().rect().size()[axis];
  float surplus = available - required;
  return paddingStart(axis) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

// --- horizontal and vertical ---

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                     float& flexible) const {
  // On an axis the group does not control, the child's present size serves as both minimum and
  // preferred, so shrinking the group never squeezes it.
  if (!control_[axis]) {
    min = child.sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Applies to uncontrolled children too: their cell then grows with the surplus while they keep
  // their own size inside it.
  if (forceExpand_[axis]) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis, float& totalMin, float& totalPreferred,
                                                      float& totalFlexible) const {
  const float pad = padding(axis);
  totalMin = pad;
  totalPreferred = pad;
  totalFlexible = 0;
  // True when this axis runs across the stacking direction, as width does in a vertical group.
  // Sizes across are the largest of the children's, sizes along are summed.
  const bool alongOtherAxis = vertical_ ^ (axis == 1);
  int count = 0;
  ForEachLayoutChild([&](RectTransform& child) {
    float mn, pref, flex;
    GetChildSizes(child, axis, mn, pref, flex);
    if (alongOtherAxis) {
      totalMin = Mathf::Max(mn + pad, totalMin);
      totalPreferred = Mathf::Max(pref + pad, totalPreferred);
      totalFlexible = Mathf::Max(flex, totalFlexible);
    } else {
      totalMin += mn + spacing_;
      totalPreferred += pref + spacing_;
      totalFlexible += flex;
    }
    ++count;
  });
  // The loop adds a spacing after every child, one more than there are gaps. Three children of 50
  // with spacing 10 and padding 20 give 20 + 180 - 10 = 190; an empty group stays at its padding.
  if (!alongOtherAxis && count > 0) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = Mathf::Max(totalMin, totalPreferred);
}

// Widths go first because a child's height can depend on its width, as a flexible grid's row count
// does.
void HorizontalOrVerticalLayoutGroup::SetLayout() {
  SetChildrenAlongAxis(0);
  SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const float size = rectTransform().rect().size()[axis];
  const bool alongOtherAxis = vertical_ ^ (axis == 1);
  const float alignment = GetAlignmentOnAxis(axis);
  if (alongOtherAxis) {
    const float inner = size - padding(axis);
    ForEachLayoutChild([&](RectTransform& child) {
      float mn, pref, flex;
      GetChildSizes(child, axis, mn, pref, flex);
      // With an inner size of 180, a minimum of 50 and a preferred size of 100, a child gets 100,
      // or 180 if it is flexible. It never goes below its minimum, even if it then sticks out.
      float required = Mathf::Clamp(inner, mn, flex > 0 ? size : pref);
      float start = GetStartOffset(axis, required);
      if (control_[axis]) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        float offsetInCell = (required - child.sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    });
    return;
  }

  float totalMin, totalPreferred, totalFlexible;
  CalculateLayout(axis, totalMin, totalPreferred, totalFlexible);
  float pos = paddingStart(axis);
  float itemFlexibleMultiplier = 0;
  float surplus = size - totalPreferred;
  if (surplus > 0) {
    // GetStartOffset adds the padding itself, so it is taken off the total here. With flexible
    // children the surplus is shared by weight instead: 100 spare over weights 1 and 3 gives 25
    // and 75.
    if (totalFlexible == 0) pos = GetStartOffset(axis, totalPreferred - padding(axis));
    else itemFlexibleMultiplier = surplus / totalFlexible;
  }
  float minMaxLerp = 0;
  // Between minimum and preferred, all children grow by the same fraction: size 150 with totals of
  // 100 and 200 gives 0.5. Equal totals are skipped because they would divide by zero.
  if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));

  auto place = [&](RectTransform& child) {
    float mn, pref, flex;
    GetChildSizes(child, axis, mn, pref, flex);
    float childSize = Mathf::Lerp(mn, pref, minMaxLerp) + flex * itemFlexibleMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - child.sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advances by the cell, not by the child's own size, so an uncontrolled child cannot shift the
    // ones after it.
    pos += childSize + spacing_;
  };
  if (!reverse_) {
    ForEachLayoutChild(place);
  } else {
    // ForEachLayoutChild only runs forwards, so this walk repeats its filter; it must match, since
    // the totals above were summed over that same set.
    const auto& kids = transform().children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      RectTransform* rt = RectTransform::Of(*it);
      if (rt && TakesPart(*rt)) place(*rt);
    }
  }
}

// --- grid ---

void GridLayoutGroup::CalculateLayout(int axis, float& min, float& preferred, float& flexible) const {
  const int count = LayoutChildCount();
  flexible = 0;
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_)));
    } else {
      minColumns = 1;
      // Prefers a roughly square grid: 10 children ask for 4 columns.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    min = padding(0) + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x;
    preferred = padding(0) + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x;
  } else {
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
      rows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
      rows = constraintCount_;
    } else {
      float width = rectTransform().rect().size().x;
      // A row of n cells has n - 1 gaps, so one spacing is added before dividing: width 320 with
      // cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from
      // losing a column that fits exactly.
      int cellsX = std::max(1, static_cast<int>(std::floor((width - padding(0) + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
      rows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsX)));
    }
    min = preferred = padding(1) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
  }
  preferred = Mathf::Max(min, preferred);
}

void GridLayoutGroup::SetLayout() {
  const Vector2 size = rectTransform().rect().size();
  const int count = LayoutChildCount();
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
  } else {
    // A cell step of zero or less would make the division meaningless, so the count is unbounded
    // here and the clamps below cut it down.
    if (cellSize_.x + spacing_.x <= 0) cellsX = std::numeric_limits<int>::max();
    else cellsX = std::max(1, static_cast<int>(std::floor((size.x - padding(0) + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
    if (cellSize_.y + spacing_.y <= 0) cellsY = std::numeric_limits<int>::max();
    else cellsY = std::max(1, static_cast<int>(std::floor((size.y - padding(1) + spacing_.y + 0.001f) / (cellSize_.y + spacing_.y))));
  }
  // Relies on the numeric values of Corner: odd ones are on the right, 2 and above are at the
  // bottom.
  const int cornerX = static_cast<int>(corner_) % 2;
  const int cornerY = static_cast<int>(corner_) / 2;
  int perMainAxis, actualX, actualY;
  const int safeCount = std::max(1, count);
  // The block to align covers only the cells in use, while perMainAxis keeps the full capacity for
  // wrapping. Six children where 4 columns and 3 rows fit use 4 by 2 cells.
  if (axis_ == Axis::Horizontal) {
    perMainAxis = cellsX;
    actualX = std::clamp(cellsX, 1, safeCount);
    actualY = std::clamp(cellsY, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perMainAxis))));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, safeCount);
    actualX = std::clamp(cellsX, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perMainAxis))));
  }
  Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                   static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));

  int i = 0;
  ForEachLayoutChild([&](RectTransform& child) {
    int px, py;
    if (axis_ == Axis::Horizontal) {
      px = i % perMainAxis;
      py = i / perMainAxis;
    } else {
      px = i / perMainAxis;
      py = i % perMainAxis;
    }
    // Mirrors within the used cells, so with 4 columns in use column 1 becomes column 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    // The child's own minimum and preferred sizes play no part; every child takes the cell size.
    SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y);
    ++i;
  });
}

}  // namespace engine
