#pragma once
// Receivers of animation events. An animation event names an operation; the animator calls that
// operation on every component of its object that declares it, as a message sent to the object.
// C++ has no reflection, so a component declares its operations: it derives from
// AnimationEventReceiver (beside Component) and registers each name with its handler, usually in
// its constructor or Awake. A handler takes nothing, the event's int or the event's string.
//
// A receiver that wants its own dispatch overrides ReceiveAnimationEvent instead.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The parameters an animation event carries; the handler picks the one it was declared with.
struct AnimationEventArg {
  int intParameter = 0;
  std::string_view stringParameter;
};

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;

  // Runs the operation of that name when this receiver declares it; false when it does not.
  virtual bool ReceiveAnimationEvent(std::string_view name, const AnimationEventArg& arg);
  bool HasAnimationEvent(std::string_view name) const;

  // Sends the event to every component of the object that declares the operation, in the order
  // of the object's components, including disabled ones, as a message to the object would reach
  // them; components marked for destruction are skipped. Returns how many received it; when
  // none did, an error names the object and the operation. An exception thrown by a handler is
  // logged and the others still run.
  static int Send(GameObject& target, std::string_view name, const AnimationEventArg& arg);

 protected:
  void AddAnimationEvent(std::string name, std::function<void()> handler);
  void AddAnimationEventInt(std::string name, std::function<void(int)> handler);
  void AddAnimationEventString(std::string name, std::function<void(std::string_view)> handler);

 private:
  // Shared so that dispatch can hold a handler without copying it while a handler replaces it.
  struct Entry {
    std::string name;
    std::shared_ptr<const std::function<void()>> none;
    std::shared_ptr<const std::function<void(int)>> withInt;
    std::shared_ptr<const std::function<void(std::string_view)>> withString;
  };
  Entry& Slot(std::string name);

  std::vector<Entry> operations_;
};

}  // namespace engine
