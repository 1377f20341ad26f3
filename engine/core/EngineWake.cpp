// Waking, enabling, disabling and tearing down objects and components. Every walk that runs
// hooks follows ids taken before it starts and resolved at each step, so a hook that destroys,
// creates or moves objects under the walk changes only what the walk finds next.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

template <class F>
void Guarded(Component& c, const char* hook, F&& call) {
  try {
    call();
  } catch (...) {
    Log::CaughtException(std::string(hook) + " of '" + std::string(c.name()) + "'");
  }
}

}  // namespace

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<ObjectId> pending;
  pending.swap(pendingWake_);
  for (ObjectId id : pending) {
    auto* go = static_cast<GameObject*>(registry_.Resolve(id));
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) continue;
    const std::size_t base = walkIds_.size();
    for (auto& c : go->components_) walkIds_.push_back(c->Id());
    const std::size_t end = walkIds_.size();
    for (std::size_t i = base; i < end; ++i) {
      auto* c = static_cast<Component*>(registry_.Resolve(walkIds_[i]));
      if (c && c->owner_ == go) WakeComponent(*c);
    }
    walkIds_.resize(base);
  }
  if (pendingWake_.empty()) pendingWake_.swap(pending);  // keep the capacity
}

void Engine::NoteWake(GameObject& go) {
  if (buildDepth_ > 0) pendingWake_.push_back(go.Id());
}

void Engine::WakeComponent(Component& c) {
  if (c.IsDestroyed() || !c.owner_->activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
    if (c.IsDestroyed() || !c.owner_->activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    // OnEnable may have disabled or destroyed it again.
    if (c.enabledCalled_ && c.isActiveAndEnabled()) Activate(c);
  }
}

void Engine::DisableComponent(Component& c) {
  Unlist(c);
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::ActivationChanged(GameObject& go, bool active) {
  const std::size_t base = walkIds_.size();
  Transform& t = go.transform_;
  if (active) {
    if (building()) {
      NoteWake(go);
    } else {
      for (auto& c : go.components_) walkIds_.push_back(c->Id());
      const std::size_t end = walkIds_.size();
      for (std::size_t i = base; i < end; ++i) {
        auto* c = static_cast<Component*>(registry_.Resolve(walkIds_[i]));
        if (c && c->owner_ == &go) WakeComponent(*c);
      }
      walkIds_.resize(base);
    }
    for (Transform* child : t.children_.items()) walkIds_.push_back(child->owner_->Id());
    const std::size_t end = walkIds_.size();
    for (std::size_t i = base; i < end; ++i) {
      auto* child = static_cast<GameObject*>(registry_.Resolve(walkIds_[i]));
      if (child && child->transform_.parent_ == &t) child->RefreshActive(go.activeInHierarchy_);
    }
  } else {
    for (Transform* child : t.children_.items()) walkIds_.push_back(child->owner_->Id());
    std::size_t end = walkIds_.size();
    for (std::size_t i = end; i-- > base;) {
      auto* child = static_cast<GameObject*>(registry_.Resolve(walkIds_[i]));
      if (child && child->transform_.parent_ == &t) child->RefreshActive(false);
    }
    walkIds_.resize(base);
    for (auto& c : go.components_) walkIds_.push_back(c->Id());
    end = walkIds_.size();
    for (std::size_t i = end; i-- > base;) {
      auto* c = static_cast<Component*>(registry_.Resolve(walkIds_[i]));
      if (!c || c->owner_ != &go) continue;
      DisableComponent(*c);
      routines_.StopOwned(*c);
    }
  }
  walkIds_.resize(base);
}

void Engine::MarkDestroyed(GameObject& root) {
  // No hook runs here, so the plain walk is safe. A marked descendant's own subtree was marked
  // with it; only what was put under it since is unmarked, and is marked when its teardown
  // reaches it. So every object is marked once, however deep the hierarchy.
  const std::size_t base = markStack_.size();
  markStack_.push_back(&root);
  while (markStack_.size() > base) {
    GameObject& go = *markStack_.back();
    markStack_.pop_back();
    go.destroyed_ = true;
    for (auto& c : go.components_) {
      c->destroyed_ = true;
      Unlist(*c);
    }
    for (Transform* child : go.transform_.children_.items())
      if (!child->owner_->destroyed_) markStack_.push_back(child->owner_);
  }
}

void Engine::TearDownComponent(Component& c) {
  if (c.tornDown_) return;
  c.tornDown_ = true;
  c.destroyed_ = true;
  Unlist(c);
  routines_.StopOwned(c);
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
  }
  if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
  routines_.StopOwned(c);  // a teardown hook may have started one
  Unlist(c);
}

void Engine::TearDown(GameObject& root) {
  // Children first, last first, then the components, last first, at every level. What a hook
  // adds to an object meanwhile (a child, a component) is torn down with it. A stack of frames
  // instead of a recursion per level, so that a hierarchy of any depth tears down; each frame
  // keeps the ids of the children it has still to visit in walkIds_, resolved as it goes.
  if (root.tornDown_) return;
  root.tornDown_ = true;
  root.destroyed_ = true;
  const std::size_t frameBase = tearFrames_.size();
  auto open = [this](GameObject& go) {
    const std::size_t begin = walkIds_.size();
    for (Transform* child : go.transform_.children_.items())
      if (!child->owner_->tornDown_) walkIds_.push_back(child->owner_->Id());
    tearFrames_.push_back({go.Id(), begin, walkIds_.size()});
  };
  open(root);
  while (tearFrames_.size() > frameBase) {
    TearFrame& frame = tearFrames_.back();
    if (frame.next > frame.begin) {
      auto* child = static_cast<GameObject*>(registry_.Resolve(walkIds_[--frame.next]));
      if (!child || child->tornDown_) continue;
      MarkDestroyed(*child);
      child->tornDown_ = true;
      open(*child);
      continue;
    }
    const ObjectId id = frame.id;
    walkIds_.resize(frame.begin);
    auto* go = static_cast<GameObject*>(registry_.Resolve(id));
    if (!go) {
      tearFrames_.pop_back();
      continue;
    }
    const std::size_t base = walkIds_.size();
    for (auto& c : go->components_)
      if (!c->tornDown_) walkIds_.push_back(c->Id());
    for (std::size_t i = walkIds_.size(); i-- > base;)
      if (auto* c = static_cast<Component*>(registry_.Resolve(walkIds_[i]))) TearDownComponent(*c);
    walkIds_.resize(base);
    // The hooks may have added to the object: another round for it, else it is done.
    tearFrames_.pop_back();
    bool again = false;
    for (Transform* child : go->transform_.children_.items()) again = again || !child->owner_->tornDown_;
    for (auto& c : go->components_) again = again || !c->tornDown_;
    if (again) open(*go);
  }
}

}  // namespace engine
