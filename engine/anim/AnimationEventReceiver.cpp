#include "engine/anim/AnimationEventReceiver.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AnimationEventReceiver::Entry& AnimationEventReceiver::Slot(std::string name) {
  for (Entry& e : operations_)
    if (e.name == name) {
      // A later declaration of the same name replaces the earlier one.
      e.none = nullptr;
      e.withInt = nullptr;
      e.withString = nullptr;
      return e;
    }
  operations_.push_back({std::move(name), nullptr, nullptr, nullptr});
  return operations_.back();
}

void AnimationEventReceiver::AddAnimationEvent(std::string name, std::function<void()> handler) {
  if (handler) Slot(std::move(name)).none = std::make_shared<const std::function<void()>>(std::move(handler));
}

void AnimationEventReceiver::AddAnimationEventInt(std::string name, std::function<void(int)> handler) {
  if (handler) Slot(std::move(name)).withInt = std::make_shared<const std::function<void(int)>>(std::move(handler));
}

void AnimationEventReceiver::AddAnimationEventString(std::string name, std::function<void(std::string_view)> handler) {
  if (handler)
    Slot(std::move(name)).withString =
        std::make_shared<const std::function<void(std::string_view)>>(std::move(handler));
}

bool AnimationEventReceiver::HasAnimationEvent(std::string_view name) const {
  for (const Entry& e : operations_)
    if (e.name == name) return e.none || e.withInt || e.withString;
  return false;
}

bool AnimationEventReceiver::ReceiveAnimationEvent(std::string_view name, const AnimationEventArg& arg) {
  for (const Entry& e : operations_) {
    if (e.name != name) continue;
    // Hold the handler: it may replace itself or declare more operations while it runs.
    if (e.none) {
      auto h = e.none;
      (*h)();
    } else if (e.withInt) {
      auto h = e.withInt;
      (*h)(arg.intParameter);
    } else if (e.withString) {
      auto h = e.withString;
      (*h)(arg.stringParameter);
    } else {
      return false;
    }
    return true;
  }
  return false;
}

int AnimationEventReceiver::Send(GameObject& target, std::string_view name, const AnimationEventArg& arg) {
  // Handlers may add or destroy components, destroy the object, or send events of their own, so
  // the walk goes over a snapshot of handles. The snapshot stack is shared by nested sends and
  // keeps its capacity, so sending allocates nothing once it has grown.
  static thread_local std::vector<Handle<Component>> snapshot;
  const Handle<GameObject> object(&target);
  const std::size_t base = snapshot.size();
  for (auto& c : target.components()) snapshot.emplace_back(c.get());
  const std::size_t end = snapshot.size();
  int received = 0;
  for (std::size_t i = base; i < end; ++i) {
    Component* c = snapshot[i].Get();
    if (!c || c->IsDestroyed()) continue;
    auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
    if (!receiver) continue;
    // The handler may have freed its own component before throwing: name it through the handle.
    auto owner = [&] {
      Component* alive = snapshot[i].Get();
      return alive ? std::string(alive->name()) : std::string("a destroyed object");
    };
    try {
      if (receiver->ReceiveAnimationEvent(name, arg)) ++received;
    } catch (const std::exception& e) {
      ++received;
      Log::Error("Exception in animation event '" + std::string(name) + "' of '" + owner() + "': " + e.what());
    } catch (...) {
      ++received;
      Log::Error("Unknown exception in animation event '" + std::string(name) + "' of '" + owner() + "'");
    }
  }
  snapshot.resize(base);
  if (received == 0) {
    GameObject* go = object.Get();
    Log::Error("'" + (go ? go->name() : std::string()) + "' AnimationEvent '" + std::string(name) +
               "' has no receiver! Are you missing a component?");
  }
  return received;
}

}  // namespace engine
