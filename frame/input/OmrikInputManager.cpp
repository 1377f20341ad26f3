/*
 * Prepares the recogniser list and the input and frame rate settings on waking, then hands each
 * frame's input to the registered recognisers unless input is locked. Whether a touch began over
 * the interface is a separate question, answered through a replaceable check held in a static; the
 * gesture feed does not consult it.
 */
#include "frame/input/OmrikInputManager.h"

#include "frame/UiExtensions.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "base/DebugUtils.h"
#include "frame/input/OmrikInputGestureLongTouch.h"

namespace OmrikVault {

// Whether the event system reports the finger over an interface object (what it hit when the
// touch was processed), not whether some object on the layer "UI" lies under it.
bool OmrikInputManager::EventSystemReportsPointerOverUi(int fingerId, engine::Vector2) {
  engine::EventSystem* events = engine::EventSystem::current();
  return events && events->IsPointerOverGameObject(fingerId);
}

OmrikInputManager::PointerOverUiCheck OmrikInputManager::sPointerOverUi = &OmrikInputManager::EventSystemReportsPointerOverUi;

void OmrikInputManager::SetPointerOverUiCheck(PointerOverUiCheck check) {
  // An empty function is not stored; it puts the event system's answer back.
  sPointerOverUi = check ? std::move(check) : PointerOverUiCheck(&EventSystemReportsPointerOverUi);
}

void OmrikInputManager::Awake() {
  OmrikSingleton<OmrikInputManager>::Awake();
  mGestureList.clear();
  mGestureList.reserve(8);
  engine::Input::SetMultiTouchEnabled(false);

  const int memory = engine::Application::systemMemorySize();
  engine::Log::Info("System memory size: " + std::to_string(memory) + " MB");
  if (memory <= kLowMemoryMegabytes) {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(kLowMemoryFrameRate);
  }
}

void OmrikInputManager::Update() {
  // Clearing the flag first makes one setting attach the handlers once. Setting it again adds a
  // second set, and each event is then logged twice.
  if (_Test01) {
    _Test01 = false;
    auto* longTouch = GetOmrikInputController<OmrikInputGestureLongTouch>();
    longTouch->LongTouchStart.Add([](OmrikInputGuestureBase*, const GestureEventArgs&) { engine::Log::Info("Start"); });
    longTouch->LongTouchProgress.Add(
        [](OmrikInputGuestureBase*, const LongTouchEventArgs&) { engine::Log::Info("Progress"); });
    longTouch->LongTouchEnd.Add([](OmrikInputGuestureBase*, const LongTouchEventArgs&) { engine::Log::Info("End"); });
  }
  if (mIsInputLocked) return;

  const bool device = IsRunningOnDevice();
  const auto touches = engine::Input::touches();
  // A handler may request a recogniser it has not used yet: that one is fed from the next frame.
  const std::size_t count = mGestureList.size();
  // Indexing up to a count taken beforehand stays valid when a handler's request makes the vector
  // grow, which would invalidate iterators. The recognisers do not move, as the list holds them by
  // unique_ptr.
  for (std::size_t i = 0; i < count; ++i) {
    OmrikInputGuestureBase* gesture = mGestureList[i].gesture.get();
    if (device)
      gesture->UpdateTouch(touches);
    else
      gesture->UpdateMouse();
  }
}

bool OmrikInputManager::IsRunningOnDevice() { return engine::Application::isMobilePlatform(); }

bool OmrikInputManager::IsClickedUi() {
  if (engine::Input::touchCount() == 0) return false;
  const engine::Touch& touch = engine::Input::GetTouch(0);
  // A finger already down that slides onto the interface gives false; only the frame of the first
  // contact counts.
  if (touch.phase != engine::TouchPhase::Began) return false;
  if (!sPointerOverUi || !sPointerOverUi(touch.fingerId, touch.position)) return false;
  DebugUtils::LogMessage(MessageFilter::Input, "Touched the UI");
  return true;
}

}  // namespace OmrikVault
