#pragma once
// Delivery of an event to the handlers on an object, and the walk up the hierarchy to the
// nearest object that handles it:
//
//   ExecuteEvents::Execute(go, data, &IPointerClickHandler::OnPointerClick);
//   GameObject* h = ExecuteEvents::GetEventHandler<IDragHandler>(go);
//
// Only active and enabled components not marked for destruction take part. Components added by
// a handler during delivery wait for the next event. A handler that throws is logged with its
// object's name and the delivery goes on: one faulty screen must not stop the frame.
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ExecuteEvents {
 public:
  template <class T>
  static bool Handles(const Component& c) {
    return dynamic_cast<const T*>(&c) && c.isActiveAndEnabled() && !c.IsDestroyed();
  }

  // Calls the handler method on every handling component of the target, in component order.
  // True when at least one handled it.
  template <class T>
  static bool Execute(GameObject* target, PointerEventData& data, void (T::*method)(PointerEventData&)) {
    if (!target || target->IsDestroyed() || !target->activeInHierarchy()) return false;
    bool handled = false;
    const auto& list = target->components();
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
      Component* c = list[i].get();
      if (!Handles<T>(*c)) continue;
      handled = true;
      try {
        (dynamic_cast<T*>(c)->*method)(data);
      } catch (const std::exception& e) {
        Log::Error("Exception in a pointer handler on " + target->name() + ": " + e.what());
      } catch (...) {
        Log::Error("Exception in a pointer handler on " + target->name());
      }
    }
    return handled;
  }

  template <class T>
  static bool CanHandleEvent(const GameObject* go) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
      if (Handles<T>(*c)) return true;
    return false;
  }

  // The object itself or its nearest ancestor that handles T; null when none does.
  template <class T>
  static GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root ? &root->transform() : nullptr; t; t = t->parent()) {
      GameObject& go = t->gameObject();
      if (CanHandleEvent<T>(&go)) return &go;
    }
    return nullptr;
  }

  // Executes on the nearest handler at or above root; returns that object, or null.
  template <class T>
  static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, void (T::*method)(PointerEventData&)) {
    GameObject* handler = GetEventHandler<T>(root);
    if (handler) Execute<T>(handler, data, method);
    return handler;
  }
};

}  // namespace engine
