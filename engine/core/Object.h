#pragma once
// Base of everything that lives in a scene (objects and their components), with an id that
// handles resolve through. A handle holds an index and a generation into the engine's object
// registry: once its target has been freed the slot's generation moves on and the handle
// resolves to null. Objects and components take their memory from the engine's size-class slabs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Slab.h"

namespace engine {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return generation != 0; }
};

class Object;

// The slots that ids resolve through. Owned by the Engine; a freed slot's generation moves on so
// that every id of its last occupant resolves to null. New slots start from a process-wide
// generation, so that an id kept from an earlier engine does not name an object of a later one.
class ObjectRegistry {
 public:
  ObjectRegistry();
  ObjectId Add(Object* object);
  void Remove(ObjectId id, const Object* object);
  Object* Resolve(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  std::size_t liveCount() const { return slots_.size() - 1 - free_.size(); }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  // Marked for destruction: it receives no further calls and is freed at the end of the frame.
  bool IsDestroyed() const { return destroyed_; }

  // The object of an id until it is freed (marked objects still resolve), else null.
  static Object* Resolve(ObjectId id);

  static void* operator new(std::size_t size) { return slab::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { slab::Release(block, size); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
    ::operator delete(block, size, align);
  }

 protected:
  bool destroyed_ = false;

 private:
  ObjectId id_;
};

// A reference that goes null when its target is freed. Holds no ownership.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const T* target) : id_(target ? target->Id() : ObjectId{}) {}
  template <class U>
  Handle(const std::unique_ptr<U>& target) : Handle(static_cast<const T*>(target.get())) {}

  // The target until it is freed at the end of the frame, else null. The target keeps its type
  // for its whole life, so the cast is safe whenever the generation still matches.
  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return Get(); }
  // Alive means not yet freed, for the conversion and IsAlive alike: a destroy takes effect at
  // the end of the frame, so a target marked for destruction is alive until then (and still
  // found by every lookup). Whether it is marked: IsDestroyed() on the target.
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }
  bool operator==(const Handle& other) const { return id_ == other.id_; }

 private:
  ObjectId id_;
};

}  // namespace engine
