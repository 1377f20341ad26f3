// The end spread of a realm book, dressed as the turn from the last turnable paper starts: the
// generic end page on its right side (one picture named after the realm, however often the
// turn falls back and starts again), the continue picture on its left side for an even number
// of sides, the book's own last side kept for an odd one; nothing during a chapter jump.
#include <gtest/gtest.h>

#include <string>

#include "BookWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

using namespace OmrikVault;

namespace {

class EndSpread : public booktest::BookWorld {
 protected:
  // The sprite the first picture child of a page side shows (the side's own without one), and
  // how many children carry `name`.
  static engine::Sprite* Shown(engine::RectTransform& side) {
    for (engine::Transform* child : side.transform().children()) {
      const std::string& name = child->gameObject().name();
      if (name.find("Shadow") != std::string::npos || name.find("StoryBookText") != std::string::npos) continue;
      if (auto* image = child->gameObject().GetComponent<engine::Image>()) return image->sprite().get();
    }
    auto* own = side.gameObject().GetComponent<engine::Image>();
    return own ? own->sprite().get() : nullptr;
  }
  static int Named(engine::RectTransform& side, const std::string& name) {
    int count = 0;
    for (engine::Transform* child : side.transform().children()) count += child->gameObject().name() == name;
    return count;
  }
  // Lifts the last turnable paper's right page, as a finger or a swipe does, and lets it fall back.
  void LiftAndDrop() {
    book().DragRightPageToPoint({300, -250, 0});
    book().ReleasePage();
    engine.StepSeconds(0.5);
  }
};

struct EndCase {
  int sides;
  RealmID realm;
  bool continueOnLeft;
};

class EndSpreadOf : public EndSpread, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndSpreadOf, TheLastTurnShowsTheEndPageOnceAndTheContinuePicture) {
  {
    const EndCase& c = GetParam();
    reader().InitialiseBook(booktest::RealmBook(c.sides), c.realm);
    const int last = c.sides / 2 + 1;
    ASSERT_EQ(book().EndFlippingPaper, last);
    book().SetCurrentPaper(last);
    engine.Step();
    engine::RectTransform& left = *book().Pages[static_cast<std::size_t>(last)].Back;
    engine::RectTransform& right = *book().Pages[static_cast<std::size_t>(last + 1)].Front;
    engine::Sprite* leftBefore = Shown(left);
    const std::string endPage = std::string(engine::EnumName(c.realm)) + "_EndPage";
    LiftAndDrop();
    LiftAndDrop();
    EXPECT_EQ(Named(right, endPage), 1) << "placed once, whatever the number of attempts";
    EXPECT_EQ(right.transform().children().front()->gameObject().name(), endPage);
    EXPECT_EQ(Shown(right), reader()._GenericEndPage.get());
    EXPECT_EQ(Shown(left), c.continueOnLeft ? reader()._ContinueLeftPageSprite.get() : leftBefore);
    if (!c.continueOnLeft) {
      bool textShown = false;
      for (engine::Transform* child : left.transform().children())
        textShown |= child->gameObject().name().find("StoryBookText") != std::string::npos &&
                     child->gameObject().activeSelf();
      EXPECT_TRUE(textShown) << "the book's own last side keeps its text";
    }
    EXPECT_FALSE(reader()._ContinueText->activeSelf());
    // The turn made, the end spread rests with the same dressing.
    book().DragRightPageToPoint({300, -250, 0});
    book().Flip();
    EXPECT_EQ(book().currentPaper, last + 1);
    EXPECT_EQ(Named(right, endPage), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Books, EndSpreadOf,
                         ::testing::Values(EndCase{96, RealmID::Sabrae, true}, EndCase{30, RealmID::Zintobo2, true},
                                           EndCase{29, RealmID::Ulvenne, false}),
                         [](const auto& info) { return std::to_string(info.param.sides) + "Sides"; });

TEST_F(EndSpread, AChapterJumpPastTheEndLeavesItUndressed) {
  reader().InitialiseBook(booktest::RealmBook(30), RealmID::Zintobo2);
  book().SetCurrentPaper(16);
  reader().mIsSkipingPage = true;
  book().DragRightPageToPoint({300, -250, 0});
  EXPECT_EQ(Named(*book().Pages[17].Front, "Zintobo2_EndPage"), 0);
}

}  // namespace
