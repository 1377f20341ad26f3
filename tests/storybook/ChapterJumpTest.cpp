// A chapter jump from the contents spread: one visible page turn whose revealed spread already
// shows the target's pictures without text, then the book rests on the target spread and every
// dressed picture, however many a side holds, shows its own again with its texts back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BookWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "storybook/book/AutoFlip.h"
#include "storybook/reader/StoryBookBookmarkButton.h"

using namespace OmrikVault;

namespace {

// Gives each picture a sprite whose name tells its home, such as "back 17". The generated book has
// no pictures of its own, so without these names a borrowed picture could not be told from a
// restored one.
class ChapterJump : public booktest::BookWorld {
 protected:
  ChapterJump() {
    reader().InitialiseBook(booktest::RealmBook(96), RealmID::Sabrae);
    // Every picture child gets a sprite of its own, named after its place.
    for (std::size_t p = 0; p < book().Pages.size(); ++p)
      for (auto [side, label] : {std::pair{book().Pages[p].Front, "front"}, std::pair{book().Pages[p].Back, "back"}})
        for (engine::Transform* child : side->transform().children())
          if (child->gameObject().name().find("StoryBookText") == std::string::npos)
            if (auto* image = child->gameObject().GetComponent<engine::Image>()) {
              auto sprite = std::make_shared<engine::Sprite>();
              sprite->SetName(std::string(label) + " " + std::to_string(p));
              image->SetSprite(sprite);
            }
  }
  // Lists the sprite names of a side in child order, with "none" for an empty picture. Comparing
  // two lists thus checks number, order and identity at once. Texts and shadows are left out
  // because they are not page pictures.
  static std::vector<std::string> Pictures(engine::RectTransform& side) {
    std::vector<std::string> names;
    for (engine::Transform* child : side.transform().children()) {
      const std::string& name = child->gameObject().name();
      if (name.find("StoryBookText") != std::string::npos || name.find("Shadow") != std::string::npos) continue;
      if (auto* image = child->gameObject().GetComponent<engine::Image>())
        names.push_back(image->sprite() ? image->sprite()->name() : "none");
    }
    return names;
  }
  // Counts the text boxes whose own switch is on, whatever the state of their parents.
  static int TextsShown(engine::RectTransform& side) {
    int shown = 0;
    for (engine::Transform* child : side.transform().children())
      shown += child->gameObject().name().find("StoryBookText") != std::string::npos && child->gameObject().activeSelf();
    return shown;
  }
};

TEST_F(ChapterJump, OneTurnLandsOnTheChapterWithEveryPictureAndTextRestored) {
  struct Case {
    int target;
  };
  // Spread 18 is far away, so its pictures have to be borrowed. Spread 2 is the one a single turn
  // reveals anyway, so there the target and the dressed spread are the same.
  for (const Case c : {Case{18}, Case{2}}) {
    SCOPED_TRACE("spread " + std::to_string(c.target));
    book().SetCurrentPaper(1);
    engine.Step();
    // Spread 2 is the back of paper 1 and the front of paper 2: what one turn from the contents
    // uncovers, and so what gets dressed.
    engine::RectTransform& left = *book().Pages[1].Back;
    engine::RectTransform& right = *book().Pages[2].Front;
    // A second picture on the left side: both must come back as they were.
    engine::GameObject* extra = left.gameObject().scene()->CreateObject("Extra Picture", &left.transform());
    auto extraSprite = std::make_shared<engine::Sprite>();
    extraSprite->SetName("extra");
    extra->AddComponent<engine::Image>()->SetSprite(extraSprite);
    // Recorded after the extra picture is added and before the jump, so the lists hold the state
    // that must come back.
    const std::vector<std::string> leftBefore = Pictures(left), rightBefore = Pictures(right);
    const int leftTexts = TextsShown(left), rightTexts = TextsShown(right);
    // Without any text at the start, the later checks for hidden and restored texts would pass
    // without proving anything.
    ASSERT_GT(leftTexts + rightTexts, 0);

    // The target's last pictures (spread 2's left side is the dressed side itself).
    const std::string leftTarget = Pictures(*book().Pages[static_cast<std::size_t>(c.target - 1)].Back).back();
    const std::string rightTarget = Pictures(*book().Pages[static_cast<std::size_t>(c.target)].Front).back();
    if (c.target == 18) {
      EXPECT_EQ(leftTarget, "back 17");
    }
    reader().SkipToPage(c.target);
    EXPECT_TRUE(reader().mIsSkipingPage);
    // Half a second in, the book already counts itself on spread 2 while that spread still wears
    // the target's pictures. The extra picture must wear one too, hence the loops over the whole
    // lists.
    engine.StepSeconds(0.5);
    EXPECT_EQ(book().currentPaper, 2) << "one ordinary turn from the contents";
    for (const std::string& shown : Pictures(left)) EXPECT_EQ(shown, leftTarget);
    for (const std::string& shown : Pictures(right)) EXPECT_EQ(shown, rightTarget);
    EXPECT_EQ(TextsShown(left) + TextsShown(right), 0);

    // After another second the book has moved on from the dressed spread to the target, and the
    // borrowed pictures are returned.
    engine.StepSeconds(1);
    EXPECT_EQ(book().currentPaper, c.target);
    EXPECT_FALSE(reader().mIsSkipingPage);
    EXPECT_FALSE(book().pageDragging);
    EXPECT_EQ(Pictures(left), leftBefore);
    EXPECT_EQ(Pictures(right), rightBefore);
    EXPECT_EQ(TextsShown(left), leftTexts);
    EXPECT_EQ(TextsShown(right), rightTexts);
    // Removed at once, so the second pass starts with the side as it was built and adds a single
    // extra picture again.
    engine::GameObject::DestroyImmediate(extra);
  }
}

}  // namespace

namespace {

TEST_F(ChapterJump, TheBackButtonTurnsOnceToTheContents) {
  // From 30 the turn back uncovers spread 29, which has to look like the contents. From 2 it
  // uncovers spread 1, the contents itself.
  for (int from : {2, 30}) {
    SCOPED_TRACE("from spread " + std::to_string(from));
    book().SetCurrentPaper(from);
    // Opened first, so that the Closed state checked below must come from the button.
    reader().BookMark->SetState(StoryBookBookmarkButton::BookmarkState::Open);
    engine.Step();
    // Spread from - 1 is the back of paper from - 2 and the front of paper from - 1: for 30,
    // papers 28 and 29.
    engine::RectTransform& left = *book().Pages[static_cast<std::size_t>(from - 2)].Back;
    engine::RectTransform& right = *book().Pages[static_cast<std::size_t>(from - 1)].Front;
    const std::vector<std::string> leftBefore = Pictures(left), rightBefore = Pictures(right);
    const int texts = TextsShown(left) + TextsShown(right);

    reader().OnClickReturnToRealmSelect();
    EXPECT_EQ(reader().BookMark->State(), StoryBookBookmarkButton::BookmarkState::Closed);
    EXPECT_TRUE(reader().mIsSkipingPage);
    engine.StepSeconds(0.5);
    EXPECT_TRUE(book().scriptedTurn) << "one turn back under way";
    if (from > 2) {
      EXPECT_EQ(TextsShown(left) + TextsShown(right), 0) << "the revealed spread looks like the contents";
    }
    engine.StepSeconds(1);
    EXPECT_EQ(book().currentPaper, 1);
    EXPECT_FALSE(reader().mIsSkipingPage);
    EXPECT_FALSE(book().pageDragging);
    EXPECT_EQ(Pictures(left), leftBefore);
    EXPECT_EQ(Pictures(right), rightBefore);
    EXPECT_EQ(TextsShown(left) + TextsShown(right), texts);
  }
}

}  // namespace
