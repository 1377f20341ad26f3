/*
 * Drives scene loading and unloading, template instantiation and event dispatch through a real
 * engine, and checks what is visible before and after a frame. Scenes and templates are built by
 * functions registered by name in static catalogs, which belong to no single engine, so entries
 * have to be cleared between tests. An asynchronous request returns its operation at once, while
 * the scene work is done in a later Step. Components record their teardown in static counters or a
 * global list, because they are gone by the time the result is checked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

struct Counter : Component {
  // Static so that the count outlives the components it counts; the fixture resets it for each
  // test.
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    // Starts from an empty catalog, so that only the two scenes registered below are known by
    // name.
    SceneCatalog::Clear();
    Counter::destroyed = 0;
    SceneCatalog::Register("Level", [](Scene& s) { s.CreateObject("LevelRoot")->AddComponent<Counter>(); });
    SceneCatalog::Register("Base", [](Scene& s) { s.CreateObject("BaseRoot"); });
  }
  // Drops builders that captured locals of a finished test body before a later test could call
  // them.
  ~SceneTest() override { SceneCatalog::Clear(); }
  Engine engine;
};

TEST_F(SceneTest, AdditiveLoadCompletesInALaterFrame) {
  engine.LoadSceneNow("Base");
  engine.Step();
  AsyncOperationPtr op = engine.LoadSceneAsync("Level");
  ASSERT_TRUE(op);
  // The name already resolves while the load is pending. The reference is valid but not loaded,
  // and the same reference turns loaded after the Step.
  SceneRef ref = engine.GetSceneByName("Level");
  EXPECT_TRUE(ref.IsValid());
  EXPECT_FALSE(ref.isLoaded());
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("LevelRoot"), nullptr);
  engine.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(ref.isLoaded());
  EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
  EXPECT_NE(GameObject::Find("BaseRoot"), nullptr);  // additive: the base stays
  // An additive load leaves the active scene alone; switching takes the explicit call below.
  EXPECT_EQ(engine.activeScene()->name(), "Base");
  EXPECT_TRUE(engine.SetActiveScene(ref.get()));
  EXPECT_EQ(engine.activeScene()->name(), "Level");
}

TEST_F(SceneTest, UnloadRemovesItsObjectsInALaterFrameAndPersistentOnesSurvive) {
  engine.LoadSceneNow("Base");
  engine.LoadSceneAsync("Level");
  engine.Step();
  GameObject* keeper = engine.FindLoadedScene("Level")->CreateObject("Keeper");
  // Created in Level, the object would go with that scene; this call detaches it from the scene's
  // lifetime.
  GameObject::DontDestroyOnLoad(keeper);
  AsyncOperationPtr unload = engine.UnloadSceneAsync("Level");
  ASSERT_TRUE(unload);
  EXPECT_EQ(engine.UnloadSceneAsync("Level"), nullptr);  // already on its way out
  // The request alone destroys nothing. The count becomes 1 in the next Step, from the Counter on
  // LevelRoot.
  EXPECT_EQ(Counter::destroyed, 0);
  engine.Step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(Counter::destroyed, 1);
  EXPECT_FALSE(engine.GetSceneByName("Level").IsValid());
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAnError) {
  LogCapture log;
  EXPECT_EQ(engine.LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
  EXPECT_EQ(engine.UnloadSceneAsync("Nowhere"), nullptr);
}

// The load is additive, so the scene that holds the loader stays and its routine can resume. By
// then the builder has run, and LevelRoot can be found.
TEST_F(SceneTest, RoutineAwaitsALoad) {
  struct Loader : Component {
    bool loaded = false;
    Routine Load() {
      co_await Engine::Current()->LoadSceneAsync("Level");
      loaded = GameObject::Find("LevelRoot") != nullptr;
    }
  };
  engine.LoadSceneNow("Base");
  auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  loader->StartRoutine(loader->Load());
  engine.StepFrames(3);
  EXPECT_TRUE(loader->loaded);
}

TEST_F(SceneTest, TemplatesInstantiateUnderAParent) {
  // The builder receives a root that already exists and only fills it in. Instantiate names that
  // root after the last part of the path, so "PopUps/Thing" gives "Thing".
  TemplateCatalog::Register("PopUps/Thing", [](GameObject& root) {
    GameObject::Create("Body", &root.transform());
    root.AddComponent<Counter>();
  });
  engine.LoadSceneNow("Base");
  GameObject* parent = GameObject::Find("BaseRoot");
  GameObject* made = engine.Instantiate("PopUps/Thing", &parent->transform());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "Thing");
  EXPECT_EQ(made->transform().parent(), &parent->transform());
  EXPECT_NE(made->transform().Find("Body"), nullptr);
  EXPECT_EQ(engine.Instantiate("PopUps/Missing"), nullptr);
  // The fixture clears only SceneCatalog, so the test removes its template itself.
  TemplateCatalog::Clear();
}

TEST_F(SceneTest, EventsRemovedDuringInvokeAreNotCalled) {
  Event<int> ev;
  std::vector<int> calls;
  // Declared ahead of the first listener, which captures it by reference, and given its real value
  // before the first Invoke.
  EventToken second = 0;
  ev.Add([&](int v) {
    calls.push_back(1);
    ev.Remove(second);
    ev.Add([&](int) { calls.push_back(3); });  // joins from the next invocation
    (void)v;
  });
  second = ev.Add([&](int) { calls.push_back(2); });
  ev.Invoke(0);
  // The first listener removes the second before its turn comes, and the one it adds has to wait,
  // so only 1 is recorded.
  EXPECT_EQ(calls, (std::vector<int>{1}));
  calls.clear();
  ev.Invoke(0);
  // The second round repeats the removal with a token that is already gone, which has no effect,
  // and adds another listener that again stays out of the current round.
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(SceneTest, ABuilderBuildsIntoItsOwnSceneAndKeepsItsActiveSceneChoice) {
  engine.LoadSceneNow("Base");
  Scene* base = engine.FindLoadedScene("Base");
  Scene& other = engine.CreateScene("Other");
  // The builder captures locals by reference, which works because the load runs within this test
  // body.
  SceneCatalog::Register("Picky", [&](Scene&) {
    GameObject::Create("MadeInPicky");     // no parent: belongs to the scene being built
    engine.SetActiveScene(&other);         // the builder's own choice
    engine.UnloadSceneAsync(*base);        // the scene active when the build began goes
  });
  AsyncOperationPtr op = engine.LoadSceneAsync("Picky");
  // Two frames leave room for the load and for the unload that its builder requests.
  engine.StepFrames(2);
  ASSERT_TRUE(op->isDone());
  Scene* picky = op->scene().get();
  ASSERT_NE(picky, nullptr);
  EXPECT_EQ(picky->name(), "Picky");
  // The end of the build must not put back the scene that was active before it: that would
  // override the builder's choice and point at Base, which is being unloaded.
  EXPECT_EQ(engine.activeScene(), &other);
  ASSERT_EQ(picky->rootCount(), 1);
  EXPECT_EQ(picky->roots()[0]->gameObject().name(), "MadeInPicky");
  EXPECT_EQ(engine.FindLoadedScene("Base"), nullptr);
  GameObject::Create("AfterwardsInTheActive");
  // Exactly one root: the object made after the build lands here, while MadeInPicky went to its
  // own scene.
  EXPECT_EQ(other.rootCount(), 1);
}

TEST_F(SceneTest, DuringAReloadTheNameMeansTheNewScene) {
  engine.LoadSceneNow("Level");
  SceneRef old = engine.GetSceneByName("Level");
  // Single mode replaces what is loaded, yet until the next Step the old scene stays loaded beside
  // the pending one, and both bear the same name.
  AsyncOperationPtr op = engine.LoadSceneAsync("Level", LoadSceneMode::Single);
  ASSERT_TRUE(op);
  SceneRef fresh = engine.GetSceneByName("Level");
  EXPECT_FALSE(fresh == old);
  EXPECT_TRUE(fresh == op->scene());
  EXPECT_FALSE(fresh.isLoaded());
  EXPECT_TRUE(old.isLoaded());
  engine.Step();
  EXPECT_FALSE(old.IsValid());
  EXPECT_TRUE(fresh.isLoaded());
  // The one Counter destroyed belongs to the old LevelRoot; the new scene has its own.
  EXPECT_EQ(Counter::destroyed, 1);
  EXPECT_EQ(engine.UnloadSceneAsync("Level")->scene(), fresh);
}

// An exception from a listener has to be contained and logged, or it would cut off the remaining
// listeners, the second load and the routines that wait for either.
TEST_F(SceneTest, ThrowingListenersDoNotStopOperationsFromCompleting) {
  // Two loads complete in one frame; the listeners of the first throw.
  struct Loader : Component {
    int resumed = 0;
    Routine Wait(AsyncOperationPtr op) {
      co_await op;
      ++resumed;
    }
  };
  engine.LoadSceneNow("Base");
  auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  LogCapture log;
  engine.sceneLoaded.Add([](Scene& s) {
    if (s.name() == "Level") throw std::runtime_error("loaded listener");
  });
  AsyncOperationPtr first = engine.LoadSceneAsync("Level");
  AsyncOperationPtr second = engine.LoadSceneAsync("Base");
  bool secondListenerRan = false;
  first->OnCompleted([](AsyncOperation&) { throw std::runtime_error("completion listener"); });
  first->OnCompleted([&](AsyncOperation&) { secondListenerRan = true; });
  loader->StartRoutine(loader->Wait(first));
  loader->StartRoutine(loader->Wait(second));
  engine.StepFrames(3);
  EXPECT_TRUE(first->isDone());
  EXPECT_TRUE(second->isDone());
  EXPECT_TRUE(secondListenerRan);
  EXPECT_EQ(loader->resumed, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "loaded listener"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "completion listener"));
  // Base, Level and the second Base: loading a name that is already loaded adds another scene.
  EXPECT_EQ(engine.sceneCount(), 3);
}

// Creates new objects from within its own teardown, the case in which an unload could leave
// objects or routines behind. The static counters outlive the scene, so the test resets them
// itself.
struct Spawner : Component {
  static inline int spawnedDestroyed = 0;
  static inline int ticks = 0;
  struct Spawned : Component {
    Routine Tick() {
      while (true) {
        ++ticks;
        co_await NextFrame();
      }
    }
    // Starts ticking as soon as the component is added, so the routine already exists while the
    // unload is still going on.
    void Awake() override { StartRoutine(Tick()); }
    void OnDestroy() override { ++spawnedDestroyed; }
  };
  void OnDestroy() override {
    // One as a root of the active (unloading) scene, one under this object's root, whose
    // teardown is under way.
    GameObject::Create("SpawnedRoot")->AddComponent<Spawned>();
    // The spawner sits below the root, and children are torn down first, so the root is still
    // there to serve as parent.
    GameObject::Create("SpawnedChild", &transform().root())->AddComponent<Spawned>();
  }
};

TEST_F(SceneTest, WhatATeardownHookCreatesInAnUnloadingSceneGoesWithIt) {
  Spawner::spawnedDestroyed = 0;
  Spawner::ticks = 0;
  SceneCatalog::Register("Spawning", [](Scene& s) {
    GameObject* root = s.CreateObject("Root");
    s.CreateObject("Spawner", root)->AddComponent<Spawner>();
  });
  Scene* scene = engine.LoadSceneNow("Spawning");
  // Makes the unloading scene the active one, because an object created without a parent goes to
  // the active scene.
  engine.SetActiveScene(scene);
  engine.Step();
  engine.UnloadSceneAsync(*scene);
  engine.Step();
  EXPECT_EQ(Spawner::spawnedDestroyed, 2);
  // If a spawned routine had survived the unload, the three frames below would raise this number.
  const int ticksAtUnload = Spawner::ticks;
  engine.StepFrames(3);
  EXPECT_EQ(Spawner::ticks, ticksAtUnload);
  EXPECT_EQ(engine.routines().ActiveCount(), 0u);
  EXPECT_EQ(GameObject::Find("SpawnedRoot"), nullptr);
}

// Global because AddComponent creates each Named without arguments, which leaves no way to hand it
// a list.
std::vector<std::string> gTeardownOrder;
struct Named : Component {
  void OnDestroy() override { gTeardownOrder.push_back(gameObject().name()); }
};

TEST_F(SceneTest, UnloadingTearsDownEveryRootChildrenFirstLastRootFirst) {
  std::vector<std::string>& order = gTeardownOrder;
  order.clear();
  SceneCatalog::Register("Tree", [](Scene& s) {
    for (const char* r : {"R1", "R2"}) {
      GameObject* root = s.CreateObject(r);
      root->AddComponent<Named>();
      s.CreateObject(std::string(r) + "a", root)->AddComponent<Named>();
      s.CreateObject(std::string(r) + "b", root)->AddComponent<Named>();
    }
  });
  Scene* tree = engine.LoadSceneNow("Tree");
  engine.UnloadSceneAsync(*tree);
  engine.Step();
  // The exact reverse of creation: the last root goes first, and within it the last child, then
  // the first child, then the root itself.
  EXPECT_EQ(order, (std::vector<std::string>{"R2b", "R2a", "R2", "R1b", "R1a", "R1"}));
}

TEST_F(SceneTest, BuildersThatClearOrRefillTheirCatalogWhileTheyRunFinishSafely) {
  // Each builder goes on using what it holds after the catalog has let go of it.
  const std::string tag(64, 'x');
  std::string seen;
  // The catalog pointer is never dereferenced and may be null; it only carries the type, so one
  // lambda serves both catalogs. Clear drops the entry of the running builder, and Register puts
  // an empty one in its place.
  auto refill = [&](auto* catalog, std::string_view name) {
    using Catalog = std::remove_pointer_t<decltype(catalog)>;
    Catalog::Clear();
    Catalog::Register(name, {});
    seen = tag;
  };
  SceneCatalog::Register("Refilled", [&, tag](Scene& s) {
    refill(static_cast<SceneCatalog*>(nullptr), "Refilled");
    // Reads the copy of tag held by the builder itself, so the builder has to stay alive until it
    // returns, although its catalog entry is gone.
    s.CreateObject(tag);
  });
  TemplateCatalog::Register("Refilled", [&, tag](GameObject& root) {
    refill(static_cast<TemplateCatalog*>(nullptr), "Refilled");
    root.SetName(tag);
  });
  ASSERT_NE(engine.LoadSceneNow("Refilled"), nullptr);
  EXPECT_EQ(seen, tag);
  EXPECT_NE(GameObject::Find(tag), nullptr);
  // Reset so that the last check shows that the template builder ran as well.
  seen.clear();
  GameObject* root = engine.Instantiate("Refilled");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), tag);
  EXPECT_EQ(seen, tag);
  TemplateCatalog::Clear();
}

TEST_F(SceneTest, AThrowingHandlerLeavesTheEventUsable) {
  Event<int> ev;
  int calls = 0;
  EventToken removed = 0;
  ev.Add([&](int) {
    ev.Remove(removed);
    throw std::runtime_error("handler");
  });
  removed = ev.Add([&](int) { ++calls; });
  // A plain Invoke lets the exception through to the caller, unlike InvokeContained below.
  EXPECT_THROW(ev.Invoke(1), std::runtime_error);
  // The removal made during the throwing invocation took effect once it ended.
  EXPECT_EQ(ev.Count(), 1u);
  LogCapture log;
  ev.Add([&](int) { ++calls; });
  ev.InvokeContained("test event", 2);
  // The first listener throws again, but containment lets the next one run. The removed listener
  // never ran, so the total is 1.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in a listener of test event: handler"));
}

}  // namespace
