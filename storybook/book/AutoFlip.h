#pragma once
// The reader's handle on scripted page turns. The guarded starts refuse while one of their own
// turns runs or when the book has no paper that way, and report the end to the reader; the
// unguarded starts take a completion and check nothing (their callers check the range). Timed
// flipping, once started, turns a page every PageFlipTime + TimeBetweenPages seconds in Mode's
// direction until the book runs out of papers.
#include <functional>

#include "engine/core/Component.h"
#include "storybook/book/Quiremo.h"

namespace OmrikVault {

class AutoFlip : public engine::Component {
 public:
  // --- scene-set ---
  Quiremo* ControledBook = nullptr;  // the component's own book when unset
  FlipMode Mode = FlipMode::RightToLeft;
  float PageFlipTime = 1.0f;
  float DelayBeforeStart = 0.0f;
  float TimeBetweenPages = 5.0f;
  bool AutoStartFlip = true;
  bool test = false;

  // --- state ---
  bool flippingStarted = false;
  bool isPageFlipping = false;
  float elapsedTime = 0.0f;
  float nextPageCountDown = 0.0f;

  void Awake() override;
  void Update() override;

  bool FlipRightPage();
  bool FlipLeftPage();
  void FlipRightPage(std::function<void()> action);
  void FlipLeftPage(std::function<void()> action);
  // End of a guarded turn: the flag clears and the reader hears of it.
  void FlipAfterAnim();
  void StartFlipping();
  // One example turn that falls back a third of the way.
  void Test();

 private:
  Quiremo* Book();
};

}  // namespace OmrikVault
