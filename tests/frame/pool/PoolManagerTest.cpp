// The pool of scene objects: spawning and releasing instances of templates, pool growth, the
// warnings and the status lines, and instances freed behind the pool's back.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "frame/pool/OmrikPoolManager.h"

using namespace OmrikVault::Patterns;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Members are built in the order they are declared and before the constructor body, so the engine
// exists when the scene is created and both exist when the body adds the manager. Moving the scene
// above the engine would break this.
struct PoolWorld : testing::Test {
  PoolWorld() {
    engine::TemplateCatalog::Register("Effects/Spark", [](GameObject& root) { root.SetTag("Spark"); });
    engine::TemplateCatalog::Register("Effects/Smoke", [](GameObject&) {});
    manager = scene.CreateObject("PoolManager")->AddComponent<OmrikPoolManager>();
  }
  // The template catalog is static, so it is emptied here to keep these templates from reaching
  // other tests.
  ~PoolWorld() override { engine::TemplateCatalog::Clear(); }

  engine::Engine engine;
  engine::Scene& scene = engine.CreateScene("S");
  OmrikPoolManager* manager = nullptr;
};

// The pool starts at one instance for the first spawn, grows to two for the second because the
// first is still out, and stays at two when a released instance is reused.
TEST_F(PoolWorld, SpawningANewTemplateMakesAPoolThatGrowsAsNeeded) {
  engine::LogCapture log;
  GameObject* a = manager->SpawnObject("Effects/Spark", Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0));
  ASSERT_NE(a, nullptr);
  // The instance is named after the last part of the template path, and the status line uses that
  // same name.
  EXPECT_EQ(a->name(), "Spark");
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(a->transform().rotation(), Quaternion::Euler(0, 90, 0));
  manager->PrintStatus();
  EXPECT_TRUE(log.Contains("Object Pool for Prefab: Spark In Use: 1 Total 1"));

  GameObject* b = manager->SpawnObject("Effects/Spark");
  EXPECT_NE(b, a);
  EXPECT_EQ(b->transform().position(), Vector3::zero);
  log.Clear();
  manager->PrintStatus();
  EXPECT_TRUE(log.Contains("Object Pool for Prefab: Spark In Use: 2 Total 2"));

  // Released instances are inactive and come back on the next spawn; the pool does not grow.
  manager->ReleaseObject(a);
  EXPECT_FALSE(a->activeSelf());
  // The same pointer comes back, switched on again and moved to the new position, so nothing of
  // its earlier placement at (1, 2, 3) is left.
  EXPECT_EQ(manager->SpawnObject("Effects/Spark", Vector3(5, 0, 0), Quaternion::identity), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform().position(), Vector3(5, 0, 0));
  // Needed here because the line expected next was already logged once above, and the old record
  // would satisfy the check by itself.
  log.Clear();
  manager->PrintStatus();
  EXPECT_TRUE(log.Contains("Object Pool for Prefab: Spark In Use: 2 Total 2"));
}

TEST_F(PoolWorld, WarmingBuildsInstancesAtOnceAndOnlyOnce) {
  manager->WarmPool("Effects/Smoke", 3);
  EXPECT_EQ(scene.rootCount(), 4);  // the manager and three instances
  // Written as try and catch so that the message can be compared as well as the type. FAIL throws
  // nothing here; it records the failure and leaves the test.
  try {
    manager->WarmPool("Effects/Smoke", 1);
    FAIL() << "warming twice must throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Pool for prefab Smoke has already been created");
  }
  // Spawning does not warm an existing pool again.
  manager->SpawnObject("Effects/Smoke");
  // Still 4: the spawn took one of the three warmed instances instead of building another.
  EXPECT_EQ(scene.rootCount(), 4);
}

TEST_F(PoolWorld, ReleasingWhatNoPoolHandedOutOnlyWarns) {
  GameObject* a = manager->SpawnObject("Effects/Spark");
  manager->ReleaseObject(a);
  // Capturing starts after the first, valid release, so the warning found below comes from the
  // second one.
  engine::LogCapture log;
  manager->ReleaseObject(a);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No pool contains the object: Spark"));
  GameObject* stranger = scene.CreateObject("Stranger");
  manager->ReleaseObject(stranger);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No pool contains the object: Stranger"));
  // An object that belongs to no pool is still switched off, even though the release is answered
  // with a warning.
  EXPECT_FALSE(stranger->activeSelf());
  // The pool is unchanged: one slot, free, handed out again.
  EXPECT_EQ(manager->SpawnObject("Effects/Spark"), a);
}

TEST_F(PoolWorld, InstancesGoUnderTheRootKeepingTheirPlacement) {
  GameObject* holder = scene.CreateObject("Pooled");
  holder->transform().SetPosition(Vector3(10, 0, 0));
  manager->SetRoot(&holder->transform());
  GameObject* a = manager->SpawnObject("Effects/Spark", Vector3(1, 1, 1), Quaternion::identity);
  EXPECT_EQ(a->transform().parent(), &holder->transform());
  EXPECT_EQ(a->transform().position(), Vector3(1, 1, 1));
  // The world position is what is kept, so the local one is worked out from the holder: 1 - 10
  // gives -9 on x, while y and z are unchanged because the holder is at 0 there.
  EXPECT_EQ(a->transform().localPosition(), Vector3(-9, 1, 1));
}

// The released instance leaves a free slot that points at a freed object. The next spawn has to
// notice this and fill the slot with a new instance, so the total stays at 1 instead of growing to
// 2.
TEST_F(PoolWorld, AnInstanceFreedElsewhereIsRebuiltInItsSlot) {
  GameObject* a = manager->SpawnObject("Effects/Spark");
  manager->ReleaseObject(a);
  GameObject::Destroy(a);
  engine.Step();  // freed at the end of the frame
  GameObject* b = manager->SpawnObject("Effects/Spark");
  // The new pointer is not compared with the old one, since a freed address may be used again.
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->activeSelf());
  engine::LogCapture log;
  manager->PrintStatus();
  EXPECT_TRUE(log.Contains("Object Pool for Prefab: Spark In Use: 1 Total 1"));
}

TEST_F(PoolWorld, UnknownTemplatesGiveNothing) {
  engine::LogCapture log;
  EXPECT_EQ(manager->SpawnObject("Effects/Nothing"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No template Effects/Nothing to pool"));
  log.Clear();
  manager->PrintStatus();
  // A failed spawn leaves no empty pool behind, as that would show up as a status line.
  EXPECT_TRUE(log.Records().empty());
}

TEST_F(PoolWorld, StatusIsPrintedOnceAfterEachChangeWhenAskedFor) {
  engine::LogCapture log;
  manager->SpawnObject("Effects/Spark");
  engine.StepFrames(3);
  EXPECT_EQ(log.Count("Object Pool for Prefab"), 0);  // not asked for

  // The spawn above happened while logging was off, yet its change is still waiting, so turning
  // logging on prints it once over the next three frames.
  manager->LogStatus = true;
  engine.StepFrames(3);
  EXPECT_EQ(log.Count("Object Pool for Prefab: Spark In Use: 1 Total 1"), 1);
  manager->SpawnObject("Effects/Smoke");
  engine.StepFrames(3);
  // A change in one pool prints the status of both: Spark goes from one line to two although
  // nothing happened to it, and Smoke gets its first.
  EXPECT_EQ(log.Count("Object Pool for Prefab: Spark In Use: 1 Total 1"), 2);
  EXPECT_EQ(log.Count("Object Pool for Prefab: Smoke In Use: 1 Total 1"), 1);
}

}  // namespace
