// A maze arrow: a tap turns its direction a quarter clockwise at once and its picture over 30
// frames at 3 degrees a frame; a second tap while it turns is ignored.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/action/maze/MazeGameArrow.h"

using namespace MazeGame;

namespace {

TEST(MazeGameArrowTest, AQuarterTurnTakesThirtyFramesAndASecondTapIsIgnored) {
  for (bool threeD : {false, true}) {
    auto engine = std::make_unique<engine::Engine>();
    engine->CreateScene("MazeGame");
    MazeGameArrow* arrow = engine::GameObject::Create("Arrow_0_0")->AddComponent<MazeGameArrow>();
    arrow->Initialize(DirectionEnum::Top, threeD, 3);
    engine->Step();
    arrow->Tap();
    EXPECT_EQ(arrow->CurrentDirection, DirectionEnum::Right) << "Top turns to Right at once";
    EXPECT_TRUE(arrow->Rotating);
    // Count the frames in which the picture moved: the first few degrees turn at the tap.
    engine::Quaternion last = arrow->transform().rotation();
    const engine::Quaternion top = threeD ? engine::Quaternion::Euler(0, 270, 0) : engine::Quaternion::Euler(0, 0, 270);
    int turns = engine::Quaternion::Angle(top, last) > 0.01f ? 1 : 0;
    for (int frame = 0; arrow->Rotating && frame < 100; ++frame) {
      if (frame == 5) arrow->Tap();
      engine->Step();
      if (engine::Quaternion::Angle(last, arrow->transform().rotation()) > 0.01f) ++turns;
      last = arrow->transform().rotation();
    }
    EXPECT_EQ(turns, 30) << "a quarter at 3 degrees a frame";
    EXPECT_EQ(arrow->CurrentDirection, DirectionEnum::Right) << "the second tap was ignored";
    EXPECT_TRUE(arrow->transform().rotation() == arrow->GetTargetRotationForDirection());
    arrow->Tap();
    EXPECT_EQ(arrow->CurrentDirection, DirectionEnum::Down) << "once still, a tap turns it again";
  }
}

}  // namespace
