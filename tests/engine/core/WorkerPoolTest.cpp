/*
 * Checks how background jobs hand their results back to the game thread. Run is static and uses
 * the pool that exists at the time; the job runs on a worker, and its result or exception text
 * becomes visible only as the engine steps. The second test covers the pool's end: a running job
 * is waited for, a queued one fails, and with no pool Run does the job itself.
 */
#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.h"

namespace {

TEST(WorkerPool, AJobRunsOffTheGameThreadAndItsResultArrivesInALaterFramesInputPhase) {
  engine::Engine engine;
  engine::WorkerPool workers(engine);
  const auto gameThread = std::this_thread::get_id();
  auto op = engine::WorkerPool::Run<bool>([&] { return std::this_thread::get_id() != gameThread; });
  auto thrown = engine::WorkerPool::Run<int>([]() -> int { throw std::runtime_error("disk on fire"); });
  EXPECT_FALSE(op->isDone()) << "never completed inside Run";
  // Pump alone does not finish an operation; the step after it delivers the result. The loop below
  // gives the throwing job up to 100 more frames, so a lost result fails the test instead of
  // hanging it.
  while (workers.pending() > 0 && !op->isDone()) {
    workers.Pump(20);
    engine.Step();
  }
  for (int i = 0; i < 100 && !thrown->isDone(); ++i) {
    workers.Pump(20);
    engine.Step();
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_TRUE(op->value()) << "the job ran on a worker";
  ASSERT_TRUE(thrown->isDone());
  EXPECT_TRUE(thrown->failed());
  EXPECT_EQ(thrown->failure(), "disk on fire");
}

TEST(WorkerPool, DroppingThePoolFailsWhatNeverRanAndWithoutAPoolTheWorkIsDoneAtOnce) {
  engine::Engine engine;
  std::atomic<bool> release{false}, started{false};
  engine::AsyncValuePtr<int> blocking, queued;
  {
    // With a single worker the second job has to stay queued while the first one spins.
    engine::WorkerPool workers(engine, 1);
    blocking = engine::WorkerPool::Run<int>([&] {
      started = true;
      while (!release) std::this_thread::yield();
      return 1;
    });
    queued = engine::WorkerPool::Run<int>([] { return 2; });
    while (!started) std::this_thread::yield();
    // This thread is about to block in the pool's destructor until the running job ends, so
    // another thread has to release that job.
    std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the pool is going by then
      release = true;
    }).detach();
  }
  EXPECT_TRUE(blocking->isDone());
  EXPECT_TRUE(queued->isDone());
  EXPECT_FALSE(blocking->failed()) << "a running job is waited for";
  EXPECT_TRUE(queued->failed()) << "a queued one never runs";
  auto inline_ = engine::WorkerPool::Run<int>([] { return 7; });
  ASSERT_TRUE(inline_->isDone());
  EXPECT_EQ(inline_->value(), 7);
}

}  // namespace
