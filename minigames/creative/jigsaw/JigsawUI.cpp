/*
 * Shows the state of a round by following the controller's events. A start hides the end-game
 * button and starts the timer if there is one, while completing or failing shows the button. When
 * its time runs out, JigsawTimer raises the fail event on the controller, and JigsawUI hears it
 * there like the other two.
 */
#include "minigames/creative/jigsaw/JigsawUI.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "minigames/creative/jigsaw/JigsawPuzzleController.h"

namespace OmrikVault {
namespace {

float FrameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

}  // namespace

// 12.3 gives "13" and a negative time gives "00"; 100 or more takes three digits.
std::string JigsawTimer::Format(float secondsLeft) {
  const int whole = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
  char text[16];
  std::snprintf(text, sizeof text, "%02d", whole);
  return text;
}

void JigsawTimer::StartTimer(float roundTime) {
  mCurrentTime = roundTime;
  mIsActive = true;
}

void JigsawTimer::Update() {
  if (!mIsActive) return;
  mCurrentTime -= FrameTime();
  // Written before the end test, so the display reaches "00" when time runs out.
  if (engine::Text* text = _TimerText.Get()) text->SetText(Format(mCurrentTime));
  if (mCurrentTime < 0) {
    // Cleared before the event, so that a listener which starts the timer again is not undone.
    mIsActive = false;
    if (JigsawPuzzleController* controller = JigsawPuzzleController::Get()) controller->OnFailMiniGame.Invoke();
  }
}

void JigsawUI::Start() {
  if (JigsawPuzzleController* controller = JigsawPuzzleController::Get()) {
    using C = JigsawPuzzleController;
    mStart = engine::Subscription::Bind(*this, *controller, &C::OnStartMiniGame, [this] { StartPuzzle(); });
    mComplete = engine::Subscription::Bind(*this, *controller, &C::OnCompleteMiniGame, [this] { Complete(); });
    mFail = engine::Subscription::Bind(*this, *controller, &C::OnFailMiniGame, [this] { Fail(); });
  }
  Show(_EndGameButton, false);
}

void JigsawUI::OnDestroy() {
  // The callbacks hold this object's pointer, so they are dropped before it goes.
  mStart.Reset();
  mComplete.Reset();
  mFail.Reset();
  OmrikSingleton<JigsawUI>::OnDestroy();
}

void JigsawUI::Show(const engine::Handle<engine::GameObject>& target, bool shown) {
  if (engine::GameObject* go = target.Get()) go->SetActive(shown);
}

void JigsawUI::StartPuzzle() {
  Show(_EndGameButton, false);
  if (JigsawTimer* timer = _GameTimer.Get()) timer->StartTimer();
}

void JigsawUI::Complete() {
  if (JigsawTimer* timer = _GameTimer.Get()) timer->StopTimer();
  Show(_EndGameButton, true);
}

void JigsawUI::Fail() { Show(_EndGameButton, true); }

// With 0 seconds or less the timer stays stopped until ResumeTimer is called.
void JigsawUI::PauseTimer(float seconds) {
  if (JigsawTimer* timer = _GameTimer.Get()) timer->StopTimer();
  if (seconds > 0) StartRoutine(ResumeAfter(seconds), "ResumeAfter");
}

engine::Routine JigsawUI::ResumeAfter(float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::EndOfFrame();
    elapsed += FrameTime();
  }
  ResumeTimer();
}

// Goes on from the time left, whereas StartTimer fills it up again.
void JigsawUI::ResumeTimer() {
  if (JigsawTimer* timer = _GameTimer.Get()) timer->ResumeTimer();
}

}  // namespace OmrikVault
