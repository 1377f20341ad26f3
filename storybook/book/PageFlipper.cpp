/*
 * Drives a book's page corner frame by frame without a pointer. FlipPage prepares the flipper on
 * the book's object and lifts the corner, Update moves it by elapsed time, and End hands the page
 * back to the book before running the completion. The book's scriptedTurn flag is up from start to
 * end, which keeps pointer input from moving the same page.
 */
#include "storybook/book/PageFlipper.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "storybook/reader/StoryBookManager.h"

namespace OmrikVault {

namespace {

float FrameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

// Whether the book has a paper to turn in that direction (the book's own drags refuse otherwise).
bool CanTurn(const Quiremo& book, FlipMode mode) {
  return mode == FlipMode::RightToLeft ? book.currentPaper <= book.EndFlippingPaper
                                       : book.currentPaper > book.StartFlippingPaper;
}

}  // namespace

float PageFlipper::PathY(float x) const {
  // With pageWidth 400 and pageHeight 300, a point 200 from the spine gives -(300 / 160000) *
  // 40000 = -75. A zero width would divide by zero, so it yields the bottom edge.
  if (pageWidth == 0) return -pageHeight;
  const float dx = x - xc;
  return -(pageHeight / (pageWidth * pageWidth)) * dx * dx;
}

void PageFlipper::FlipPage(Quiremo& book, float duration, FlipMode mode, std::function<void()> onComplete,
                           bool isExample) {
  if (!book.BookPanel || !CanTurn(book, mode)) {
    if (StoryBookManager* reader = StoryBookManager::Get()) reader->IsSwiping = false;
    if (onComplete) onComplete();
    return;
  }
  PageFlipper* flipper = book.gameObject().GetComponent<PageFlipper>();
  if (!flipper) flipper = book.gameObject().AddComponent<PageFlipper>();
  flipper->SetEnabled(true);
  flipper->book = &book;
  flipper->isFlipping = !isExample;
  flipper->isShowingExampleFlip = isExample;
  flipper->duration = duration - FrameTime();
  flipper->finish = std::move(onComplete);
  const engine::Vector3 ebl = book.EndBottomLeft(), ebr = book.EndBottomRight();
  flipper->xc = (ebl.x + ebr.x) / 2;
  flipper->pageWidth = (ebr.x - ebl.x) / 2;
  flipper->pageHeight = std::fabs(ebr.y);
  flipper->flipMode = mode;
  flipper->elapsedTime = 0;
  book.scriptedTurn = true;
  if (mode == FlipMode::LeftToRight) {
    // Starting slightly inside the corner keeps rounding from putting the point past the outer
    // edge, where the book would release the page at once.
    const float x = flipper->xc - 0.99f * flipper->pageWidth;
    book.DragLeftPageToPoint(engine::Vector3(x, flipper->PathY(x), 0));
  } else {
    const float x = flipper->xc + 0.99f * flipper->pageWidth;
    book.DragRightPageToPoint(engine::Vector3(x, flipper->PathY(x), 0));
  }
}

void PageFlipper::MoveCorner(float fraction) {
  // At fraction 0 the offset is a full page width, at 0.5 it is 0 (the spine), at 1 it is minus a
  // page width.
  const float term = 2 * (0.5f - fraction) * pageWidth;
  const float x = flipMode == FlipMode::RightToLeft ? xc + term : xc - term;
  const engine::Vector3 point(x, PathY(x), 0);
  if (flipMode == FlipMode::RightToLeft) book->UpdateBookRTLToPoint(point);
  else book->UpdateBookLTRToPoint(point);
}

void PageFlipper::End(bool commit) {
  isFlipping = false;
  isShowingExampleFlip = false;
  book->scriptedTurn = false;
  if (commit) book->Flip();
  else book->ReleasePage();
  // Switched off before the completion runs, since a turn started there switches the flipper on
  // again.
  SetEnabled(false);
  // The completion may start the next turn on this flipper.
  std::function<void()> done = std::move(finish);
  finish = nullptr;
  if (done) done();
}

void PageFlipper::Update() {
  if (!book || (!isFlipping && !isShowingExampleFlip)) return;
  elapsedTime += FrameTime();
  // An example turn of 0.9 s ends after 0.3 s, with the corner still on its starting half, so
  // ReleasePage lets it fall back.
  const float span = isFlipping ? duration : duration / 3;
  // Summed frame times fall a hair short of the same time written at once; that must not cost a
  // whole extra frame.
  if (elapsedTime + cTimeSlack < span) {
    MoveCorner(duration > 0 ? elapsedTime / duration : 1.0f);
    return;
  }
  End(isFlipping);
}

}  // namespace OmrikVault
