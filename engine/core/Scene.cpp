/*
 * Creates, owns and releases the objects of a scene, and holds the catalogs of scene and template
 * builders. A new object first goes into objects_, which owns it, then is linked under a parent or
 * into roots_, which only points at transforms, and only then is passed to NoteWake(). A SceneRef
 * keeps just an engine pointer and an id and looks the scene up again on each use.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::uint32_t id, std::string_view name) : engine_(engine), id_(id), name_(name) {}

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string_view name, Transform* parent) {
  // A parent from another scene is dropped rather than refused, so the object becomes a root here.
  if (parent && parent->gameObject().scene() != this) parent = nullptr;
  std::unique_ptr<GameObject> owned(new GameObject(name));
  GameObject* go = owned.get();
  Adopt(std::move(owned));
  if (parent) {
    go->transform_.parent_ = parent;
    parent->children_.PushBack(go->transform_);
    go->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  } else {
    AddRoot(go->transform_);
  }
  engine_.NoteWake(*go);
  // Made in a scene whose unload has already torn it down: it goes at the end of this frame too.
  if (tornDown_) engine_.RequestDestroy(go);
  return go;
}

GameObject* Scene::CreateObject(std::string_view name, GameObject* parent) {
  return CreateObject(name, parent ? &parent->transform() : nullptr);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  // Roots already marked destroyed are skipped, so the result can be shorter than rootCount().
  for (Transform* t : roots_.items())
    if (!t->gameObject().IsDestroyed()) out.push_back(&t->gameObject());
  return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
}

// Fills the gap with the last object, so the cost is constant but the order of objects_ changes.
// With four objects, releasing slot 1 moves the one in slot 3 there and updates its sceneSlot_.
// The object must belong to this scene, and it is freed if the caller drops the returned pointer.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  std::size_t slot = object.sceneSlot_;
  std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->sceneSlot_ = slot;
  }
  objects_.pop_back();
  object.scene_ = nullptr;
  return owned;
}

void Scene::AddRoot(Transform& t) { roots_.PushBack(t); }

void Scene::RemoveRoot(Transform& t) { roots_.Remove(t); }

Scene* SceneRef::get() const {
  // The pointer is compared before it is followed, so a reference to an engine that is no longer
  // current yields null. Id 0 means no scene.
  if (!engine_ || id_ == 0 || engine_ != Engine::Current()) return nullptr;
  for (int i = 0; i < engine_->sceneCount(); ++i)
    if (Scene* s = engine_->sceneAt(i); s->id() == id_) return s;
  Scene& p = engine_->persistentScene();
  return p.id() == id_ ? &p : nullptr;
}

bool SceneRef::isLoaded() const {
  Scene* s = get();
  return s && s->isLoaded();
}

std::string SceneRef::name() const {
  Scene* s = get();
  return s ? s->name() : std::string();
}

namespace {
// Built on the first call, so a registration made during static initialization finds it ready.
// std::less<> lets find() take a string_view without building a string.
std::map<std::string, std::shared_ptr<const SceneBuilder>, std::less<>>& Scenes() {
  static std::map<std::string, std::shared_ptr<const SceneBuilder>, std::less<>> m;
  return m;
}
std::map<std::string, std::shared_ptr<const TemplateBuilder>, std::less<>>& Templates() {
  static std::map<std::string, std::shared_ptr<const TemplateBuilder>, std::less<>> m;
  return m;
}
}  // namespace

void SceneCatalog::Register(std::string_view name, SceneBuilder builder) {
  // Registering a name again replaces the entry, while a builder already obtained through Find()
  // lives on through its shared pointer.
  Scenes().insert_or_assign(std::string(name), std::make_shared<const SceneBuilder>(std::move(builder)));
}
bool SceneCatalog::Contains(std::string_view name) { return Scenes().find(name) != Scenes().end(); }
std::shared_ptr<const SceneBuilder> SceneCatalog::Find(std::string_view name) {
  auto it = Scenes().find(name);
  return it == Scenes().end() ? nullptr : it->second;
}
std::vector<std::string> SceneCatalog::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Scenes()) out.push_back(k);
  return out;
}
void SceneCatalog::Clear() { Scenes().clear(); }

void TemplateCatalog::Register(std::string_view path, TemplateBuilder builder) {
  Templates().insert_or_assign(std::string(path), std::make_shared<const TemplateBuilder>(std::move(builder)));
}
bool TemplateCatalog::Contains(std::string_view path) { return Templates().find(path) != Templates().end(); }
std::shared_ptr<const TemplateBuilder> TemplateCatalog::Find(std::string_view path) {
  auto it = Templates().find(path);
  return it == Templates().end() ? nullptr : it->second;
}
std::vector<std::string> TemplateCatalog::Names() {
  std::vector<std::string> names;
  for (const auto& entry : Templates()) names.emplace_back(entry.first);
  return names;
}

void TemplateCatalog::Clear() { Templates().clear(); }

}  // namespace engine
