#pragma once
// Counts heap allocations, for the tests and benchmarks that check that steady-state frames
// allocate nothing. Include it in exactly one file of a program: it replaces every plain form of
// the global new and delete together, so that no block is taken by one allocator and given back
// to another.
#include <atomic>
#include <cstdlib>
#include <new>

namespace engine::counting {

inline std::atomic<long> gAllocations{0};

inline long Allocations() { return gAllocations.load(std::memory_order_relaxed); }

// Out of line, so that the optimiser does not pair a replaced new with the free below and warn
// about a mismatch that is not there.
[[gnu::noinline]] inline void* Take(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
[[gnu::noinline]] inline void Give(void* p) noexcept { std::free(p); }

}  // namespace engine::counting

void* operator new(std::size_t size) {
  if (void* p = engine::counting::Take(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = engine::counting::Take(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return engine::counting::Take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return engine::counting::Take(size); }
void operator delete(void* p) noexcept { engine::counting::Give(p); }
void operator delete[](void* p) noexcept { engine::counting::Give(p); }
void operator delete(void* p, std::size_t) noexcept { engine::counting::Give(p); }
void operator delete[](void* p, std::size_t) noexcept { engine::counting::Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { engine::counting::Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { engine::counting::Give(p); }
