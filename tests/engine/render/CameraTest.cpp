#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Screen.h"

using namespace engine;

namespace {

::testing::AssertionResult Close(Vector3 got, Vector3 want, float tolerance = 1e-3f) {
  if (std::fabs(got.x - want.x) > tolerance || std::fabs(got.y - want.y) > tolerance || std::fabs(got.z - want.z) > tolerance)
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x
                                         << ", " << want.y << ", " << want.z << ")";
  return ::testing::AssertionSuccess();
}

// A 200 x 100 screen (aspect 2) and one camera.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    Screen::SetResolution(200, 100);
    engine.CreateScene("Cameras");
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
  }
  ~CameraTest() override { Screen::Reset(); }

  Engine engine;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, PerspectiveProjectionMatchesHandValues) {
  camera->SetFieldOfView(90);  // tan(45 degrees) = 1: at distance d the view is 2d tall, 4d wide
  struct Case {
    Vector3 world, screen;
  };
  const Case cases[] = {
      {{0, 0, 10}, {100, 50, 10}},
      {{10, 0, 10}, {150, 50, 10}},  // a quarter of the 40-unit width right of centre
      {{0, 5, 10}, {100, 75, 10}},
      {{-20, -10, 10}, {0, 0, 10}},  // the lower-left corner
      {{4, 2, 4}, {150, 75, 4}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Close(camera->WorldToScreenPoint(c.world), c.screen));
    EXPECT_TRUE(Close(camera->ScreenToWorldPoint(c.screen), c.world));
  }
  EXPECT_TRUE(Close(camera->ViewportToWorldPoint(Vector3(1, 1, 10)), Vector3(20, 10, 10)));
  EXPECT_TRUE(Close(camera->WorldToViewportPoint(Vector3(10, 0, 10)), Vector3(0.75f, 0.5f, 10)));
  EXPECT_FLOAT_EQ(camera->ViewHeightAt(10), 20);

  Ray centre = camera->ScreenPointToRay(Vector2(100, 50));
  EXPECT_TRUE(Close(centre.origin(), Vector3(0, 0, 0.3f)));
  EXPECT_TRUE(Close(centre.direction(), Vector3(0, 0, 1)));
  Ray corner = camera->ScreenPointToRay(Vector2(200, 100));
  EXPECT_TRUE(Close(corner.direction(), Vector3(2, 1, 1).normalized()));

  // The projection matrix agrees: clip space x, y over w are the same normalised coordinates.
  Vector3 ndc = (camera->projectionMatrix() * camera->worldToCameraMatrix()).MultiplyPoint(Vector3(10, 5, 10));
  EXPECT_NEAR(ndc.x, 0.5f, 1e-4f);
  EXPECT_NEAR(ndc.y, 0.5f, 1e-4f);
}

TEST_F(CameraTest, OrthographicProjectionMatchesHandValues) {
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);  // 10 units tall, 20 wide at any distance
  EXPECT_TRUE(Close(camera->WorldToScreenPoint(Vector3(5, 2.5f, 3)), Vector3(150, 75, 3)));
  EXPECT_TRUE(Close(camera->ScreenToWorldPoint(Vector3(0, 0, 7)), Vector3(-10, -5, 7)));
  Ray ray = camera->ScreenPointToRay(Vector2(150, 75));
  EXPECT_TRUE(Close(ray.origin(), Vector3(5, 2.5f, 0.3f)));
  EXPECT_TRUE(Close(ray.direction(), Vector3(0, 0, 1)));
  EXPECT_FLOAT_EQ(camera->ViewHeightAt(123), 10);
}

TEST_F(CameraTest, TheCamerasPlacementAndTargetMoveItsView) {
  // Turned 90 degrees about y, the camera at (1, 2, 3) looks along +x.
  camera->transform().SetPosition(Vector3(1, 2, 3));
  camera->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  camera->SetFieldOfView(90);
  EXPECT_TRUE(Close(camera->WorldToScreenPoint(Vector3(11, 2, 3)), Vector3(100, 50, 10)));
  // Its right is -z: a point 10 ahead and 10 to the right is a quarter of the width right.
  EXPECT_TRUE(Close(camera->WorldToScreenPoint(Vector3(11, 2, -7)), Vector3(150, 50, 10)));
  EXPECT_TRUE(Close(camera->ScreenToWorldPoint(Vector3(150, 75, 10)), Vector3(11, 7, -7)));

  // A target texture gives the pixel size, and with it the aspect.
  camera->SetTargetTexture(RenderTexture::Create(100, 100));
  EXPECT_EQ(camera->pixelWidth(), 100);
  EXPECT_FLOAT_EQ(camera->aspect(), 1);
  EXPECT_TRUE(Close(camera->WorldToScreenPoint(Vector3(11, 2, -7)), Vector3(100, 50, 10)));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr) << "untagged";
  Camera* second = GameObject::Create("Second")->AddComponent<Camera>();
  Camera* third = GameObject::Create("Third")->AddComponent<Camera>();
  second->gameObject().SetTag("MainCamera");
  third->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), second);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::main(), third);
  third->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, ARendererIsVisibleWhileACameraSeesPartOfItsBox) {
  camera->SetFieldOfView(90);  // at distance 10 the view spans x -20..20, y -10..10
  GameObject* ball = GameObject::Create("Ball");
  auto* renderer = ball->AddComponent<MeshRenderer>();
  struct Case {
    Vector3 at;
    bool visible;
  } cases[] = {
      {{0, 0, 10}, true},
      {{20.4f, 0, 10}, true},   // the box's edge still inside
      {{22, 0, 10}, false},     // beside the view
      {{0, 0, -5}, false},      // behind the camera
      {{0, 0, 0.5f}, true},     // around the camera: it reaches into the view
  };
  ball->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
  for (const Case& c : cases) {
    ball->transform().SetPosition(c.at);
    EXPECT_EQ(renderer->isVisible(), c.visible) << c.at.x << ", " << c.at.z;
  }
  ball->transform().SetPosition(Vector3(0, 0, 10));
  renderer->SetEnabled(false);
  EXPECT_FALSE(renderer->isVisible()) << "a switched-off renderer is not seen";
  renderer->SetEnabled(true);
  camera->SetEnabled(false);
  EXPECT_FALSE(renderer->isVisible()) << "no camera, nothing seen";
}

}  // namespace
