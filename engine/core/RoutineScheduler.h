#pragma once
// Keeps the started routines and resumes each when its wait is over. Owned by the Engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

struct RoutineState {
  std::uint32_t index = 0;
  std::uint32_t generation = 1;
  bool inUse = false;
  bool running = false;
  bool stopped = false;
  ObjectId owner;
  std::string name;
  std::string ownerName;
  Routine root;
  std::coroutine_handle<> leaf;
  RoutineWait wait = RoutineWait::None;
  double until = 0;
  std::int64_t frame = 0;
  std::function<bool()> condition;
  AsyncOperationPtr operation;
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
  void Stop(RoutineHandle handle);
  // Stops every routine of the owner; with a name, only those of that name.
  void StopOwned(ObjectId owner, std::string_view name = {}, bool byName = false);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t ActiveCount() const { return activeCount_; }

  // Resumes the routines whose wait (next frame, time, condition, operation) is over.
  void ResumeFrameWaits(std::int64_t frame, double time, double unscaledTime);
  // Resumes the routines waiting for the end of the frame.
  void ResumeEndOfFrame();
  // Stops everything (engine shutdown).
  void StopAll();

 private:
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void Compact();

  std::vector<std::unique_ptr<RoutineState>> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::int64_t> order_;  // slot indices in start order; -1 for removed entries
  std::size_t activeCount_ = 0;
  std::size_t holes_ = 0;
  int walking_ = 0;
};

}  // namespace engine
