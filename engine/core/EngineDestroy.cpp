// The destroy queue and the one place where objects are freed. Destroy marks at once and tears
// down in the flush; DestroyImmediate tears down at once; either way the memory goes back only
// at the end of the flush, so a raw pointer taken earlier in the frame stays valid until then.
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
    auto& siblings = t.parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), &t);
    if (it != siblings.end()) siblings.erase(it);
    t.parent_ = nullptr;
  } else if (go.scene_) {
    go.scene_->RemoveRoot(t);
  }
}

void Engine::Bury(GameObject& go) {
  // Whatever sits in a dying subtree when it is taken out goes with it, torn down first if a
  // hook put it there after the subtree's teardown.
  if (!go.tornDown_) {
    MarkDestroyed(go);
    TearDown(go);
  }
  Scene* scene = go.scene_;
  if (!scene) return;
  buried_.push_back(scene->Release(go));
  auto& kids = go.transform_.children_;
  for (std::size_t i = 0; i < kids.size(); ++i) Bury(*kids[i]->owner_);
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

  // 2. Take the torn-down objects out of their parents' and scenes' lists, one pass per list,
  // so that destroying many siblings costs one walk over them, not one each.
  for (ObjectId id : flushRoots_) {
    auto* go = static_cast<GameObject*>(registry_.Resolve(id));
    if (go && go->scene_) go->detachPending_ = true;
  }
  for (ObjectId id : flushRoots_) {
    auto* go = static_cast<GameObject*>(registry_.Resolve(id));
    if (!go || !go->scene_ || !go->detachPending_) continue;
    auto leaving = [](Transform* t) { return t->owner_->detachPending_; };
    Transform& t = go->transform_;
    if (Transform* parent = t.parent_) {
      std::erase_if(parent->children_, [&](Transform* c) {
        if (!leaving(c)) return false;
        c->parent_ = nullptr;
        c->owner_->detachPending_ = false;
        return true;
      });
    } else {
      std::erase_if(go->scene_->roots_, [&](Transform* r) {
        if (!leaving(r) || r->parent_) return false;
        r->owner_->detachPending_ = false;
        return true;
      });
    }
  }
  for (ObjectId id : flushRoots_)
    if (auto* go = static_cast<GameObject*>(registry_.Resolve(id)); go && go->scene_) Bury(*go);
  flushRoots_.clear();

  // 3. Free.
  FreeBuried();
}

void Engine::FreeBuried() {
  // The per-frame lists let go of what is about to be freed first.
  ApplyAll();
  while (!buried_.empty() || !buriedComponents_.empty() || !buriedScenes_.empty()) {
    // Destructors may bury more (a destructor that destroys something): the loop takes it too.
    freeingComponents_.swap(buriedComponents_);
    freeingComponents_.clear();
    freeing_.swap(buried_);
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
