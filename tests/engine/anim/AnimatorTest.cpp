/*
 * Drives animator controllers through a real Engine, frame by frame, and checks which state is
 * current, which behaviour callbacks ran and in which frame clip events arrived. A test builds a
 * controller, puts an Animator with it on an object, sets parameters and steps; transitions are
 * taken in the step, not when a parameter is set. A frame lasts 1/60 s, so lengths in seconds turn
 * into frame counts, such as 30 frames for 0.5 s. State behaviours write to the fixture's shared
 * log, while event receivers sit as components beside the Animator and keep what they were sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Goes through the current engine because behaviours and receivers hold no reference to one; an
// Engine must be alive when it is called.
std::int64_t Frame() { return Engine::Current()->time().frameCount; }

// Counts what a state's behaviour is told, with the frame of each call.
struct Calls {
  // Entries look like "Open.Enter@4" and stand in call order, so one comparison checks the state,
  // the kind of call, the frame and the order.
  std::vector<std::string> log;
};

class RecordingBehaviour : public StateMachineBehaviour {
 public:
  RecordingBehaviour(Calls* calls, std::string tag) : calls_(calls), tag_(std::move(tag)) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
    calls_->log.push_back(tag_ + ".Enter@" + std::to_string(Frame()));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
    calls_->log.push_back(tag_ + ".Exit@" + std::to_string(Frame()));
  }

 private:
  // Borrowed from the fixture. The controller's state creates the behaviour from forwarded
  // arguments, so a shared log is how a test sees its calls.
  Calls* calls_;
  std::string tag_;
};

// Declares the operations that the test clips call.
class Listener : public Component, public AnimationEventReceiver {
 public:
  // Handlers are registered by name in the constructor, so the component is ready to receive as
  // soon as it has been added. Each argument type has its own registration call.
  Listener() {
    AddAnimationEvent("OnClosingAnimationFinish", [this] { closedAt.push_back(Frame()); });
    AddAnimationEventInt("Step", [this](int v) { ints.push_back(v); });
    // The view is copied into a string of its own, since the text behind it need not outlive the
    // call.
    AddAnimationEventString("Say", [this](std::string_view s) { words.emplace_back(s); });
  }
  std::vector<std::int64_t> closedAt;
  std::vector<int> ints;
  std::vector<std::string> words;
};

class AnimatorTest : public ::testing::Test {
 protected:
  Engine engine;
  Calls calls;
  // Has to stay below engine: members are initialised in the order they are declared, and this one
  // calls engine.
  Scene& scene = engine.CreateScene("S");

  // The shape of a popup body: idle until "Open", opens, closes on "Close", and the closing
  // clip ends with an event.
  std::shared_ptr<AnimatorController> PopupController(float openFade = 0) {
    auto c = std::make_shared<AnimatorController>("Popup");
    c->AddTrigger("Open");
    c->AddTrigger("Close");
    c->AddState("Idle");
    c->AddState("Open", 0.25f).AddStateMachineBehaviour<RecordingBehaviour>(&calls, "Open");
    // The event lies exactly at the clip's end, so it arrives only if the step that reaches 0.5 s
    // includes that moment.
    c->AddState("Close", 0.5f)
        .AddEvent(0.5f, "OnClosingAnimationFinish")
        .AddStateMachineBehaviour<RecordingBehaviour>(&calls, "Close");
    c->AddAnyStateTransition("Open").AddCondition(AnimatorConditionMode::If, "Open").SetDuration(openFade);
    c->AddAnyStateTransition("Close").AddCondition(AnimatorConditionMode::If, "Close");
    return c;
  }

  // The controller is passed as shared and const, so several animators can run from the same one.
  // The optional out pointer hands back the object for tests that add receivers to it or switch it
  // on and off.
  Animator* MakeAnimator(std::shared_ptr<const AnimatorController> c, GameObject** out = nullptr) {
    GameObject* go = scene.CreateObject("Body");
    if (out) *out = go;
    return go->AddComponent<Animator>(std::move(c));
  }
};

}  // namespace

TEST_F(AnimatorTest, TriggerEntersTheStateOnceAndTheClipEndEventArrivesInTheRightFrame) {
  GameObject* go = nullptr;
  Animator* animator = MakeAnimator(PopupController(), &go);
  auto* listener = go->AddComponent<Listener>();
  engine.StepFrames(3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  animator->SetTrigger("Close");
  engine.Step();  // frame 4: the transition is taken in this frame's animation step
  const std::int64_t entered = Frame();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Close"));
  EXPECT_FALSE(animator->GetBool("Close")) << "the transition consumes its trigger";
  EXPECT_EQ(calls.log, (std::vector<std::string>{"Close.Enter@" + std::to_string(entered)}));

  // 0.5 s at 60 frames a second: the clip's end is reached 30 frames after entry.
  engine.StepFrames(29);
  // 29 steps after entry the clip stands at 29/60 = 0.483 s, just short of the event at 0.5 s.
  EXPECT_TRUE(listener->closedAt.empty());
  engine.Step();
  ASSERT_EQ(listener->closedAt.size(), 1u);
  EXPECT_EQ(listener->closedAt[0], entered + 30);
  // Compared with a tolerance because the time is a sum of thirty rounded steps of 1/60 s.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f);

  // A clip that does not loop sends its events once, and nothing enters the state again.
  engine.StepFrames(60);
  EXPECT_EQ(listener->closedAt.size(), 1u);
  EXPECT_EQ(calls.log.size(), 1u);
}

TEST_F(AnimatorTest, CrossFadeEntersAtItsStartAndExitsTheSourceAtItsEnd) {
  auto c = PopupController(0.1f);
  Animator* animator = MakeAnimator(c);
  engine.Step();
  animator->SetTrigger("Open");
  engine.Step();
  const std::int64_t start = Frame();
  EXPECT_TRUE(animator->IsInTransition(0));
  // While a fade runs, the state being left still counts as the current one and the target is
  // reported as the next.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Open"));
  // The target's enter call comes when the fade starts, although the state becomes current only
  // when it ends. Idle has no recorder, so its own exit leaves no entry.
  EXPECT_EQ(calls.log, (std::vector<std::string>{"Open.Enter@" + std::to_string(start)}));

  // A trigger set during the fade is kept until the fade is over, then taken.
  animator->SetTrigger("Close");
  engine.StepFrames(5);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetBool("Close"));
  engine.Step();  // six frames of 1/60 s cover 0.1 s
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Close"));
  const std::string end = std::to_string(start + 6);
  // One step both ends the fade and takes the waiting trigger, so "Open" is left in the frame in
  // which it became current. In a transition the new state's enter call comes before the old
  // state's exit call, hence Close before Open.
  EXPECT_EQ(calls.log, (std::vector<std::string>{"Open.Enter@" + std::to_string(start), "Close.Enter@" + end,
                                                 "Open.Exit@" + end}));
}

struct ConditionCase {
  const char* label;
  AnimatorControllerParameterType type;
  AnimatorConditionMode mode;
  // The bool rows leave this at 0, since their modes look at the parameter alone.
  float threshold;
  float value;  // bools: non-zero is true
  bool passes;
};
// GoogleTest finds this overload by its name and uses it to print a failing case by its label
// instead of as raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.label; }

// Joins the fixture's engine and helpers with the parameter interface, so each row gets a fresh
// engine.
class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, TransitionFollowsItsCondition) {
  const ConditionCase& k = GetParam();
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("p", k.type);
  c->AddState("A");
  c->AddState("B");
  // This is the sole way into B, so being in B after one step shows that the condition held, and
  // staying in A that it did not.
  c->GetState("A")->AddTransition("B").AddCondition(k.mode, "p", k.threshold);
  Animator* animator = MakeAnimator(c);
  // The table keeps all values as floats, and the setter has to match the declared type: 3.0
  // becomes the int 3, and any non-zero value becomes true.
  switch (k.type) {
    case AnimatorControllerParameterType::Int: animator->SetInteger("p", static_cast<int>(k.value)); break;
    case AnimatorControllerParameterType::Float: animator->SetFloat("p", k.value); break;
    default: animator->SetBool("p", k.value != 0); break;
  }
  engine.Step();
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("B"), k.passes) << k.label;
}

using PT = AnimatorControllerParameterType;
using CM = AnimatorConditionMode;
// Greater and Less are strict, which the rows with equal values pin down. The float rows use
// fractions that binary floats hold exactly, so 0.5 against 0.5 is a true tie and not a rounding
// accident.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditionTest,
    ::testing::Values(ConditionCase{"bool If true", PT::Bool, CM::If, 0, 1, true},
                      ConditionCase{"bool If false", PT::Bool, CM::If, 0, 0, false},
                      ConditionCase{"bool IfNot false", PT::Bool, CM::IfNot, 0, 0, true},
                      ConditionCase{"bool IfNot true", PT::Bool, CM::IfNot, 0, 1, false},
                      ConditionCase{"int Greater above", PT::Int, CM::Greater, 2, 3, true},
                      ConditionCase{"int Greater equal", PT::Int, CM::Greater, 2, 2, false},
                      ConditionCase{"int Less below", PT::Int, CM::Less, 2, 1, true},
                      ConditionCase{"int Less equal", PT::Int, CM::Less, 2, 2, false},
                      ConditionCase{"int Equals", PT::Int, CM::Equals, 4, 4, true},
                      ConditionCase{"int Equals other", PT::Int, CM::Equals, 4, 5, false},
                      ConditionCase{"int NotEqual", PT::Int, CM::NotEqual, 4, 5, true},
                      ConditionCase{"float Greater", PT::Float, CM::Greater, 0.5f, 0.75f, true},
                      ConditionCase{"float Greater equal", PT::Float, CM::Greater, 0.5f, 0.5f, false},
                      ConditionCase{"float Less", PT::Float, CM::Less, 0.5f, 0.25f, true}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameterised name, and names
      // must be unique: "int Less equal" becomes "int_Less_equal".
      std::string n = info.param.label;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(AnimatorTest, ExitTimeOnAClipThatEndsAndOnALoop) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("go");
  c->AddState("Once", 1.0f);
  c->AddState("Loop", 0.5f, true);
  c->AddState("After");
  // An exit time is a fraction of the clip, not seconds. Here 0.75 of a 1 s clip means 45 frames,
  // and after 44 the clip stands at 0.733.
  c->GetState("Once")->AddTransition("Loop").SetExitTime(0.75f);
  c->GetState("Loop")->AddTransition("After").SetExitTime(0.5f).AddCondition(CM::If, "go");
  Animator* animator = MakeAnimator(c);

  engine.StepFrames(44);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Once"));
  engine.Step();  // 45 frames: three quarters of a second
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Loop"));

  // On the loop the fraction 0.5 comes round once a loop (every 30 frames, at frames 15, 45, ...
  // after entry); a condition that holds only after that point waits for the next loop.
  engine.StepFrames(20);  // normalised time 0.67: past this loop's 0.5
  animator->SetBool("go", true);
  engine.StepFrames(24);  // normalised time 1.47
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Loop"));
  engine.Step();  // 1.5
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("After"));
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndOnlyUsedTriggersAreConsumed) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Hit");
  c->AddTrigger("Unused");
  c->AddBool("walk");
  c->AddState("Idle");
  c->AddState("Walk", 1.0f, true).AddStateMachineBehaviour<RecordingBehaviour>(&calls, "Walk");
  c->AddState("Hurt", 0.5f);
  c->GetState("Idle")->AddTransition("Walk").AddCondition(CM::If, "walk");
  c->GetState("Idle")->AddTransition("Hurt").AddCondition(CM::If, "Hit");
  // Without the self-transition ban the bool, which stays true, would satisfy this transition
  // again in each step and restart Walk, adding an enter call every time.
  c->AddAnyStateTransition("Walk").AddCondition(CM::If, "walk").canTransitionToSelf = false;
  // Both conditions must hold together. Once Walk is current, this is the way to Hurt, because the
  // similar transition above belongs to Idle.
  c->AddAnyStateTransition("Hurt").AddCondition(CM::If, "Hit").AddCondition(CM::If, "walk");
  Animator* animator = MakeAnimator(c);
  engine.Step();
  animator->SetBool("walk", true);
  animator->SetTrigger("Unused");
  engine.StepFrames(10);
  // A bool that stays true does not re-enter a state that may not transition to itself.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_EQ(calls.log.size(), 1u);
  EXPECT_TRUE(animator->GetBool("Unused")) << "a trigger no transition used stays set";

  animator->SetTrigger("Hit");
  engine.Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
  EXPECT_FALSE(animator->GetBool("Hit"));
  EXPECT_TRUE(animator->GetBool("walk")) << "bools are not consumed";
}

TEST_F(AnimatorTest, EventsReachEveryDeclaringComponentWithTheirArgument) {
  auto c = std::make_shared<AnimatorController>();
  // The events sit at the start, the middle and the very end of a 30-frame loop, so the wrap is
  // tested from both sides.
  c->AddState("Loop", 0.5f, true)
      .AddEvent(0.0f, "Step", 1)
      .AddEvent(0.25f, "Say", 0, "hello")
      .AddEvent(0.5f, "Step", 2);
  GameObject* go = nullptr;
  MakeAnimator(c, &go);
  auto* first = go->AddComponent<Listener>();
  auto* second = go->AddComponent<Listener>();
  engine.Step();
  EXPECT_EQ(first->ints, (std::vector<int>{1})) << "an event at time 0 fires in the first step";
  engine.StepFrames(58);  // 59 frames: just short of two loops
  // Each loop sends each of its events once; the end of one loop and the start of the next are
  // two events of the same moment, sent in that order.
  EXPECT_EQ(first->ints, (std::vector<int>{1, 2, 1}));
  // At 59 frames the first loop has sent 1, hello and 2, and the second loop 1 and hello. Frame 60
  // closes the second loop and opens the third, which adds 2 and then 1.
  EXPECT_EQ(first->words, (std::vector<std::string>{"hello", "hello"}));
  engine.Step();
  EXPECT_EQ(first->ints, (std::vector<int>{1, 2, 1, 2, 1}));
  EXPECT_EQ(second->ints, first->ints);
}

TEST_F(AnimatorTest, EventWithoutReceiverIsAnErrorAndAThrowingHandlerDoesNotStopTheOthers) {
  struct Thrower : Component, AnimationEventReceiver {
    Thrower() {
      AddAnimationEvent("Boom", [] { throw std::runtime_error("bad clip"); });
    }
  };
  struct Counter : Component, AnimationEventReceiver {
    int n = 0;
    Counter() {
      AddAnimationEvent("Boom", [this] { ++n; });
    }
  };
  auto c = std::make_shared<AnimatorController>();
  // Two events at one moment: the one without a receiver must not keep the next from being sent.
  // Six frames run the 0.1 s clip to its end.
  c->AddState("S", 0.1f).AddEvent(0.05f, "Nobody").AddEvent(0.05f, "Boom");
  GameObject* go = nullptr;
  MakeAnimator(c, &go);
  // Added before the counter, so that delivery in component order meets the exception first.
  go->AddComponent<Thrower>();
  auto* counter = go->AddComponent<Counter>();
  LogCapture capture;
  engine.StepFrames(6);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "AnimationEvent 'Nobody' has no receiver"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad clip"));
  EXPECT_EQ(counter->n, 1);
}

TEST_F(AnimatorTest, DisablingForgetsTheStateUnlessAskedToKeepIt) {
  GameObject* go = nullptr;
  Animator* animator = MakeAnimator(PopupController(), &go);
  animator->SetTrigger("Open");
  engine.Step();
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  // No step runs before the object goes inactive, so this trigger is still waiting and has to be
  // dropped along with the state.
  animator->SetTrigger("Close");
  go->SetActive(false);
  engine.Step();
  go->SetActive(true);
  // Checked before any step: the reset belongs to switching the object off and on, not to the next
  // animation step.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(animator->GetBool("Close"));
  // Set after the object came back, as a popup's show does, the trigger takes effect.
  animator->SetTrigger("Open");
  engine.Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));

  animator->keepAnimatorStateOnDisable = true;
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
}

TEST_F(AnimatorTest, SystemStepsInWakeOrderByTheTimeOfEachUpdateMode) {
  struct Order : Component, AnimationEventReceiver {
    // Filled in after the component has been added. The handler reads it only when an event
    // arrives in a step, by which time it is set.
    std::vector<std::string>* out = nullptr;
    Order() {
      AddAnimationEvent("Tick", [this] { out->push_back(gameObject().name()); });
    }
  };
  auto c = std::make_shared<AnimatorController>();
  c->AddState("S", 1.0f).AddEvent(0.0f, "Tick");
  std::vector<std::string> order;
  // The names are out of alphabetical order, so sorting by name would show up as a different
  // result from the order of waking.
  for (const char* n : {"B", "A", "C"}) {
    GameObject* go = scene.CreateObject(n);
    go->AddComponent<Animator>(c);
    go->AddComponent<Order>()->out = &order;
  }
  engine.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"B", "A", "C"}));

  Animator* scaled = GameObject::Find("A")->GetComponent<Animator>();
  Animator* unscaled = GameObject::Find("C")->GetComponent<Animator>();
  unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  const float before = scaled->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // A time scale of 0 makes the scaled step zero seconds long while frames go on, so the two
  // update modes drift apart. Thirty frames still bring the unscaled clip half a second, which is
  // 0.5 of its 1 s length.
  engine.SetTimeScale(0);
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
  EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, before + 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, AnimatorsDestroyedByAnEventAreSkippedSafely) {
  // The first animator's event destroys its own object and the second animator's at once.
  struct Wrecker : Component, AnimationEventReceiver {
    GameObject* other = nullptr;
    Wrecker() {
      AddAnimationEvent("Wreck", [this] {
        GameObject::DestroyImmediate(other);
        // Comes last because it destroys the component that owns this handler and the pointer used
        // above; nothing of the component may be read afterwards.
        GameObject::DestroyImmediate(&gameObject());
      });
    }
  };
  auto wreck = std::make_shared<AnimatorController>();
  // Both events fall into one step. The first destroys their receiver, so the second must be
  // dropped; delivered, it would use objects that are already gone.
  wreck->AddState("S", 0.1f).AddEvent(0.05f, "Wreck").AddEvent(0.05f, "Wreck");
  auto plain = std::make_shared<AnimatorController>();
  plain->AddState("S", 1.0f);
  GameObject* first = nullptr;
  GameObject* second = nullptr;
  MakeAnimator(wreck, &first);
  MakeAnimator(plain, &second);
  // The pointer has to be set before the clip reaches its event, since the handler destroys
  // whatever it points to.
  first->AddComponent<Wrecker>()->other = second;
  Animator* third = MakeAnimator(plain);
  auto system = AnimatorSystem::Of(engine);
  EXPECT_EQ(system->count(), 3u);
  engine.StepFrames(6);
  EXPECT_EQ(system->count(), 1u);
  // The survivor has moved exactly six frames, 0.1 s of a 1 s clip, so removing two animators in
  // mid-step neither skipped it nor stepped it twice.
  EXPECT_NEAR(third->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, BadTransitionsAndParametersAreReportedAndChangeNothing) {
  auto c = std::make_shared<AnimatorController>();
  c->AddInt("n");
  c->AddFloat("f");
  c->AddState("A");
  c->AddState("B");
  c->GetState("A")->AddTransition("Nowhere").AddCondition(CM::Greater, "n", 0);
  c->GetState("A")->AddTransition("B").AddCondition(CM::If, "n");        // If on an int
  c->GetState("A")->AddTransition("B").AddCondition(CM::Equals, "f", 1);  // Equals on a float
  c->GetState("A")->AddTransition("B").AddCondition(CM::Greater, "missing", 0);
  c->GetState("A")->AddTransition("B");  // neither condition nor exit time
  // Starts after the transitions were added and before the animator exists, so the five reports
  // counted below come from making the animator.
  LogCapture capture;
  Animator* animator = MakeAnimator(c);
  EXPECT_EQ(capture.Count("never fires"), 5);
  // These values would satisfy the comparisons on n and f if those transitions were usable: 5 is
  // greater than 0, and f equals 1. Staying in A therefore shows that they are ignored.
  animator->SetInteger("n", 5);
  animator->SetFloat("f", 1);
  animator->SetTrigger("n");
  animator->SetBool("nothing", true);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Parameter type 'Int' of 'n' does not match."));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Parameter 'nothing' does not exist."));
  // The trigger call on the int was refused, so the value set earlier is intact.
  EXPECT_EQ(animator->GetInteger("n"), 5);
  engine.StepFrames(3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(AnimatorTest, PlayEntersTheStateInTheNextStep) {
  GameObject* go = nullptr;
  Animator* animator = MakeAnimator(PopupController(0.2f), &go);
  animator->SetTrigger("Open");
  engine.Step();
  ASSERT_TRUE(animator->IsInTransition(0));
  animator->Play("Close", -1, 0.5f);
  EXPECT_TRUE(animator->IsInTransition(0)) << "the change waits for the step";
  engine.Step();
  const std::string f = std::to_string(Frame());
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Close"));
  // The clip starts at its middle and then advances within the same step: one frame of a 0.5 s
  // clip is 1/30 of its length.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 1.0f / 30, 1e-4f);
  // The state faded to and the state faded from both leave; the played state enters.
  EXPECT_EQ(calls.log, (std::vector<std::string>{"Open.Enter@" + std::to_string(Frame() - 1), "Open.Exit@" + f,
                                                 "Close.Enter@" + f}));
}
