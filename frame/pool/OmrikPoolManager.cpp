/*
 * Keeps one object pool per template path, plus a map from the id of each spawned instance to the
 * pool it came from. Spawning finds or creates the pool, takes an item, places and activates it
 * and records it in the map; releasing uses that record to hand the item back and then drops it.
 * Warming, spawning and releasing raise a shared flag, which the per-frame update turns into at
 * most one status print.
 */
#include "frame/pool/OmrikPoolManager.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace OmrikVault::Patterns {

void OmrikPoolManager::Awake() {
  OmrikSingleton<OmrikPoolManager>::Awake();
  prefabLookup.clear();
  instanceLookup.clear();
}

void OmrikPoolManager::Update() {
  // The flag is cleared only when logging is on, so switching LogStatus on later prints changes
  // made before that.
  if (LogStatus && dirty) {
    PrintStatus();
    dirty = false;
  }
}

void OmrikPoolManager::SetRoot(engine::Transform* root) {
  mRoot = root ? engine::Handle<engine::GameObject>(&root->gameObject()) : engine::Handle<engine::GameObject>();
}

engine::Transform* OmrikPoolManager::root() const {
  engine::GameObject* go = mRoot.Get();
  return go ? &go->transform() : nullptr;
}

std::string_view OmrikPoolManager::TemplateName(std::string_view templatePath) {
  // "fx/Spark" gives "Spark"; a path without a slash is returned whole.
  auto slash = templatePath.rfind('/');
  return slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1);
}

OmrikPoolManager::Pool* OmrikPoolManager::FindPool(std::string_view templatePath) {
  for (auto& p : prefabLookup)
    if (p.templatePath == templatePath) return p.pool.get();
  return nullptr;
}

void OmrikPoolManager::WarmPool(std::string_view templatePath, int size) {
  if (FindPool(templatePath))
    throw std::runtime_error("Pool for prefab " + std::string(TemplateName(templatePath)) + " has already been created");
  if (!engine::TemplateCatalog::Contains(templatePath)) {
    engine::Log::Error("No template " + std::string(templatePath) + " to pool");
    return;
  }
  std::string path(templatePath);
  // The path is captured as a string because the caller's view may not outlive this call. The root
  // is looked up at each build, so a later SetRoot affects only instances built after it.
  auto factory = [this, path]() {
    engine::Engine* e = engine::Engine::Current();
    engine::GameObject* go = e ? e->Instantiate(path) : nullptr;
    if (go) {
      if (engine::Transform* parent = root()) go->transform().SetParent(parent, true);
    }
    return engine::Handle<engine::GameObject>(go);
  };
  // The pool sits behind a unique_ptr so that its address survives growth of the vector;
  // instanceLookup holds raw pointers to it.
  prefabLookup.push_back({path, std::make_unique<Pool>(factory, size)});
  dirty = true;
}

engine::GameObject* OmrikPoolManager::SpawnObject(std::string_view templatePath) {
  return SpawnObject(templatePath, engine::Vector3::zero, engine::Quaternion::identity);
}

engine::GameObject* OmrikPoolManager::SpawnObject(std::string_view templatePath, const engine::Vector3& position,
                                                  const engine::Quaternion& rotation) {
  Pool* pool = FindPool(templatePath);
  if (!pool) {
    WarmPool(templatePath, 1);
    pool = FindPool(templatePath);
    if (!pool) return nullptr;  // unknown template, already logged
  }
  engine::GameObject* clone = pool->GetItem().Get();
  if (!clone) return nullptr;  // the template stopped building; the slot stays for a later try
  // Placement comes before activation, so a reused instance does not become active at its old
  // position.
  clone->transform().SetPosition(position);
  clone->transform().SetRotation(rotation);
  clone->SetActive(true);
  // Index 3 with generation 2 gives the key 0x0000000300000002, so a later object with the same
  // index but another generation does not match this entry.
  instanceLookup[Key(clone->Id())] = pool;
  dirty = true;
  return clone;
}

void OmrikPoolManager::ReleaseObject(engine::GameObject* clone) {
  if (!clone) return;
  clone->SetActive(false);
  auto it = instanceLookup.find(Key(clone->Id()));
  if (it == instanceLookup.end()) {
    engine::Log::Warning("No pool contains the object: " + clone->name());
    return;
  }
  it->second->ReleaseItem(engine::Handle<engine::GameObject>(clone));
  // With the entry gone, a second release of the same object ends in the warning above instead of
  // returning it to the pool twice.
  instanceLookup.erase(it);
  dirty = true;
}

void OmrikPoolManager::PrintStatus() const {
  for (const auto& p : prefabLookup)
    engine::Log::Info("Object Pool for Prefab: " + std::string(TemplateName(p.templatePath)) +
                      " In Use: " + std::to_string(p.pool->CountUsedItems()) + " Total " +
                      std::to_string(p.pool->Count()));
}

}  // namespace OmrikVault::Patterns
