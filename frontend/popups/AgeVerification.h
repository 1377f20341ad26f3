#pragma once
// The parental gate ("AgeVerification"). It registers itself as AgeVerification::Get() when its
// object wakes, that is when the title registry first loads it. Show(onSuccess) opens the gate
// with a fresh entry; when an adult passes, the stored action runs once and the gate hides; the
// exit key hides it without running the action. The gate's own operations hide it through the
// plain popup hide, without the closing animation.
#include <functional>
#include <string>

#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class AgeVerification : public AnimatedOmrikPopup {
 public:
  static AgeVerification* Get() { return sInstance; }

  void Awake() override { sInstance = this; }
  void OnDestroy() override {
    if (sInstance == this) sInstance = nullptr;
  }

  // Activates the gate, stores the action and clears the digits entered so far.
  void Show(std::function<void()> onSuccess) {
    mOnSuccess = std::move(onSuccess);
    mEnteredDigits.clear();
    AnimatedOmrikPopup::Show();
  }
  using AnimatedOmrikPopup::Show;

  // An adult passed the gate: the stored action runs once, then the gate hides.
  void OnGatePassed() {
    std::function<void()> action = std::move(mOnSuccess);
    mOnSuccess = nullptr;
    if (action) action();
    GenericOmrikPopup::Hide();
  }
  // The exit key.
  void OnPressExit() {
    mOnSuccess = nullptr;
    GenericOmrikPopup::Hide();
  }

  const std::string& EnteredDigits() const { return mEnteredDigits; }

 private:
  static inline AgeVerification* sInstance = nullptr;
  std::function<void()> mOnSuccess;
  std::string mEnteredDigits;
};

}  // namespace OmrikVault
