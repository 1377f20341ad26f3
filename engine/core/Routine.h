#pragma once
// Routines: frame-stepped C++20 coroutines owned by a component.
//
//   Routine Blink(float period) {
//     while (true) { Toggle(); co_await Seconds(period); }
//   }
//   StartRoutine(Blink(0.5f), "blink");
//
// A routine is created suspended and starts when a component starts it, running at once up to
// its first wait. Waiting on another routine runs that one at once (symmetric transfer) and
// continues when it finishes; an exception thrown inside propagates to the awaiting routine, and
// from the outermost one it is logged with the owner's name and ends only that routine.
// Stopping a routine destroys its frames, so its locals' destructors run.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine {

struct RoutineState;
class Routine;
struct NextFrame;
struct EndOfFrame;
struct Seconds;
struct RealSeconds;
struct Until;
struct Await;

// A wait of its own that a routine may await derives from this; it must suspend through the
// scheduler (detail::SetWait and its kin), or the routine would never resume.
struct RoutineWaitBase {};

// What a routine may await: the engine's waits, an asynchronous operation and another routine.
// Anything else is refused when the routine is compiled, as it would leave the routine hanging.
template <class T>
inline constexpr bool kIsRoutineWait =
    std::is_same_v<T, Routine> || std::is_same_v<T, AsyncOperationPtr> || std::is_base_of_v<RoutineWaitBase, T>;

// Names one started routine, for stopping it. Stale handles are harmless.
struct RoutineHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool IsValid() const { return generation != 0; }
  explicit operator bool() const { return IsValid(); }
};

enum class RoutineWait : std::uint8_t {
  None,        // running, or about to be resumed
  NextFrame,   // the routine phase of the next frame
  EndOfFrame,  // the end-of-frame phase of this frame
  Seconds,     // scaled time reaches a point
  RealSeconds, // unscaled time reaches a point
  Until,       // a condition holds (checked once a frame)
  Operation,   // an asynchronous operation finished
};

class Routine {
 public:
  struct promise_type;
  using CoHandle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(CoHandle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;       // the started routine this frame belongs to
    std::coroutine_handle<> parent;      // the routine waiting on this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { error = std::current_exception(); }

    template <class A>
    A&& await_transform(A&& wait) noexcept {
      static_assert(kIsRoutineWait<std::remove_cvref_t<A>>,
                    "a routine awaits NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Await, an "
                    "AsyncOperationPtr or another Routine (or a wait deriving from RoutineWaitBase)");
      return std::forward<A>(wait);
    }
  };

  Routine() = default;
  explicit Routine(CoHandle h) : h_(h) {}
  Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (h_) h_.destroy();
      h_ = std::exchange(other.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool IsDone() const { return !h_ || h_.done(); }

  // Awaiting a routine from inside another.
  bool await_ready() const noexcept { return IsDone(); }
  std::coroutine_handle<> await_suspend(CoHandle parent) noexcept;
  void await_resume() const {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  friend class RoutineScheduler;
  CoHandle h_;
};

// --- waits ---

namespace detail {
void SetWait(Routine::CoHandle h, RoutineWait kind, double until = 0);
void SetWaitUntil(Routine::CoHandle h, std::function<bool()> condition);
void SetWaitOperation(Routine::CoHandle h, AsyncOperationPtr op);
double ScaledNow();
double UnscaledNow();
}  // namespace detail

struct NextFrame : RoutineWaitBase {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const { detail::SetWait(h, RoutineWait::NextFrame); }
  void await_resume() const noexcept {}
};

struct EndOfFrame : RoutineWaitBase {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const { detail::SetWait(h, RoutineWait::EndOfFrame); }
  void await_resume() const noexcept {}
};

// Waits for a span of scaled time (stops while the time scale is 0).
struct Seconds : RoutineWaitBase {
  double seconds;
  explicit Seconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const {
    detail::SetWait(h, RoutineWait::Seconds, detail::ScaledNow() + seconds);
  }
  void await_resume() const noexcept {}
};

// Waits for a span of unscaled time.
struct RealSeconds : RoutineWaitBase {
  double seconds;
  explicit RealSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const {
    detail::SetWait(h, RoutineWait::RealSeconds, detail::UnscaledNow() + seconds);
  }
  void await_resume() const noexcept {}
};

// Waits until the condition holds; it is tested once a frame from the next frame on.
struct Until : RoutineWaitBase {
  std::function<bool()> condition;
  explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) { detail::SetWaitUntil(h, std::move(condition)); }
  void await_resume() const noexcept {}
};

// Waits for an asynchronous operation; one already finished does not wait.
struct Await : RoutineWaitBase {
  AsyncOperationPtr op;
  explicit Await(AsyncOperationPtr o) : op(std::move(o)) {}
  bool await_ready() const noexcept { return !op || op->isDone(); }
  void await_suspend(Routine::CoHandle h) { detail::SetWaitOperation(h, op); }
  void await_resume() const noexcept {}
};

}  // namespace engine

namespace engine {
// `co_await operation` for an asynchronous operation.
inline Await operator co_await(AsyncOperationPtr op) { return Await(std::move(op)); }
}  // namespace engine
