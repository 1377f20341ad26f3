#pragma once
// The one place where touch gestures of the app are recognised. The manager owns one recogniser
// per recogniser class, made on the first request, and feeds every registered recogniser once a
// frame, in the order they were first requested: the frame's touches on phones, the mouse
// everywhere else. Screens hold the recogniser and attach handlers to its events while they are
// enabled:
//
//   auto* swipe = OmrikInputManager::Get()->GetOmrikInputController<OmrikGestureSwipe>();
//   token = swipe->SuccessfulSwipe.Add([this](auto*, const SwipeGestureEventArgs& e) { ... });
//
// When it wakes the manager switches multi-touch off (screens that need two fingers switch it
// on while they live) and caps the frame rate of devices with 2048 MB of memory or less.
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/math/Vector2.h"
#include "base/OmrikSingleton.h"
#include "frame/input/OmrikInputGuestureBase.h"

namespace OmrikVault {

class OmrikInputManager : public OmrikSingleton<OmrikInputManager> {
 public:
  // Asks the interface layer whether a pointer (a finger id, or -1 for the mouse) at a screen
  // position is over an interface element.
  using PointerOverUiCheck = std::function<bool(int pointerId, engine::Vector2 position)>;

  // Editor debug switch: when set, the next frame attaches logging handlers to the long touch.
  bool _Test01 = false;

  void Awake() override;
  void Update() override;

  // The recogniser of class T, made and registered on the first request.
  template <class T>
  T* GetOmrikInputController();

  bool IsInputLocked() const { return mIsInputLocked; }
  // While locked no recogniser is fed; unlocking resumes them from the states they had.
  void SetInputLock(bool newState) { mIsInputLocked = newState; }

  // True on the phone players (iOS and Android).
  static bool IsRunningOnDevice();
  // True when the first touch has just begun over an interface element.
  static bool IsClickedUi();
  // Replaces the check of whether a finger is over the interface; null restores the default, the
  // event system's answer (nothing is over the interface without an event system).
  static void SetPointerOverUiCheck(PointerOverUiCheck check);
  static bool EventSystemReportsPointerOverUi(int fingerId, engine::Vector2 position);

  // Devices with this much memory or less run at the capped frame rate without vertical sync.
  static constexpr int kLowMemoryMegabytes = 2048;
  static constexpr int kLowMemoryFrameRate = 30;

 private:
  struct Registration {
    std::type_index type;
    std::unique_ptr<OmrikInputGuestureBase> gesture;
  };

  bool mIsInputLocked = false;
  std::vector<Registration> mGestureList;  // in order of first request

  // By default: whether an interface object on the "UI" layer is under that position.
  static PointerOverUiCheck sPointerOverUi;
};

template <class T>
T* OmrikInputManager::GetOmrikInputController() {
  static_assert(std::is_base_of_v<OmrikInputGuestureBase, T>);
  const std::type_index type(typeid(T));
  for (auto& r : mGestureList)
    if (r.type == type) return static_cast<T*>(r.gesture.get());
  auto gesture = std::make_unique<T>();
  T* raw = gesture.get();
  mGestureList.push_back({type, std::move(gesture)});
  return raw;
}

}  // namespace OmrikVault
