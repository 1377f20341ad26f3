/*
 * Keeps the tree of transforms and converts between local and world placement. Only the local
 * placement is stored; world values are composed through the parents on every call, so deep
 * objects cost more to read. The world setters convert back to local values and stamp the change
 * with Touch. A transform sits either in its parent's children or in its scene's roots, and
 * SetParent moves it between those lists, across scenes if needed.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

Vector3 Mul(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
Vector3 Div(const Vector3& a, const Vector3& b) {
  // An axis scaled to zero has no inverse, so it gives 0 instead of infinity.
  auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
  return Vector3(safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z));
}

}  // namespace

// Moves an object and its descendants into another scene's ownership. A walk of its own, not a
// recursion: hierarchies may be of any depth.
void Transform::MoveToScene(GameObject& go, Scene& target) {
  Scene* from = go.scene();
  if (from == &target) return;
  std::vector<GameObject*> all{&go};
  // The list grows while it is walked, so it goes by index: push_back may move the elements and
  // would invalidate iterators.
  for (std::size_t i = 0; i < all.size(); ++i)
    for (Transform* child : all[i]->transform().children()) all.push_back(&child->gameObject());
  for (GameObject* each : all)
    if (Scene* owner = each->scene(); owner && owner != &target) target.Adopt(owner->Release(*each));
}

// A root without a scene has no list, so callers rule that case out first.
SiblingList& Transform::Siblings() const {
  return parent_ ? parent_->children_ : owner_->scene()->roots_;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_.items()[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_ && !owner_->scene()) return 0;
  SiblingList& list = Siblings();
  std::size_t at = list.IndexOf(*this);
  return at == list.size() ? 0 : static_cast<int>(at);
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_ && !owner_->scene()) return;
  SiblingList& list = Siblings();
  if (!list.Remove(*this)) return;
  // The index counts the siblings without this one: moving A to 2 in A, B, C gives B, C, A.
  // SetAsLastSibling passes the size from before the removal, so Insert has to accept an index
  // past the end. A negative index is raised to 0 before the cast would turn it into a huge one.
  list.Insert(static_cast<std::size_t>(std::max(index, 0)), *this);
}

void Transform::SetAsLastSibling() {
  if (!parent_ && !owner_->scene()) return;
  SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// Takes one name per turn: "a/b" finds child a, then b under it. Among children of the same name
// the first in sibling order is taken, with no return to try the others. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_.items())
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

// A transform counts as a child of itself, which lets SetParent refuse both itself and its
// descendants as parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  if (owner_->IsDestroyed() || !owner_->scene()) return;  // on its way out: it stays where it dies
  // Read before parent_ changes, because these values are composed through the old parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  Scene* scene = owner_->scene();
  if (parent_) {
    parent_->children_.Remove(*this);
  } else if (scene) {
    scene->RemoveRoot(*this);
  }
  parent_ = parent;
  Touch();
  if (parent) {
    parent->children_.PushBack(*this);
    Scene* target = parent->gameObject().scene();
    // The whole subtree follows, so that descendants do not stay owned by the old scene.
    if (target && target != scene) MoveToScene(*owner_, *target);
  } else if (owner_->scene()) {
    owner_->scene()->AddRoot(*this);
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1, 1, 1);
    // World scale 2 under a parent of scale 4 becomes local scale 0.5.
    localScale_ = Div(worldScale, parentScale);
    Touch();
  }
  // Comes last, when the parent and scene are settled. A root counts as having an active parent.
  owner_->RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  return parent_->TransformPoint(localPosition_);
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  return parent_->rotation() * localRotation_;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  return Mul(parent_->lossyScale(), localScale_);
}

void Transform::SetPosition(const Vector3& world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  Touch();
}

void Transform::SetRotation(const Quaternion& world) {
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
  Touch();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  // Scales, then rotates, then moves: with scale 2, no rotation and position (10, 0, 0), local (1,
  // 0, 0) becomes (12, 0, 0). InverseTransformPoint undoes the steps in reverse order.
  return position() + rotation() * Mul(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Div(Quaternion::Inverse(rotation()) * (world - position()), lossyScale());
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return Quaternion::Inverse(rotation()) * world;
}

void Transform::Rotate(const Vector3& eulerDegrees) {
  // Multiplied on the right, so the turn is about the transform's own axes.
  localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
  Touch();
}

}  // namespace engine
