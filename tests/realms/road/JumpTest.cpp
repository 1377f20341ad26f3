#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/OffMeshLink.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/world/CharacterRig.h"
#include "tests/realms/road/RoadFixture.h"

namespace road_test {
namespace {

// Two ledges joined by an off-mesh link: the player crosses it at 0.75 of its speed, back to
// the normal speed after it, and the rig jumps once however many frames the crossing takes.
TEST(JumpTest, ALinkIsCrossedAtThreeQuartersSpeedWithOneJump) {
  NavMesh::ResetToDefaults();
  {
    Engine engine;
    Scene& s = engine.CreateScene("Ledges");
    GameObject* level = s.CreateObject("Level");
    for (float x : {-6.0f, 6.0f}) {
      GameObject* ledge = s.CreateObject("Ledge", level);
      ledge->transform().SetPosition(Vector3(x, -0.5f, 0));
      ledge->AddComponent<BoxCollider>()->SetSize(Vector3(10, 1, 6));
    }
    GameObject* from = s.CreateObject("From", level);
    from->transform().SetPosition(Vector3(-1.6f, 0, 0));
    GameObject* to = s.CreateObject("To", level);
    to->transform().SetPosition(Vector3(1.6f, 0, 0));
    auto* link = level->AddComponent<OffMeshLink>();
    link->SetStartTransform(&from->transform());
    link->SetEndTransform(&to->transform());
    ASSERT_TRUE(level->AddComponent<NavMeshSurface>()->BuildNavMesh());

    GameObject* player = s.CreateObject("Player");
    player->transform().SetPosition(Vector3(-6, 0, 0));
    auto* agent = player->AddComponent<NavMeshAgent>();
    agent->SetSpeed(4);
    agent->SetAcceleration(40);
    GameObject* rig = BuildCharacterRig(s, *player, CharacterLook{});
    auto* move = player->AddComponent<CharacterMoveHandler>();
    auto* animation = player->AddComponent<CharacterAnimationHandler>();
    animation->_DefaultAnimator = rig->GetComponent<Animator>();
    player->AddComponent<PlayerGlobals>();
    engine.Step();
    ASSERT_FLOAT_EQ(move->NormalMovementSpeed(), 4);

    move->SetNavMeshAgentDestination(Vector3(6, 0, 0));
    int jumps = 0, linkFrames = 0;
    bool wasJumping = false;
    for (int f = 0; f < 60 * 10 && !move->HasReachedDestination(); ++f) {
      engine.Step();
      if (agent->isOnOffMeshLink()) {
        // The agent reaches the link in its step; the handler slows it from the next frame on.
        if (linkFrames++ > 0) {
          EXPECT_FLOAT_EQ(agent->speed(), 3) << "0.75 of the normal speed on the link";
        }
      }
      const bool jumping = animation->ActiveAnimator()->currentStateName() == "Jump";
      if (jumping && !wasJumping) ++jumps;
      wasJumping = jumping;
    }
    EXPECT_GT(linkFrames, 1);
    EXPECT_EQ(jumps, 1);
    EXPECT_FLOAT_EQ(agent->speed(), 4) << "the normal speed after the link";
    EXPECT_NEAR(player->transform().position().x, 6, 0.6f);
  }
  NavMesh::ResetToDefaults();
}

}  // namespace
}  // namespace road_test
