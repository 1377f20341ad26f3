#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/render/RenderFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "realms/orvessa/OrvessaPlanarReflections.h"
#include "realms/sabrae/QmorPlanarReflections.h"
#include "realms/sarandor/SarandorPlanarReflections.h"
#include "realms/ulvenne/UlvennePlanarReflections.h"
#include "realms/ulvenne2/Ulvenne2PlanarReflections.h"

using namespace engine;
using OmrikVault::UlvennePlanarReflections;

namespace {

class PlanarReflectionsTest : public rendertest::RenderFixture {
 protected:
  ~PlanarReflectionsTest() override {
    RenderSettings::Reset();
    RenderPipeline::Reset();
    QualitySettings::Reset();
    Material::ClearGlobalTextures();
    RenderTexture::ClearTemporaryPool();
  }

  // A camera into a 64 x 64 target, cleared to black, above the water looking down at it.
  Camera* MakeCamera(Vector3 position = {0, 6, -4}, Vector3 euler = {45, 0, 0}) {
    Camera* c = RenderFixture::MakeCamera();
    c->transform().SetPosition(position);
    c->transform().SetRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
    return c;
  }

  // Blue water at y = 0 (layer 4, left out of its own picture), a red box above it, a green one
  // below it, and the water's mirror.
  UlvennePlanarReflections* Pond() {
    MeshRenderer* water = Shape(PrimitiveType::Plane, {0, 0, 2}, {4, 1, 4}, "Water", Color::blue);
    water->gameObject().SetLayer(4);
    Shape(PrimitiveType::Cube, {-2, 1.5f, 2}, {1, 1, 1}, "Unlit/Color", Color::red);
    Shape(PrimitiveType::Cube, {2.5f, -1.5f, 2}, {1, 1, 1}, "Unlit/Color", Color::green);
    auto* mirror = water->gameObject().AddComponent<UlvennePlanarReflections>();
    mirror->target = &water->gameObject();
    mirror->reflectionSettings.reflectionLayers = ~(1u << 4);
    return mirror;
  }
};

// Seen from above at an angle: the red box shows in the water where its mirror image lies, the
// green box under the water is not mirrored, and elsewhere the water mixes in the mirrored
// background (black here) over its blue.
TEST_F(PlanarReflectionsTest, WaterMirrorsWhatIsAboveItsPlaneAndNothingBelow) {
  if (!GraphicsDevice::Ensure()) GTEST_SKIP() << "no GL";
  Camera* camera = MakeCamera();
  GameObject* sun = scene->CreateObject("Sun");
  sun->transform().SetRotation(Quaternion::Euler(90, 0, 0));
  sun->AddComponent<Light>();
  RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
  UlvennePlanarReflections* mirror = Pond();
  auto pixel = [&](Vector3 world) {
    Vector3 p = camera->WorldToScreenPoint(world);
    return std::pair<int, int>(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const auto redImage = pixel({-2, -1.5f, 2});
  const auto redBox = pixel({-2, 1.5f, 2});
  const auto greenImage = pixel({2.5f, 1.5f, 2});
  const auto plain = pixel({1.5f, 0, -0.5f});
  ASSERT_GT(std::abs(redImage.second - redBox.second), 6) << "the box and its image apart on screen";

  for (int frame = 0; frame < 2; ++frame) {  // the second frame reuses the texture and camera
    camera->Render();
    const FrameBuffer& out = camera->targetTexture()->colourBuffer();
    const Color32 red = out.Get(redImage.first, redImage.second);
    EXPECT_GT(red.r, 100) << "the red box mirrored";
    EXPECT_GT(red.r, red.b);
    const Color32 green = out.Get(greenImage.first, greenImage.second);
    EXPECT_LT(green.g, 30) << "the box under the water is not mirrored";
    const Color32 water = out.Get(plain.first, plain.second);
    EXPECT_LT(water.r, 30);
    EXPECT_GT(water.b, 70);
    EXPECT_LT(water.b, 170) << "blue darkened by the mirrored black";
  }
  ASSERT_TRUE(mirror->reflectionTexture());
  EXPECT_EQ(Material::GetGlobalRenderTexture(UlvennePlanarReflections::kTextureName), mirror->reflectionTexture());
  EXPECT_EQ(mirror->reflectionTexture()->width(), 64);
  EXPECT_EQ(mirror->reflectionTexture()->format(), RenderTextureFormat::RGB111110Float);
  EXPECT_EQ(mirror->reflectionTexture()->depth(), 16);
  Camera* reflection = UlvennePlanarReflections::reflectionCamera();
  ASSERT_TRUE(reflection);
  EXPECT_EQ(reflection->cameraType(), CameraType::Reflection);
  EXPECT_FALSE(reflection->enabled()) << "drawn only by the reflection pass";
  EXPECT_FALSE(reflection->useOcclusionCulling());
  EXPECT_EQ(reflection->gameObject().name(), "Planar Reflections");

  // Switched off: the texture goes back, the mirror camera goes, the water is its colour alone.
  mirror->SetEnabled(false);
  EXPECT_FALSE(mirror->reflectionTexture());
  EXPECT_FALSE(UlvennePlanarReflections::reflectionCamera());
  EXPECT_FALSE(Material::GetGlobalRenderTexture(UlvennePlanarReflections::kTextureName));
  EXPECT_EQ(RenderTexture::temporaryPoolSize(), 1);
  camera->Render();
  EXPECT_LT(camera->targetTexture()->colourBuffer().Get(redImage.first, redImage.second).r, 30);
  // On again: a new mirror camera and a texture taken again from the pool.
  mirror->SetEnabled(true);
  camera->Render();
  ASSERT_TRUE(UlvennePlanarReflections::reflectionCamera());
  EXPECT_NE(UlvennePlanarReflections::reflectionCamera(), reflection);
  EXPECT_TRUE(mirror->reflectionTexture());
  EXPECT_EQ(RenderTexture::temporaryPoolSize(), 0);
  EXPECT_GT(camera->targetTexture()->colourBuffer().Get(redImage.first, redImage.second).r, 100);
}

// The reflection pass draws only when the camera sees the water, and then only what can show in
// it: here the box above the water, not the water itself nor the box below its plane.
TEST_F(PlanarReflectionsTest, TheMirrorDrawsOnlyWhenItsWaterIsSeenAndOnlyWhatCanShowInIt) {
  if (!GraphicsDevice::Ensure()) GTEST_SKIP() << "no GL";
  Camera* camera = MakeCamera();
  UlvennePlanarReflections* mirror = Pond();
  auto meshes = [&](bool on) {
    mirror->SetEnabled(on);
    camera->Render();
    return GlRenderer::lastStats().meshes;
  };
  struct Case {
    const char* view;
    Vector3 euler;
    int mirrored;
  } cases[] = {{"looking down at the water", {45, 0, 0}, 1}, {"looking away from it", {-60, 0, 0}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    camera->transform().SetRotation(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
    const int without = meshes(false);
    EXPECT_EQ(meshes(true), without + c.mirrored);
  }
}

// The pass turns culling round, fog off, the level of detail to 1 and its bias to half, and puts
// every one back afterwards; the mirror camera draws no shadows unless asked.
TEST_F(PlanarReflectionsTest, TheReflectionPassLeavesTheRenderSettingsAsItFoundThem) {
  if (!GraphicsDevice::Ensure()) GTEST_SKIP() << "no GL";
  Camera* camera = MakeCamera();
  Pond();
  RenderSettings::fog = true;
  QualitySettings::maximumLODLevel = 0;
  QualitySettings::lodBias = 2;
  bool inverted = false, fog = true, shadows = true;
  int lod = -1;
  float bias = -1;
  CameraType type = CameraType::Game;
  auto token = UlvennePlanarReflections::BeginPlanarReflections().Add([&](RenderContext&, Camera& c) {
    inverted = RenderPipeline::invertCulling;
    fog = RenderSettings::fog;
    lod = QualitySettings::maximumLODLevel;
    bias = QualitySettings::lodBias;
    type = c.cameraType();
    if (auto* data = c.gameObject().GetComponent<CameraRenderData>()) shadows = data->renderShadows;
  });
  camera->Render();
  UlvennePlanarReflections::BeginPlanarReflections().Remove(token);
  EXPECT_TRUE(inverted);
  EXPECT_FALSE(fog);
  EXPECT_EQ(lod, 1);
  EXPECT_FLOAT_EQ(bias, 1.0f);
  EXPECT_EQ(type, CameraType::Reflection);
  EXPECT_FALSE(shadows);
  EXPECT_FALSE(RenderPipeline::invertCulling);
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(QualitySettings::maximumLODLevel, 0);
  EXPECT_FLOAT_EQ(QualitySettings::lodBias, 2.0f);
}

// Without a target the plane is y = 0: a camera at height 5 is mirrored to -5, looking up as much
// as it looks down.
TEST_F(PlanarReflectionsTest, WithoutATargetTheWaterIsTheGroundPlane) {
  Camera* camera = MakeCamera({1, 5, -3}, {30, 0, 0});
  GameObject* go = scene->CreateObject("Pond");
  auto* mirror = go->AddComponent<UlvennePlanarReflections>();
  mirror->UpdateReflectionCamera(*camera);
  Camera* reflection = UlvennePlanarReflections::reflectionCamera();
  ASSERT_TRUE(reflection);
  const Vector3 p = reflection->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-4f);
  EXPECT_NEAR(p.y, -5, 1e-4f);
  EXPECT_NEAR(p.z, -3, 1e-4f);
  const Vector3 f = reflection->transform().forward(), real = camera->transform().forward();
  EXPECT_NEAR(f.y, -real.y, 1e-4f);
  // The mirror's view takes a point to where the real camera sees its image across the reflection
  // plane (raised by the clip offset, 0.07, to y = 0.07).
  const Vector3 seen = reflection->worldToCameraMatrix().MultiplyPoint3x4({0, 2, 4});
  const Vector3 image = camera->worldToCameraMatrix().MultiplyPoint3x4({0, -1.86f, 4});
  EXPECT_NEAR(seen.x, image.x, 1e-3f);
  EXPECT_NEAR(seen.y, image.y, 1e-3f);
  EXPECT_NEAR(seen.z, image.z, 1e-3f);
}

TEST_F(PlanarReflectionsTest, TheTextureSizeFollowsTheResolutionSettingAndTheRenderScale) {
  GameObject* go = scene->CreateObject("Camera");
  Camera* camera = go->AddComponent<Camera>();
  camera->SetTargetTexture(RenderTexture::Create(1920, 1080));
  auto* mirror = scene->CreateObject("Pond")->AddComponent<UlvennePlanarReflections>();
  using R = UlvennePlanarReflections::Resolution;
  struct Case {
    R resolution;
    float scale;
    int width, height;
  } cases[] = {{R::Full, 1, 1920, 1080}, {R::Half, 1, 960, 540},        {R::Third, 1, 633, 356},
               {R::Quarter, 1, 480, 270}, {static_cast<R>(7), 1, 960, 540}, {R::Half, 0.5f, 480, 270}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.resolution));
    mirror->reflectionSettings.resolution = c.resolution;
    EXPECT_EQ(mirror->ReflectionResolution(*camera, c.scale), std::make_pair(c.width, c.height));
  }
  // Taken at the pipeline's render scale with the first camera's size, and kept.
  RenderPipeline::SetRenderScale(0.5f);
  mirror->reflectionSettings.resolution = R::Full;
  mirror->PlanarReflectionTexture(*camera);
  ASSERT_TRUE(mirror->reflectionTexture());
  EXPECT_EQ(mirror->reflectionTexture()->width(), 960);
  EXPECT_EQ(mirror->reflectionTexture()->height(), 540);
  camera->SetTargetTexture(RenderTexture::Create(64, 64));
  mirror->PlanarReflectionTexture(*camera);
  EXPECT_EQ(mirror->reflectionTexture()->width(), 960);
}

// Five realms, one design: each class its own mirror camera and its own colour format.
TEST_F(PlanarReflectionsTest, EachRealmsClassHasItsOwnMirrorCameraAndColourFormat) {
  using namespace OmrikVault;
  EXPECT_EQ(SarandorPlanarReflections::kColourFormat, RenderTextureFormat::RGB111110Float);
  EXPECT_EQ(UlvennePlanarReflections::kColourFormat, RenderTextureFormat::RGB111110Float);
  EXPECT_EQ(Ulvenne2PlanarReflections::kColourFormat, RenderTextureFormat::RGB111110Float);
  EXPECT_EQ(OrvessaPlanarReflections::kColourFormat, RenderTextureFormat::RGB111110Float);
  EXPECT_EQ(QmorPlanarReflections::kColourFormat, RenderTextureFormat::DefaultHDR);
  Camera* camera = MakeCamera();
  auto* ulvenne = scene->CreateObject("A")->AddComponent<UlvennePlanarReflections>();
  auto* qmor = scene->CreateObject("B")->AddComponent<QmorPlanarReflections>();
  ulvenne->UpdateReflectionCamera(*camera);
  qmor->UpdateReflectionCamera(*camera);
  ASSERT_TRUE(UlvennePlanarReflections::reflectionCamera());
  ASSERT_TRUE(QmorPlanarReflections::reflectionCamera());
  EXPECT_NE(UlvennePlanarReflections::reflectionCamera(), QmorPlanarReflections::reflectionCamera());
  EXPECT_FALSE(OrvessaPlanarReflections::reflectionCamera());
  qmor->PlanarReflectionTexture(*camera);
  EXPECT_EQ(qmor->reflectionTexture()->format(), RenderTextureFormat::DefaultHDR);
}

}  // namespace
