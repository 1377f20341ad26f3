/*
 * Activity changes start in SetActive or SetEnabled, which update the stored flags first and then
 * hand over to the current Engine, whose wake and disable walks run the hooks. ActivationChanged
 * calls RefreshActive again for the children, so a change descends the tree through the engine.
 * With no current engine, flags still change but no hook runs.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(std::string_view name) : name_(name) {}

GameObject::~GameObject() {
  // Components go before the object, last added first.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string_view name, Transform* parent) {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  // The parent's scene takes precedence over the creation scene. A parent that has no scene is
  // dropped, and the object is made as a root.
  if (parent && parent->gameObject().scene()) return parent->gameObject().scene()->CreateObject(name, parent);
  return engine->CreationScene().CreateObject(name, static_cast<Transform*>(nullptr));
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* p = transform_.parent();
  RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

// The effective state is the parent's state and the object's own. SetActive(true) under an
// inactive parent gives false && true, which equals the stored false, so it returns before any
// hook runs or a child is visited.
void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Every component's cached flag must change before the engine runs hooks, because
  // isActiveAndEnabled reads it instead of asking the owner.
  for (auto& c : components_) c->ownerActive_ = now;
  if (IsDestroyed()) return;
  if (Engine* engine = Engine::Current()) engine->ActivationChanged(*this, now);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
  Component& c = *component;
  c.owner_ = this;
  c.hooks_ = hooks;
  c.ownerActive_ = activeInHierarchy_;
  // Added to an object on its way out: it goes with it and receives no calls.
  if (IsDestroyed()) c.destroyed_ = true;
  components_.push_back(std::move(component));
  Engine* engine = Engine::Current();
  if (!engine || IsDestroyed()) return;
  // During a build the object is queued once per attached component. The repeats do no harm, since
  // WakeComponent checks awoken_ and enabledCalled_.
  if (engine->building())
    engine->NoteWake(*this);
  else if (activeInHierarchy_)
    engine->WakeComponent(c);
}

void GameObject::Destroy(Object* target) {
  if (Engine* e = Engine::Current()) e->RequestDestroy(target);
}

void GameObject::DestroyImmediate(Object* target) {
  if (Engine* e = Engine::Current()) e->DestroyNow(target);
}

void GameObject::DontDestroyOnLoad(GameObject* root) {
  Engine* e = Engine::Current();
  if (!root || !e) return;
  if (root->transform_.parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + root->name_);
    return;
  }
  if (root->IsDestroyed() || !root->scene_) return;
  Scene& holder = e->persistentScene();
  Scene* from = root->scene_;
  if (from == &holder) return;
  from->RemoveRoot(root->transform_);
  std::vector<GameObject*> all{root};
  // The list grows while it is walked, so it is indexed: push_back may invalidate iterators. A
  // root with children A and B, and C under A, yields root, A, B, C.
  for (std::size_t i = 0; i < all.size(); ++i)
    for (Transform* c : all[i]->transform_.children()) all.push_back(&c->gameObject());
  for (GameObject* go : all) holder.Adopt(go->scene_->Release(*go));
  holder.AddRoot(root->transform_);
}

GameObject* GameObject::Find(std::string_view name) {
  Engine* e = Engine::Current();
  return e ? e->FindObject(name) : nullptr;
}

Transform& Component::transform() const { return owner_->transform(); }
std::string_view Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && ownerActive_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Engine* e = Engine::Current();
  // Before Awake only the flag is stored; WakeComponent reads enabled_ when the object wakes.
  if (!e || destroyed_ || !owner_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (enabled)
    e->WakeComponent(*this);
  else
    e->DisableComponent(*this);
}

Component::~Component() {
  if (Engine* e = Engine::Current()) {
    // The phase lists and the start queue hold raw pointers, so the address must leave them before
    // the memory is freed.
    e->Forget(*this);
    if (firstRoutine_ != kNoRoutine) e->routines().StopOwned(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  Engine* e = Engine::Current();
  if (!e) return {};
  if (!isActiveAndEnabled()) {
    Log::Error("Routine '" + std::string(name) + "' couldn't be started because '" + owner_->name() +
               "' is inactive or disabled");
    return {};
  }
  return e->routines().Start(*this, std::move(routine), name);
}

void Component::StopRoutine(RoutineHandle handle) {
  if (Engine* e = Engine::Current()) e->routines().Stop(handle);
}

void Component::StopRoutine(std::string_view name) {
  if (Engine* e = Engine::Current()) e->routines().StopOwned(*this, name, true);
}

void Component::StopAllRoutines() {
  if (Engine* e = Engine::Current()) e->routines().StopOwned(*this);
}

}  // namespace engine
