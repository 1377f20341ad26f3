// Scene operations: loads and unloads (now and in a later frame), builders, templates, the
// active scene. A builder builds into its own new scene; an unload tears down everything in
// the scene, including what its teardown hooks create there.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::string_view LastPathPart(std::string_view path) {
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::unique_ptr<Scene> Engine::MakeScene(std::string_view name) {
  return std::make_unique<Scene>(*this, nextSceneId_++, name);
}

Scene& Engine::persistentScene() { return *persistent_; }

Scene& Engine::EnsureActiveScene() {
  if (activeScene_) return *activeScene_;
  return CreateScene("Untitled");
}

Scene& Engine::CreationScene() {
  if (!buildTargets_.empty()) return *buildTargets_.back();
  return EnsureActiveScene();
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

SceneRef Engine::GetSceneByName(std::string_view name) {
  // A scene on its way out is passed over: during a reload the name means the new scene.
  for (auto& s : scenes_)
    if (!s->unloading_ && s->name() == name) return SceneRef(this, s->id());
  return {};
}

Scene* Engine::FindLoadedScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->loaded_ && s->name() == name) return s.get();
  return nullptr;
}

bool Engine::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene->persistentHolder_) return false;
  if (scene == activeScene_) return true;
  Scene* old = activeScene_;
  activeScene_ = scene;
  activeSceneChanged.InvokeContained("activeSceneChanged", old, scene);
  return true;
}

AsyncOperationPtr Engine::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!SceneCatalog::Contains(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the scene catalog");
    return nullptr;
  }
  if (mode == LoadSceneMode::Single)
    for (std::size_t i = 0; i < scenes_.size(); ++i)
      if (scenes_[i]->loaded_ && !scenes_[i]->unloading_) UnloadSceneAsync(*scenes_[i]);
  scenes_.push_back(MakeScene(name));
  auto op = std::make_shared<AsyncOperation>();
  op->SetScene(SceneRef(this, scenes_.back()->id()));
  pendingScenes_.push_back({scenes_.back()->id(), std::string(name), op, time_.frameCount, false});
  return op;
}

Scene* Engine::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
  if (!SceneCatalog::Contains(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the scene catalog");
    return nullptr;
  }
  std::unique_ptr<Scene> scene = MakeScene(name);
  Scene* made = scene.get();
  if (unloadDepth_ > 0) {
    // Asked for by a hook or a listener of an unload: it runs once the unload is over, so that
    // the unload neither starts again nor raises its event twice.
    if (!shuttingDown_) deferredLoads_.push_back({std::move(scene), mode});
    return made;
  }
  LoadNow(std::move(scene), mode);
  RunDeferredLoads();
  return made;
}

void Engine::LoadNow(std::unique_ptr<Scene> owned, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // The scenes there when the load began go, newest first; a scene asked for meanwhile stays.
    ++unloadDepth_;
    std::vector<std::uint32_t> ids;
    ids.reserve(scenes_.size());
    for (auto& s : scenes_) ids.push_back(s->id());
    for (std::size_t i = ids.size(); i-- > 0;)
      if (Scene* s = SceneWithId(ids[i])) FinishUnload(*s);
    --unloadDepth_;
  }
  scenes_.push_back(std::move(owned));
  Scene& s = *scenes_.back();
  if (!activeScene_) activeScene_ = &s;
  if (auto builder = SceneCatalog::Find(s.name())) RunBuilder(s, *builder);
  s.loaded_ = true;
  sceneLoaded.InvokeContained("sceneLoaded", s);
}

void Engine::RunDeferredLoads() {
  if (unloadDepth_ > 0 || runningDeferredLoads_ || shuttingDown_) return;
  runningDeferredLoads_ = true;
  while (!deferredLoads_.empty() && !shuttingDown_) {
    DeferredLoad next = std::move(deferredLoads_.front());
    deferredLoads_.erase(deferredLoads_.begin());
    LoadNow(std::move(next.scene), next.mode);
  }
  runningDeferredLoads_ = false;
}

Scene* Engine::SceneWithId(std::uint32_t id) const {
  for (auto& s : scenes_)
    if (s->id() == id) return s.get();
  return nullptr;
}

AsyncOperationPtr Engine::UnloadSceneAsync(std::string_view name) {
  for (auto& s : scenes_)
    if (s->name() == name && s->loaded_ && !s->unloading_) return UnloadSceneAsync(*s);
  return nullptr;
}

AsyncOperationPtr Engine::UnloadSceneAsync(Scene& scene) {
  if (!scene.loaded_ || scene.unloading_ || scene.persistentHolder_) return nullptr;
  scene.unloading_ = true;
  auto op = std::make_shared<AsyncOperation>();
  op->SetScene(SceneRef(this, scene.id()));
  pendingScenes_.push_back({scene.id(), scene.name(), op, time_.frameCount, true});
  return op;
}

void Engine::RunBuilder(Scene& scene, const SceneBuilder& builder) {
  // The caller holds the builder: it may register scenes or clear the catalog while it runs.
  BeginBuild();
  // Objects made without a parent during the build belong to the scene being built; the active
  // scene is left to the builder.
  buildTargets_.push_back(&scene);
  try {
    builder(scene);
  } catch (...) {
    Log::CaughtException("the builder of scene '" + scene.name() + "'");
  }
  buildTargets_.pop_back();
  if (!activeScene_) activeScene_ = &scene;
  scene.loaded_ = true;
  EndBuild();
}

void Engine::ProcessSceneOperations() {
  const std::size_t count = pendingScenes_.size();
  std::size_t kept = 0;
  std::vector<PendingLoad> done;
  for (std::size_t i = 0; i < count; ++i) {
    PendingLoad& p = pendingScenes_[i];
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

  // Every operation completes, whatever its builder, hooks or listeners throw.
  for (PendingLoad& p : done) {
    if (Scene* scene = SceneWithId(p.sceneId)) {
      if (p.unload) {
        FinishUnload(*scene);
      } else {
        if (auto builder = SceneCatalog::Find(p.name)) RunBuilder(*scene, *builder);
        scene->loaded_ = true;
        sceneLoaded.InvokeContained("sceneLoaded", *scene);
      }
    }
    p.op->Complete();
  }

  for (auto& op : pendingAssetUnloads_) op->Complete();
  pendingAssetUnloads_.clear();
}

void Engine::FinishUnload(Scene& scene) {
  // Once per scene: a hook or listener of this unload that asks for it again is refused, and a
  // scene load it asks for waits until the unload is over.
  if (scene.unloadRunning_) return;
  scene.unloadRunning_ = true;
  scene.unloading_ = true;
  ++unloadDepth_;
  // Every root is marked first, then torn down children first, last root first. Objects that
  // the teardown hooks create in the scene are torn down with it.
  const std::size_t base = walkIds_.size();
  for (bool again = true; again;) {
    for (Transform* r : scene.roots_.items()) walkIds_.push_back(r->owner_->Id());
    for (std::size_t i = base; i < walkIds_.size(); ++i)
      if (auto* go = static_cast<GameObject*>(registry_.Resolve(walkIds_[i]))) MarkDestroyed(*go);
    for (std::size_t i = walkIds_.size(); i-- > base;)
      if (auto* go = static_cast<GameObject*>(registry_.Resolve(walkIds_[i])); go && go->scene_ == &scene)
        TearDown(*go);
    walkIds_.resize(base);
    again = false;
    for (std::size_t i = 0; i < scene.objects_.size() && !again; ++i) {
      GameObject& go = *scene.objects_[i];
      if (go.tornDown_) continue;
      // Made during the teardown, as a root (taken at the next round) or under a torn-down parent.
      again = true;
      if (go.transform_.parent_) {
        MarkDestroyed(go);
        TearDown(go);
      }
    }
  }
  scene.tornDown_ = true;
  // Freed at the end of the frame, in one piece, each tree children first.
  for (Transform* r : scene.roots_.items()) walkIds_.push_back(r->owner_->Id());
  for (std::size_t i = walkIds_.size(); i-- > base;)
    if (auto* go = static_cast<GameObject*>(registry_.Resolve(walkIds_[i])); go && go->scene_ == &scene) Bury(*go);
  walkIds_.resize(base);
  scene.roots_.Clear();
  for (auto& owned : scene.objects_) {
    owned->scene_ = nullptr;
    buried_.push_back(std::move(owned));
  }
  scene.objects_.clear();
  scene.loaded_ = false;
  if (scene.persistentHolder_) {
    --unloadDepth_;
    return;
  }
  // It leaves the list of scenes before its event, so that no listener finds it there.
  Scene* gone = &scene;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == gone; });
  if (it != scenes_.end()) {
    buriedScenes_.push_back(std::move(*it));
    scenes_.erase(it);
  }
  const bool wasActive = activeScene_ == gone;
  if (wasActive) {
    activeScene_ = nullptr;
    for (auto& s : scenes_)
      if (s->loaded_ && !s->unloading_) {
        activeScene_ = s.get();
        break;
      }
    if (!activeScene_)
      for (auto& s : scenes_)
        if (s->loaded_) {
          activeScene_ = s.get();
          break;
        }
  }
  sceneUnloaded.InvokeContained("sceneUnloaded", scene);
  if (wasActive) activeSceneChanged.InvokeContained("activeSceneChanged", gone, activeScene_);
  --unloadDepth_;
  RunDeferredLoads();
}

GameObject* Engine::Instantiate(std::string_view templatePath, Transform* parent) {
  auto builder = TemplateCatalog::Find(templatePath);
  if (!builder) return nullptr;
  BeginBuild();
  Scene& target = parent && parent->gameObject().scene() ? *parent->gameObject().scene() : CreationScene();
  GameObject* root = target.CreateObject(LastPathPart(templatePath), parent);
  try {
    (*builder)(*root);
  } catch (...) {
    Log::CaughtException("the builder of template '" + std::string(templatePath) + "'");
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

}  // namespace engine
