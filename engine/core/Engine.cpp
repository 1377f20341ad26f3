/*
 * Runs the frame loop and owns the scenes whose objects it drives. Step takes each frame through
 * input, starts, updates, routines, fixed steps, late updates and rendering, then does the queued
 * scene work and frees what was destroyed. Objects made during a build are woken when the
 * outermost build ends, and waking enlists their components in the per-frame lists. Hooks can
 * change nearly everything while a list is being walked, so the code leaves holes, copies handles
 * or queues ids, and tidies up at the end of the step.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;

bool Runnable(const Component* c) { return c && c->isActiveAndEnabled(); }

// Runs one lifecycle hook; an exception is logged with the component's object and hook, and the
// frame goes on, as one failing behaviour must not stop the others.
template <class F>
void Guarded(Component& c, const char* hook, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in ") + hook + " of '" + std::string(c.name()) + "': " + e.what());
  } catch (...) {
    Log::Error(std::string("Unknown exception in ") + hook + " of '" + std::string(c.name()) + "'");
  }
}

std::string_view LastPathPart(std::string_view path) {
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

Engine::Engine(float frameStep) : frameStep_(frameStep > 0 ? frameStep : 1.0f / 60.0f) {
  assert(!gCurrent && "one engine at a time");
  gCurrent = this;
  // The persistent scene is held apart from scenes_, so lookups by name and Single loads pass it
  // over. Its holder flag makes SetActiveScene and UnloadSceneAsync refuse it.
  persistent_ = MakeScene("DontDestroyOnLoad");
  persistent_->loaded_ = true;
  persistent_->persistentHolder_ = true;
  starts_.reserve(256);
  updates_.reserve(256);
}

Engine::~Engine() {
  routines_.StopAll();
  // Tear down every scene, the most recent first, then the persistent objects.
  while (!scenes_.empty()) {
    // FinishUnload takes the scene out of scenes_, which is what ends this loop. gCurrent stays
    // set until the end, so teardown hooks can still reach the engine.
    Scene& s = *scenes_.back();
    FinishUnload(s);
  }
  FinishUnload(*persistent_);
  FlushDestroyed();
  routines_.StopAll();
  gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

std::unique_ptr<Scene> Engine::MakeScene(std::string_view name) {
  return std::make_unique<Scene>(*this, nextSceneId_++, name);
}

Scene& Engine::persistentScene() { return *persistent_; }

Scene& Engine::EnsureActiveScene() {
  if (activeScene_) return *activeScene_;
  return CreateScene("Untitled");
}

Scene& Engine::CreateScene(std::string_view name) {
  scenes_.push_back(MakeScene(name));
  Scene& s = *scenes_.back();
  s.loaded_ = true;
  if (!activeScene_) activeScene_ = &s;
  return s;
}

std::vector<Scene*> Engine::scenes() const {
  std::vector<Scene*> out;
  out.reserve(scenes_.size());
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

int Engine::sceneCount() const { return static_cast<int>(scenes_.size()); }

// Also finds a scene whose load is still pending, unlike FindLoadedScene. With duplicate names the
// earliest in the list wins.
SceneRef Engine::GetSceneByName(std::string_view name) {
  for (auto& s : scenes_)
    if (s->name() == name) return SceneRef(this, s->id());
  return {};
}

Scene* Engine::FindLoadedScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->loaded_ && s->name() == name) return s.get();
  return nullptr;
}

bool Engine::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene->persistentHolder_) return false;
  // Choosing the scene that is already active succeeds without raising the event.
  if (scene == activeScene_) return true;
  Scene* old = activeScene_;
  activeScene_ = scene;
  activeSceneChanged.Invoke(old, scene);
  return true;
}

AsyncOperationPtr Engine::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!SceneCatalog::Contains(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the scene catalog");
    return nullptr;
  }
  // The unloads are queued before the load, and the queue is processed in order, so the old scenes
  // are gone before the new one is built.
  if (mode == LoadSceneMode::Single)
    for (auto& s : scenes_)
      if (s->loaded_ && !s->unloading_) UnloadSceneAsync(*s);
  // The scene is listed at once but stays unloaded until its builder has run in
  // ProcessSceneOperations.
  scenes_.push_back(MakeScene(name));
  auto op = std::make_shared<AsyncOperation>();
  pendingScenes_.push_back({scenes_.back()->id(), std::string(name), op, time_.frameCount, false});
  return op;
}

Scene* Engine::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
  const SceneBuilder* builder = SceneCatalog::Find(name);
  if (!builder) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the scene catalog");
    return nullptr;
  }
  // The old scenes are torn down inside this call, those with a pending load included, so
  // references into them end here.
  if (mode == LoadSceneMode::Single) {
    while (!scenes_.empty()) FinishUnload(*scenes_.back());
  }
  scenes_.push_back(MakeScene(name));
  Scene& s = *scenes_.back();
  if (!activeScene_) activeScene_ = &s;
  RunBuilder(s, *builder);
  sceneLoaded.Invoke(s);
  return &s;
}

AsyncOperationPtr Engine::UnloadSceneAsync(std::string_view name) {
  for (auto& s : scenes_)
    if (s->name() == name && s->loaded_ && !s->unloading_) return UnloadSceneAsync(*s);
  return nullptr;
}

AsyncOperationPtr Engine::UnloadSceneAsync(Scene& scene) {
  if (!scene.loaded_ || scene.unloading_ || scene.persistentHolder_) return nullptr;
  // The flag turns a second request for the same scene into a null result; the scene itself lives
  // on until the operation is processed.
  scene.unloading_ = true;
  auto op = std::make_shared<AsyncOperation>();
  pendingScenes_.push_back({scene.id(), scene.name(), op, time_.frameCount, true});
  return op;
}

void Engine::RunBuilder(Scene& scene, const SceneBuilder& builder) {
  BeginBuild();
  Scene* previousTarget = activeScene_;
  // Objects made without a parent during the build belong to the scene being built.
  activeScene_ = &scene;
  try {
    builder(scene);
  } catch (const std::exception& e) {
    // A failed build is logged, and the objects made up to that point stay in the scene and are
    // woken like the others.
    Log::Error("Building scene '" + scene.name() + "' failed: " + e.what());
  }
  // With no earlier active scene, as after the last one was unloaded, the new scene stays active.
  activeScene_ = previousTarget ? previousTarget : &scene;
  scene.loaded_ = true;
  // Ending the build wakes the objects, so it comes last: their Awake and OnEnable see the scene
  // loaded and the active scene restored.
  EndBuild();
}

void Engine::ProcessSceneOperations() {
  const std::size_t count = pendingScenes_.size();
  std::size_t kept = 0;
  std::vector<PendingLoad> done;
  for (std::size_t i = 0; i < count; ++i) {
    PendingLoad& p = pendingScenes_[i];
    // A request waits for a later frame than its own: one made in frame 5 is kept at the end of
    // frame 5 and carried out at the end of frame 6.
    if (p.requestFrame >= time_.frameCount) {
      if (kept != i) pendingScenes_[kept] = std::move(p);
      ++kept;
      continue;
    }
    done.push_back(std::move(p));
  }
  // Entries added while processing (by hooks) stay for a later frame.
  for (std::size_t i = count; i < pendingScenes_.size(); ++i) pendingScenes_[kept++] = std::move(pendingScenes_[i]);
  pendingScenes_.resize(kept);

  // The due entries were moved out beforehand because builders and listeners may queue new
  // operations, which can reallocate pendingScenes_.
  for (PendingLoad& p : done) {
    Scene* scene = nullptr;
    for (auto& s : scenes_)
      if (s->id() == p.sceneId) scene = s.get();
    // The scene may have gone in the meantime, for example through LoadSceneNow in Single mode.
    // The operation still completes, so nothing waits on it forever.
    if (!scene) {
      p.op->Complete();
      continue;
    }
    if (p.unload) {
      FinishUnload(*scene);
    } else {
      if (const SceneBuilder* builder = SceneCatalog::Find(p.name)) RunBuilder(*scene, *builder);
      scene->loaded_ = true;
      sceneLoaded.Invoke(*scene);
    }
    p.op->Complete();
  }

  for (auto& op : pendingAssetUnloads_) op->Complete();
  pendingAssetUnloads_.clear();
}

void Engine::FinishUnload(Scene& scene) {
  // Every object of the scene is marked first, then torn down children first, last root first.
  std::vector<Transform*> roots = scene.roots_;
  // Marking everything before any hook runs lets a teardown hook see that the other objects of the
  // scene are going too.
  for (Transform* r : roots) MarkDestroyed(r->gameObject());
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) TearDown((*it)->gameObject());
  // Freeing is a separate pass, so a hook of one object can still reach the others while the scene
  // is torn down.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) FreeHierarchy((*it)->gameObject());
  scene.loaded_ = false;
  if (scene.persistentHolder_) return;
  sceneUnloaded.Invoke(scene);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  // Keeps the scene alive for the listeners below, which receive it as the old active scene. It is
  // freed on return, and the caller's reference ends with it.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (activeScene_ == owned.get()) {
    activeScene_ = nullptr;
    // The earliest loaded scene takes over; if there is none, the active scene becomes null.
    for (auto& s : scenes_)
      if (s->loaded_) {
        activeScene_ = s.get();
        break;
      }
    activeSceneChanged.Invoke(owned.get(), activeScene_);
  }
}

// Gives null for an unknown path. The root is named after the last part, so "ui/Button" makes
// "Button". Its components are woken before this returns, unless the call is made inside another
// build, which then wakes them when it ends.
GameObject* Engine::Instantiate(std::string_view templatePath, Transform* parent) {
  const TemplateBuilder* builder = TemplateCatalog::Find(templatePath);
  if (!builder) return nullptr;
  BeginBuild();
  Scene& target = parent && parent->gameObject().scene() ? *parent->gameObject().scene() : EnsureActiveScene();
  GameObject* root = target.CreateObject(LastPathPart(templatePath), parent);
  try {
    (*builder)(*root);
  } catch (const std::exception& e) {
    Log::Error("Building template '" + std::string(templatePath) + "' failed: " + e.what());
  }
  EndBuild();
  return root;
}

AsyncOperationPtr Engine::UnloadUnusedAssets() {
  ++unusedAssetUnloads_;
  auto op = std::make_shared<AsyncOperation>();
  pendingAssetUnloads_.push_back(op);
  return op;
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
  // Only the outermost build wakes objects, so a template made inside a scene's builder waits for
  // the whole scene. A call without a matching BeginBuild is ignored.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<ObjectId> pending;
  // The list is swapped out because waking can start further builds, which fill and empty
  // pendingWake_ themselves.
  pending.swap(pendingWake_);
  std::vector<Handle<Component>> snapshot;
  for (ObjectId id : pending) {
    auto* go = static_cast<GameObject*>(Object::Resolve(id));
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) continue;
    // Hooks may add or remove components, so the walk uses a copy of handles, and a handle whose
    // component is gone is skipped.
    snapshot.assign(go->components_.begin(), go->components_.end());
    for (auto& h : snapshot)
      if (Component* c = h.Get()) WakeComponent(*c);
  }
}

void Engine::NoteWake(GameObject& go) {
  if (buildDepth_ > 0) pendingWake_.push_back(go.Id());
}

void Engine::WakeComponent(Component& c) {
  if (c.IsDestroyed() || !c.owner_->activeInHierarchy()) return;
  if (!c.awoken_) {
    // The flag is set before the hook, so waking the component again from inside Awake doesn't run
    // it twice. Awake runs for disabled components as well; OnEnable does not.
    c.awoken_ = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
    // Awake may have destroyed the component or deactivated its object, in which case OnEnable
    // must not follow.
    if (c.IsDestroyed() || !c.owner_->activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    Enlist(c);
  }
}

// Puts a component at the end of the lists its hook bits call for. A slot of 0 or more means it is
// already listed, so enabling it again adds no second entry.
void Engine::Enlist(Component& c) {
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    c.startSlot_ = static_cast<int>(starts_.size());
    starts_.push_back(&c);
  }
  auto add = [&](std::vector<Component*>& list, int& slot, std::uint8_t bit) {
    if ((c.hooks_ & bit) && slot < 0) {
      slot = static_cast<int>(list.size());
      list.push_back(&c);
    }
  };
  add(updates_, c.updateSlot_, Component::kHookUpdate);
  add(lateUpdates_, c.lateUpdateSlot_, Component::kHookLateUpdate);
  add(fixedUpdates_, c.fixedUpdateSlot_, Component::kHookFixedUpdate);
}

void Engine::Unlist(Component& c) {
  auto drop = [&](std::vector<Component*>& list, int& slot) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < list.size() && list[slot] == &c) {
      // The entry becomes a hole instead of being erased, because Step may be walking this list by
      // index and erasing would shift the components behind it. CompactLists closes the holes
      // later.
      list[slot] = nullptr;
      listsHaveHoles_ = true;
    }
    slot = -1;
  };
  drop(starts_, c.startSlot_);
  drop(updates_, c.updateSlot_);
  drop(lateUpdates_, c.lateUpdateSlot_);
  drop(fixedUpdates_, c.fixedUpdateSlot_);
}

void Engine::DisableComponent(Component& c) {
  // OnDisable runs only to match an earlier OnEnable. The component keeps its list places, and the
  // frame loops pass over it until it is enabled again.
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::MarkDestroyed(GameObject& go) {
  go.destroyed_ = true;
  for (auto& c : go.components_) c->destroyed_ = true;
  for (Transform* child : go.transform_.children()) MarkDestroyed(child->gameObject());
}

void Engine::TearDownComponent(Component& c) {
  if (c.tornDown_) return;
  // Set before the hooks run, so a hook that destroys its own component again doesn't repeat the
  // teardown.
  c.tornDown_ = true;
  c.destroyed_ = true;
  routines_.StopOwned(c.Id());
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
  }
  // A component that never had its Awake, such as one on an object that was never active, gets no
  // OnDestroy.
  if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
  routines_.StopOwned(c.Id());  // a teardown hook may have started one
  Unlist(c);
}

void Engine::TearDown(GameObject& go) {
  // Children and components are copied first, since hooks may change both lists. Children go
  // before their parent, and the last component goes first.
  std::vector<Transform*> kids = go.transform_.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) TearDown((*it)->gameObject());
  std::vector<Handle<Component>> comps(go.components_.begin(), go.components_.end());
  for (auto it = comps.rbegin(); it != comps.rend(); ++it)
    if (Component* c = it->Get()) TearDownComponent(*c);
}

void Engine::FreeHierarchy(GameObject& go) {
  std::vector<Transform*> kids = go.transform_.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) FreeHierarchy((*it)->gameObject());
  Transform& t = go.transform_;
  Scene* scene = go.scene_;
  // The transform is part of the object, so it must be unlinked from its parent or the scene's
  // roots before Release frees both.
  if (t.parent_) {
    auto& siblings = t.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
    t.parent_ = nullptr;
  } else if (scene) {
    scene->RemoveRoot(t);
  }
  if (scene) scene->Release(go);  // the returned owner frees the object here
}

void Engine::RequestDestroy(Object* target) {
  if (!target || target->IsDestroyed()) return;
  if (auto* go = dynamic_cast<GameObject*>(target))
    MarkDestroyed(*go);
  else
    static_cast<Component*>(target)->destroyed_ = true;
  // The target is marked at once, but its hooks and its freeing wait for FlushDestroyed. An id is
  // queued instead of a pointer because the target may be freed earlier, for example along with
  // its parent.
  pendingDestroy_.push_back(target->Id());
}

void Engine::DestroyNow(Object* target) {
  if (!target) return;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    if (!go->scene_) return;
    MarkDestroyed(*go);
    TearDown(*go);
    FreeHierarchy(*go);
    return;
  }
  auto* c = static_cast<Component*>(target);
  if (c->tornDown_ && !c->owner_) return;
  // The hooks run while the component is still in its object's list; the entry is erased only
  // afterwards.
  TearDownComponent(*c);
  auto& list = c->owner_->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == c) {
      list.erase(it);
      break;
    }
}

void Engine::FlushDestroyed() {
  // The size is read again on each pass, so objects that teardown hooks queue are destroyed in
  // this same flush. Ids that no longer resolve are skipped.
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    Object* o = Object::Resolve(pendingDestroy_[i]);
    if (!o) continue;
    DestroyNow(o);
  }
  pendingDestroy_.clear();
}

void Engine::CompactLists() {
  // Started components leave the start queue; freed ones leave every list.
  bool startHoles = false;
  for (Component*& c : starts_)
    if (c && c->started_) {
      c->startSlot_ = -1;
      c = nullptr;
      startHoles = true;
    }
  if (!listsHaveHoles_ && !startHoles) return;
  // Moves the remaining entries forward in order and updates their slots: in [A, null, C], C goes
  // from slot 2 to slot 1. This must not happen while a list is being walked, so Step calls it
  // after the frame's hooks.
  auto compact = [](std::vector<Component*>& list, int Component::*slot) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.size(); ++r) {
      if (!list[r]) continue;
      list[w] = list[r];
      list[w]->*slot = static_cast<int>(w);
      ++w;
    }
    list.resize(w);
  };
  compact(starts_, &Component::startSlot_);
  compact(updates_, &Component::updateSlot_);
  compact(lateUpdates_, &Component::lateUpdateSlot_);
  compact(fixedUpdates_, &Component::fixedUpdateSlot_);
  listsHaveHoles_ = false;
}

int Engine::AddPhaseHook(FramePhase phase, PhaseHook hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::make_shared<PhaseHook>(std::move(hook))});
  return id;
}

void Engine::RemovePhaseHook(int id) {
  // Only the function is dropped here. The entry stays until the end of the step, so the indices
  // that RunPhase walks don't shift.
  for (auto& h : hooks_)
    if (h.id == id) h.hook = nullptr;
}

void Engine::RunPhase(FramePhase phase) {
  // Hooks added while the phase runs wait until it runs again.
  const std::size_t count = hooks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].hook) continue;
    // This copy keeps the function alive if the hook removes itself while running.
    std::shared_ptr<PhaseHook> hook = hooks_[i].hook;
    (*hook)();
  }
}

void Engine::Step() {
  // Time moves on by the delta of the previous step, so during a frame it stands at that frame's
  // beginning. The delta is stored, so a time scale changed in mid-frame counts from the next
  // step. At a step of 1/60 and a scale of 2, deltaTime is 1/30.
  if (time_.frameCount > 0) {
    time_.time += pendingDelta_;
    time_.unscaledTime += pendingUnscaledDelta_;
  }
  ++time_.frameCount;
  time_.unscaledDeltaTime = frameStep_;
  time_.deltaTime = frameStep_ * time_.timeScale;
  pendingDelta_ = time_.deltaTime;
  pendingUnscaledDelta_ = time_.unscaledDeltaTime;

  RunPhase(FramePhase::Input);

  // Pending starts: each runs just before its component's first per-frame call.
  {
    // The count is taken first, so components enlisted by a Start wait for the next step. Those
    // that can't run yet stay queued.
    const std::size_t count = starts_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = starts_[i];
      if (!c || c->started_ || !Runnable(c)) continue;
      c->started_ = true;
      Guarded(*c, "Start", [&] { c->Start(); });
    }
  }

  {
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = updates_[i];
      // A component enabled during the starts above may be listed here already; the started_ test
      // holds its Update back until its Start has run.
      if (c && c->started_ && Runnable(c)) Guarded(*c, "Update", [&] { c->Update(); });
    }
  }

  routines_.ResumeFrameWaits(time_.frameCount, time_.time, time_.unscaledTime);

  RunPhase(FramePhase::Animation);

  fixedAccumulator_ += time_.deltaTime;
  // Runs as many fixed steps as the elapsed time covers and carries the rest over: a delta of 0.05
  // with steps of 0.02 gives two and leaves 0.01. The small margin absorbs rounding, and the limit
  // of 8 keeps one slow frame from piling up work.
  for (int steps = 0; fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < 8; ++steps) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    const std::size_t count = fixedUpdates_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = fixedUpdates_[i];
      if (c && c->started_ && Runnable(c)) Guarded(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
    }
    RunPhase(FramePhase::Physics);
  }
  // With a delta of 0.5 and steps of 0.02, eight steps use 0.16, and the remaining 0.34 is
  // discarded.
  if (fixedAccumulator_ > time_.fixedDeltaTime) fixedAccumulator_ = 0;  // too far behind: drop the rest

  {
    const std::size_t count = lateUpdates_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = lateUpdates_[i];
      if (c && c->started_ && Runnable(c)) Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
    }
  }

  RunPhase(FramePhase::Render);
  routines_.ResumeEndOfFrame();
  ProcessSceneOperations();
  FlushDestroyed();
  // Follows the scene work and the flush because both leave holes in the lists.
  CompactLists();
  RunPhase(FramePhase::FrameEnd);
  std::erase_if(hooks_, [](const HookEntry& h) { return !h.hook; });
}

void Engine::StepFrames(int frames) {
  // A quit request is looked at between frames, so the frame that makes it still runs to its end.
  for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
  // Rounds to the nearest frame: 0.04 seconds at a step of 1/60 is 2.4 frames, so 2 are run.
  int frames = static_cast<int>(seconds / frameStep_ + 0.5);
  StepFrames(frames);
}

void Engine::SetApplicationPaused(bool paused) {
  // Targets are gathered before any hook is called, as a hook may create or destroy objects during
  // the walk; handles to destroyed ones are skipped.
  std::vector<Handle<Component>> targets;
  ForEachObject(
      [&](GameObject& go) {
        for (auto& c : go.components())
          if (c->enabled() && !c->IsDestroyed()) targets.emplace_back(c.get());
        return false;
      },
      false);
  for (auto& h : targets)
    if (Component* c = h.Get()) Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

GameObject* Engine::FindObject(std::string_view name) const {
  // Only the first part is looked up by name across the objects; the rest is a path below it.
  // "HUD/Panel/Title" finds "HUD" and asks its transform for "Panel/Title". If that fails, no
  // other object named "HUD" is tried.
  if (name.find('/') != std::string_view::npos) {
    auto slash = name.find('/');
    GameObject* root = FindObject(name.substr(0, slash));
    if (!root) return nullptr;
    Transform* t = root->transform().Find(name.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
  }
  GameObject* found = nullptr;
  ForEachObject(
      [&](GameObject& go) {
        if (go.name() == name) {
          found = &go;
          return true;
        }
        return false;
      },
      false);
  return found;
}

}  // namespace engine
