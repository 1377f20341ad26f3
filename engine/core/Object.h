#pragma once
// Base of everything that lives in a scene (objects and their components), with an id that
// handles resolve through. A handle holds an index and a generation: once its target has been
// freed the slot's generation moves on and the handle resolves to null.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return generation != 0; }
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

  // The live object of an id, or null once it has been freed.
  static Object* Resolve(ObjectId id);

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

  // The target, or null once it has been freed. The target keeps its type for its whole life,
  // so the cast is safe whenever the generation still matches.
  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Alive and not marked for destruction.
  bool IsAlive() const {
    T* t = Get();
    return t && !t->IsDestroyed();
  }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }
  bool operator==(const Handle& other) const { return id_ == other.id_; }

 private:
  ObjectId id_;
};

}  // namespace engine
