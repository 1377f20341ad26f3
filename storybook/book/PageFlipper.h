#pragma once
// A page turn that nobody drags: the book's corner is lifted near its bottom corner and carried
// along a parabola over the spine (y = -(pageHeight / pageWidth^2) * (x - xc)^2, from one bottom
// corner up to mid height at the spine and down to the other), through the book's own corner
// moves; at the end the turn is committed with Flip, without the release motion. An example turn
// stops a third of the way and lets the page fall back.
//
// One flipper lives on the book's object, added on first use; a new turn replaces one still
// running. A turn the book cannot make (nothing to turn that way) moves nothing: its completion
// runs at once and the reader's swipe flag is cleared, as a committed turn would clear it.
#include <functional>

#include "engine/core/Component.h"
#include "storybook/book/Quiremo.h"

namespace OmrikVault {

class PageFlipper : public engine::Component {
 public:
  static constexpr float cTimeSlack = 1e-5f;

  float duration = 0;
  Quiremo* book = nullptr;
  bool isFlipping = false;
  bool isShowingExampleFlip = false;
  std::function<void()> finish;
  float elapsedTime = 0;
  float xc = 0;
  float pageWidth = 0;
  float pageHeight = 0;
  FlipMode flipMode = FlipMode::RightToLeft;

  // Starts a turn of `book` lasting `duration` seconds less the current frame.
  static void FlipPage(Quiremo& book, float duration, FlipMode mode, std::function<void()> onComplete, bool isExample);

  void Update() override;

  // The corner's height on the path at x.
  float PathY(float x) const;

 private:
  void MoveCorner(float fraction);
  void End(bool commit);
};

}  // namespace OmrikVault
