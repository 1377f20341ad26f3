#pragma once
// A handler added to an event of another object for as long as its subscriber wants it.
//
// A component that adds a handler to someone else's event keeps the Subscription as a member:
// when the component goes (or the subscription is reset, or replaced by another), the handler is
// removed from the event. The event's object is reached through a handle, so an event whose
// object was freed first is simply left alone. With an owner, the handler also stops running as
// soon as the owner is marked for destruction, although the owner is only freed at the end of
// the frame.
//
//   class ChangeSceneButton : public engine::Component {
//     engine::Subscription mClick;
//     void Start() override {
//       mClick = engine::Subscription::Bind(*this, *GetComponent<engine::Button>(), &engine::Button::onClick,
//                                           [this] { ... });
//     }
//   };
//
// Works with any event type that offers Add/Remove (engine::Event) or AddListener/RemoveListener
// (the interface controls' events) by token. Not for an event of the subscriber itself: that one
// goes with its object anyway.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  // Adds handler to (source.*event) until the subscription ends. The handler is called as the
  // event calls it.
  template <class Source, class EventType, class Handler>
  static Subscription To(Source& source, EventType Source::*event, Handler handler) {
    return Make(source, event, std::move(handler));
  }

  // As To, and the handler runs only while owner is alive and not marked for destruction.
  template <class Source, class EventType, class Handler>
  static Subscription Bind(const Object& owner, Source& source, EventType Source::*event, Handler handler) {
    ObjectId ownerId = owner.Id();
    return Make(source, event, [ownerId, handler = std::move(handler)](auto&&... args) {
      Object* o = Object::Resolve(ownerId);
      if (o && !o->IsDestroyed()) handler(std::forward<decltype(args)>(args)...);
    });
  }

  // Removes the handler, if the event's object is still there. Harmless when already ended.
  void Reset() {
    if (auto remove = std::exchange(remove_, nullptr)) remove();
  }
  bool Active() const { return static_cast<bool>(remove_); }

 private:
  template <class Source, class EventType, class Handler>
  static Subscription Make(Source& source, EventType Source::*event, Handler handler) {
    static_assert(std::is_base_of_v<Object, Source>, "the event's object must be an engine object");
    EventType& e = source.*event;
    EventToken token = 0;
    if constexpr (requires(EventType& x, Handler h) { x.AddListener(std::move(h)); })
      token = e.AddListener(std::move(handler));
    else
      token = e.Add(std::move(handler));
    Subscription s;
    ObjectId sourceId = source.Id();
    s.remove_ = [sourceId, event, token] {
      if (auto* alive = static_cast<Source*>(Object::Resolve(sourceId))) {
        EventType& target = alive->*event;
        if constexpr (requires(EventType& x) { x.RemoveListener(token); })
          target.RemoveListener(token);
        else
          target.Remove(token);
      }
    };
    return s;
  }

  std::function<void()> remove_;
};

}  // namespace engine
