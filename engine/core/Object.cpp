/*
 * Gives an Object a slot in the current engine's registry on construction and frees it on
 * destruction, so an id can be checked by index and generation without touching the object. With
 * no current engine an object keeps the empty id, which Remove ignores and Resolve answers with
 * null.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Engine.h"

namespace engine {
namespace {
// Handed out in steps of one per new slot; wraps around well after any run ends.
std::atomic<std::uint32_t> gNextGeneration{1};

// Skips 0 when the counter wraps, since that generation marks an empty id.
std::uint32_t FreshGeneration() {
  std::uint32_t g = gNextGeneration.fetch_add(1, std::memory_order_relaxed);
  return g == 0 ? gNextGeneration.fetch_add(1, std::memory_order_relaxed) : g;
}
}  // namespace

ObjectRegistry::ObjectRegistry() {
  slots_.reserve(1024);
  slots_.push_back({});  // slot 0 is never used
}

ObjectId ObjectRegistry::Add(Object* object) {
  std::uint32_t index;
  if (!free_.empty()) {
    // A reused slot keeps the generation Remove advanced: after {5, 9} is freed the next occupant
    // gets {5, 10}, and the old id no longer matches.
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({nullptr, FreshGeneration()});
  }
  slots_[index].object = object;
  return {index, slots_[index].generation};
}

void ObjectRegistry::Remove(ObjectId id, const Object* object) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  Slot& slot = slots_[id.index];
  if (slot.object != object || slot.generation != id.generation) return;
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(id.index);
}

Object::Object() {
  if (Engine* e = Engine::Current()) id_ = e->registry_.Add(this);
}

Object::~Object() {
  if (Engine* e = Engine::Current()) e->registry_.Remove(id_, this);
}

Object* Object::Resolve(ObjectId id) {
  if (id.generation == 0) return nullptr;
  Engine* e = Engine::Current();
  return e ? e->registry_.Resolve(id) : nullptr;
}

}  // namespace engine
