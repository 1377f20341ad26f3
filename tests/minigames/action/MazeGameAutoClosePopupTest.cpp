// The level-finished popup closes itself after eight seconds of real time, also while the game
// is paused, and the end of its closing animation hides it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/action/maze/MazeGameAutoClosePopupAfterSeconds.h"

using namespace MazeGame;

namespace {

TEST(MazeGameAutoClosePopupTest, ClosesAfterEightRealSecondsAndHidesItsPopup) {
  auto engine = std::make_unique<engine::Engine>();
  engine->CreateScene("MazeGame");
  engine::GameObject* popup = engine::GameObject::Create("LevelFinishedPopup");
  engine::GameObject* inner = engine::GameObject::Create("Inner");
  inner->transform().SetParent(&popup->transform());
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddTrigger("Close");
  engine::Animator* anim = inner->AddComponent<engine::Animator>(controller);
  auto* closer = inner->AddComponent<MazeGameAutoClosePopupAfterSeconds>();
  engine->SetTimeScale(0);  // game time stands still; the wait is in real time
  const int fps = 60;
  for (int i = 0; i < 8 * fps - 6; ++i) engine->Step();
  EXPECT_FALSE(anim->GetBool("Close"));
  for (int i = 0; i < 12; ++i) engine->Step();
  EXPECT_TRUE(anim->GetBool("Close"));
  EXPECT_TRUE(popup->activeSelf());
  closer->OnClosingAnimationFinish();
  EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
