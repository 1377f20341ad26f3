// The change-context button's click handler goes with the component: a click after the component
// was destroyed reaches nothing (it used to call into the freed component).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "frame/contexts/ChangeSceneButton.h"

using namespace OmrikVault;

namespace {

TEST(ChangeSceneButton, ItsClickHandlerGoesWithTheComponent) {
  engine::Engine engine;
  engine::GameObject* go = engine.CreateScene("S").CreateObject("Button");
  auto* button = go->AddComponent<engine::Button>();
  auto* change = go->AddComponent<ChangeSceneButton>();
  engine.Step();  // started: the handler is on the button
  ASSERT_EQ(button->onClick.GetRuntimeListenerCount(), 1);
  engine::GameObject::Destroy(static_cast<engine::Object*>(change));
  engine.Step();
  EXPECT_EQ(button->onClick.GetRuntimeListenerCount(), 0);
  button->onClick.Invoke();  // no context manager either way; with the old handler, a freed `this`
}

}  // namespace
