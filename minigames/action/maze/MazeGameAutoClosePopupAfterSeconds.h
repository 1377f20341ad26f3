#pragma once
// On a popup's inner object: a few seconds of real time after it first starts, the popup's
// animator gets the trigger "Close"; the event at the end of the closing animation hides the
// popup (the component's parent object).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"


namespace MazeGame {

class MazeGameAutoClosePopupAfterSeconds : public engine::Component {
 public:
  int SecondsBeforeHiding = 8;

  void Start() override;
  // Called by the event at the end of the closing animation.
  void OnClosingAnimationFinish();

 private:
  engine::Routine CloseAfterSeconds();
};

}  // namespace MazeGame
