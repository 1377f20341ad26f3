/*
 * Checks when coroutine routines start, pause, resume and end, by stepping a real engine one frame
 * at a time. StartRoutine runs a body straight to its first wait, and later Step calls resume it;
 * the bodies report through shared state such as a Trace of frame numbers or the counters that
 * Forever changes. The first Step is frame 1 and a frame lasts 1/60 s, so expected frame numbers
 * can be worked out exactly. Routines hold references to test state, so that state has to live
 * until the routine has ended or been stopped.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Empty component that gives the tests something to start routines on, since a routine is tied to
// the component that starts it.
struct Host : Component {};

// Records the frame in which each step of a routine ran.
struct Trace {
  std::vector<std::pair<std::string, std::int64_t>> steps;
  // Needs a live engine, because the frame number is read from Engine::Current() at the moment of
  // the call.
  void Mark(const std::string& what) { steps.emplace_back(what, Engine::Current()->time().frameCount); }
  // Returns the first match, so a repeated step yields its earliest frame. The result is -1 while
  // the step has not run, which is how the tests show that a routine is still waiting.
  std::int64_t FrameOf(const std::string& what) const {
    for (auto& [w, f] : steps)
      if (w == what) return f;
    return -1;
  }
};

// No frame has run when a test body begins, so tests that check frame numbers call Step first to
// start in frame 1.
class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    scene = &engine.CreateScene("S");
    host = scene->CreateObject("Host")->AddComponent<Host>();
  }
  // What the routines point at outlives the engine, which stops them when it goes.
  Trace trace;
  // Coroutine frames of Forever that still exist, counted by Guard.
  int alive = 0;
  // Passes through the loop in Forever; the start counts as one, since it runs the body to its
  // first wait.
  int ticks = 0;
  Engine engine;  // 60 frames per second
  Scene* scene;
  Host* host;
};

// Chains the kinds of wait, so each one counts from the frame in which the previous one ended and
// a late wait shifts the marks after it.
Routine Waits(Trace& t) {
  t.Mark("begin");
  co_await NextFrame();
  t.Mark("next");
  co_await Seconds(0.5);
  t.Mark("half-second");
  co_await RealSeconds(0.25);
  t.Mark("real-quarter");
  co_await EndOfFrame();
  t.Mark("end-of-frame");
}

TEST_F(RoutineTest, EachWaitResumesInTheRightFrame) {
  engine.Step();  // frame 1
  host->StartRoutine(Waits(trace));
  EXPECT_EQ(trace.FrameOf("begin"), 1);  // runs synchronously to its first wait
  engine.StepFrames(60);
  EXPECT_EQ(trace.FrameOf("next"), 2);
  // frame 2 starts at 1/60 s; half a second later is frame 32.
  EXPECT_EQ(trace.FrameOf("half-second"), 32);
  // 0.25 s is 15 frames, counted from frame 32.
  EXPECT_EQ(trace.FrameOf("real-quarter"), 47);
  // The end of frame 47 is still ahead when this wait begins, so the routine goes on within the
  // same frame.
  EXPECT_EQ(trace.FrameOf("end-of-frame"), 47);
}

TEST_F(RoutineTest, ScaledWaitsStopWhileTimeIsFrozen) {
  engine.Step();
  // The trace comes in as a parameter because a coroutine keeps its parameters in its frame, while
  // captures stay in the lambda object and would be lost with it.
  auto r = [](Trace& t) -> Routine {
    co_await Seconds(0.1);
    t.Mark("scaled");
  };
  auto q = [](Trace& t) -> Routine {
    co_await RealSeconds(0.1);
    t.Mark("real");
  };
  host->StartRoutine(r(trace));
  host->StartRoutine(q(trace));
  // Both waits have already begun when the scale changes, so the scaled one has to follow the
  // clock as it runs and not a wake-up frame fixed at its start.
  engine.SetTimeScale(0);
  // Each wait is 6 frames long at normal speed, so 30 frames leave ample room.
  engine.StepFrames(30);
  EXPECT_EQ(trace.FrameOf("scaled"), -1);
  EXPECT_NE(trace.FrameOf("real"), -1);
  engine.SetTimeScale(1);
  engine.StepFrames(30);
  EXPECT_NE(trace.FrameOf("scaled"), -1);
}

TEST_F(RoutineTest, UntilAndOperationWaits) {
  bool flag = false;
  AsyncOperationPtr op = std::make_shared<AsyncOperation>();
  // The flag is a reference so that the routine sees it change later; the operation pointer is
  // copied into the coroutine frame.
  auto r = [](Trace& t, bool& f, AsyncOperationPtr o) -> Routine {
    co_await Until([&f] { return f; });
    t.Mark("until");
    co_await o;
    t.Mark("op");
  };
  engine.Step();
  host->StartRoutine(r(trace, flag, op));
  engine.StepFrames(3);
  EXPECT_EQ(trace.FrameOf("until"), -1);
  flag = true;
  engine.Step();  // frame 5
  EXPECT_EQ(trace.FrameOf("until"), 5);
  op->Complete();
  // The routine goes on inside Step and not inside Complete(), so its mark carries frame 6 and not
  // 5.
  engine.Step();
  EXPECT_EQ(trace.FrameOf("op"), 6);
}

Routine Child(Trace& t, int& depth) {
  ++depth;
  t.Mark("child-begin");
  co_await NextFrame();
  t.Mark("child-end");
  --depth;
}

Routine Parent(Trace& t, int& depth) {
  t.Mark("parent-begin");
  co_await Child(t, depth);
  t.Mark("parent-end");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAtOnceAndContinuesWhenItEnds) {
  int depth = 0;  // the routine ends within the test
  engine.Step();
  host->StartRoutine(Parent(trace, depth));
  EXPECT_EQ(trace.FrameOf("child-begin"), 1);
  engine.Step();
  EXPECT_EQ(trace.FrameOf("child-end"), 2);
  // The parent resumes in the frame in which its child ends, so nesting adds no delay.
  EXPECT_EQ(trace.FrameOf("parent-end"), 2);
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
}

// Makes the lifetime of a coroutine frame visible. A routine stopped at a wait never reaches its
// closing brace, but destroying its frame still runs the destructors of its locals.
struct Guard {
  int* alive;
  explicit Guard(int* a) : alive(a) { ++*alive; }
  ~Guard() { --*alive; }
};

// Has no way out of its loop, so its frame goes away only when something else ends the routine.
Routine Forever(int* alive, int* ticks) {
  Guard g(alive);
  while (true) {
    ++*ticks;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, StoppedWithItsComponentAndByHandleAndName) {
  host->StartRoutine(Forever(&alive, &ticks), "spin");
  RoutineHandle h = host->StartRoutine(Forever(&alive, &ticks));
  // Both guards exist before any Step, because starting a routine runs it up to its first wait.
  EXPECT_EQ(alive, 2);
  engine.Step();
  host->StopRoutine(h);
  EXPECT_EQ(alive, 1);  // the stopped frame's locals were destroyed
  host->StopRoutine(h);  // stale handle: harmless
  host->StopRoutine("spin");
  EXPECT_EQ(alive, 0);

  host->StartRoutine(Forever(&alive, &ticks));
  GameObject::Destroy(&host->gameObject());
  // Destroy only marks the object, so a frame has to pass before the routine is checked.
  engine.Step();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
  host->StartRoutine(Forever(&alive, &ticks));
  host->gameObject().SetActive(false);
  // No Step comes before this check: deactivating stops the routines on the spot.
  EXPECT_EQ(alive, 0);
  LogCapture log;
  EXPECT_FALSE(host->StartRoutine(Forever(&alive, &ticks)).IsValid());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "couldn't be started"));
}

// Waits once so that the exception arises during a later resume, after StartRoutine has returned.
Routine ThrowsLater(Trace& t) {
  co_await NextFrame();
  throw std::runtime_error("broken step");
  t.Mark("never");
}

Routine CatchesChild(Trace& t) {
  try {
    // An exception that leaves an awaited routine is rethrown at this co_await, so the parent can
    // handle it and carry on.
    co_await ThrowsLater(t);
  } catch (const std::runtime_error&) {
    t.Mark("caught");
  }
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutineAndIsLoggedWithOwner) {
  LogCapture log;
  host->StartRoutine(ThrowsLater(trace), "fragile");
  host->StartRoutine(Forever(&alive, &ticks));
  host->StartRoutine(CatchesChild(trace));
  engine.StepFrames(3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine 'fragile' of 'Host' ended by an exception: broken step"));
  EXPECT_NE(trace.FrameOf("caught"), -1);
  EXPECT_EQ(alive, 1);
  // Three frames bring at least three ticks, so the failing routine beside it held nothing up.
  EXPECT_GE(ticks, 3);
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
  struct Self : Component {
    RoutineHandle handle;
    int after = 0;
    Routine Run() {
      // Lets StartRoutine return first; without this wait StopRoutine would run before handle had
      // been assigned.
      co_await NextFrame();
      StopRoutine(handle);
      ++after;  // still runs: the stop takes effect at the next wait
      co_await NextFrame();
      ++after;
    }
  };
  auto* s = scene->CreateObject("Self")->AddComponent<Self>();
  s->handle = s->StartRoutine(s->Run());
  engine.StepFrames(3);
  EXPECT_EQ(s->after, 1);
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
}


static_assert(kIsRoutineWait<NextFrame> && kIsRoutineWait<Seconds> && kIsRoutineWait<Until> &&
              kIsRoutineWait<Await> && kIsRoutineWait<AsyncOperationPtr> && kIsRoutineWait<Routine>);
// Anything else is refused when the routine is compiled (it would hang the routine for good).
static_assert(!kIsRoutineWait<int> && !kIsRoutineWait<std::suspend_always>);

TEST_F(RoutineTest, ARoutineOfAComponentMarkedForDestroyDoesNotResume) {
  struct Killer : Component {
    Component* victim = nullptr;
    void Update() override {
      if (victim) GameObject::Destroy(&victim->gameObject());
      // Cleared so that the next Update does not reach for a component that is gone by then.
      victim = nullptr;
    }
  };
  auto* killer = scene->CreateObject("Killer")->AddComponent<Killer>();
  host->StartRoutine(Forever(&alive, &ticks));
  engine.Step();
  // Taken after an ordinary frame; one further tick would mean the routine ran again after its
  // object was marked.
  const int before = ticks;
  killer->victim = host;  // marked in the per-frame phase, before the routines resume
  engine.Step();
  EXPECT_EQ(ticks, before);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, AThrowingConditionEndsOnlyItsRoutine) {
  int checks = 0;
  auto r = [](int& n) -> Routine {
    co_await Until([&n]() -> bool {
      ++n;
      throw std::runtime_error("bad condition");
    });
  };
  LogCapture log;
  host->StartRoutine(r(checks), "picky");
  host->StartRoutine(Forever(&alive, &ticks));
  engine.StepFrames(3);
  // Still 1 after three frames: a condition that has thrown is not evaluated again.
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "routine 'picky' of 'Host'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad condition"));
  EXPECT_EQ(engine.routines().ActiveCount(), 1u);
  EXPECT_GE(ticks, 3);
}

TEST_F(RoutineTest, StoppingAComponentsRoutinesLeavesOthersAlone) {
  auto* other = scene->CreateObject("Other")->AddComponent<Host>();
  int otherAlive = 0, otherTicks = 0;
  // Only the middle routine gets the name, so stopping by name takes alive from 3 to 2.
  for (int i = 0; i < 3; ++i) host->StartRoutine(Forever(&alive, &ticks), i == 1 ? "named" : "");
  for (int i = 0; i < 2; ++i) other->StartRoutine(Forever(&otherAlive, &otherTicks), "named");
  host->StopRoutine("named");
  EXPECT_EQ(alive, 2);
  // Names are matched within one component, so the two routines called "named" on the other object
  // go on.
  EXPECT_EQ(otherAlive, 2);
  host->StopAllRoutines();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(otherAlive, 2);
  // Has to happen before the test body returns: these guards point at its locals, while the engine
  // belongs to the fixture and lives longer.
  GameObject::DestroyImmediate(&other->gameObject());
  EXPECT_EQ(otherAlive, 0);
  engine.Step();
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, TimeWaitsResumeInTimeOrderAndOnlyWhenDue) {
  std::vector<int> order;
  auto r = [](std::vector<int>& out, double s, int id) -> Routine {
    co_await Seconds(s);
    out.push_back(id);
  };
  engine.Step();
  // Started out of time order, so the expected result cannot come from start order alone.
  host->StartRoutine(r(order, 0.3, 3));
  host->StartRoutine(r(order, 0.1, 1));
  host->StartRoutine(r(order, 0.2, 2));
  host->StartRoutine(r(order, 0.1, 11));  // the same time: in the order the waits began
  host->StartRoutine(r(order, 0, 0));     // due at once, yet not in the frame it began
  EXPECT_TRUE(order.empty());
  engine.Step();
  EXPECT_EQ(order, (std::vector<int>{0}));
  // 30 frames are 0.5 s, enough for the longest wait of 0.3 s.
  engine.StepFrames(30);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 11, 2, 3}));
}

TEST_F(RoutineTest, AnOperationWaitResumesInTheFrameAfterItCompletes) {
  auto op = std::make_shared<AsyncOperation>();
  auto r = [](Trace& t, AsyncOperationPtr o) -> Routine {
    co_await o;
    t.Mark("done");
  };
  engine.Step();
  host->StartRoutine(r(trace, op));
  engine.StepFrames(2);
  EXPECT_EQ(trace.FrameOf("done"), -1);
  op->Complete();  // between frames 3 and 4
  engine.Step();
  EXPECT_EQ(trace.FrameOf("done"), 4);
  // A routine stopped before its operation completes is not resumed by it.
  auto late = std::make_shared<AsyncOperation>();
  RoutineHandle h = host->StartRoutine(r(trace, late));
  host->StopRoutine(h);
  late->Complete();
  engine.Step();
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
}

// Uses no fixture, because the engine has to go while the operation lives on; the inner block ends
// with the routine still waiting.
TEST(RoutineLifetime, AnOperationCompletingAfterTheEngineHasGoneIsHarmless) {
  auto op = std::make_shared<AsyncOperation>();
  {
    Engine engine;
    auto* host = engine.CreateScene("S").CreateObject("Host")->AddComponent<Host>();
    auto r = [](AsyncOperationPtr o) -> Routine { co_await o; };
    host->StartRoutine(r(op));
    engine.Step();
  }
  op->Complete();
  EXPECT_TRUE(op->isDone());
}

}  // namespace
