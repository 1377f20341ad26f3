#pragma once
// Keeps the started routines and resumes each when its wait is over. Owned by the Engine.
//
// Nothing is polled that need not be: routines waiting for the next frame or the end of the
// frame sit in lists, those waiting on time in two timer heaps (scaled and unscaled), those
// waiting on an operation are queued by the operation's completion; only conditions are tested
// once a frame. States are stored densely in chunks (their addresses never move), and each
// owner links its routines, so stopping a component's routines touches only those.
// Before every resume the owner is checked: a routine of a component that is marked for
// destruction or gone ends instead of resuming.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class RoutineScheduler;

inline constexpr std::uint32_t kNoRoutine = 0xffffffffu;

struct RoutineState {
  std::uint32_t index = 0;
  std::uint32_t generation = 1;
  std::uint32_t waitSerial = 0;  // names the current wait; list entries of older waits are stale
  bool inUse = false;
  bool running = false;
  bool stopped = false;
  RoutineWait wait = RoutineWait::None;
  ObjectId owner;
  std::uint32_t prevOfOwner = kNoRoutine;
  std::uint32_t nextOfOwner = kNoRoutine;
  RoutineScheduler* scheduler = nullptr;
  std::string name;
  std::string ownerName;
  Routine root;
  std::coroutine_handle<> leaf;
  double until = 0;
  std::int64_t frame = 0;
  std::function<bool()> condition;
  AsyncOperationPtr operation;
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
  void Stop(RoutineHandle handle);
  // Stops every routine of the owner; with a name, only those of that name.
  void StopOwned(ObjectId owner, std::string_view name = {}, bool byName = false);
  void StopOwned(Component& owner, std::string_view name = {}, bool byName = false);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t ActiveCount() const { return activeCount_; }

  // Resumes the routines whose wait (next frame, time, condition, operation) is over.
  void ResumeFrameWaits(std::int64_t frame, double time, double unscaledTime);
  // Resumes the routines waiting for the end of the frame.
  void ResumeEndOfFrame();
  // Stops everything (engine shutdown).
  void StopAll();

  // Called by the waits as a routine suspends.
  void Suspended(RoutineState& state);

 private:
  struct Entry {
    std::uint32_t index;
    std::uint32_t serial;
  };
  struct Timer {
    double until;
    std::uint32_t order;  // ties resume in the order the waits began
    std::uint32_t index;
    std::uint32_t serial;
  };
  static constexpr std::uint32_t kChunk = 256;

  RoutineState& At(std::uint32_t index) const { return chunks_[index / kChunk][index % kChunk]; }
  // The state of a list entry when it is still that wait, else null.
  RoutineState* Current(const Entry& e) const {
    RoutineState& s = At(e.index);
    return s.inUse && s.waitSerial == e.serial && !s.running ? &s : nullptr;
  }
  // False (and the routine ended) when its owner is marked for destruction or gone.
  bool OwnerAlive(RoutineState& s);
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void OperationDone(std::uint32_t index, std::uint32_t serial);
  void ResumeTimers(std::vector<Timer>& heap, std::int64_t frame, double now);
  void LinkOwner(RoutineState& s, Component& owner);
  void UnlinkOwner(RoutineState& s);
  void PruneTimers();

  std::vector<std::unique_ptr<RoutineState[]>> chunks_;
  std::uint32_t capacity_ = 0;
  std::vector<std::uint32_t> freeSlots_;
  std::size_t activeCount_ = 0;
  std::uint32_t nextSerial_ = 1;

  std::vector<Entry> nextFrame_;
  std::vector<Entry> endOfFrame_;
  std::vector<Entry> until_;
  std::vector<Entry> operationsDone_;
  std::vector<Timer> scaledTimers_;
  std::vector<Timer> realTimers_;
  std::vector<Timer> deferredTimers_;
  std::vector<Entry> walk_;  // the list being resumed, swapped out so that new waits go to the next round
  std::size_t staleTimers_ = 0;
  // Completion callbacks of operations hold a weak copy, so one that completes after the engine
  // has gone finds nothing to resume.
  std::shared_ptr<RoutineScheduler*> self_;
};

}  // namespace engine
