#pragma once
// The parental gate ("AgeVerification"): a keypad on which a grown-up types a four-digit year of
// birth, shown as stars. One second after the fourth digit the entry is checked against the
// local year: an age from 18 to 100 runs the caller's action and then hides the gate; any other
// age clears the entry for a new try. While that second runs every key is ignored. Delete clears
// the whole entry, Exit hides the gate without running the action.
//
// Each opening starts from nothing: Show(onSuccess) drops the digits and a check still pending
// from an earlier opening, so an entry typed for one caller never passes the gate for the next.
// The log tells how a check ended, never the age or the year typed.
//
// It registers itself as AgeVerification::Get() when its object wakes, that is when the title
// registry first loads it.
#include <array>
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class AgeVerification : public AnimatedOmrikPopup {
 public:
  enum class PINButton : int { Num_0 = 0, Num_9 = 9, Exit = 10, Delete = 11, NUM_BUTTONS = 12 };

  static constexpr int PIN_LENGTH = 4;
  static constexpr float PAUSE_TIMER_MAX = 1.0f;
  static constexpr int AGE_MINIMUM = 18;
  static constexpr int AGE_MAXIMUM = 100;

  // Shows one "*" per digit entered.
  engine::Handle<engine::Text> PINStarsUgui;

  static AgeVerification* Get() { return sInstance; }

  void Awake() override { sInstance = this; }
  void OnDestroy() override {
    if (sInstance == this) sInstance = nullptr;
  }
  void Update() override;

  // Opens the gate for a new caller: stores the action and starts from an empty entry with no
  // check pending.
  void Show(std::function<void()> onSuccess);
  using AnimatedOmrikPopup::Show;

  // The keypad's keys.
  void ButtonPressed(PINButton key);
  void PressDigit(int digit) { ButtonPressed(static_cast<PINButton>(digit)); }
  void OnPressExit() { ButtonPressed(PINButton::Exit); }
  void OnPressDelete() { ButtonPressed(PINButton::Delete); }

  // An adult passed the gate: the stored action runs once, then the gate hides at once.
  void OnGatePassed();

  // Whether a year typed in `currentYear` gives an age from 18 to 100.
  static bool IsAdultYear(int enteredYear, int currentYear);

  int DigitsEntered() const { return mNumPos; }
  bool IsChecking() const { return mPauseTimer > 0; }

 private:
  void Reset();
  void CheckAge();
  bool PINCorrect() const;
  void Exit();

  static inline AgeVerification* sInstance = nullptr;
  std::function<void()> mCallBackOnSuccessVerification;
  std::array<int, PIN_LENGTH> mCurrentTry{};
  int mNumPos = 0;
  float mPauseTimer = 0;
};

}  // namespace OmrikVault
