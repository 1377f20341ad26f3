/*
 * Keeps siblings in order while each transform stores its list and slot, so finding or removing
 * one needs no search. Removal may leave null holes, which items(), IndexOf() and Insert() close
 * through Compact(); until then a slot can be higher than the real position.
 */
#include "engine/core/SiblingList.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void SiblingList::PushBack(Transform& t) {
  t.list_ = this;
  t.listSlot_ = items_.size();
  items_.push_back(&t);
}

void SiblingList::Insert(std::size_t index, Transform& t) {
  // Holes are closed first so that index counts real entries and the renumbering loop meets no
  // null.
  if (holes_ > 0) Compact();
  index = std::min(index, items_.size());
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), &t);
  t.list_ = this;
  for (std::size_t i = index; i < items_.size(); ++i) items_[i]->listSlot_ = i;
}

bool SiblingList::Contains(const Transform& t) const {
  return t.list_ == this && t.listSlot_ < items_.size() && items_[t.listSlot_] == &t;
}

bool SiblingList::Remove(Transform& t) {
  if (!Contains(t)) return false;
  t.list_ = nullptr;
  if (t.listSlot_ + 1 == items_.size()) {
    // The last entry (the common case of newest first) leaves no hole, nor do holes before it.
    items_.pop_back();
    // With A, hole, hole, C, removing C drops both holes too and leaves just A, so the last item
    // is never a hole.
    while (!items_.empty() && !items_.back()) {
      items_.pop_back();
      --holes_;
    }
  } else {
    items_[t.listSlot_] = nullptr;
    ++holes_;
  }
  return true;
}

std::size_t SiblingList::IndexOf(const Transform& t) const {
  if (!Contains(t)) return size();
  if (holes_ > 0) Compact();
  return t.listSlot_;
}

void SiblingList::Clear() {
  for (Transform* t : items_)
    if (t) t->list_ = nullptr;
  items_.clear();
  holes_ = 0;
}

void SiblingList::Compact() const {
  std::size_t w = 0;
  for (std::size_t r = 0; r < items_.size(); ++r) {
    Transform* t = items_[r];
    if (!t) continue;
    t->listSlot_ = w;
    items_[w++] = t;
  }
  items_.resize(w);
  holes_ = 0;
}

}  // namespace engine
