#pragma once
// The engine: scenes, the object lifecycle and the frame loop. Headless, a test or the app calls
// Step() once per frame with a fixed time step; nothing here reads the wall clock.
//
// Frame phases, in order: input, pending starts, per frame, routines, animation, physics steps,
// late per frame, render, end-of-frame routines, completed scene loads and unloads, destroy flush.
// A phase walks a snapshot: what is added during it takes part from the next frame.
//
// Lifetime: objects and components are freed only in the destroy flush at the end of the frame
// (DestroyImmediate and scene unloads tear down at once, but free there too), so a raw pointer
// stays valid to the end of the frame. Walks that run hooks follow ids resolved as they go.
// Every call out of the engine (hooks, phase hooks, routines, listeners) is caught and logged
// with its owner, and the frame goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Where engine subsystems (input, animators, physics, rendering) plug into the frame.
enum class FramePhase { Input, Animation, Physics, Render, FrameEnd, Count };

class Engine {
 public:
  explicit Engine(float frameStep = 1.0f / 60.0f);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine objects and components belong to. One engine lives at a time.
  static Engine* Current();

  void Step();
  void StepFrames(int frames);
  void StepSeconds(double seconds);
  float frameStep() const { return frameStep_; }

  const Time& time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  void SetFixedDeltaTime(float dt) { time_.fixedDeltaTime = dt > 0 ? dt : 0.02f; }

  // --- scenes ---
  // Starts loading a catalog scene; the builder runs in a later frame and the operation then
  // completes. The operation names the new scene (AsyncOperation::scene()). Null (and an error
  // line) when the catalog has no such scene.
  AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Loads a catalog scene now (the first scene at launch). Null when unknown.
  Scene* LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Starts unloading a loaded scene; its objects go in a later frame. Null when not loaded.
  AsyncOperationPtr UnloadSceneAsync(std::string_view name);
  AsyncOperationPtr UnloadSceneAsync(Scene& scene);
  // An empty, loaded scene made now (for tests and tools).
  Scene& CreateScene(std::string_view name);

  // The first scene of that name that is not on its way out (loaded or still loading).
  SceneRef GetSceneByName(std::string_view name);
  Scene* FindLoadedScene(std::string_view name) const;
  Scene* activeScene() const { return activeScene_; }
  bool SetActiveScene(Scene* scene);
  // Scenes in load order, the persistent holder excluded.
  std::vector<Scene*> scenes() const;
  int sceneCount() const;
  // The scene at that place in load order (0 .. sceneCount() - 1), or null: a walk over the
  // scenes that allocates nothing, for per-frame and rendering code.
  Scene* sceneAt(int index) const {
    return index >= 0 && index < static_cast<int>(scenes_.size()) ? scenes_[static_cast<std::size_t>(index)].get() : nullptr;
  }
  Scene& persistentScene();

  Event<Scene&> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

  // --- templates ---
  // Builds a template under the parent (or as a root of the scene being built, else of the
  // active scene). Null when unknown.
  GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);

  // Releases assets nothing references; completes in a later frame.
  AsyncOperationPtr UnloadUnusedAssets();
  int unusedAssetUnloadRequests() const { return unusedAssetUnloads_; }

  // --- structure while building ---
  // Inside a build, new objects and components wait; at the outermost end they wake parent
  // first in creation order.
  void BeginBuild();
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // --- subsystems ---
  using PhaseHook = std::function<void()>;
  int AddPhaseHook(FramePhase phase, PhaseHook hook);
  void RemovePhaseHook(int id);

  RoutineScheduler& routines() { return routines_; }

  void SetApplicationPaused(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  template <class T>
  T* FindObjectOfType(bool includeInactive) const;
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const;
  GameObject* FindObject(std::string_view name) const;
  // Every active object of that name, in hierarchy order (scenes in load order, parents before
  // their children, siblings in order, persistent objects last), into `out` (cleared first).
  void FindActiveObjectsNamed(std::string_view name, std::vector<GameObject*>& out) const;

  // Per-frame list sizes, for the benchmarks and the steady-state checks.
  std::size_t updateListSize() const { return updates_.items.size(); }
  // Objects and components not yet freed (marked ones included).
  std::size_t liveObjectCount() const { return registry_.liveCount(); }

 private:
  friend class Object;
  friend class GameObject;
  friend class Component;
  friend class Scene;
  friend class Transform;

  struct PendingLoad {
    std::uint32_t sceneId;
    std::string name;
    AsyncOperationPtr op;
    std::int64_t requestFrame;
    bool unload;
  };

  // A per-frame list: only components that can run. Removals leave a stand-in that does
  // nothing and additions wait; both are applied at the next phase boundary, in list order.
  struct PhaseList {
    int Component::*slot;
    std::uint8_t hook;
    std::vector<Component*> items;
    std::vector<Component*> joining;
    std::size_t standIns = 0;
  };

  // --- wake and teardown (EngineWake.cpp) ---
  void WakeComponent(Component& c);
  void DisableComponent(Component& c);
  void ActivationChanged(GameObject& go, bool active);
  void MarkDestroyed(GameObject& go);
  void TearDown(GameObject& go);
  void TearDownComponent(Component& c);
  void NoteWake(GameObject& go);

  // --- destroy queue (EngineDestroy.cpp) ---
  void RequestDestroy(Object* target);
  void DestroyNow(Object* target);
  void DestroyComponentNow(Component& c);
  void FlushDestroyed();
  void Bury(GameObject& go);
  void Detach(GameObject& go);
  void FreeBuried();

  // --- scene operations (EngineScenes.cpp) ---
  void ProcessSceneOperations();
  void RunBuilder(Scene& scene, const SceneBuilder& builder);
  void FinishUnload(Scene& scene);
  void LoadNow(std::unique_ptr<Scene> scene, LoadSceneMode mode);
  void RunDeferredLoads();
  Scene* SceneWithId(std::uint32_t id) const;
  Scene& EnsureActiveScene();
  // Where an object made without a parent goes: the scene being built, else the active one.
  Scene& CreationScene();
  std::unique_ptr<Scene> MakeScene(std::string_view name);

  // --- phase lists (EnginePhaseLists.cpp) ---
  void Activate(Component& c);
  void Enlist(Component& c);
  void Unlist(Component& c);
  void Forget(Component& c);
  static std::unique_ptr<Component> MakeStandIn();
  void Apply(PhaseList& list);
  void ApplyAll();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunFixedUpdates();

  // --- frame loop (EngineFrame.cpp) ---
  void RunPhase(FramePhase phase);

  template <class F>
  void ForEachObject(F&& f, bool includeInactive) const;

  // The registry comes first: every object below registers in it and leaves it when freed.
  ObjectRegistry registry_;

  float frameStep_;
  Time time_;
  double fixedAccumulator_ = 0;
  float pendingDelta_ = 0;
  float pendingUnscaledDelta_ = 0;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* activeScene_ = nullptr;
  std::uint32_t nextSceneId_ = 1;
  std::vector<PendingLoad> pendingScenes_;
  std::vector<Scene*> buildTargets_;
  // Loads asked for now while a scene unloads; they run, in order, when the unload is over.
  struct DeferredLoad {
    std::unique_ptr<Scene> scene;
    LoadSceneMode mode;
  };
  std::vector<DeferredLoad> deferredLoads_;
  int unloadDepth_ = 0;
  bool runningDeferredLoads_ = false;
  bool shuttingDown_ = false;
  bool inFrame_ = false;

  int buildDepth_ = 0;
  std::vector<ObjectId> pendingWake_;
  // Ids a walk follows, resolved as it goes; nested walks stack their ids above.
  std::vector<ObjectId> walkIds_;

  std::vector<Component*> starts_;
  PhaseList updates_{&Component::updateSlot_, Component::kHookUpdate, {}, {}, 0};
  PhaseList lateUpdates_{&Component::lateUpdateSlot_, Component::kHookLateUpdate, {}, {}, 0};
  PhaseList fixedUpdates_{&Component::fixedUpdateSlot_, Component::kHookFixedUpdate, {}, {}, 0};
  std::vector<Component*> mergeScratch_;
  std::unique_ptr<Component> standIn_;
  std::uint64_t nextListOrder_ = 1;

  // Scratch of the teardown walks; nested walks (from hooks) stack above an outer walk's part.
  struct TearFrame {
    ObjectId id;
    std::size_t begin;  // its children's ids in walkIds_: [begin, next) still to visit
    std::size_t next;
  };
  std::vector<TearFrame> tearFrames_;
  std::vector<GameObject*> markStack_;
  std::vector<GameObject*> buryOrder_;
  std::vector<GameObject*> buryStack_;

  std::vector<ObjectId> pendingDestroy_;
  std::vector<ObjectId> flushRoots_;
  std::vector<std::unique_ptr<GameObject>> buried_;
  std::vector<std::unique_ptr<Component>> buriedComponents_;
  std::vector<std::unique_ptr<Scene>> buriedScenes_;
  std::vector<std::unique_ptr<GameObject>> freeing_;
  std::vector<std::unique_ptr<Component>> freeingComponents_;

  struct HookEntry {
    int id;
    FramePhase phase;
    std::shared_ptr<PhaseHook> hook;  // shared, so a hook that adds hooks cannot move itself
  };
  std::vector<HookEntry> hooks_;
  int nextHookId_ = 1;

  RoutineScheduler routines_;
  int unusedAssetUnloads_ = 0;
  std::vector<AsyncOperationPtr> pendingAssetUnloads_;
  bool quitRequested_ = false;
};

template <class F>
void Engine::ForEachObject(F&& f, bool includeInactive) const {
  // Depth first over the roots of every scene, persistent objects last.
  std::vector<Transform*> stack;
  auto walkScene = [&](const Scene& scene) {
    if (!scene.isLoaded()) return false;
    for (auto it = scene.roots().rbegin(); it != scene.roots().rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      GameObject& go = t->gameObject();
      if (!includeInactive && !go.activeInHierarchy()) continue;
      if (f(go)) {
        stack.clear();
        return true;
      }
      const auto& kids = t->children();
      for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
    }
    return false;
  };
  for (auto& s : scenes_)
    if (walkScene(*s)) return;
  if (persistent_) walkScene(*persistent_);
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachObject(
      [&](GameObject& go) {
        for (auto& c : go.components()) {
          if (!includeInactive && !c->enabled()) continue;
          if (auto* t = dynamic_cast<T*>(c.get())) {
            found = t;
            return true;
          }
        }
        return false;
      },
      includeInactive);
  return found;
}

template <class T>
void Engine::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  ForEachObject(
      [&](GameObject& go) {
        for (auto& c : go.components()) {
          if (!includeInactive && !c->enabled()) continue;
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return false;
      },
      includeInactive);
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  Engine* e = Engine::Current();
  return e ? e->FindObjectOfType<T>(includeInactive) : nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  if (Engine* e = Engine::Current()) e->FindObjectsOfType(out, includeInactive);
  return out;
}

}  // namespace engine
