/*
 * Runs queued jobs on worker threads and hands their results back through Pump, called from the
 * engine's input phase. A job moves from queue_ to a worker and then to finished_, with running_
 * counting those in between; mutex_ guards all three.
 */
#include "engine/core/WorkerPool.h"

#include <cassert>

#include "engine/core/Engine.h"

namespace engine {
namespace {
WorkerPool* gCurrent = nullptr;
}  // namespace

WorkerPool::WorkerPool(Engine& engine, unsigned threads) : engine_(engine) {
  assert(!gCurrent && "one worker pool at a time");
  gCurrent = this;
  // hardware_concurrency may return 0 when the count is unknown, which also gives one thread.
  if (threads == 0) threads = std::thread::hardware_concurrency() > 1 ? 2 : 1;
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  hookId_ = engine_.AddPhaseHook(FramePhase::Input, [this] { Pump(0); });
}

WorkerPool::~WorkerPool() {
  // The hook captures this pool, so it must not outlive it.
  if (Engine::Current() == &engine_) engine_.RemovePhaseHook(hookId_);
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // Once the threads are joined, the lists can be taken without the lock.
  for (auto& t : threads_) t.join();
  if (gCurrent == this) gCurrent = nullptr;
  // What finished is handed over; what never ran is failed.
  std::vector<Job> finished = std::move(finished_);
  std::deque<Job> queued = std::move(queue_);
  for (auto& job : finished) job.deliver();
  for (auto& job : queued) job.abandon();
}

WorkerPool* WorkerPool::Current() { return gCurrent; }

void WorkerPool::Enqueue(Job job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerPool::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
      // Stopping wins over queued jobs; the destructor abandons those.
      if (stop_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      ++running_;
    }
    // Runs unlocked, so other workers and Enqueue can go on meanwhile.
    job.work();
    {
      std::lock_guard lock(mutex_);
      --running_;
      finished_.push_back(std::move(job));
    }
    finishedSignal_.notify_all();
  }
}

void WorkerPool::Pump(int waitMilliseconds) {
  {
    std::unique_lock lock(mutex_);
    if (finished_.empty() && waitMilliseconds > 0 && (running_ > 0 || !queue_.empty()))
      finishedSignal_.wait_for(lock, std::chrono::milliseconds(waitMilliseconds), [&] { return !finished_.empty(); });
    if (finished_.empty()) return;
    // Swapped out so that deliver runs without the lock; a result's handler may then queue new
    // jobs without deadlock.
    std::swap(finished_, delivering_);
  }
  for (auto& job : delivering_) job.deliver();
  delivering_.clear();
}

std::size_t WorkerPool::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + running_ + finished_.size();
}

}  // namespace engine
