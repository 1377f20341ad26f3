#pragma once
// A component: behaviour attached to a GameObject. Subclasses override the lifecycle hooks they
// need; the hooks must be public so that AddComponent can tell which ones a type overrides and
// enlist only those in the frame's per-frame lists.
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Engine;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  std::string_view name() const;

  // Whether this component takes part in frames (a disabled component keeps its place).
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // --- lifecycle hooks ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // Two solid colliders touching, one of them on a moving body: delivered after the physics
  // step to both sides (and to the body's object when the collider sits on a child).
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // A press of the primary pointer that landed on this object's collider (the first collider
  // under the pointer, seen through the main camera), then the release of that press wherever
  // it is lifted, and, when it is lifted over the same collider, the release as a button's
  // click. They come in the frame's input phase, before the per-frame calls.
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}

  // --- routines ---
  // Starts a routine owned by this component: it runs at once up to its first wait and is
  // stopped when the component is destroyed or its object deactivated. Refused (an invalid
  // handle and an error line) when the component is not active and enabled.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutine(RoutineHandle handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Which hooks a type overrides, worked out at compile time in AddComponent.
  enum HookBits : std::uint8_t {
    kHookUpdate = 1,
    kHookLateUpdate = 2,
    kHookFixedUpdate = 4,
    kHookStart = 8,
  };

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  friend class RoutineScheduler;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool tornDown_ = false;
  bool buried_ = false;       // taken from its object; freed at the end of the frame
  bool ownerActive_ = false;  // a copy of the object's activeInHierarchy
  std::uint8_t hooks_ = 0;
  // Places in the engine's per-frame lists: -1 when absent, -2 while waiting to join at the next
  // phase boundary.
  int updateSlot_ = -1;
  int lateUpdateSlot_ = -1;
  int fixedUpdateSlot_ = -1;
  int startSlot_ = -1;
  // The place in the per-frame lists, fixed when it is first enabled: a component that is
  // disabled and enabled again goes back to where it was.
  std::uint64_t listOrder_ = 0;
  std::uint32_t firstRoutine_ = 0xffffffffu;  // the newest of its routines, linked by the scheduler
};

template <class T>
constexpr std::uint8_t ComponentHookBits() {
  std::uint8_t bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= Component::kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) bits |= Component::kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) bits |= Component::kHookFixedUpdate;
  // Start is queued for every component: even one without a Start of its own must be marked
  // started before its first frame, and the queue is cheap.
  bits |= Component::kHookStart;
  return bits;
}

}  // namespace engine
