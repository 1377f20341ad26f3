/*
 * Drives an Engine frame by frame and compares the exact order of component hooks, scene events
 * and frees with an expected list. Components, destructors and event listeners append to the
 * shared gCalls, which the fixture empties before each test and many tests empty again once their
 * setup has run. The scenarios cover wake order, destruction at once and at the end of a frame,
 * changes made in the middle of a walk, unloads that ask for loads, and hooks that throw.
 * LifecycleTest is also the base of the parameterised fixtures, which share its engine and
 * cleanup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

std::vector<std::string> gCalls;

// Appends "id.Hook" to gCalls from each hook it overrides. FixedUpdate is not among them, so the
// expected lists say nothing about fixed steps.
class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override {
    // Every object of a build exists before any hook runs.
    if (!lookFor_.empty()) found_ = GameObject::Find(lookFor_) != nullptr;
    gCalls.push_back(id_ + ".Awake");
  }
  void OnEnable() override { gCalls.push_back(id_ + ".OnEnable"); }
  void Start() override { gCalls.push_back(id_ + ".Start"); }
  void Update() override { gCalls.push_back(id_ + ".Update"); }
  void LateUpdate() override { gCalls.push_back(id_ + ".LateUpdate"); }
  void OnDisable() override { gCalls.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(id_ + ".OnDestroy"); }

  std::string id_;
  // When set, Awake searches for an object of this name and keeps the outcome in found_, so it has
  // to be assigned before the component wakes.
  std::string lookFor_;
  bool found_ = false;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The engine of the previous test is a fixture member and is destroyed after that test's
    // TearDown, so anything its teardown still recorded is dropped here.
    gCalls.clear();
    // The catalog is static and outlives each fixture, so a builder registered by one test would
    // otherwise still be there in the next.
    SceneCatalog::Clear();
  }
  void TearDown() override {
    // The listeners of a test hold its locals: the engine's own teardown must not call them.
    engine.sceneLoaded.Clear();
    engine.sceneUnloaded.Clear();
    SceneCatalog::Clear();
  }
  Engine engine;
};

TEST_F(LifecycleTest, BuildWakesParentFirstAfterEveryObjectExists) {
  // The builder runs to its end before any hook does. That is why lookFor_ can be set after
  // AddComponent and still be seen by Awake.
  SceneCatalog::Register("Built", [](Scene& s) {
    GameObject* parent = s.CreateObject("Parent");
    auto* p = parent->AddComponent<Recorder>("parent");
    p->lookFor_ = "Child";  // created after this component was added
    GameObject* child = s.CreateObject("Child", parent);
    child->AddComponent<Recorder>("child");
  });
  Scene* scene = engine.LoadSceneNow("Built");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_TRUE(GameObject::Find("Parent")->GetComponent<Recorder>()->found_);

  gCalls.clear();
  engine.Step();
  // Each phase visits both components before the next phase begins: both Start calls come before
  // the first Update, and the calls are not grouped by object.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"parent.Start", "child.Start", "parent.Update", "child.Update",
                                              "parent.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameChildrenFirstInReverse) {
  Scene& s = engine.CreateScene("S");
  GameObject* root = s.CreateObject("Root");
  root->AddComponent<Recorder>("root");
  GameObject* a = s.CreateObject("A", root);
  a->AddComponent<Recorder>("a");
  GameObject* b = s.CreateObject("B", root);
  b->AddComponent<Recorder>("b");
  engine.Step();
  gCalls.clear();

  Handle<GameObject> handle(root);
  // Marks its target in Update, then looks it up by name and by id within the same call, to show
  // that marking alone removes nothing.
  class Destroyer : public Component {
   public:
    GameObject* target = nullptr;
    bool stillFound = false;
    void Update() override {
      GameObject::Destroy(target);
      GameObject::Destroy(target);  // twice is harmless
      stillFound = GameObject::Find("Root") != nullptr && Object::Resolve(target->Id()) != nullptr;
    }
  };
  // Created last, so its Update runs after those of root, a and b. That is why their Update calls
  // are in the expected list while their LateUpdate calls are not.
  auto* d = s.CreateObject("Destroyer")->AddComponent<Destroyer>();
  d->target = root;
  engine.Step();  // Destroyer starts and destroys in this frame
  // Marked objects receive no further calls in the frame (no LateUpdate), but are still found
  // until the flush.
  EXPECT_TRUE(d->stillFound);
  // The flush finishes one object before the next: OnDisable is directly followed by OnDestroy,
  // first for B, then A, then their parent.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"root.Update", "a.Update", "b.Update", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy",
                                              "root.OnDisable", "root.OnDestroy"}));
  EXPECT_FALSE(handle);
  // The Destroyer's own object is the one root left.
  EXPECT_EQ(s.rootCount(), 1);
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutSecondAwake) {
  Scene& s = engine.CreateScene("S");
  GameObject* root = s.CreateObject("Root");
  root->AddComponent<Recorder>("r");
  GameObject* inactive = s.CreateObject("Hidden", root);
  inactive->SetActive(false);
  inactive->AddComponent<Recorder>("h");  // not woken while inactive
  engine.Step();
  gCalls.clear();

  root->SetActive(false);
  EXPECT_FALSE(root->activeInHierarchy());
  root->SetActive(true);
  // The child h reports nothing, because its own flag already kept it inactive: the parent's
  // change makes no difference to it.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));

  gCalls.clear();
  inactive->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
  gCalls.clear();
  engine.Step();
  // r started in an earlier frame, so h alone gets Start. It comes before r.Update because
  // starting is finished before the update walk begins.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"h.Start", "r.Update", "h.Update", "r.LateUpdate", "h.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsFramesAndStartWaitsForEnable) {
  Scene& s = engine.CreateScene("S");
  GameObject* go = s.CreateObject("Go");
  // The build holds the hooks back until EndBuild, so the component is already disabled when it
  // wakes and gets Awake without OnEnable.
  engine.BeginBuild();
  auto* r = go->AddComponent<Recorder>("r");
  r->SetEnabled(false);
  engine.EndBuild();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake"}));
  engine.Step();
  // A whole frame has passed and the count is still one: a disabled component gets neither Start
  // nor the frame calls.
  EXPECT_EQ(gCalls.size(), 1u);
  r->SetEnabled(true);
  engine.Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPlacement) {
  Scene& s = engine.CreateScene("S");
  GameObject* parent = s.CreateObject("P");
  parent->transform().SetPosition(Vector3(10, 0, 0));
  // Position, scale and rotation of the parent all differ from the identity, so each of the
  // child's local values has to be recomputed. The local scale, for example, must become 0.5,
  // since 2 * 0.5 gives the world scale of 1 checked below.
  parent->transform().SetLocalScale(Vector3(2, 2, 2));
  parent->transform().SetLocalEulerAngles(Vector3(0, 90, 0));
  GameObject* child = s.CreateObject("C");
  child->transform().SetPosition(Vector3(1, 2, 3));
  child->transform().SetParent(&parent->transform(), true);
  Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  EXPECT_NEAR(child->transform().lossyScale().x, 1, 1e-5);
  // C has left the scene's root list on gaining a parent, which leaves P. Detaching it below puts
  // it back and makes two.
  EXPECT_EQ(s.rootCount(), 1);

  child->transform().SetParent(nullptr, false);
  EXPECT_EQ(s.rootCount(), 2);
}

TEST_F(LifecycleTest, ComponentLookupsFollowHierarchyAndActivity) {
  struct Marker : Component {};
  struct Other : Component {};
  Scene& s = engine.CreateScene("S");
  GameObject* root = s.CreateObject("Root");
  GameObject* mid = s.CreateObject("Mid", root);
  GameObject* leaf = s.CreateObject("Leaf", mid);
  auto* m = leaf->AddComponent<Marker>();
  root->AddComponent<Other>();
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
  EXPECT_NE(leaf->GetComponentInParent<Other>(), nullptr);
  EXPECT_EQ(root->transform().Find("Mid/Leaf"), &leaf->transform());
  // The object switched off is the one between root and leaf. The leaf's own flag is still on, so
  // the lookups must judge activity by the whole chain of parents; passing true makes them accept
  // inactive objects too.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>(true), m);
}

TEST_F(LifecycleTest, DestroyImmediateInsideWakeIsSafe) {
  // A newcomer that removes an older object while the build wakes (the singleton rule).
  struct Replacer : Component {
    void Awake() override {
      if (GameObject* old = GameObject::Find("Old")) GameObject::DestroyImmediate(old);
    }
  };
  Scene& s = engine.CreateScene("S");
  s.CreateObject("Old")->AddComponent<Recorder>("old");
  // Drops the calls from waking Old, so that the list below holds its teardown alone.
  gCalls.clear();
  engine.BeginBuild();
  // Replacer wakes at EndBuild, so Old is destroyed from inside the wake pass and not from the
  // test body.
  s.CreateObject("New")->AddComponent<Replacer>();
  engine.EndBuild();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"old.OnDisable", "old.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("Old"), nullptr);
  // Runs a full frame, including its flush, after the removal, to show that the engine can go on
  // from there.
  engine.Step();
}

TEST_F(LifecycleTest, HookExceptionsAreLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  Scene& s = engine.CreateScene("S");
  // Added before the Recorder so that the exception comes first in the update walk; r.Update can
  // then be recorded only if the walk goes on past it.
  s.CreateObject("T")->AddComponent<Thrower>();
  s.CreateObject("R")->AddComponent<Recorder>("r");
  LogCapture log;
  engine.Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "r.Update"), gCalls.end());
}

}  // namespace

// --- lifetime: nothing a walk is about to visit is freed under it ---

// Destroys another object at once from one of its hooks.
class Killer : public Component {
 public:
  enum class When { OnDestroy, OnEnable, OnDisable };
  explicit Killer(When when) : when_(when) {}
  void OnEnable() override {
    if (armed && when_ == When::OnEnable) Kill();
  }
  void OnDisable() override {
    if (when_ == When::OnDisable) Kill();
  }
  void OnDestroy() override {
    if (when_ == When::OnDestroy) Kill();
  }
  // Looked at by OnEnable alone; the other two hooks do nothing until a victim is set.
  bool armed = false;
  GameObject* victim = nullptr;

 private:
  // Forgets the victim after the first kill, so a hook that fires again does not pass on a pointer
  // whose object may have been freed since.
  void Kill() {
    if (victim) GameObject::DestroyImmediate(victim);
    victim = nullptr;
  }
  When when_;
};

// One combination of the hook that kills and the operation that starts the walk; name becomes the
// suffix of the generated test.
struct SiblingCase {
  const char* name;
  Killer::When when;
  // How the walk over the siblings is started.
  enum class Trigger { DestroyParent, DestroyImmediateParent, UnloadScene, Reactivate } trigger;
};

class SiblingKillTest : public LifecycleTest, public ::testing::WithParamInterface<SiblingCase> {};

TEST_P(SiblingKillTest, AHookThatDestroysASiblingAtOnceLeavesTheWalkSound) {
  const SiblingCase& c = GetParam();
  SceneCatalog::Register("Siblings", [&](Scene& s) {
    GameObject* root = s.CreateObject("Root");
    for (const char* n : {"A", "B", "C"}) s.CreateObject(n, root)->AddComponent<Recorder>(n);
    // B, in the middle of the walk, removes the sibling the walk visits next.
    root->transform().Find("B")->gameObject().AddComponent<Killer>(c.when);
  });
  Scene* scene = engine.LoadSceneNow("Siblings");
  ASSERT_NE(scene, nullptr);
  engine.Step();
  GameObject* root = GameObject::Find("Root");
  ASSERT_NE(root, nullptr);
  auto* killer = GameObject::Find("Root/B")->GetComponent<Killer>();
  killer->armed = true;
  // Disabling and teardown go through the siblings last to first, so A comes after B. Enabling
  // goes first to last, so there C is the one visited next.
  killer->victim = GameObject::Find(c.when == Killer::When::OnEnable ? "Root/C" : "Root/A");
  gCalls.clear();
  switch (c.trigger) {
    case SiblingCase::Trigger::DestroyParent: GameObject::Destroy(root); break;
    case SiblingCase::Trigger::DestroyImmediateParent: GameObject::DestroyImmediate(root); break;
    case SiblingCase::Trigger::UnloadScene: engine.UnloadSceneAsync(*scene); break;
    case SiblingCase::Trigger::Reactivate:
      root->SetActive(false);
      root->SetActive(true);
      break;
  }
  // Destroy and UnloadSceneAsync are carried out by stepping, and objects destroyed at once are
  // freed at the end of a frame. The second frame runs with everything already gone.
  engine.StepFrames(2);
  // Every object had its teardown once at most, and whatever was destroyed is gone.
  for (const char* n : {"A", "B", "C"}) {
    EXPECT_LE(std::count(gCalls.begin(), gCalls.end(), std::string(n) + ".OnDestroy"), 1) << n;
  }
  if (c.trigger == SiblingCase::Trigger::Reactivate) {
    // Switching the parent off and on destroys nothing by itself, so the victim alone may be
    // missing and B, which killed it, must still be there.
    EXPECT_EQ(GameObject::Find(c.when == Killer::When::OnEnable ? "Root/C" : "Root/A"), nullptr);
    EXPECT_NE(GameObject::Find("Root/B"), nullptr);
  } else {
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    // Together with the upper bound checked above, this means exactly one OnDestroy for each
    // sibling, the victim included.
    for (const char* n : {"A", "B", "C"})
      EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), std::string(n) + ".OnDestroy"), gCalls.end()) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, SiblingKillTest,
    ::testing::Values(SiblingCase{"DestroyFlush", Killer::When::OnDestroy, SiblingCase::Trigger::DestroyParent},
                      SiblingCase{"DestroyImmediate", Killer::When::OnDestroy, SiblingCase::Trigger::DestroyImmediateParent},
                      SiblingCase{"Unload", Killer::When::OnDestroy, SiblingCase::Trigger::UnloadScene},
                      SiblingCase{"UnloadOnDisable", Killer::When::OnDisable, SiblingCase::Trigger::UnloadScene},
                      SiblingCase{"Deactivate", Killer::When::OnDisable, SiblingCase::Trigger::Reactivate},
                      SiblingCase{"Activate", Killer::When::OnEnable, SiblingCase::Trigger::Reactivate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, DestroyImmediateOfASiblingComponentFromOnDisableIsSafe) {
  struct Remover : Component {
    Component* victim = nullptr;
    void OnDisable() override {
      if (victim) GameObject::DestroyImmediate(victim);
      victim = nullptr;
    }
  };
  Scene& s = engine.CreateScene("S");
  GameObject* go = s.CreateObject("Go");
  auto* first = go->AddComponent<Recorder>("first");
  auto* remover = go->AddComponent<Remover>();
  go->AddComponent<Recorder>("last");
  remover->victim = first;  // visited after the remover: the walk goes last first
  engine.Step();
  gCalls.clear();
  go->SetActive(false);
  // first is torn down in full from inside the remover's hook, and the walk then does not call its
  // OnDisable a second time when it gets to that place.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"last.OnDisable", "first.OnDisable", "first.OnDestroy"}));
  // Both Recorders are on this object and first was added earlier, so getting last shows that a
  // destroyed component is no longer found, even before the frame ends.
  EXPECT_EQ(go->GetComponent<Recorder>()->id_, "last");
  // Walks the component list again after the removal, once for enabling and once for a frame.
  go->SetActive(true);
  engine.Step();
}

TEST_F(LifecycleTest, AComponentThatDestroysItsOwnAncestorInItsWakeIsFreedOnlyAtTheEndOfTheFrame) {
  // A manager's rule: the newest instance destroys the older one's object at once. When the
  // newcomer sits below that object it goes too, and its wake goes on writing into it.
  struct Replacer : Component {
    GameObject* victim = nullptr;
    bool finishedAwake = false;
    void Awake() override {
      // Destroying Old takes this component along with it. The write to finishedAwake that follows
      // would go to freed memory if the object were freed here and not at the end of the frame.
      if (victim) GameObject::DestroyImmediate(victim);
      finishedAwake = true;
    }
  };
  Scene& s = engine.CreateScene("S");
  GameObject* old = s.CreateObject("Old");
  engine.Step();
  engine.BeginBuild();  // so that the victim is set before the wake
  auto* newcomer = s.CreateObject("Below", old)->AddComponent<Replacer>();
  newcomer->victim = old;
  engine.EndBuild();
  EXPECT_TRUE(newcomer->finishedAwake);
  EXPECT_TRUE(newcomer->IsDestroyed());
  // Read before the step, because the step frees newcomer and the pointer must not be used after
  // it.
  const ObjectId id = newcomer->Id();
  EXPECT_EQ(Object::Resolve(id), newcomer) << "freed only at the end of the frame";
  engine.Step();
  EXPECT_EQ(Object::Resolve(id), nullptr);
}

// --- freeing and deep hierarchies ---

// Records when it is freed, with its parent at that moment: a destructor may read its parent.
struct FreeRecorder : Component {
  // Reads both its own object and that object's parent, so it relies on a component being freed
  // before its object and a child before its parent. A root has no parent and records just its
  // name.
  ~FreeRecorder() override {
    const Transform* parent = gameObject().transform().parent();
    gCalls.push_back(gameObject().name() + (parent ? " under " + parent->gameObject().name() : ""));
  }
};

enum class Teardown { Destroy, DestroyImmediate, Unload };

class TeardownWayTest : public LifecycleTest, public ::testing::WithParamInterface<Teardown> {
 protected:
  // Applies the tested way and then steps once, since the end of the frame frees the objects in
  // all three. Unload takes the whole scene, so the expected results hold when root is the one
  // root in it.
  void TearDownRoot(Scene& s, GameObject* root) {
    switch (GetParam()) {
      case Teardown::Destroy: GameObject::Destroy(root); break;
      case Teardown::DestroyImmediate: GameObject::DestroyImmediate(root); break;
      case Teardown::Unload: engine.UnloadSceneAsync(s); break;
    }
    engine.Step();
  }
};

TEST_P(TeardownWayTest, ASubtreeIsFreedChildrenFirstInReverse) {
  Scene& s = engine.CreateScene("S");
  engine.CreateScene("Other");  // so that the unload leaves a scene behind
  GameObject* root = s.CreateObject("Root");
  GameObject* child = s.CreateObject("Child", root);
  // The recorders are added as Grandchild, Child, Child2, Root. The expected order is neither that
  // nor its reverse, so it can come only from the hierarchy.
  s.CreateObject("Grandchild", child)->AddComponent<FreeRecorder>();
  child->AddComponent<FreeRecorder>();
  s.CreateObject("Child2", root)->AddComponent<FreeRecorder>();
  root->AddComponent<FreeRecorder>();
  engine.Step();
  gCalls.clear();
  TearDownRoot(s, root);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Child2 under Root", "Grandchild under Child", "Child under Root", "Root"}));
}

TEST_P(TeardownWayTest, AChainOfAHundredThousandLevelsTearsDownWithoutRecursion) {
  // Static because the member functions of a local struct cannot use an automatic variable of the
  // enclosing function. It keeps its value between the runs for each teardown way, hence the
  // reset.
  static int destroyed;
  destroyed = 0;
  struct Counted : Component {
    void OnDestroy() override { ++destroyed; }
  };
  constexpr int kDepth = 100000;
  Scene& s = engine.CreateScene("Deep");
  engine.CreateScene("Other");
  GameObject* root = s.CreateObject("0");
  GameObject* at = root;
  // Each new object becomes the parent of the next, giving a single chain. A teardown that called
  // itself once per level would need 100000 nested calls and could run out of stack.
  for (int i = 1; i < kDepth; ++i) {
    at = s.CreateObject("n", at);
    at->AddComponent<Counted>();
  }
  engine.Step();
  const std::size_t before = engine.liveObjectCount();
  TearDownRoot(s, root);
  // The root carries no Counted, so there is one call fewer than there are levels.
  EXPECT_EQ(destroyed, kDepth - 1);
  // 99999 objects with one component each, plus the bare root, make 2 * 99999 + 1 = 199999 objects
  // fewer.
  EXPECT_EQ(engine.liveObjectCount(), before - 2 * (kDepth - 1) - 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, TeardownWayTest,
                         ::testing::Values(Teardown::Destroy, Teardown::DestroyImmediate, Teardown::Unload),
                         [](const auto& info) {
                           switch (info.param) {
                             case Teardown::Destroy: return std::string("Destroy");
                             case Teardown::DestroyImmediate: return std::string("DestroyImmediate");
                             case Teardown::Unload: return std::string("Unload");
                           }
                           return std::string("?");
                         });

TEST_F(LifecycleTest, TakingSiblingsOutInAnyOrderKeepsTheOrderOfTheRest) {
  Scene& s = engine.CreateScene("S");
  GameObject* parent = s.CreateObject("P");
  std::vector<GameObject*> kids;
  for (const char* name : {"a", "b", "c", "d", "e"}) kids.push_back(s.CreateObject(name, parent));
  for (const char* name : {"r1", "r2", "r3"}) s.CreateObject(name);
  auto names = [](const std::vector<Transform*>& list) {
    std::string out;
    for (Transform* t : list) out += t->gameObject().name() + " ";
    return out;
  };
  GameObject::DestroyImmediate(kids[1]);
  GameObject::DestroyImmediate(kids[0]);
  // c, d and e are left, so e has moved from index 4 to 2 at once, without waiting for the end of
  // the frame.
  EXPECT_EQ(kids[4]->transform().GetSiblingIndex(), 2);
  // The children are now e, c, d. Destroying c and detaching d leaves e alone, and d goes to the
  // end of the roots: P, r1, r2, r3, d.
  kids[4]->transform().SetAsFirstSibling();
  GameObject::DestroyImmediate(kids[2]);
  kids[3]->transform().SetParent(nullptr);
  EXPECT_EQ(names(parent->transform().children()), "e ");
  EXPECT_EQ(parent->transform().childCount(), 1);
  GameObject::DestroyImmediate(GameObject::Find("r2"));
  EXPECT_EQ(names(s.roots()), "P r1 r3 d ");
  EXPECT_EQ(s.rootCount(), 4);
  // With r2 gone the roots are P, r1, r3, d, so d moves up from index 4 to 3.
  EXPECT_EQ(kids[3]->transform().GetSiblingIndex(), 3);
}

TEST_F(LifecycleTest, AFrameStepAskedForInsideAFrameIsRefusedWithOneErrorLine) {
  struct Stepper : Component {
    void Update() override { Engine::Current()->Step(); }
  };
  Scene& s = engine.CreateScene("S");
  s.CreateObject("Stepper")->AddComponent<Stepper>();
  // Incremented after the refused step, so it also shows that the refusal returns normally to its
  // caller.
  int unloadSteps = 0;
  engine.sceneUnloaded.Add([&](Scene&) {
    engine.Step();
    ++unloadSteps;
  });
  LogCapture log;
  engine.StepFrames(3);
  // The three outer steps count as frames and the three refused ones inside them do not.
  EXPECT_EQ(engine.time().frameCount, 3);
  EXPECT_EQ(log.Count("inside a frame"), 3);
  engine.CreateScene("Other");
  engine.UnloadSceneAsync(s);
  engine.Step();
  EXPECT_EQ(engine.time().frameCount, 4);
  EXPECT_EQ(unloadSteps, 1);
  EXPECT_EQ(log.Count("inside a frame"), 5);  // the update of that frame and the listener
}

// --- unloads that hooks and listeners re-enter ---

// How a scene's unload asks for a load of another scene.
enum class ReentryFrom { UnloadListener, OnDestroyHook };

class UnloadReentryTest : public LifecycleTest, public ::testing::WithParamInterface<ReentryFrom> {};

TEST_P(UnloadReentryTest, ALoadAskedForDuringAnUnloadRunsAfterItAndTheEventIsRaisedOnce) {
  // Asks for the load from a hook, while the objects of scene A are being torn down.
  struct LoadOnDestroy : Component {
    void OnDestroy() override { Engine::Current()->LoadSceneNow("B", LoadSceneMode::Single); }
  };
  // The parameter is copied into the builder, which then adds the loading component for the hook
  // case alone.
  SceneCatalog::Register("A", [from = GetParam()](Scene& s) {
    GameObject* go = s.CreateObject("InA");
    if (from == ReentryFrom::OnDestroyHook) go->AddComponent<LoadOnDestroy>();
  });
  SceneCatalog::Register("B", [](Scene& s) { s.CreateObject("InB"); });
  // Loaded before the listeners are added, so A's own load does not appear in the recorded list.
  engine.LoadSceneNow("A");
  int asked = 0;
  engine.sceneUnloaded.Add([&](Scene& s) {
    // Looks for the scene in the engine's list while its unload event is being raised. The
    // expected text has no "(still listed)", so the scene must be off the list by then.
    bool listed = false;
    for (Scene* each : engine.scenes()) listed = listed || each == &s;
    gCalls.push_back("unloaded " + s.name() + (listed ? " (still listed)" : ""));
    // asked goes up only when scene A is unloaded from the listener case, so B is asked for once
    // even if the event were raised twice.
    if (GetParam() == ReentryFrom::UnloadListener && s.name() == "A" && ++asked == 1)
      engine.LoadSceneNow("B", LoadSceneMode::Single);
  });
  engine.sceneLoaded.Add([&](Scene& s) { gCalls.push_back("loaded " + s.name()); });
  engine.UnloadSceneAsync("A");
  engine.Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"unloaded A", "loaded B"}));
  ASSERT_EQ(engine.sceneCount(), 1);
  EXPECT_EQ(engine.sceneAt(0)->name(), "B");
  EXPECT_NE(GameObject::Find("InB"), nullptr);
  EXPECT_EQ(engine.activeScene(), engine.sceneAt(0));
}

INSTANTIATE_TEST_SUITE_P(From, UnloadReentryTest,
                         ::testing::Values(ReentryFrom::UnloadListener, ReentryFrom::OnDestroyHook),
                         [](const auto& info) {
                           return std::string(info.param == ReentryFrom::UnloadListener ? "UnloadListener"
                                                                                        : "OnDestroyHook");
                         });

TEST_F(LifecycleTest, ASingleLoadWhoseUnloadsAskForAnotherEndsWithTheLastAsked) {
  SceneCatalog::Register("A", [](Scene& s) { s.CreateObject("InA"); });
  SceneCatalog::Register("B", [](Scene& s) { s.CreateObject("InB"); });
  SceneCatalog::Register("C", [](Scene& s) { s.CreateObject("InC"); });
  engine.LoadSceneNow("A");
  engine.sceneUnloaded.Add([&](Scene& s) {
    gCalls.push_back("unloaded " + s.name());
    if (s.name() == "A") engine.LoadSceneNow("B", LoadSceneMode::Single);
  });
  engine.sceneLoaded.Add([&](Scene& s) { gCalls.push_back("loaded " + s.name()); });
  engine.LoadSceneNow("C", LoadSceneMode::Single);
  // The load of C is under way when A's listener asks for B, so B has to wait. C finishes loading,
  // and then B's Single load unloads it again. No step follows, so LoadSceneNow itself carries out
  // the waiting load before it returns.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"unloaded A", "loaded C", "unloaded C", "loaded B"}));
  ASSERT_EQ(engine.sceneCount(), 1);
  EXPECT_EQ(engine.sceneAt(0)->name(), "B");
}

TEST_F(LifecycleTest, DestroyImmediateTearsDownAtOnceAndFreesAtTheFlush) {
  Scene& s = engine.CreateScene("S");
  GameObject* go = s.CreateObject("Go");
  auto* r = go->AddComponent<Recorder>("r");
  engine.Step();
  Handle<Recorder> handle(r);
  gCalls.clear();
  GameObject::DestroyImmediate(go);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("Go"), nullptr);
  EXPECT_EQ(s.rootCount(), 0);
  // The pointer still names the torn-down component until the end of the frame.
  EXPECT_EQ(r->id_, "r");
  EXPECT_TRUE(r->IsDestroyed());
  // A handle goes by whether the object is freed, not by whether it is torn down, so it still
  // resolves here and gives null after the step.
  EXPECT_EQ(handle.Get(), r);
  GameObject::DestroyImmediate(go);  // twice is harmless
  engine.Step();
  EXPECT_EQ(handle.Get(), nullptr);
  // Neither the second DestroyImmediate nor the flush runs the hooks again.
  EXPECT_EQ(gCalls.size(), 2u);
}

TEST_F(LifecycleTest, HandleAliveHasOneMeaning) {
  Scene& s = engine.CreateScene("S");
  GameObject* go = s.CreateObject("Go");
  Handle<GameObject> h(go);
  struct Case {
    const char* when;
    bool alive;
  };
  // The three ways of asking a handle must agree at each stage.
  auto check = [&](const Case& c) {
    EXPECT_EQ(static_cast<bool>(h), c.alive) << c.when;
    EXPECT_EQ(h.IsAlive(), c.alive) << c.when;
    EXPECT_EQ(h.Get() != nullptr, c.alive) << c.when;
  };
  check({"live", true});
  GameObject::Destroy(go);
  check({"marked: alive until the end of the frame", true});
  // Alive and destroyed hold together here: the mark is set at once, while the handle stays valid
  // until the object is freed.
  EXPECT_TRUE(h->IsDestroyed());
  engine.Step();
  check({"freed", false});
}

// --- the per-frame lists ---

TEST_F(LifecycleTest, DisabledInAPhaseGetsNoLaterCallAndReturnsToItsPlaceWhenEnabled) {
  // Clears its target after use, so the disabling happens in one frame and b stays enabled in the
  // later one.
  struct Disabler : Component {
    Component* target = nullptr;
    void Update() override {
      if (target) target->SetEnabled(false);
      target = nullptr;
    }
  };
  Scene& s = engine.CreateScene("S");
  // Created first, so its Update comes before those of a, b and c.
  auto* d = s.CreateObject("D")->AddComponent<Disabler>();
  auto* a = s.CreateObject("A")->AddComponent<Recorder>("a");
  auto* b = s.CreateObject("B")->AddComponent<Recorder>("b");
  auto* c = s.CreateObject("C")->AddComponent<Recorder>("c");
  engine.Step();
  gCalls.clear();
  d->target = b;  // disabled in the middle of the update walk, before its turn
  engine.Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"b.OnDisable", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
  gCalls.clear();
  // Switching a off and on between frames must neither move it to the end of the list nor enter it
  // twice.
  a->SetEnabled(false);
  a->SetEnabled(true);
  b->SetEnabled(true);
  engine.Step();
  // b takes its old place between a and c, not the end of the list, and gets no second Start.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "b.OnEnable", "a.Update", "b.Update",
                                              "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
  // The Disabler, a, b and c, each listed once.
  EXPECT_EQ(engine.updateListSize(), 4u);
  (void)c;
}

TEST_F(LifecycleTest, EnabledDuringUpdateJoinsFromTheNextPhase) {
  struct Enabler : Component {
    Component* target = nullptr;
    void Update() override {
      if (target) target->SetEnabled(true);
      target = nullptr;
    }
  };
  Scene& s = engine.CreateScene("S");
  // Created before the Enabler, so its place in the update walk has already gone by when it is
  // enabled. It had its Start in the first frame, so LateUpdate is the first call left for it.
  auto* a = s.CreateObject("A")->AddComponent<Recorder>("a");
  auto* e = s.CreateObject("E")->AddComponent<Enabler>();
  engine.Step();
  a->SetEnabled(false);
  gCalls.clear();
  e->target = a;
  engine.Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnEnable", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, PhaseHookExceptionsAreLoggedAndTheFrameGoesOn) {
  Scene& s = engine.CreateScene("S");
  s.CreateObject("R")->AddComponent<Recorder>("r");
  int later = 0;
  engine.AddPhaseHook(FramePhase::Input, [] { throw std::runtime_error("input broke"); });
  // Registered after the throwing hook of the same phase; its count of 2 shows that it still ran
  // in both frames.
  engine.AddPhaseHook(FramePhase::Input, [&] { ++later; });
  // An int is not a std::exception and carries no message, so it has to be caught separately and
  // is reported as an unknown exception.
  engine.AddPhaseHook(FramePhase::Animation, [] { throw 7; });
  LogCapture log;
  engine.StepFrames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Input phase hook"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "input broke"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown exception in the Animation phase hook"));
  EXPECT_EQ(later, 2);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "r.LateUpdate"), 2);
}

TEST_F(LifecycleTest, ThrowingHooksOfEveryKindAreContained) {
  struct AllThrow : Component {
    void Awake() override { throw std::runtime_error("awake"); }
    void OnEnable() override { throw std::runtime_error("enable"); }
    void Start() override { throw std::runtime_error("start"); }
    void Update() override { throw std::runtime_error("update"); }
    void LateUpdate() override { throw std::runtime_error("late"); }
    void FixedUpdate() override { throw std::runtime_error("fixed"); }
    void OnDisable() override { throw std::runtime_error("disable"); }
    void OnDestroy() override { throw std::runtime_error("destroy"); }
  };
  // Captures from before the component is added, because Awake and OnEnable throw while the scene
  // is still being set up.
  LogCapture log;
  Scene& s = engine.CreateScene("S");
  GameObject* go = s.CreateObject("Thrower");
  go->AddComponent<AllThrow>();
  s.CreateObject("R")->AddComponent<Recorder>("r");
  engine.StepFrames(2);
  // Marks the object only; the step after it runs OnDisable and OnDestroy, which throw as well.
  GameObject::Destroy(go);
  engine.Step();
  for (const char* what : {"Awake of 'Thrower'", "OnEnable of 'Thrower'", "Start of 'Thrower'", "Update of 'Thrower'",
                           "LateUpdate of 'Thrower'", "FixedUpdate of 'Thrower'", "OnDisable of 'Thrower'",
                           "OnDestroy of 'Thrower'"})
    EXPECT_TRUE(log.Contains(LogLevel::Error, what)) << what;
  // Two frames before the Destroy and one with it: r was updated in each of them.
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "r.Update"), 3);
  // The object is removed although both of its teardown hooks threw.
  EXPECT_EQ(GameObject::Find("Thrower"), nullptr);
}
