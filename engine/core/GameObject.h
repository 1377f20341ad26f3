#pragma once
// A GameObject: a named node of a scene's hierarchy that owns its components. Structure first,
// behaviour second: while a scene or template is being built no hook runs; once the build is
// complete the new objects wake parent first, in creation order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // Creates an object under the parent (in the parent's scene), or as a root of the active
  // scene when there is no parent.
  static GameObject* Create(std::string_view name, Transform* parent = nullptr);
  static GameObject* Create(std::string_view name, GameObject* parent) {
    return Create(name, parent ? &parent->transform() : nullptr);
  }

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), ComponentHookBits<T>());
    return raw;
  }

  // The first component of the type (or deriving from it, or implementing that interface).
  // Like every lookup, it still finds what is marked for destruction until the end of the frame.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
  }
  // Self first, then descendants depth first. Inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (Transform* child : transform_.children())
      child->gameObject().GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  // Self first, then the parents upwards.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      const GameObject& go = t->gameObject();
      if (!includeInactive && !go.activeInHierarchy_) continue;
      if (auto* c = go.GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Destruction at the end of the frame: the target is marked at once and stops receiving calls.
  static void Destroy(Object* target);
  static void Destroy(GameObject* target) { Destroy(static_cast<Object*>(target)); }
  // Destruction now, hooks included.
  static void DestroyImmediate(Object* target);

  // Keeps the root object (and its hierarchy) loaded across scene unloads.
  static void DontDestroyOnLoad(GameObject* root);

  // The first active object of that name in the loaded scenes, or a "/"-separated path.
  static GameObject* Find(std::string_view name);

  // The first component of the type among all loaded objects.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 private:
  friend class Scene;
  friend class Engine;
  friend class Transform;
  friend class Component;

  explicit GameObject(std::string_view name);
  void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
  // Recomputes activeInHierarchy below this object and runs the enable/disable hooks.
  void RefreshActive(bool parentActive);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  Transform transform_{*this};
  Scene* scene_ = nullptr;
  std::size_t sceneSlot_ = 0;
  bool tornDown_ = false;       // its teardown hooks have begun
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
