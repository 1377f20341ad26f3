/*
 * Starts scripted page turns through PageFlipper, on request or on a timer. The starts that return
 * a bool, and Test, raise isPageFlipping and let the turn's completion lower it, which keeps them
 * from overlapping; the overloads taking an action leave that flag alone. Once StartFlipping has
 * run, Update counts down between turns and stops itself when the book has no further paper in
 * Mode's direction.
 */
#include "storybook/book/AutoFlip.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "storybook/book/PageFlipper.h"
#include "storybook/reader/StoryBookManager.h"

namespace OmrikVault {

namespace {

// A completion that clears the component's flag if it still exists (the turn runs on the book's
// object, which may outlive this component).
std::function<void()> Clearing(AutoFlip* flip) {
  // The handle is looked up when the turn ends, so a component destroyed meanwhile gives null and
  // nothing is touched.
  return [self = engine::Handle<AutoFlip>(flip)] {
    if (AutoFlip* f = self.Get()) f->isPageFlipping = false;
  };
}

}  // namespace

void AutoFlip::Awake() {
  if (!ControledBook) ControledBook = gameObject().GetComponent<Quiremo>();
}

Quiremo* AutoFlip::Book() {
  if (!ControledBook) ControledBook = gameObject().GetComponent<Quiremo>();
  return ControledBook;
}

bool AutoFlip::FlipRightPage() {
  Quiremo* book = Book();
  if (!book || isPageFlipping || book->currentPaper >= static_cast<int>(book->Pages.size())) return false;
  // Raised before the call because FlipPage runs the completion at once when the book cannot turn;
  // raised afterwards, the flag would stay set and block later turns.
  isPageFlipping = true;
  PageFlipper::FlipPage(*book, PageFlipTime, FlipMode::RightToLeft, [self = engine::Handle<AutoFlip>(this)] {
    if (AutoFlip* flip = self.Get()) flip->FlipAfterAnim();
  }, false);
  return true;
}

bool AutoFlip::FlipLeftPage() {
  Quiremo* book = Book();
  if (!book || isPageFlipping || book->currentPaper < 1) return false;
  isPageFlipping = true;
  PageFlipper::FlipPage(*book, PageFlipTime, FlipMode::LeftToRight, [self = engine::Handle<AutoFlip>(this)] {
    if (AutoFlip* flip = self.Get()) flip->FlipAfterAnim();
  }, false);
  return true;
}

void AutoFlip::FlipRightPage(std::function<void()> action) {
  if (Quiremo* book = Book()) PageFlipper::FlipPage(*book, PageFlipTime, FlipMode::RightToLeft, std::move(action), false);
}

void AutoFlip::FlipLeftPage(std::function<void()> action) {
  if (Quiremo* book = Book()) PageFlipper::FlipPage(*book, PageFlipTime, FlipMode::LeftToRight, std::move(action), false);
}

void AutoFlip::FlipAfterAnim() {
  isPageFlipping = false;
  if (StoryBookManager* reader = StoryBookManager::Get()) reader->OnPageFlipped();
}

void AutoFlip::StartFlipping() {
  flippingStarted = true;
  elapsedTime = 0;
  nextPageCountDown = 0;
}

void AutoFlip::Test() {
  Quiremo* book = Book();
  if (!book || isPageFlipping || book->currentPaper >= static_cast<int>(book->papers.size())) return;
  isPageFlipping = true;
  PageFlipper::FlipPage(*book, PageFlipTime, FlipMode::RightToLeft, Clearing(this), true);
}

void AutoFlip::Update() {
  if (!flippingStarted) return;
  Quiremo* book = Book();
  if (!book) return;
  engine::Engine* e = engine::Engine::Current();
  const float dt = e ? e->time().deltaTime : 0.0f;
  elapsedTime += dt;
  if (elapsedTime <= DelayBeforeStart) return;
  // StartFlipping leaves the countdown at 0, which is not below 0, so the first turn waits for one
  // more pass after the delay has elapsed.
  if (nextPageCountDown < 0) {
    if (book->currentPaper <= book->EndFlippingPaper && Mode == FlipMode::RightToLeft) {
      isPageFlipping = true;
      PageFlipper::FlipPage(*book, PageFlipTime, FlipMode::RightToLeft, Clearing(this), false);
    } else if (book->currentPaper > book->StartFlippingPaper && Mode == FlipMode::LeftToRight) {
      isPageFlipping = true;
      PageFlipper::FlipPage(*book, PageFlipTime, FlipMode::LeftToRight, Clearing(this), false);
    } else {
      flippingStarted = false;
      SetEnabled(false);
      return;
    }
    // Counted from the start of the turn: with the default 1 s turn and 5 s pause, the next begins
    // about 6 s later.
    nextPageCountDown = PageFlipTime + TimeBetweenPages;
  }
  nextPageCountDown -= dt;
}

}  // namespace OmrikVault
