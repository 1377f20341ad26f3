#pragma once
// A link the navigation mesh bakes between two points it does not join (a jump between two
// ledges): agents cross it as part of a path and report it while they do.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class OffMeshLink : public Component {
 public:
  Transform* startTransform() const { return start_.Get() ? &start_.Get()->transform() : nullptr; }
  Transform* endTransform() const { return end_.Get() ? &end_.Get()->transform() : nullptr; }
  void SetStartTransform(Transform* t) { start_ = t ? &t->gameObject() : nullptr; }
  void SetEndTransform(Transform* t) { end_ = t ? &t->gameObject() : nullptr; }
  bool biDirectional = true;
  int area = 2;  // "Jump"
  int userId = 0;

 private:
  Handle<GameObject> start_;
  Handle<GameObject> end_;
};

}  // namespace engine
