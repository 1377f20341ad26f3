#pragma once
// The event of an interface control (a button's click, a toggle's or slider's change), with two
// kinds of listeners kept apart:
//   persistent listeners are the ones a scene sets up when it is built (what an editor would
//   store with the scene); they stay for the control's life;
//   runtime listeners are added by code; RemoveAllListeners removes only those.
// Invoke calls the persistent listeners first, then the runtime ones, each in the order added.
// The event is a value: it can be moved out and back (to set a control silently).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  EventToken AddListener(Listener listener) { return runtime_.Add(std::move(listener)); }
  bool RemoveListener(EventToken token) { return runtime_.Remove(token); }
  void RemoveAllListeners() { runtime_.Clear(); }

  // A scene-bound listener, with the name of the operation it calls (for tools and logs).
  void AddPersistentListener(Listener listener, std::string_view methodName = {}) {
    persistent_.Add(std::move(listener));
    names_.emplace_back(methodName);
  }
  int GetPersistentEventCount() const { return static_cast<int>(names_.size()); }
  const std::string& GetPersistentMethodName(int index) const {
    static const std::string empty;
    return index >= 0 && index < static_cast<int>(names_.size()) ? names_[index] : empty;
  }
  int GetRuntimeListenerCount() const { return static_cast<int>(runtime_.Count()); }

  void Invoke(Args... args) {
    persistent_.Invoke(args...);
    runtime_.Invoke(args...);
  }

 private:
  Event<Args...> persistent_;
  Event<Args...> runtime_;
  std::vector<std::string> names_;
};

}  // namespace engine
