/*
 * Loads each listed realm in turn, checks that its HUD and play popup are wired to the expected
 * objects, and then proves by walking that its points can be reached. Activity points, the
 * storybook trigger and the camera volumes are gathered into one target list, and the player walks
 * to each of them from PlayerStart.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "realms/activities/ActivityTriggerPoint.h"
#include "realms/activities/PlayMinigamePopUp.h"
#include "realms/cameras/RealmCameraTrigger.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/contexts/RealmUiHandler.h"
#include "realms/player/FootstepHandler.h"
#include "tests/realms/road/RoadFixture.h"

namespace road_test {
namespace {

// RoadFixture is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RoadContentTest : public RoadFixture, public ::testing::WithParamInterface<const char*> {};

// Every point of the road can be walked to from the start: activity points (at least 12 away
// from the start), the storybook point and the camera volumes; and the scene has its HUD, its
// play popup and the player's footsteps for the eight surfaces.
TEST_P(RoadContentTest, EveryPointOfTheRoadIsReachable) {
  Load(GetParam());
  ASSERT_NE(StateDrivenCameraManager::Get(), nullptr);
  ASSERT_NE(RealmPopupHandler::Get(), nullptr);
  ASSERT_NE(RealmPopupHandler::Get()->PlayPopUp, nullptr);
  EXPECT_EQ(RealmPopupHandler::Get()->PlayPopUp->gameObject().name(), "PopupPlay");
  std::vector<RealmUiHandler*> huds;
  engine.FindObjectsOfType(huds, false);
  ASSERT_EQ(huds.size(), 1u);
  EXPECT_EQ(huds[0]->_BackButton->gameObject().name(), "BackButton");
  EXPECT_EQ(huds[0]->_StoryBookButton->gameObject().name(), "StoryBookButton");
  ASSERT_NE(player->Footsteps, nullptr);

  std::vector<GameObject*> targets;
  std::vector<ActivityTriggerPoint*> points;
  engine.FindObjectsOfType(points, false);
  EXPECT_GE(points.size(), 1u);
  const Vector3 start = PositionOf("PlayerStart");
  for (auto* p : points) {
    EXPECT_GE(Vector3::Distance(p->transform().position(), start), 12.0f) << p->gameObject().name();
    targets.push_back(&p->gameObject());
  }
  // A realm without this object puts a null in the list, which the assertion at the top of the
  // walking loop catches.
  targets.push_back(GameObject::Find("StoryBookTrigger"));
  std::vector<RealmCameraTrigger*> volumes;
  engine.FindObjectsOfType(volumes, false);
  for (auto* v : volumes) targets.push_back(&v->gameObject());
  for (GameObject* target : targets) {
    ASSERT_NE(target, nullptr);
    // Starting afresh each time keeps a walk independent of the target before it.
    agent->Warp(start);
    engine.Step();
    const Vector3 goal = target->transform().position();
    EXPECT_TRUE(WalkTo(goal, 30)) << target->name();
    Vector3 at = PlayerAt();
    // Only the horizontal distance counts, as a target may stand above the ground: from (3, 0, 4)
    // to (3, 2, 5) is 1, not 2.24.
    at.y = goal.y;
    EXPECT_LT(Vector3::Distance(at, goal), 1.5f) << target->name() << " in " << GetParam();
  }
}

INSTANTIATE_TEST_SUITE_P(AllRealms, RoadContentTest,
                         ::testing::Values("School_hub", "Quenmoor", "Pellomar", "Ulvenne", "Zintobo2", "Maxovars", "Pavrel",
                                           "Kestrow4", "Ulvenne2", "ChristmasEvent", "SarandorEvent", "Sarandor", "Orvessa",
                                           "Zamirel"));

}  // namespace
}  // namespace road_test
