#include "engine/core/Object.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used
  std::vector<std::uint32_t> free;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  auto& r = TheRegistry();
  std::uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  r.slots[index].object = this;
  id_ = {index, r.slots[index].generation};
}

Object::~Object() {
  auto& r = TheRegistry();
  Slot& slot = r.slots[id_.index];
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;
  r.free.push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
  if (id.generation == 0) return nullptr;
  auto& r = TheRegistry();
  if (id.index >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
