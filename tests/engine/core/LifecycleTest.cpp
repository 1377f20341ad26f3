#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

std::vector<std::string> gCalls;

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
  std::string lookFor_;
  bool found_ = false;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls.clear();
    SceneCatalog::Clear();
  }
  void TearDown() override { SceneCatalog::Clear(); }
  Engine engine;
};

TEST_F(LifecycleTest, BuildWakesParentFirstAfterEveryObjectExists) {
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
  auto* d = s.CreateObject("Destroyer")->AddComponent<Destroyer>();
  d->target = root;
  engine.Step();  // Destroyer starts and destroys in this frame
  // Marked objects receive no further calls in the frame (no LateUpdate), but are still found
  // until the flush.
  EXPECT_TRUE(d->stillFound);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"root.Update", "a.Update", "b.Update", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy",
                                              "root.OnDisable", "root.OnDestroy"}));
  EXPECT_FALSE(handle);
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
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));

  gCalls.clear();
  inactive->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
  gCalls.clear();
  engine.Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"h.Start", "r.Update", "h.Update", "r.LateUpdate", "h.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsFramesAndStartWaitsForEnable) {
  Scene& s = engine.CreateScene("S");
  GameObject* go = s.CreateObject("Go");
  engine.BeginBuild();
  auto* r = go->AddComponent<Recorder>("r");
  r->SetEnabled(false);
  engine.EndBuild();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake"}));
  engine.Step();
  EXPECT_EQ(gCalls.size(), 1u);
  r->SetEnabled(true);
  engine.Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPlacement) {
  Scene& s = engine.CreateScene("S");
  GameObject* parent = s.CreateObject("P");
  parent->transform().SetPosition(Vector3(10, 0, 0));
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
  gCalls.clear();
  engine.BeginBuild();
  s.CreateObject("New")->AddComponent<Replacer>();
  engine.EndBuild();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"old.OnDisable", "old.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("Old"), nullptr);
  engine.Step();
}

TEST_F(LifecycleTest, HookExceptionsAreLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  Scene& s = engine.CreateScene("S");
  s.CreateObject("T")->AddComponent<Thrower>();
  s.CreateObject("R")->AddComponent<Recorder>("r");
  LogCapture log;
  engine.Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "r.Update"), gCalls.end());
}

}  // namespace
