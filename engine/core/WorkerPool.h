#pragma once
// The engine's worker threads: work that must not cost the game thread a frame (checking a
// downloaded bundle, flushing and renaming files) runs here, and its result comes back to the
// game thread in the input phase of a later frame, as finished HTTP requests do. One pool lives
// at a time, made after the engine and dropped before it.
//
//   engine::WorkerPool workers(engine);
//   auto op = engine::WorkerPool::Run<int>([] { return SlowSum(); });   // any thread-safe work
//   co_await engine::Await(op);                // resumes on the game thread
//   if (!op->failed()) Use(op->value());
//
// A job must not touch objects, components or anything else of the game thread's; it gets what
// it needs by value. A job that throws fails its operation with the exception's text. Dropping
// the pool waits for the jobs that are running and fails the ones still queued.
// Without a running pool, Run does the work at once on the calling thread (tools and tests that
// make no pool), and the operation is complete when it returns.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AsyncValue.h"

namespace engine {

class Engine;

class WorkerPool {
 public:
  // threads 0: two, or one on a single-core machine.
  explicit WorkerPool(Engine& engine, unsigned threads = 0);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  static WorkerPool* Current();

  template <class T>
  static AsyncValuePtr<T> Run(std::function<T()> job);

  // Hands the finished jobs' results to their operations (the input phase calls it). A headless
  // driver with nothing else to do may wait up to that long for a job to finish.
  void Pump(int waitMilliseconds = 0);
  // Jobs queued, running or finished and not yet handed back.
  std::size_t pending() const;

 private:
  struct Job {
    std::function<void()> work;     // on a worker
    std::function<void()> deliver;  // on the game thread, after work
    std::function<void()> abandon;  // on the game thread, when the pool goes first
  };
  void Enqueue(Job job);
  void Work();

  Engine& engine_;
  int hookId_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finishedSignal_;
  bool stop_ = false;
  std::deque<Job> queue_;
  std::vector<Job> finished_;
  std::vector<Job> delivering_;
  std::size_t running_ = 0;
  std::vector<std::thread> threads_;
};

template <class T>
AsyncValuePtr<T> WorkerPool::Run(std::function<T()> job) {
  auto op = std::make_shared<AsyncValue<T>>();
  struct Outcome {
    std::optional<T> value;
    std::string error;
  };
  auto outcome = std::make_shared<Outcome>();
  auto work = [job = std::move(job), outcome] {
    try {
      outcome->value.emplace(job());
    } catch (const std::exception& e) {
      outcome->error = e.what();
    } catch (...) {
      outcome->error = "the job failed";
    }
  };
  auto deliver = [op, outcome] {
    if (outcome->value) {
      op->Resolve(std::move(*outcome->value));
    } else {
      op->Fail(outcome->error);
    }
  };
  WorkerPool* pool = Current();
  if (!pool) {
    work();
    deliver();
    return op;
  }
  pool->Enqueue({std::move(work), std::move(deliver), [op] { op->Fail("the worker pool was shut down"); }});
  return op;
}

}  // namespace engine
