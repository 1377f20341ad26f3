#pragma once
// The overlaps of one physics step set against the last. The 3D and the 2D world each keep the
// pairs that touch as a sorted list, and buffer enter, stay and exit events from the two lists
// during the step, to be delivered after it.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct OverlapPair {
  ObjectId a, b;  // a before b by index, so that the lists sort and compare
  bool operator==(const OverlapPair&) const = default;
  bool operator<(const OverlapPair& o) const {
    if (a.index != o.a.index) return a.index < o.a.index;
    if (a.generation != o.a.generation) return a.generation < o.a.generation;
    if (b.index != o.b.index) return b.index < o.b.index;
    return b.generation < o.b.generation;
  }
};

struct OverlapEvent {
  enum class Kind : std::uint8_t { Enter, Stay, Exit };
  Kind kind;
  ObjectId a, b;
};

// Replaces `events` with one event per pair of either sorted list, in pair order: a pair only in
// `previous` exits, one only in `current` enters, one in both stays. `current` then becomes
// `previous` (the lists swap, so neither gives back its memory).
inline void DiffOverlaps(std::vector<OverlapPair>& previous, std::vector<OverlapPair>& current,
                         std::vector<OverlapEvent>& events) {
  using Kind = OverlapEvent::Kind;
  events.clear();
  std::size_t i = 0, j = 0;
  while (i < previous.size() || j < current.size()) {
    if (j == current.size() || (i < previous.size() && previous[i] < current[j])) {
      events.push_back({Kind::Exit, previous[i].a, previous[i].b});
      ++i;
    } else if (i == previous.size() || current[j] < previous[i]) {
      events.push_back({Kind::Enter, current[j].a, current[j].b});
      ++j;
    } else {
      events.push_back({Kind::Stay, current[j].a, current[j].b});
      ++i;
      ++j;
    }
  }
  previous.swap(current);
}

// Takes every pair `id` is in out of `pairs` and puts the other side of each into `partners`
// (cleared first); false when `id` was in none.
inline bool TakePairsOf(std::vector<OverlapPair>& pairs, ObjectId id, std::vector<ObjectId>& partners) {
  partners.clear();
  for (const OverlapPair& p : pairs)
    if (p.a == id || p.b == id) partners.push_back(p.a == id ? p.b : p.a);
  if (partners.empty()) return false;
  std::erase_if(pairs, [&](const OverlapPair& p) { return p.a == id || p.b == id; });
  return true;
}

}  // namespace engine
