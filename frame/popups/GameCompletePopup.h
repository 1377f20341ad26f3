#pragma once
// The end-of-minigame congratulations: a cheerful sound, particles (hearts in the Zintobo2 realm,
// stars elsewhere) and, 2 s after it opens, a play-again button. Play-again hides the popup first
// and then runs the minigame's action.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class GameCompletePopup : public AnimatedOmrikPopup {
 public:
  static constexpr float cPlayButtonDelay = 2.0f;

  engine::Handle<engine::GameObject> _PlayButton;
  engine::Handle<engine::GameObject> _StarParticles;
  engine::Handle<engine::GameObject> _HeartParticles;
  bool IsEnabled = false;
  std::function<void()> OnClickPlayAgainAction;

  void InitialisePlayAgainButton(std::function<void()> onClickPlayAgain);
  // The animated show; the play button hidden, the realm's particles shown, the play button
  // shown after cPlayButtonDelay seconds.
  void Show() override;
  // The animated hide; the play button hidden (and its delayed showing dropped).
  void Hide() override;
  // The play-again button: Hide, then the action.
  void OnClickPlayAgain();

 private:
  engine::Routine ShowPlayButtonLater();
};

}  // namespace OmrikVault
