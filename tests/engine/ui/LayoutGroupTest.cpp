/*
 * Checks where horizontal, vertical and grid layout groups place their children, and how a fitter
 * sizes a list to its content. Each test builds a 300 x 200 panel in the canvas's bottom-left
 * corner, adds a group and some children, and lets a step or a forced rebuild run the layout. The
 * results are read back as world corners, which equal panel coordinates because of where the panel
 * sits. The table-driven tests destroy their panel after each case, so that the next one starts on
 * an empty canvas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  // A 300 x 200 panel at the canvas's bottom-left corner, so world = local coordinates.
  RectTransform* Panel() {
    RectTransform* p = RectTransform::CreateObject("Panel", canvasRect);
    p->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    p->SetPivot(Vector2(0, 0));
    p->SetSizeDelta(Vector2(300, 200));
    return p;
  }
  std::vector<RectTransform*> Children(RectTransform* parent, int n, Vector2 size) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < n; ++i) {
      RectTransform* c = RectTransform::CreateObject("Child", parent);
      c->SetSizeDelta(size);
      out.push_back(c);
    }
    return out;
  }
  // Bottom-left and top-right corners in panel coordinates.
  static Rect Placed(RectTransform* rt) {
    // The corners run clockwise from the bottom left, so 0 and 2 are the opposite corners that
    // span the rectangle.
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
  }
};

// One controlSize and one forceExpand flag each serve both width and height. The expected
// rectangles are x, y, width and height with y counted upwards, so a top row of 40 high children
// under 5 of padding has y = 200 - 5 - 40 = 155.
struct RowCase {
  const char* name;
  bool vertical;
  bool controlSize;
  bool forceExpand;
  TextAnchor alignment;
  std::vector<Rect> expected;  // the three children, in order
};

// In the middle-centre case the row is 3 x 50 + 2 x 10 = 170 wide in an inner width of 290, so it
// starts at 5 + 60 = 65. With expanded slots each slot is (290 - 20) / 3 = 90 wide, and a child
// kept at 50 is centred in it, the first at 5 + 20 = 25.
TEST_F(LayoutGroupTest, RowsPlaceTheirChildren) {
  // Three 50 x 40 children, spacing 10, padding 5 all round, in a 300 x 200 panel.
  const RowCase cases[] = {
      {"horizontal, sizes kept, upper left", false, false, false, TextAnchor::UpperLeft,
       {{5, 155, 50, 40}, {65, 155, 50, 40}, {125, 155, 50, 40}}},
      {"horizontal, sizes kept, middle centre", false, false, false, TextAnchor::MiddleCenter,
       {{65, 80, 50, 40}, {125, 80, 50, 40}, {185, 80, 50, 40}}},
      {"horizontal, sizes controlled and expanded", false, true, true, TextAnchor::UpperLeft,
       {{5, 5, 90, 190}, {105, 5, 90, 190}, {205, 5, 90, 190}}},
      {"horizontal, expanded slots, sizes kept", false, false, true, TextAnchor::UpperCenter,
       {{25, 155, 50, 40}, {125, 155, 50, 40}, {225, 155, 50, 40}}},
      {"vertical, sizes kept, lower right", true, false, false, TextAnchor::LowerRight,
       {{245, 105, 50, 40}, {245, 55, 50, 40}, {245, 5, 50, 40}}},
      {"vertical, sizes controlled and expanded", true, true, true, TextAnchor::UpperLeft,
       // (200 - 2 x 5 padding - 2 x 10 spacing) / 3 each
       {{5, 5 + 2 * (170 / 3.0f + 10), 290, 170 / 3.0f}, {5, 5 + 170 / 3.0f + 10, 290, 170 / 3.0f}, {5, 5, 290, 170 / 3.0f}}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    RectTransform* panel = Panel();
    // The two branches yield different pointer types, so one is cast to the common base for the
    // conditional to have a single type.
    HorizontalOrVerticalLayoutGroup* group =
        tc.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(panel->gameObject().AddComponent<VerticalLayoutGroup>())
                    : panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({5, 5, 5, 5});
    group->SetSpacing(10);
    group->SetChildAlignment(tc.alignment);
    group->SetChildControlWidth(tc.controlSize);
    group->SetChildControlHeight(tc.controlSize);
    group->SetChildForceExpandWidth(tc.forceExpand);
    group->SetChildForceExpandHeight(tc.forceExpand);
    auto kids = Children(panel, 3, Vector2(50, 40));
    engine.Step();
    for (int i = 0; i < 3; ++i) {
      Rect r = Placed(kids[i]);
      EXPECT_NEAR(r.x, tc.expected[i].x, 1e-3f) << "child " << i;
      EXPECT_NEAR(r.y, tc.expected[i].y, 1e-3f) << "child " << i;
      EXPECT_NEAR(r.width, tc.expected[i].width, 1e-3f) << "child " << i;
      EXPECT_NEAR(r.height, tc.expected[i].height, 1e-3f) << "child " << i;
    }
    GameObject::Destroy(&panel->gameObject());
    engine.Step();
  }
}

TEST_F(LayoutGroupTest, LayoutElementsAndInactiveChildren) {
  RectTransform* panel = Panel();
  auto* group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
  // With forced expansion on, all three children would share the spare width, not just the
  // flexible one.
  group->SetChildForceExpandWidth(false);
  auto kids = Children(panel, 3, Vector2(10, 10));
  kids[0]->gameObject().AddComponent<LayoutElement>()->SetPreferredWidth(100);
  kids[1]->gameObject().AddComponent<LayoutElement>()->SetFlexibleWidth(1);
  kids[2]->gameObject().AddComponent<LayoutElement>()->SetPreferredWidth(50);
  // The preferred widths take 100 + 50 of the 300, so the flexible child gets the other 150 and
  // the last one starts at 100 + 150 = 250. The children's own width of 10 plays no part.
  engine.Step();
  EXPECT_EQ(Placed(kids[0]).width, 100);
  EXPECT_EQ(Placed(kids[1]).width, 150);  // takes the free space
  EXPECT_EQ(Placed(kids[2]).x, 250);

  // An inactive child or one that ignores layout is left out; the group notices by itself.
  kids[0]->gameObject().SetActive(false);
  kids[2]->gameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  engine.Step();
  // Only one child still takes part, so it fills the panel. No rebuild is asked for here; the step
  // alone must pick up both changes.
  EXPECT_EQ(Placed(kids[1]), Rect(0, 0, 300, 200));
}

// The count is the number of children, not of rows or columns; the test fixes the latter at two
// for all cases.
struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  int count;
  GridLayoutGroup::Corner corner;
  std::vector<Vector2> expectedMins;  // bottom-left corners of the children
};

// Four columns need 4 x 60 + 3 x 10 = 270 of the 300 and a fifth would need 340, so the fifth
// child wraps to y = 160 - 50 = 110. Three children in two fixed rows need two columns. From the
// lower right, the block of cells stays at the panel's top left and only the filling order inside
// it is turned round.
TEST_F(LayoutGroupTest, GridFillsRowsByItsConstraint) {
  // 60 x 40 cells, spacing 10, in the 300 x 200 panel.
  const GridCase cases[] = {
      {"flexible: four columns fit", GridLayoutGroup::Constraint::Flexible, 5, GridLayoutGroup::Corner::UpperLeft,
       {{0, 160}, {70, 160}, {140, 160}, {210, 160}, {0, 110}}},
      {"two fixed columns", GridLayoutGroup::Constraint::FixedColumnCount, 3, GridLayoutGroup::Corner::UpperLeft,
       {{0, 160}, {70, 160}, {0, 110}}},
      {"two fixed rows", GridLayoutGroup::Constraint::FixedRowCount, 3, GridLayoutGroup::Corner::UpperLeft,
       {{0, 160}, {70, 160}, {0, 110}}},
      {"two columns from the lower right", GridLayoutGroup::Constraint::FixedColumnCount, 3,
       GridLayoutGroup::Corner::LowerRight, {{70, 110}, {0, 110}, {70, 160}}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    RectTransform* panel = Panel();
    auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize(Vector2(60, 40));
    grid->SetSpacing(Vector2(10, 10));
    grid->SetConstraint(tc.constraint);
    // Set for every case, though the flexible one ignores it and still lays out four columns.
    grid->SetConstraintCount(2);
    grid->SetStartCorner(tc.corner);
    auto kids = Children(panel, tc.count, Vector2(5, 5));
    engine.Step();
    for (int i = 0; i < tc.count; ++i) {
      Rect r = Placed(kids[i]);
      EXPECT_EQ(r.min(), tc.expectedMins[i]) << "child " << i;
      // The children were made 5 x 5, so this shows that the cell size replaces their own.
      EXPECT_EQ(r.size(), Vector2(60, 40)) << "child " << i;
    }
    GameObject::Destroy(&panel->gameObject());
    engine.Step();
  }
}

TEST_F(LayoutGroupTest, FitterGrowsAListToItsChildren) {
  RectTransform* list = Panel();
  auto* group = list->gameObject().AddComponent<VerticalLayoutGroup>();
  // The children keep their own height of 30, which the expected total relies on.
  group->SetChildControlHeight(false);
  group->SetSpacing(5);
  list->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Children(list, 4, Vector2(50, 30));
  // Runs the layout at once, so the height can be read without a step. It goes from 200 to 135.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  EXPECT_EQ(list->rect().height, 4 * 30 + 3 * 5);
}

}  // namespace
