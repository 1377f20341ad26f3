// The generic pool: rotation of slots, growth and release of unknown items.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/pool/ObjectPool.h"

using namespace OmrikVault::Patterns;

namespace {

struct CountingPool {
  int made = 0;
  ObjectPool<int> pool{[this] { return ++made; }, 3};
};

TEST(ObjectPool, HandsOutSlotsInRotationAndGrowsWhenFull) {
  CountingPool p;
  EXPECT_EQ(p.pool.Count(), 3);
  EXPECT_EQ(p.made, 3);
  // The search starts after the slot examined last (slot 0 at first).
  const int a = p.pool.GetItem(), b = p.pool.GetItem(), c = p.pool.GetItem();
  EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(p.pool.CountUsedItems(), 3);

  p.pool.ReleaseItem(b);
  EXPECT_EQ(p.pool.GetItem(), b);

  // None free: a fourth slot with a fresh item.
  EXPECT_EQ(p.pool.GetItem(), 4);
  EXPECT_EQ(p.pool.Count(), 4);
  EXPECT_EQ(p.pool.CountUsedItems(), 4);

  // Released slots come back in turn after the one handed out last, not the first free one.
  p.pool.ReleaseItem(1);
  p.pool.ReleaseItem(2);
  p.pool.ReleaseItem(3);
  EXPECT_EQ(p.pool.GetItem(), 1);
  EXPECT_EQ(p.pool.GetItem(), 2);
  EXPECT_EQ(p.pool.GetItem(), 3);
  EXPECT_EQ(p.pool.Count(), 4);
}

TEST(ObjectPool, AOneSlotPoolWrapsToItsOnlySlot) {
  int made = 0;
  ObjectPool<int> pool([&] { return ++made; }, 1);
  EXPECT_EQ(pool.GetItem(), 1);
  pool.ReleaseItem(1);
  EXPECT_EQ(pool.GetItem(), 1);
  EXPECT_EQ(pool.Count(), 1);
}

TEST(ObjectPool, ReleasingWhatThePoolDidNotHandOutOnlyWarns) {
  CountingPool p;
  const int item = p.pool.GetItem();
  engine::LogCapture log;
  p.pool.ReleaseItem(42);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "This object pool does not contain the item provided: 42"));
  p.pool.ReleaseItem(std::any(std::string("x")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "This object pool does not contain the item provided: (an item of another type)"));
  EXPECT_EQ(p.pool.CountUsedItems(), 1);

  p.pool.ReleaseItem(std::any(item));  // the untyped form of a pooled item releases it
  EXPECT_EQ(p.pool.CountUsedItems(), 0);
  log.Clear();
  p.pool.ReleaseItem(item);  // twice
  EXPECT_EQ(log.Count("This object pool does not contain the item provided: "), 1);
  EXPECT_EQ(p.pool.CountUsedItems(), 0);
}

// Spawned objects that a scene unload frees before they are released: their slots come back
// instead of the pool growing for ever; and a factory that makes nothing takes no slot.
TEST(ObjectPool, SlotsOfObjectsFreedBeforeReleaseAreTakenBackAndANullItemTakesNoSlot) {
  engine::Engine engine;
  engine::Scene& scene = engine.CreateScene("Level");
  int made = 0;
  ObjectPool<engine::Handle<engine::GameObject>> pool(
      [&] { return engine::Handle<engine::GameObject>(scene.CreateObject("Coin" + std::to_string(++made))); }, 2);
  auto a = pool.GetItem();
  auto b = pool.GetItem();
  engine::GameObject::Destroy(a.Get());
  engine::GameObject::Destroy(b.Get());
  engine.Step();  // freed, never released
  ASSERT_FALSE(a);
  for (int i = 0; i < 5; ++i) {
    auto c = pool.GetItem();
    ASSERT_TRUE(c.IsAlive());
    engine::GameObject::Destroy(c.Get());
    engine.Step();
  }
  EXPECT_EQ(pool.Count(), 2) << "no slot leaked";
  EXPECT_EQ(pool.CountUsedItems(), 0);

  ObjectPool<int*> empty([] { return static_cast<int*>(nullptr); }, 1);
  EXPECT_EQ(empty.GetItem(), nullptr);
  EXPECT_EQ(empty.GetItem(), nullptr);
  EXPECT_EQ(empty.Count(), 1) << "the slot stays free for the next try";
  EXPECT_EQ(empty.CountUsedItems(), 0);
}

}  // namespace
