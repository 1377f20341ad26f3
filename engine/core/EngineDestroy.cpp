// The destroy queue and the one place where objects are freed. Destroy marks at once and tears
// down in the flush; DestroyImmediate tears down at once; either way the memory goes back only
// at the end of the flush, so a raw pointer taken earlier in the frame stays valid until then.
// Every walk here is a loop over a list of its own, never a recursion per level, and taking an
// object out of its parent's or scene's list costs the same wherever it sits: teardown is
// linear in the objects torn down, whatever the shape of the hierarchy and the order of requests.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Engine::RequestDestroy(Object* target) {
  if (!target || target->IsDestroyed()) return;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    MarkDestroyed(*go);
  } else {
    auto* c = static_cast<Component*>(target);
    c->destroyed_ = true;
    Unlist(*c);
  }
  pendingDestroy_.push_back(target->Id());
}

void Engine::DestroyNow(Object* target) {
  if (!target) return;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    if (!go->scene_) return;  // already taken out
    MarkDestroyed(*go);
    TearDown(*go);
    // A hook may have taken it out already (a DestroyImmediate of its own).
    if (go->scene_) {
      Detach(*go);
      Bury(*go);
    }
    return;
  }
  DestroyComponentNow(*static_cast<Component*>(target));
}

void Engine::DestroyComponentNow(Component& c) {
  if (c.buried_) return;
  TearDownComponent(c);
  if (c.buried_ || !c.owner_) return;
  auto& list = c.owner_->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &c) {
      buriedComponents_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  c.buried_ = true;
}

void Engine::Detach(GameObject& go) {
  Transform& t = go.transform_;
  if (t.parent_) {
    t.parent_->children_.Remove(t);
    t.parent_ = nullptr;
  } else if (go.scene_) {
    go.scene_->RemoveRoot(t);
  }
}

void Engine::Bury(GameObject& root) {
  // The subtree in preorder (an object, then its children first to last): read backwards, that
  // is the teardown's order, children first and last first, so a component's destructor may
  // still read its parent's transform. Whatever sits in the subtree when it is taken out goes
  // with it, torn down first if a hook put it there after the subtree's teardown; such a
  // teardown may change the tree again, so the walk then starts over.
  const std::size_t base = buryOrder_.size();
  const std::size_t stackBase = buryStack_.size();
  for (bool again = true; again;) {
    again = false;
    buryOrder_.resize(base);
    buryStack_.resize(stackBase);
    if (!root.scene_) return;
    buryStack_.push_back(&root);
    while (buryStack_.size() > stackBase) {
      GameObject& go = *buryStack_.back();
      buryStack_.pop_back();
      if (!go.tornDown_) {
        MarkDestroyed(go);
        TearDown(go);
        again = true;
        break;
      }
      buryOrder_.push_back(&go);
      const auto& kids = go.transform_.children_.items();
      for (auto k = kids.rbegin(); k != kids.rend(); ++k) buryStack_.push_back((*k)->owner_);
    }
  }
  buryStack_.resize(stackBase);
  for (std::size_t i = buryOrder_.size(); i-- > base;) {
    GameObject& go = *buryOrder_[i];
    if (Scene* scene = go.scene_) buried_.push_back(scene->Release(go));
  }
  buryOrder_.resize(base);
}

void Engine::FlushDestroyed() {
  // 1. Tear down what was asked for, in request order; requests made by the hooks join in.
  flushRoots_.clear();
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    Object* o = registry_.Resolve(pendingDestroy_[i]);
    if (!o) continue;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
      if (!go->scene_) continue;
      TearDown(*go);
      flushRoots_.push_back(go->Id());
    } else {
      DestroyComponentNow(*static_cast<Component*>(o));
    }
  }
  pendingDestroy_.clear();

  // 2. Take the torn-down objects out of their parents' and scenes' lists and bury them.
  for (std::size_t i = 0; i < flushRoots_.size(); ++i)
    if (auto* go = static_cast<GameObject*>(registry_.Resolve(flushRoots_[i])); go && go->scene_) {
      Detach(*go);
      Bury(*go);
    }
  flushRoots_.clear();

  // 3. Free.
  FreeBuried();
}

void Engine::FreeBuried() {
  // The per-frame lists let go of what is about to be freed first.
  ApplyAll();
  while (!buried_.empty() || !buriedComponents_.empty() || !buriedScenes_.empty()) {
    // Destructors may bury more (a destructor that destroys something): the loop takes it too.
    // Freed in burial order, which puts every object's children before it.
    freeingComponents_.swap(buriedComponents_);
    for (auto& c : freeingComponents_) c.reset();
    freeingComponents_.clear();
    freeing_.swap(buried_);
    for (auto& go : freeing_) go.reset();
    freeing_.clear();
    if (!buriedScenes_.empty()) {
      std::vector<std::unique_ptr<Scene>> scenes;
      scenes.swap(buriedScenes_);
      scenes.clear();
    }
    ApplyAll();
  }
}

}  // namespace engine
