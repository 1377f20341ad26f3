// Per-frame stepping of a settled scene allocates nothing: the frame's lists, the routine
// scheduler and the waits reuse what they have.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"

#include "engine/core/CountingAllocator.h"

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
  long before = engine::counting::Allocations();
  engine.StepFrames(120);
  EXPECT_EQ(engine::counting::Allocations() - before, 0);
}

}  // namespace
