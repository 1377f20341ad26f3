#pragma once
// A scene: a named set of root objects, loaded and unloaded as one. Scenes are built by builder
// functions registered by name in the SceneCatalog; templates (prefabs) likewise in the
// TemplateCatalog.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SiblingList.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Scene {
 public:
  const std::string& name() const { return name_; }
  std::uint32_t id() const { return id_; }
  bool isLoaded() const { return loaded_; }
  // Whether this is the engine's own holder of objects that survive unloads.
  bool isPersistentHolder() const { return persistentHolder_; }

  // Creates an object in this scene, as a root or under the parent (which must be in this scene).
  GameObject* CreateObject(std::string_view name, Transform* parent = nullptr);
  GameObject* CreateObject(std::string_view name, GameObject* parent);

  const std::vector<Transform*>& roots() const { return roots_.items(); }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::size_t objectCount() const { return objects_.size(); }

  Scene(Engine& engine, std::uint32_t id, std::string_view name);
  ~Scene();

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;

  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  void AddRoot(Transform& t);
  void RemoveRoot(Transform& t);

  Engine& engine_;
  std::uint32_t id_;
  std::string name_;
  bool loaded_ = false;
  bool unloading_ = false;
  bool unloadRunning_ = false;  // its teardown has begun: a second one is refused
  bool tornDown_ = false;  // its unload has torn down its objects
  bool persistentHolder_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  SiblingList roots_;
};

// A scene looked up by name; it may become invalid when the scene is unloaded.
class SceneRef {
 public:
  SceneRef() = default;
  SceneRef(Engine* engine, std::uint32_t id) : engine_(engine), id_(id) {}
  bool IsValid() const { return get() != nullptr; }
  Scene* get() const;
  Scene* operator->() const { return get(); }
  bool isLoaded() const;
  std::string name() const;
  bool operator==(const SceneRef& o) const { return id_ == o.id_; }

 private:
  Engine* engine_ = nullptr;
  std::uint32_t id_ = 0;
};

using SceneBuilder = std::function<void(Scene&)>;
using TemplateBuilder = std::function<void(GameObject& root)>;

// The scenes packed with the app, by name.
class SceneCatalog {
 public:
  static void Register(std::string_view name, SceneBuilder builder);
  static bool Contains(std::string_view name);
  // The builder of that name, or null. Shared, so that a builder that registers scenes or clears
  // the catalog while it runs does not free itself.
  static std::shared_ptr<const SceneBuilder> Find(std::string_view name);
  static std::vector<std::string> Names();
  static void Clear();
};

// Object templates by resource path ("PopUps/PopupGeneric"). The builder fills a fresh root
// object named after the last part of the path.
class TemplateCatalog {
 public:
  static void Register(std::string_view path, TemplateBuilder builder);
  static bool Contains(std::string_view path);
  static std::shared_ptr<const TemplateBuilder> Find(std::string_view path);
  // Every registered path, in order.
  static std::vector<std::string> Names();
  static void Clear();
};

}  // namespace engine
