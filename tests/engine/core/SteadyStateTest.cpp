// Per-frame stepping of a settled scene allocates nothing: the frame's lists, the routine
// scheduler and the waits reuse what they have.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Every plain form of new and delete is replaced together, so that no allocation is counted by
// one allocator and released by another.
namespace {
void* Counted(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
  if (void* p = Counted(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Counted(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace engine;

namespace {

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += 1; }
  void LateUpdate() override { angle -= 0.5f; }
};

struct Waiter : Component {
  Routine Tick() {
    while (true) {
      co_await NextFrame();
      co_await Seconds(0.05);
      co_await EndOfFrame();
    }
  }
  void Start() override { StartRoutine(Tick()); }
};

TEST(SteadyState, SteppingASettledSceneAllocatesNothing) {
  Engine engine;
  Scene& s = engine.CreateScene("S");
  for (int i = 0; i < 200; ++i) {
    GameObject* go = s.CreateObject("Obj");
    go->AddComponent<Spinner>();
    if (i % 4 == 0) go->AddComponent<Waiter>();
  }
  engine.StepFrames(30);  // settle: starts, first routine frames, list growth
  long before = gAllocations.load();
  engine.StepFrames(120);
  EXPECT_EQ(gAllocations.load() - before, 0);
}

}  // namespace
