/*
 * Runs coroutines on behalf of components, one pooled state per started routine. A wait records
 * itself in the state through Prepare, and Suspended files an index and serial under that kind of
 * wait; ResumeFrameWaits and ResumeEndOfFrame later look the entries up and resume the innermost
 * coroutine. Finish releases a state but leaves its queued entries behind, which the changed
 * serial makes stale. Coroutines may start or stop others during a walk, so the lists are swapped
 * out first and Finish destroys frames last.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(CoHandle h) noexcept {
  // A child hands control straight back to the routine that awaited it.
  if (h.promise().parent) return h.promise().parent;
  // The outermost routine returns to the resume call in Resume and stays suspended at its end, so
  // done() can be read there.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(CoHandle parent) noexcept {
  auto& child = h_.promise();
  // The child shares the parent's state and becomes the leaf that Resume continues; returning its
  // handle starts it at once. After it ends the parent runs on, and the parent's own next wait
  // makes it the leaf again.
  child.parent = parent;
  child.state = parent.promise().state;
  if (child.state) child.state->leaf = h_;
  return h_;
}

namespace detail {
namespace {
RoutineState* Prepare(Routine::CoHandle h, RoutineWait kind, double until) {
  RoutineState* s = h.promise().state;
  if (!s) return nullptr;
  s->leaf = h;
  s->wait = kind;
  s->until = until;
  Engine* e = Engine::Current();
  s->frame = e ? e->time().frameCount : 0;
  return s;
}
}  // namespace

void SetWait(Routine::CoHandle h, RoutineWait kind, double until) {
  if (RoutineState* s = Prepare(h, kind, until); s && s->scheduler) s->scheduler->Suspended(*s);
}

void SetWaitUntil(Routine::CoHandle h, std::function<bool()> condition) {
  if (RoutineState* s = Prepare(h, RoutineWait::Until, 0)) {
    s->condition = std::move(condition);
    if (s->scheduler) s->scheduler->Suspended(*s);
  }
}

void SetWaitOperation(Routine::CoHandle h, AsyncOperationPtr op) {
  if (RoutineState* s = Prepare(h, RoutineWait::Operation, 0)) {
    // Must be set before Suspended, which treats a missing operation as already finished.
    s->operation = std::move(op);
    if (s->scheduler) s->scheduler->Suspended(*s);
  }
}

double ScaledNow() {
  Engine* e = Engine::Current();
  return e ? e->time().time : 0;
}

double UnscaledNow() {
  Engine* e = Engine::Current();
  return e ? e->time().unscaledTime : 0;
}

}  // namespace detail

namespace {
// Earliest first; equal times in the order their waits began.
bool Later(const auto& a, const auto& b) { return a.until > b.until || (a.until == b.until && a.order > b.order); }

std::string ExceptionText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return std::string("an exception: ") + e.what();
  } catch (...) {
  }
  return "an unknown exception";
}
}  // namespace

// Completion callbacks hold a weak reference to this pointer rather than the scheduler itself, so
// one that fires after destruction finds nothing to call.
RoutineScheduler::RoutineScheduler() : self_(std::make_shared<RoutineScheduler*>(this)) {
  nextFrame_.reserve(64);
  walk_.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
  StopAll();
  *self_ = nullptr;
}

void RoutineScheduler::LinkOwner(RoutineState& s, Component& owner) {
  s.prevOfOwner = kNoRoutine;
  s.nextOfOwner = owner.firstRoutine_;
  if (owner.firstRoutine_ != kNoRoutine) At(owner.firstRoutine_).prevOfOwner = s.index;
  owner.firstRoutine_ = s.index;
}

// A routine with no predecessor heads its owner's list, so the component's head index must move.
// The owner is looked up by id because it may already have been freed.
void RoutineScheduler::UnlinkOwner(RoutineState& s) {
  if (s.prevOfOwner != kNoRoutine) {
    At(s.prevOfOwner).nextOfOwner = s.nextOfOwner;
  } else if (auto* owner = static_cast<Component*>(Object::Resolve(s.owner))) {
    if (owner->firstRoutine_ == s.index) owner->firstRoutine_ = s.nextOfOwner;
  }
  if (s.nextOfOwner != kNoRoutine) At(s.nextOfOwner).prevOfOwner = s.prevOfOwner;
  s.prevOfOwner = s.nextOfOwner = kNoRoutine;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string_view name) {
  if (!routine.h_) return {};
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    // States live in fixed chunks, so their addresses hold while the pool grows; promises keep raw
    // pointers to them.
    if (capacity_ % kChunk == 0) chunks_.push_back(std::make_unique<RoutineState[]>(kChunk));
    index = capacity_++;
    At(index).index = index;
  }
  RoutineState& s = At(index);
  s.inUse = true;
  s.stopped = false;
  s.running = false;
  s.scheduler = this;
  s.owner = owner.Id();
  s.name.assign(name);
  s.ownerName.assign(owner.gameObject().name());
  s.root = std::move(routine);
  s.root.h_.promise().state = &s;
  s.leaf = s.root.h_;
  s.wait = RoutineWait::None;
  s.waitSerial = 0;
  s.condition = nullptr;
  s.operation.reset();
  LinkOwner(s, owner);
  ++activeCount_;
  // Taken before Resume, as the routine may finish in its first stretch: Finish then advances the
  // generation and this handle correctly reads as ended.
  RoutineHandle handle{index, s.generation};
  Resume(s);  // runs synchronously up to its first wait
  return handle;
}

void RoutineScheduler::Suspended(RoutineState& s) {
  if (++nextSerial_ == 0) nextSerial_ = 1;
  s.waitSerial = nextSerial_;
  const Entry entry{s.index, s.waitSerial};
  switch (s.wait) {
    case RoutineWait::NextFrame: nextFrame_.push_back(entry); break;
    case RoutineWait::EndOfFrame: endOfFrame_.push_back(entry); break;
    case RoutineWait::Until: until_.push_back(entry); break;
    case RoutineWait::Seconds:
    case RoutineWait::RealSeconds: {
      auto& heap = s.wait == RoutineWait::Seconds ? scaledTimers_ : realTimers_;
      heap.push_back({s.until, s.waitSerial, s.index, s.waitSerial});
      std::push_heap(heap.begin(), heap.end(), [](const Timer& a, const Timer& b) { return Later(a, b); });
      break;
    }
    case RoutineWait::Operation: {
      if (!s.operation) {
        operationsDone_.push_back(entry);
        break;
      }
      std::weak_ptr<RoutineScheduler*> weak = self_;
      // Captures an index and serial instead of the state, which may be serving another wait or
      // routine by the time the operation completes.
      s.operation->OnCompleted([weak, entry](AsyncOperation&) {
        if (auto self = weak.lock(); self && *self) (*self)->OperationDone(entry.index, entry.serial);
      });
      break;
    }
    case RoutineWait::None: break;
  }
}

// Only queues the entry: the routine resumes in ResumeFrameWaits, not inside the operation's
// completion call.
void RoutineScheduler::OperationDone(std::uint32_t index, std::uint32_t serial) {
  if (index < capacity_) operationsDone_.push_back({index, serial});
}

// Finishes the routine when its owner is freed or marked for destruction, so after false the
// caller must leave the state alone.
bool RoutineScheduler::OwnerAlive(RoutineState& s) {
  Object* owner = Object::Resolve(s.owner);
  if (owner && !owner->IsDestroyed()) return true;
  Finish(s);
  return false;
}

void RoutineScheduler::Resume(RoutineState& s) {
  // Cleared before resuming, since the coroutine may set its next wait before resume returns, and
  // since Finish would otherwise count an already popped timer as stale.
  s.wait = RoutineWait::None;
  s.condition = nullptr;
  s.operation.reset();
  // While set, Stop and StopOwned only raise the stopped flag, because a frame must not be
  // destroyed while it executes.
  s.running = true;
  s.leaf.resume();
  s.running = false;
  auto& promise = s.root.h_.promise();
  if (s.root.h_.done()) {
    if (promise.error)
      Log::Error("Routine '" + s.name + "' of '" + s.ownerName + "' ended by " + ExceptionText(promise.error));
    Finish(s);
  } else if (s.stopped) {
    Finish(s);
  }
}

void RoutineScheduler::Finish(RoutineState& s) {
  if (!s.inUse) return;
  if (s.wait == RoutineWait::Seconds || s.wait == RoutineWait::RealSeconds) ++staleTimers_;
  UnlinkOwner(s);
  s.inUse = false;
  s.stopped = true;
  s.running = false;
  s.waitSerial = 0;
  s.wait = RoutineWait::None;
  if (++s.generation == 0) s.generation = 1;
  // Destroying the outermost frame destroys the frames it awaits, running their locals' destructors.
  Routine dead = std::move(s.root);
  s.condition = nullptr;
  s.operation.reset();
  s.leaf = {};
  --activeCount_;
  // Freed before the frames are destroyed, so a routine started by one of their destructors may
  // take this very slot.
  freeSlots_.push_back(s.index);
  // `dead` goes out of scope here; its destructors may stop further routines, which is safe now.
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle.IsValid() || handle.index >= capacity_) return;
  RoutineState& s = At(handle.index);
  if (!s.inUse || s.generation != handle.generation) return;
  if (s.running) {
    s.stopped = true;  // ends at its next wait
    return;
  }
  Finish(s);
}

void RoutineScheduler::StopOwned(ObjectId owner, std::string_view name, bool byName) {
  if (activeCount_ == 0) return;
  if (auto* c = dynamic_cast<Component*>(Object::Resolve(owner))) StopOwned(*c, name, byName);
}

void RoutineScheduler::StopOwned(Component& owner, std::string_view name, bool byName) {
  std::uint32_t i = owner.firstRoutine_;
  while (i != kNoRoutine) {
    RoutineState& s = At(i);
    // Read before Finish clears the links. With routines 3, 7 and 2 in the list, ending 3 may
    // destroy a local that stops 7; slot 7 is then free or has a new generation, and the walk
    // restarts at the head, now 2.
    const std::uint32_t next = s.nextOfOwner;
    const std::uint32_t nextGeneration = next != kNoRoutine ? At(next).generation : 0;
    if (!byName || s.name == name) {
      if (s.running)
        s.stopped = true;
      else
        Finish(s);
    }
    // A stopped routine's destructors may have ended the next one too: then start over.
    if (next != kNoRoutine && (!At(next).inUse || At(next).generation != nextGeneration))
      i = owner.firstRoutine_;
    else
      i = next;
  }
}

// Also true while suspended, and for a stopped routine still executing until it returns to Resume.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  if (!handle.IsValid() || handle.index >= capacity_) return false;
  const RoutineState& s = At(handle.index);
  return s.inUse && s.generation == handle.generation;
}

void RoutineScheduler::ResumeTimers(std::vector<Timer>& heap, std::int64_t frame, double now) {
  auto later = [](const Timer& a, const Timer& b) { return Later(a, b); };
  while (!heap.empty() && heap.front().until <= now + 1e-9) {
    std::pop_heap(heap.begin(), heap.end(), later);
    const Timer t = heap.back();
    heap.pop_back();
    RoutineState* s = Current({t.index, t.serial});
    if (!s) {
      if (staleTimers_ > 0) --staleTimers_;
      continue;
    }
    if (s->frame >= frame) {  // began this frame: resumes from the next one
      // Set aside until the loop ends; pushed straight back, a due timer would be popped again
      // without end.
      deferredTimers_.push_back(t);
      continue;
    }
    if (OwnerAlive(*s)) Resume(*s);
  }
  for (const Timer& t : deferredTimers_) {
    heap.push_back(t);
    std::push_heap(heap.begin(), heap.end(), later);
  }
  deferredTimers_.clear();
}

void RoutineScheduler::PruneTimers() {
  // Rebuilds only with at least 64 stale timers making up half or more of both heaps together: 100
  // of 180 prunes, 100 of 300 does not.
  if (staleTimers_ < 64 || staleTimers_ * 2 < scaledTimers_.size() + realTimers_.size()) return;
  auto later = [](const Timer& a, const Timer& b) { return Later(a, b); };
  for (auto* heap : {&scaledTimers_, &realTimers_}) {
    std::erase_if(*heap, [&](const Timer& t) { return !Current({t.index, t.serial}); });
    std::make_heap(heap->begin(), heap->end(), later);
  }
  staleTimers_ = 0;
}

void RoutineScheduler::ResumeFrameWaits(std::int64_t frame, double time, double unscaledTime) {
  // Next frame. The list is swapped out, so that waits begun while it is walked join the next round.
  walk_.clear();
  walk_.swap(nextFrame_);
  for (const Entry& e : walk_) {
    RoutineState* s = Current(e);
    if (!s) continue;
    if (s->frame >= frame) {
      nextFrame_.push_back(e);
      continue;
    }
    if (OwnerAlive(*s)) Resume(*s);
  }
  walk_.clear();

  ResumeTimers(scaledTimers_, frame, time);
  ResumeTimers(realTimers_, frame, unscaledTime);

  // Conditions, tested once a frame; those still false keep their place.
  walk_.swap(until_);
  // Compacts in place: kept never passes i, so no unread entry is overwritten.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < walk_.size(); ++i) {
    const Entry e = walk_[i];
    RoutineState* s = Current(e);
    if (!s) continue;
    if (s->frame >= frame) {
      walk_[kept++] = e;
      continue;
    }
    if (!OwnerAlive(*s)) continue;
    bool ready = true;
    try {
      ready = !s->condition || s->condition();
    } catch (...) {
      Log::Error("Condition of routine '" + s->name + "' of '" + s->ownerName + "' failed with " +
                 ExceptionText(std::current_exception()) + "; the routine ends");
      Finish(*s);
      continue;
    }
    if (ready)
      Resume(*s);
    else
      walk_[kept++] = e;
  }
  walk_.resize(kept);
  // Waits begun during the walk went to until_ and follow those kept.
  walk_.insert(walk_.end(), until_.begin(), until_.end());
  until_.swap(walk_);
  walk_.clear();

  // Finished operations, queued by their completion.
  walk_.swap(operationsDone_);
  for (const Entry& e : walk_) {
    RoutineState* s = Current(e);
    // No frame test here, unlike the passes above: a wait begun earlier in this frame can resume
    // in it if its operation is done.
    if (s && s->wait == RoutineWait::Operation && OwnerAlive(*s)) Resume(*s);
  }
  walk_.clear();
  PruneTimers();
}

// Waits begun in this frame do resume at its end; one begun during the walk lands in the emptied
// list and waits for the next call.
void RoutineScheduler::ResumeEndOfFrame() {
  walk_.clear();
  walk_.swap(endOfFrame_);
  for (const Entry& e : walk_) {
    RoutineState* s = Current(e);
    if (s && OwnerAlive(*s)) Resume(*s);
  }
  walk_.clear();
}

void RoutineScheduler::StopAll() {
  for (std::uint32_t i = 0; i < capacity_; ++i)
    if (At(i).inUse) Finish(At(i));
  // Cleared after the loop, because Finish leaves queue entries behind and raises the stale count.
  nextFrame_.clear();
  endOfFrame_.clear();
  until_.clear();
  operationsDone_.clear();
  scaledTimers_.clear();
  realTimers_.clear();
  staleTimers_ = 0;
}

}  // namespace engine
