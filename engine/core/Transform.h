#pragma once
// Placement of a GameObject in its hierarchy: local position, rotation and scale relative to the
// parent, and the world placement composed from the parents. Every object has exactly one.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/SiblingList.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Scene;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  Transform* parent() const { return parent_; }
  // Moves under a new parent (null: a root of the object's scene). With worldPositionStays the
  // world placement is kept and the local one recomputed.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_.items(); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path of names separated by "/".
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  Transform& root();

  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; Touch(); }
  void SetLocalRotation(const Quaternion& q) { localRotation_ = q; Touch(); }
  void SetLocalScale(const Vector3& s) { localScale_ = s; Touch(); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e.x, e.y, e.z); Touch(); }

  // Change stamps: every change of a transform's local placement or parent takes the next tick
  // of one engine-wide clock. The latest stamp up the hierarchy tells whether the world placement
  // may have changed since a tick, without working the placement out (what lets the physics step
  // leave still colliders alone).
  static std::uint64_t changeClock() { return clock_; }
  std::uint64_t hierarchyChangeStamp() const {
    std::uint64_t latest = stamp_;
    for (const Transform* t = parent_; t; t = t->parent_) latest = latest > t->stamp_ ? latest : t->stamp_;
    return latest;
  }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetPosition(const Vector3& world);
  void SetRotation(const Quaternion& world);
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e.x, e.y, e.z)); }

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const;
  void Translate(const Vector3& delta) { SetPosition(position() + delta); }
  void Rotate(const Vector3& eulerDegrees);

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  friend class SiblingList;

  // The list this transform sits in (its parent's children or its scene's roots).
  SiblingList& Siblings() const;

  static void MoveToScene(GameObject& go, Scene& target);
  void Touch() { stamp_ = ++clock_; }
  static inline std::uint64_t clock_ = 0;
  std::uint64_t stamp_ = 0;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  SiblingList children_;
  const SiblingList* list_ = nullptr;  // the list it sits in, and its place there
  std::size_t listSlot_ = 0;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{0, 0, 0, 1};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
