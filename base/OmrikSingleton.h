#pragma once
// Base of the manager components: one live instance per type, reachable through Get(). The
// newest instance wins: when one wakes while another is registered, the older one's object is
// destroyed at once, before the newcomer finishes waking. Destroying a manager asks the engine to
// release unreferenced assets.
//
// A subclass that overrides Awake calls OmrikSingleton<T>::Awake() first; one that overrides
// OnDestroy does its own step first and calls OmrikSingleton<T>::OnDestroy() last.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace OmrikVault {

template <class T>
class OmrikSingleton : public engine::Component {
 public:
  // The registered instance, or null. There is no creation on demand.
  static T* Get() { return sInstance; }

  void Awake() override {
    T* self = static_cast<T*>(this);
    if (sInstance && sInstance != self) {
      T* old = sInstance;
      if (&old->gameObject() == &gameObject())
        engine::GameObject::DestroyImmediate(old);
      else
        engine::GameObject::DestroyImmediate(&old->gameObject());
    }
    // Only what is still alive: the old object may have taken the newcomer with it.
    if (!IsDestroyed()) sInstance = self;
  }

  void OnDestroy() override {
    if (engine::Engine* e = engine::Engine::Current()) e->UnloadUnusedAssets();
    // Only the registered instance clears the registration: an older instance that is torn down
    // late must not unregister the one that replaced it.
    if (sInstance == static_cast<T*>(this)) sInstance = nullptr;
  }

 protected:
  OmrikSingleton() = default;

 private:
  static inline T* sInstance = nullptr;
};

}  // namespace OmrikVault
