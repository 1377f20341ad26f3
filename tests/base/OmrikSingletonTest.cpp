/*
 * Pins down which instance a self-registering singleton component hands out as instances wake,
 * replace one another and die, and how a bounded stack behaves when full or empty. A waking
 * instance destroys its predecessor's object at once, whereas GameObject::Destroy waits for the
 * next Engine::Step, so the singleton tests check Get() on both sides of a step.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "base/MaxStack.h"
#include "base/OmrikSingleton.h"

using namespace engine;
using OmrikVault::OmrikSingleton;
using OmrikVault::Collections::Generic::MaxStack;

namespace {

struct Manager : OmrikSingleton<Manager> {
  static inline int destroyed = 0;
  void OnDestroy() override {
    ++destroyed;
    // An override has to forward to the base, or the singleton's own teardown would be skipped.
    OmrikSingleton<Manager>::OnDestroy();
  }
};

TEST(OmrikSingleton, NewestInstanceReplacesTheOldAtOnce) {
  Engine engine;
  // The counter is static and also counts destructions in other tests, so it starts again from
  // zero here.
  Manager::destroyed = 0;
  Scene& s = engine.CreateScene("S");
  Manager* first = s.CreateObject("First")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Get(), first);
  Manager* second = s.CreateObject("Second")->AddComponent<Manager>();
  // The first object is gone before the second finishes waking.
  EXPECT_EQ(Manager::Get(), second);
  EXPECT_EQ(Manager::destroyed, 1);
  EXPECT_EQ(GameObject::Find("First"), nullptr);
  // Read after the replacement, so that the later difference of 1 belongs to the second instance's
  // teardown alone.
  int requestsBefore = engine.unusedAssetUnloadRequests();
  GameObject::Destroy(&second->gameObject());
  EXPECT_EQ(Manager::Get(), second);  // until the end of the frame
  engine.Step();
  EXPECT_EQ(Manager::Get(), nullptr);
  EXPECT_EQ(engine.unusedAssetUnloadRequests(), requestsBefore + 1);
}

TEST(OmrikSingleton, ALateTeardownOfAnOlderInstanceKeepsTheNewRegistration) {
  Engine engine;
  Scene& s = engine.CreateScene("S");
  Manager* old = s.CreateObject("Old")->AddComponent<Manager>();
  // The old one is destroyed by the frame's flush after a newer one has taken over.
  GameObject::Destroy(&old->gameObject());
  Manager* fresh = s.CreateObject("Fresh")->AddComponent<Manager>();
  engine.Step();
  // A teardown may clear the registration only while it still points to the instance being torn
  // down; clearing it regardless would give null here.
  EXPECT_EQ(Manager::Get(), fresh);
}

TEST(OmrikSingleton, ANewcomerBelowTheObjectItReplacesGoesWithItAndIsNotRegistered) {
  // Replacing the old instance destroys the old object at once, and the newcomer with it.
  Engine engine;
  Scene& s = engine.CreateScene("S");
  GameObject* old = s.CreateObject("Old");
  old->AddComponent<Manager>();
  engine.Step();
  Manager* newcomer = s.CreateObject("Below", old)->AddComponent<Manager>();
  // The pointer is read before the next step, while the destroyed component can still be asked for
  // its state.
  EXPECT_TRUE(newcomer->IsDestroyed());
  EXPECT_EQ(Manager::Get(), nullptr);
  engine.Step();
  EXPECT_EQ(Manager::Get(), nullptr) << "no registration of freed memory";
  Manager* fresh = s.CreateObject("Fresh")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Get(), fresh);
  EXPECT_EQ(&Manager::Get()->gameObject(), GameObject::Find("Fresh"));
}

TEST(MaxStack, DropsTheOldestWhenFull) {
  MaxStack<char> stack(2);
  stack.Push('A');
  stack.Push('B');
  stack.Push('C');
  EXPECT_EQ(stack.Count(), 2);
  EXPECT_EQ(stack.Peek(), 'C');
  EXPECT_TRUE(stack.IsTop('C'));
  EXPECT_FALSE(stack.Contains('A'));
  // Iteration runs from the newest entry to the oldest, the order in which Pop returns them.
  std::string order(stack.begin(), stack.end());
  EXPECT_EQ(order, "CB");
  EXPECT_EQ(stack.Pop(), 'C');
  EXPECT_EQ(stack.Pop(), 'B');
  EXPECT_EQ(stack.Count(), 0);
}

TEST(MaxStack, EmptyStack) {
  MaxStack<int> stack(2);
  EXPECT_FALSE(stack.IsTop(1));
  EXPECT_FALSE(stack.Contains(1));
  // Both calls must throw the same error on an empty stack: 0 selects Pop and 1 selects Peek.
  for (auto op : {0, 1}) {
    try {
      if (op == 0)
        stack.Pop();
      else
        stack.Peek();
      FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "The Stack is empty");
    }
  }
}

}  // namespace
