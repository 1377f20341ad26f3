#pragma once
// The puzzle screen's own display: the end-game button (hidden while a puzzle is played), the
// intro countdown, and an optional round timer that raises the controller's fail event when the
// time is up (the pieces stay playable).
#include <string>

#include "base/OmrikSingleton.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

namespace OmrikVault {

class JigsawTimer : public engine::Component {
 public:
  engine::Handle<engine::Text> _TimerText;
  float _RoundTime = 30;

  void Update() override;
  void StartTimer() { StartTimer(_RoundTime); }
  void StartTimer(float roundTime);
  void StopTimer() { mIsActive = false; }
  void ResumeTimer() { mIsActive = true; }
  void ResetTimer() { mCurrentTime = _RoundTime; }

  bool isActive() const { return mIsActive; }
  float timeLeft() const { return mCurrentTime; }
  // The time left as the display shows it: rounded up to a whole second, two digits.
  static std::string Format(float secondsLeft);

 private:
  bool mIsActive = false;
  float mCurrentTime = 0;
};

class JigsawUI : public OmrikSingleton<JigsawUI> {
 public:
  engine::Handle<engine::GameObject> _EndGameButton;
  engine::Handle<engine::GameObject> _IntroCountdown;
  engine::Handle<JigsawTimer> _GameTimer;

  void Start() override;
  void OnDestroy() override;

  void StartPuzzle();
  void Complete();
  void Fail();
  void StartIntroCountdown() { Show(_IntroCountdown, true); }
  void EndIntroCountdown() { Show(_IntroCountdown, false); }
  void PauseTimer(float seconds);
  void ResumeTimer();
  void OnClickBack() {}

 private:
  static void Show(const engine::Handle<engine::GameObject>& target, bool shown);
  engine::Routine ResumeAfter(float seconds);
  engine::Subscription mStart, mComplete, mFail;
};

}  // namespace OmrikVault
