/*
 * Drives mouse-style press callbacks on 3D colliders by injecting taps and drags at screen points
 * and stepping the engine. The fixture sets up the screen, scene and camera, and Box places a
 * collider together with a PressLog. The logs append to one shared list, so a test compares the
 * order of calls across objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layers.h"

using namespace engine;

namespace {

// Records the press calls its object receives, and can destroy its own object on a press.
class PressLog : public Component {
 public:
  // Box points this at the fixture's list before a frame runs; the handlers use it without a null
  // check.
  std::vector<std::string>* calls = nullptr;
  bool destroyOnDown = false;
  void OnMouseDown() override {
    calls->push_back(std::string(gameObject().name()) + " down");
    // The press is logged before the object goes, so the down is on record either way.
    if (destroyOnDown) GameObject::Destroy(&gameObject());
  }
  void OnMouseUp() override { calls->push_back(std::string(gameObject().name()) + " up"); }
  void OnMouseUpAsButton() override { calls->push_back(std::string(gameObject().name()) + " click"); }
};

// A 200 x 100 screen, the main camera at the origin looking along +z, boxes at z = 10: the one
// at x = 0 fills the screen centre (100, 50), the one at x = 8 shows near the right edge.
class ColliderPressTest : public ::testing::Test {
 protected:
  ColliderPressTest() {
    Screen::SetResolution(200, 100);
    engine.CreateScene("Press");
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
  }
  // The resolution is static state that outlives the fixture, so it is put back for later tests.
  ~ColliderPressTest() override { Screen::Reset(); }

  PressLog* Box(const char* name, float x, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(Vector3(x, 0, 10));
    go->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
    auto* log = go->AddComponent<PressLog>();
    log->calls = &calls;
    return log;
  }
  Vector2 ScreenOf(float x) {
    // z = 9 is the front face of a box centred at z = 10 with depth 2, so the point lies on the
    // side the camera sees. The main camera must exist by now.
    const Vector3 p = Camera::main()->WorldToScreenPoint(Vector3(x, 0, 9));
    return Vector2(p.x, p.y);
  }

  Engine engine;
  // Built from the engine, so it has to be declared after it.
  InputSystem input{engine};
  std::vector<std::string> calls;
};

TEST_F(ColliderPressTest, ATapOnACollidersObjectIsADownUpAndClick) {
  Box("Near", 0);
  engine.Step();
  input.injector().Tap(ScreenOf(0));
  engine.StepFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"Near down", "Near up", "Near click"}));
}

TEST_F(ColliderPressTest, AReleaseAwayFromThePressedColliderGoesToItWithoutAClick) {
  Box("Left", 0);
  Box("Right", 8);
  engine.Step();
  input.injector().Drag(ScreenOf(0), ScreenOf(8), 0.2f);
  engine.StepFrames(30);
  // The release lands over Right, yet the up goes to Left, which took the press, and Right hears
  // nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"Left down", "Left up"}));
}

TEST_F(ColliderPressTest, IgnoreRaycastEmptySpaceAndADestroyedTargetReceiveNothingMore) {
  // Hidden fills the screen centre, so the first tap would reach it if its layer were not passed
  // over.
  Box("Hidden", 0, Layers::IgnoreRaycast);
  PressLog* gone = Box("Gone", 8);
  gone->destroyOnDown = true;
  engine.Step();
  input.injector().Tap(ScreenOf(0));
  engine.StepFrames(3);
  // A point in the corner of the 200 x 100 screen, away from both boxes.
  input.injector().Tap(Vector2(5, 95));
  engine.StepFrames(3);
  EXPECT_TRUE(calls.empty());
  input.injector().Tap(ScreenOf(8));
  engine.StepFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"Gone down"})) << "its release has no object to go to";
}

}  // namespace
