/*
 * Serves small blocks from one free list per 16-byte size class and sends larger requests to the
 * general allocator. Allocate pops the head of a list, calling Refill when it is empty, and
 * Release pushes the block back, so the last block freed is the next one reused. One mutex guards
 * all the lists. A block carries no record of its size, so Release must be given a size of the
 * same class as Allocate was.
 */
#include "engine/core/Slab.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_SLAB_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_SLAB_BYPASS 1
#endif
#endif

namespace engine::slab {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = kLargestClass / kGranule;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::mutex mutex;
  std::array<FreeBlock*, kClasses> free{};
  std::vector<void*> chunks;  // kept reachable for the whole run
};

// Never destroyed: objects freed during static destruction still find their pool.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

// Sizes 1 to 16 give class 0, 17 gives 1 and 1024 gives 63, the last list. Size 0 would wrap
// around below zero, so callers raise it to 1 first.
std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

// The caller must hold the pool's mutex.
void Refill(Pool& pool, std::size_t cls) {
  const std::size_t block = (cls + 1) * kGranule;
  char* chunk = static_cast<char*>(::operator new(kChunkBytes));
  pool.chunks.push_back(chunk);
  // For 48-byte blocks this is 1365, and the last 16 bytes of the chunk stay unused.
  const std::size_t count = kChunkBytes / block;
  // Linked in address order, so consecutive allocations are adjacent.
  FreeBlock* head = pool.free[cls];
  for (std::size_t i = count; i-- > 0;) {
    auto* b = reinterpret_cast<FreeBlock*>(chunk + i * block);
    b->next = head;
    head = b;
  }
  pool.free[cls] = head;
}

}  // namespace

void* Allocate(std::size_t size) {
#ifdef ENGINE_SLAB_BYPASS
  return ::operator new(size);
#else
  if (size == 0) size = 1;
  if (size > kLargestClass) return ::operator new(size);
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  const std::size_t cls = ClassOf(size);
  if (!pool.free[cls]) Refill(pool, cls);
  FreeBlock* b = pool.free[cls];
  pool.free[cls] = b->next;
  return b;
#endif
}

void Release(void* block, std::size_t size) noexcept {
  if (!block) return;
#ifdef ENGINE_SLAB_BYPASS
  (void)size;
  ::operator delete(block);
#else
  if (size == 0) size = 1;
  if (size > kLargestClass) {
    ::operator delete(block);
    return;
  }
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  const std::size_t cls = ClassOf(size);
  auto* b = static_cast<FreeBlock*>(block);
  b->next = pool.free[cls];
  pool.free[cls] = b;
#endif
}

}  // namespace engine::slab
