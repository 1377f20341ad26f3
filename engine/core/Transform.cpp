#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

Vector3 Mul(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
Vector3 Div(const Vector3& a, const Vector3& b) {
  auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
  return Vector3(safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z));
}

}  // namespace

// Moves an object and its descendants into another scene's ownership.
void Transform::MoveToScene(GameObject& go, Scene& target) {
  Scene* from = go.scene();
  if (from == &target) return;
  for (Transform* child : go.transform().children()) MoveToScene(child->gameObject(), target);
  target.Adopt(from->Release(go));
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : owner_->scene()->roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : owner_->scene()->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  const auto& list = parent_ ? parent_->children_ : owner_->scene()->roots();
  SetSiblingIndex(static_cast<int>(list.size()));
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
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
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  Scene* scene = owner_->scene();
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    if (it != siblings.rend()) siblings.erase(std::next(it).base());
  } else if (scene) {
    scene->RemoveRoot(*this);
  }
  parent_ = parent;
  Touch();
  if (parent) {
    parent->children_.push_back(this);
    Scene* target = parent->gameObject().scene();
    if (target && target != scene) MoveToScene(*owner_, *target);
  } else if (owner_->scene()) {
    owner_->scene()->AddRoot(*this);
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1, 1, 1);
    localScale_ = Div(worldScale, parentScale);
    Touch();
  }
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
  return position() + rotation() * Mul(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Div(Quaternion::Inverse(rotation()) * (world - position()), lossyScale());
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return Quaternion::Inverse(rotation()) * world;
}

void Transform::Rotate(const Vector3& eulerDegrees) {
  localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
  Touch();
}

}  // namespace engine
