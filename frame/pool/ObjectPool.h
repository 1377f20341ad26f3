#pragma once
// A pool of reusable items made by a factory function. Slots are handed out in rotation: the
// search for a free slot starts after the slot examined last, so released slots are reused in
// turn rather than always the first free one. When every slot is in use the pool grows by one;
// it never shrinks.
//
// Items that can go missing on their own (pointers, and handles to scene objects that a scene
// unload frees) are checked when their slot is handed out again: a slot whose item is gone gets
// a fresh one from the factory, and a slot whose item was freed before it was released is taken
// back. A factory that makes nothing (null) leaves its slot free.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace OmrikVault::Patterns {

template <class T>
class ObjectPoolContainer {
 public:
  T Item{};
  bool Used = false;

  void Consume() { Used = true; }
  void Release() { Used = false; }
};

// How the pool hashes, checks and names an item; specialised for handles below.
template <class T>
struct PoolItemTraits {
  using Hash = std::hash<T>;
  static bool IsMissing(const T& item) {
    if constexpr (std::is_pointer_v<T>)
      return item == nullptr;
    else
      return false;
  }
  static std::string ToText(const T& item) {
    if constexpr (std::is_arithmetic_v<T>)
      return std::to_string(item);
    else if constexpr (std::is_convertible_v<const T&, std::string>)
      return std::string(item);
    else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<engine::GameObject, std::remove_cv_t<std::remove_pointer_t<T>>>)
      return item ? item->name() : std::string("null");
    else
      return "(item)";
  }
};

template <class U>
struct PoolItemTraits<engine::Handle<U>> {
  struct Hash {
    std::size_t operator()(const engine::Handle<U>& h) const {
      const engine::ObjectId id = h.Id();
      return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(id.index) << 32) | id.generation);
    }
  };
  // Freed, or marked for destruction at the end of this frame.
  static bool IsMissing(const engine::Handle<U>& item) { return !item.IsAlive() || item->IsDestroyed(); }
  static std::string ToText(const engine::Handle<U>& item) {
    U* target = item.Get();
    if (!target) return "null";
    if constexpr (std::is_base_of_v<engine::GameObject, U>)
      return target->name();
    else
      return std::string(target->name());
  }
};

template <class T>
class ObjectPool {
 public:
  using Traits = PoolItemTraits<T>;

  ObjectPool(std::function<T()> factoryFunc, int initialSize) : mFactoryFunc(std::move(factoryFunc)) {
    if (initialSize > 0) {
      mList.reserve(static_cast<std::size_t>(initialSize));
      mLookup.reserve(static_cast<std::size_t>(initialSize));
    }
    Warm(initialSize);
  }

  // Adds `capacity` new slots, each with a fresh item.
  void Warm(int capacity) {
    for (int i = 0; i < capacity; ++i) CreateContainer();
  }

  T GetItem() {
    ObjectPoolContainer<T>* container = nullptr;
    const int count = Count();
    for (int i = 0; i < count; ++i) {
      if (++mLastIndex > count - 1) mLastIndex = 0;
      ObjectPoolContainer<T>& candidate = *mList[static_cast<std::size_t>(mLastIndex)];
      if (candidate.Used) {
        if (!Traits::IsMissing(candidate.Item)) continue;
        // Freed while handed out (its scene went): the slot is taken back.
        mLookup.erase(candidate.Item);
        candidate.Release();
      }
      container = &candidate;
      break;
    }
    if (!container) container = CreateContainer();
    if (Traits::IsMissing(container->Item)) container->Item = mFactoryFunc();
    // A factory that made nothing leaves the slot free for the next try.
    if (Traits::IsMissing(container->Item)) return container->Item;
    container->Consume();
    mLookup[container->Item] = container;
    return container->Item;
  }

  void ReleaseItem(const T& item) {
    auto it = mLookup.find(item);
    if (it == mLookup.end()) {
      engine::Log::Warning("This object pool does not contain the item provided: " + Traits::ToText(item));
      return;
    }
    it->second->Release();
    mLookup.erase(it);
  }

  // The same for an item held without its type; an item of another type is not in the pool.
  void ReleaseItem(const std::any& item) {
    if (const T* typed = std::any_cast<T>(&item)) {
      ReleaseItem(*typed);
      return;
    }
    engine::Log::Warning(std::string("This object pool does not contain the item provided: ") +
                         (item.has_value() ? "(an item of another type)" : "null"));
  }

  int Count() const { return static_cast<int>(mList.size()); }
  // Items handed out and still there (one freed before its release no longer counts).
  int CountUsedItems() const {
    int used = 0;
    for (const auto& entry : mLookup)
      if (!Traits::IsMissing(entry.first)) ++used;
    return used;
  }

 private:
  ObjectPoolContainer<T>* CreateContainer() {
    auto container = std::make_unique<ObjectPoolContainer<T>>();
    container->Item = mFactoryFunc();
    mList.push_back(std::move(container));
    return mList.back().get();
  }

  std::vector<std::unique_ptr<ObjectPoolContainer<T>>> mList;  // every slot, in creation order
  std::unordered_map<T, ObjectPoolContainer<T>*, typename Traits::Hash> mLookup;  // handed out, not released
  std::function<T()> mFactoryFunc;
  int mLastIndex = 0;  // the slot examined last
};

}  // namespace OmrikVault::Patterns
