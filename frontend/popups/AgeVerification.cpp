/*
 * Turns four key presses into a year and lets the resulting age decide whether the stored action
 * runs. ButtonPressed fills mCurrentTry, and the fourth digit starts mPauseTimer; Update counts
 * that down and calls CheckAge, which ends in OnGatePassed or leaves the gate open with an empty
 * entry.
 */
#include "frontend/popups/AgeVerification.h"

#include <string>

#include "base/DebugUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/xml/DateTime.h"

namespace OmrikVault {
namespace {

// The local offset matters around New Year: at 23:30 UTC on the last day of December, a clock one
// hour ahead already gives the next year.
int CurrentLocalYear() {
  const engine::Clock& clock = engine::Clock::Current();
  const engine::SystemTime now = clock.UtcNow();
  return engine::DateTime::FromSystemTime(now, engine::DateTimeKind::Local, clock.LocalOffset(now)).Year();
}

}  // namespace

void AgeVerification::Show(std::function<void()> onSuccess) {
  gameObject().SetActive(true);
  mCallBackOnSuccessVerification = std::move(onSuccess);
  mPauseTimer = 0;
  mCurrentTry.fill(0);
  Reset();
}

void AgeVerification::Reset() {
  if (engine::Text* stars = PINStarsUgui.Get()) stars->SetText("");
  mNumPos = 0;
}

void AgeVerification::ButtonPressed(PINButton key) {
  if (mPauseTimer > 0) {
    DebugUtils::LogMessage(MessageFilter::Game, "PauseTimer: {0}", mPauseTimer);
    return;
  }
  switch (key) {
    case PINButton::Delete:
      if (mNumPos == 0) {
        DebugUtils::LogMessage(MessageFilter::Game, "Already at 0.");
        return;
      }
      Reset();
      return;
    case PINButton::Exit:
      Exit();
      return;
    default:
      break;
  }
  const int digit = static_cast<int>(key);
  // Also drops values that are no key, such as NUM_BUTTONS.
  if (digit < 0 || digit > 9 || mNumPos >= PIN_LENGTH) return;
  if (engine::Text* stars = PINStarsUgui.Get()) stars->SetText(stars->text() + "*");
  mCurrentTry[static_cast<std::size_t>(mNumPos)] = digit;
  if (++mNumPos >= PIN_LENGTH) mPauseTimer = PAUSE_TIMER_MAX;
}

void AgeVerification::Update() {
  if (mPauseTimer <= 0) return;
  mPauseTimer -= engine::Engine::Current()->time().deltaTime;
  if (mPauseTimer > 0) return;
  mPauseTimer = 0;
  CheckAge();
}

void AgeVerification::CheckAge() {
  // Clears the stars and the position but not mCurrentTry, which PINCorrect still has to read.
  Reset();
  if (PINCorrect())
    OnGatePassed();
  else
    DebugUtils::LogMessage(MessageFilter::Game, "PIN is WRONG");
}

bool AgeVerification::IsAdultYear(int enteredYear, int currentYear) {
  const int age = currentYear - enteredYear;
  return age >= AGE_MINIMUM && age <= AGE_MAXIMUM;
}

bool AgeVerification::PINCorrect() const {
  const int year = mCurrentTry[0] * 1000 + mCurrentTry[1] * 100 + mCurrentTry[2] * 10 + mCurrentTry[3];
  // Whole calendar years, with no month or day: in 2030, 2012 gives 18 and passes even before the
  // birthday, 2013 gives 17 and fails, and 0000 gives 2030, too old.
  const int age = CurrentLocalYear() - year;
  // The outcome only: the age is what opens the gate, so it stays out of the log.
  if (age < AGE_MINIMUM) {
    DebugUtils::LogMessage(MessageFilter::Game, "AgeVerification: TOO YOUNG.");
    return false;
  }
  if (age > AGE_MAXIMUM) {
    DebugUtils::LogMessage(MessageFilter::Game, "AgeVerification: TOO OLD.");
    return false;
  }
  DebugUtils::LogMessage(MessageFilter::Game, "AgeVerification: Just Right :)");
  return true;
}

void AgeVerification::OnGatePassed() {
  // Taken out and cleared before the call, so the action cannot run twice, even if it leads back
  // here; a moved-from std::function is not guaranteed to be empty.
  std::function<void()> action = std::move(mCallBackOnSuccessVerification);
  mCallBackOnSuccessVerification = nullptr;
  if (action) action();
  GenericOmrikPopup::Hide();
}

void AgeVerification::Exit() {
  mCallBackOnSuccessVerification = nullptr;
  GenericOmrikPopup::Hide();
}

}  // namespace OmrikVault
