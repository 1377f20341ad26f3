#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

struct Counter : Component {
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    SceneCatalog::Clear();
    Counter::destroyed = 0;
    SceneCatalog::Register("Level", [](Scene& s) { s.CreateObject("LevelRoot")->AddComponent<Counter>(); });
    SceneCatalog::Register("Base", [](Scene& s) { s.CreateObject("BaseRoot"); });
  }
  ~SceneTest() override { SceneCatalog::Clear(); }
  Engine engine;
};

TEST_F(SceneTest, AdditiveLoadCompletesInALaterFrame) {
  engine.LoadSceneNow("Base");
  engine.Step();
  AsyncOperationPtr op = engine.LoadSceneAsync("Level");
  ASSERT_TRUE(op);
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
  EXPECT_EQ(engine.activeScene()->name(), "Base");
  EXPECT_TRUE(engine.SetActiveScene(ref.get()));
  EXPECT_EQ(engine.activeScene()->name(), "Level");
}

TEST_F(SceneTest, UnloadRemovesItsObjectsInALaterFrameAndPersistentOnesSurvive) {
  engine.LoadSceneNow("Base");
  engine.LoadSceneAsync("Level");
  engine.Step();
  GameObject* keeper = engine.FindLoadedScene("Level")->CreateObject("Keeper");
  GameObject::DontDestroyOnLoad(keeper);
  AsyncOperationPtr unload = engine.UnloadSceneAsync("Level");
  ASSERT_TRUE(unload);
  EXPECT_EQ(engine.UnloadSceneAsync("Level"), nullptr);  // already on its way out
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
  TemplateCatalog::Clear();
}

TEST_F(SceneTest, EventsRemovedDuringInvokeAreNotCalled) {
  Event<int> ev;
  std::vector<int> calls;
  EventToken second = 0;
  ev.Add([&](int v) {
    calls.push_back(1);
    ev.Remove(second);
    ev.Add([&](int) { calls.push_back(3); });  // joins from the next invocation
    (void)v;
  });
  second = ev.Add([&](int) { calls.push_back(2); });
  ev.Invoke(0);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  calls.clear();
  ev.Invoke(0);
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
