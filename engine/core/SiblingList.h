#pragma once
// The ordered children of a transform, or the roots of a scene. Taking an entry out costs the
// same wherever it sits: it leaves a hole, and the next read of the list closes every hole in
// one pass. Tearing down many siblings, oldest first or in any other order, so costs one walk
// over them instead of one shift of the rest per sibling.
#include <cstddef>
#include <vector>

namespace engine {

class Transform;

class SiblingList {
 public:
  SiblingList() = default;
  SiblingList(const SiblingList&) = delete;
  SiblingList& operator=(const SiblingList&) = delete;

  // The entries in order, holes closed.
  const std::vector<Transform*>& items() const {
    if (holes_ > 0) Compact();
    return items_;
  }
  std::size_t size() const { return items_.size() - holes_; }
  bool empty() const { return size() == 0; }

  void PushBack(Transform& t);
  // Puts t at that place (clamped), shifting the later entries.
  void Insert(std::size_t index, Transform& t);
  // Takes t out; false when it is not in this list.
  bool Remove(Transform& t);
  bool Contains(const Transform& t) const;
  // The place of t in the list (holes closed); size() when it is not in it.
  std::size_t IndexOf(const Transform& t) const;
  void Clear();

 private:
  void Compact() const;

  mutable std::vector<Transform*> items_;
  mutable std::size_t holes_ = 0;
};

}  // namespace engine
