// Handlers added to another object's event for as long as their subscriber wants them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

class Source : public Component {
 public:
  Event<int> changed;
};

class Listener : public Component {
 public:
  std::vector<int>* seen = nullptr;
  Subscription subscription;
  void Listen(Source& source) {
    // Bind names the owner first, then the source object and which of its events to join. The
    // lambda captures this and writes through seen, so it must not run once the listener is gone;
    // tying it to the owner is what ends it in time.
    subscription = Subscription::Bind(*this, source, &Source::changed, [this](int v) { seen->push_back(v); });
  }
};

class SubscriptionTest : public ::testing::Test {
 protected:
  Engine engine;
  // The initialisers run in declaration order, and each uses the one before: the scene needs the
  // engine, and the source needs the scene.
  Scene& scene = engine.CreateScene("S");
  Source* source = scene.CreateObject("Source")->AddComponent<Source>();
  std::vector<int> seen;
  Listener* MakeListener() {
    auto* l = scene.CreateObject("Listener")->AddComponent<Listener>();
    l->seen = &seen;
    l->Listen(*source);
    return l;
  }
};

TEST_F(SubscriptionTest, TheHandlerGoesWithItsOwnerAndStopsAsSoonAsTheOwnerIsMarked) {
  Listener* listener = MakeListener();
  source->changed.Invoke(1);
  GameObject::Destroy(&listener->gameObject());
  source->changed.Invoke(2);  // marked, not yet freed: no call
  // Marking the owner only silences its handler. The entry stays in the event, so the count is
  // still 1 until the next step frees the owner.
  EXPECT_EQ(source->changed.Count(), 1u);
  engine.Step();
  EXPECT_EQ(source->changed.Count(), 0u) << "removed when the owner was freed";
  source->changed.Invoke(3);
  EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(SubscriptionTest, AnEventWhoseObjectWentFirstIsLeftAlone) {
  Listener* listener = MakeListener();
  GameObject::Destroy(&source->gameObject());
  engine.Step();
  // Active tells whether the subscription has been ended, not whether its event still exists, so
  // it stays true after the source is freed.
  EXPECT_TRUE(listener->subscription.Active());
  listener->subscription.Reset();  // the source is gone: nothing to remove, nothing touched
  EXPECT_FALSE(listener->subscription.Active());
}

TEST_F(SubscriptionTest, ResetReplaceAndMoveEachEndOneHandlerOnce) {
  Subscription a = Subscription::To(*source, &Source::changed, [&](int v) { seen.push_back(v); });
  Subscription b = std::move(a);
  // A move hands the handler over without adding a second one, so the count stays 1 and b alone
  // can end it.
  EXPECT_FALSE(a.Active());
  EXPECT_EQ(source->changed.Count(), 1u);
  b = Subscription::To(*source, &Source::changed, [&](int v) { seen.push_back(10 * v); });
  EXPECT_EQ(source->changed.Count(), 1u) << "the replaced one was removed";
  source->changed.Invoke(2);
  // Only the new handler ran: 10 * 2 gives 20. Had the old one stayed, a 2 would be in the list as
  // well.
  EXPECT_EQ(seen, std::vector<int>{20});
  b.Reset();
  b.Reset();
  EXPECT_EQ(source->changed.Count(), 0u);
}

TEST_F(SubscriptionTest, WorksWithTheEventsOfInterfaceControls) {
  auto* button = scene.CreateObject("Button")->AddComponent<Button>();
  int clicks = 0;
  {
    Subscription click = Subscription::To(*button, &Button::onClick, [&] { ++clicks; });
    button->onClick.Invoke();
    EXPECT_EQ(button->onClick.GetRuntimeListenerCount(), 1);
  }
  // Leaving the block destroyed click, which took its handler off the button, so the next Invoke
  // leaves clicks at 1.
  EXPECT_EQ(button->onClick.GetRuntimeListenerCount(), 0);
  button->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
