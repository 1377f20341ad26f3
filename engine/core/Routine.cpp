#include "engine/core/Routine.h"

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
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(CoHandle parent) noexcept {
  auto& child = h_.promise();
  child.parent = parent;
  child.state = parent.promise().state;
  if (child.state) child.state->leaf = h_;
  return h_;
}

namespace detail {

void SetWait(Routine::CoHandle h, RoutineWait kind, double until) {
  RoutineState* s = h.promise().state;
  if (!s) return;
  s->leaf = h;
  s->wait = kind;
  s->until = until;
  Engine* e = Engine::Current();
  s->frame = e ? e->time().frameCount : 0;
}

void SetWaitUntil(Routine::CoHandle h, std::function<bool()> condition) {
  SetWait(h, RoutineWait::Until);
  if (RoutineState* s = h.promise().state) s->condition = std::move(condition);
}

void SetWaitOperation(Routine::CoHandle h, AsyncOperationPtr op) {
  SetWait(h, RoutineWait::Operation);
  if (RoutineState* s = h.promise().state) s->operation = std::move(op);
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

RoutineScheduler::RoutineScheduler() {
  order_.reserve(64);
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string_view name) {
  if (!routine.h_) return {};
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<RoutineState>());
    slots_.back()->index = index;
  }
  RoutineState& s = *slots_[index];
  s.inUse = true;
  s.stopped = false;
  s.running = false;
  s.owner = owner.Id();
  s.name.assign(name);
  s.ownerName.assign(owner.gameObject().name());
  s.root = std::move(routine);
  s.root.h_.promise().state = &s;
  s.leaf = s.root.h_;
  s.wait = RoutineWait::None;
  s.condition = nullptr;
  s.operation.reset();
  order_.push_back(index);
  ++activeCount_;
  RoutineHandle handle{index, s.generation};
  Resume(s);  // runs synchronously up to its first wait
  return handle;
}

void RoutineScheduler::Resume(RoutineState& s) {
  s.wait = RoutineWait::None;
  s.condition = nullptr;
  s.operation.reset();
  s.running = true;
  s.leaf.resume();
  s.running = false;
  auto& promise = s.root.h_.promise();
  if (s.root.h_.done()) {
    if (promise.error) {
      try {
        std::rethrow_exception(promise.error);
      } catch (const std::exception& e) {
        Log::Error("Routine '" + s.name + "' of '" + s.ownerName + "' ended by an exception: " + e.what());
      } catch (...) {
        Log::Error("Routine '" + s.name + "' of '" + s.ownerName + "' ended by an unknown exception");
      }
    }
    Finish(s);
  } else if (s.stopped) {
    Finish(s);
  }
}

void RoutineScheduler::Finish(RoutineState& s) {
  if (!s.inUse) return;
  s.inUse = false;
  s.stopped = true;
  ++s.generation;
  if (s.generation == 0) s.generation = 1;
  // Destroying the outermost frame destroys the frames it awaits, running their locals' destructors.
  Routine dead = std::move(s.root);
  s.condition = nullptr;
  s.operation.reset();
  s.leaf = {};
  --activeCount_;
  for (auto& o : order_)
    if (o == static_cast<std::int64_t>(s.index)) {
      o = -1;
      ++holes_;
      break;
    }
  freeSlots_.push_back(s.index);
  // `dead` goes out of scope here; its destructors may stop further routines, which is safe now.
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle.IsValid() || handle.index >= slots_.size()) return;
  RoutineState& s = *slots_[handle.index];
  if (!s.inUse || s.generation != handle.generation) return;
  if (s.running) {
    s.stopped = true;  // ends at its next wait
    return;
  }
  Finish(s);
}

void RoutineScheduler::StopOwned(ObjectId owner, std::string_view name, bool byName) {
  if (activeCount_ == 0) return;
  for (auto& slot : slots_) {
    RoutineState& s = *slot;
    if (!s.inUse || !(s.owner == owner)) continue;
    if (byName && s.name != name) continue;
    if (s.running)
      s.stopped = true;
    else
      Finish(s);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  if (!handle.IsValid() || handle.index >= slots_.size()) return false;
  const RoutineState& s = *slots_[handle.index];
  return s.inUse && s.generation == handle.generation;
}

void RoutineScheduler::ResumeFrameWaits(std::int64_t frame, double time, double unscaledTime) {
  ++walking_;
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::int64_t index = order_[i];
    if (index < 0) continue;
    RoutineState& s = *slots_[static_cast<std::size_t>(index)];
    if (!s.inUse || s.stopped || s.running) continue;
    bool ready = false;
    switch (s.wait) {
      case RoutineWait::NextFrame: ready = frame > s.frame; break;
      case RoutineWait::Seconds: ready = frame > s.frame && time + 1e-9 >= s.until; break;
      case RoutineWait::RealSeconds: ready = frame > s.frame && unscaledTime + 1e-9 >= s.until; break;
      case RoutineWait::Until: ready = frame > s.frame && (!s.condition || s.condition()); break;
      case RoutineWait::Operation: ready = !s.operation || s.operation->isDone(); break;
      case RoutineWait::None:
      case RoutineWait::EndOfFrame: break;
    }
    if (ready) Resume(s);
  }
  if (--walking_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++walking_;
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::int64_t index = order_[i];
    if (index < 0) continue;
    RoutineState& s = *slots_[static_cast<std::size_t>(index)];
    if (s.inUse && !s.stopped && !s.running && s.wait == RoutineWait::EndOfFrame) Resume(s);
  }
  if (--walking_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  if (holes_ == 0) return;
  std::erase(order_, -1);
  holes_ = 0;
}

void RoutineScheduler::StopAll() {
  for (auto& slot : slots_)
    if (slot->inUse) Finish(*slot);
  Compact();
}

}  // namespace engine
