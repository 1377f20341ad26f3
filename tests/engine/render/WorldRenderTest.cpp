#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::Near;

namespace {

class WorldRenderTest : public rendertest::RenderFixture {
 protected:
  ~WorldRenderTest() override {
    RenderSettings::Reset();
    Material::ClearGlobalTextures();
  }


  Light* Sun(Vector3 eulerDegrees, Color colour = Color::white) {
    GameObject* go = scene->CreateObject("Sun");
    go->transform().SetRotation(Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z));
    Light* l = go->AddComponent<Light>();
    l->SetColor(colour);
    return l;
  }
};

TEST_F(WorldRenderTest, ALitSceneDrawnIntoARenderTextureReadsBackItsShading) {
  Camera* camera = MakeCamera();
  // The light shines along +z, straight onto quads that face the camera (-z).
  Sun({0, 0, 0});
  RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
  // Left: a lit white quad facing the light; right: a lit quad turned away from it (ambient only);
  // middle top: an unlit red quad, drawn as its colour.
  Shape(PrimitiveType::Quad, {-1.2f, 0, 5}, {2, 2, 1}, "Standard", Color::white);
  MeshRenderer* away = Shape(PrimitiveType::Quad, {1.2f, 0, 5}, {2, 2, 1}, "Standard", Color::white);
  away->transform().SetRotation(Quaternion::Euler(0, 180, 0));
  Shape(PrimitiveType::Quad, {0, 1.8f, 5}, {1, 1, 1}, "Unlit/Color", Color::red);

  camera->Render();
  const FrameBuffer& out = camera->targetTexture()->colourBuffer();
  EXPECT_TRUE(Near(out.Get(20, 32), kWhite)) << "full light plus ambient, clamped";
  EXPECT_TRUE(Near(out.Get(44, 32), Color32(51, 51, 51, 255), 2)) << "ambient only";
  EXPECT_TRUE(Near(out.Get(32, 50), kRed));
  EXPECT_TRUE(Near(out.Get(2, 2), kBlack)) << "the clear colour where nothing is";

  // A blue light tints what it lights; fog at full strength hides everything far enough away.
  Light::mainDirectional()->SetColor(Color::blue);
  camera->Render();
  EXPECT_TRUE(Near(out.Get(20, 32), Color32(51, 51, 255, 255), 2));
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogColor = Color::green;
  RenderSettings::fogStartDistance = 0;
  RenderSettings::fogEndDistance = 1;
  camera->Render();
  EXPECT_TRUE(Near(out.Get(20, 32), kGreen));
  EXPECT_TRUE(Near(out.Get(32, 50), kGreen));
  EXPECT_TRUE(Near(out.Get(2, 2), kBlack)) << "fog colours surfaces, not the background";
}

// Left a quad facing the camera, right one turned away, both red: "_Cull" leaves out one side.
TEST_F(WorldRenderTest, CullingLeavesOutTheFrontOrTheBackOfASurface) {
  Camera* camera = MakeCamera();
  MeshRenderer* facing = Shape(PrimitiveType::Quad, {-1.2f, 0, 5}, {2, 2, 1}, "Unlit/Color", Color::red);
  MeshRenderer* away = Shape(PrimitiveType::Quad, {1.2f, 0, 5}, {2, 2, 1}, "Unlit/Color", Color::red);
  away->transform().SetRotation(Quaternion::Euler(0, 180, 0));
  struct Case {
    float cull;
    bool facingShows, awayShows;
  } cases[] = {{0, true, true}, {1, false, true}, {2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cull);
    facing->sharedMaterial()->SetFloat("_Cull", c.cull);
    away->sharedMaterial()->SetFloat("_Cull", c.cull);
    camera->Render();
    const FrameBuffer& out = camera->targetTexture()->colourBuffer();
    EXPECT_TRUE(Near(out.Get(20, 32), c.facingShows ? kRed : kBlack));
    EXPECT_TRUE(Near(out.Get(44, 32), c.awayShows ? kRed : kBlack));
  }

  // A closed, lit sphere lit from the camera's side: without its back the lit near side shows;
  // without its front, the inside of the far side, which the light does not reach.
  GameObject::Destroy(&facing->gameObject());
  GameObject::Destroy(&away->gameObject());
  Sun({0, 0, 0});
  RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
  GameObject* ball = scene->CreateObject("Ball");
  ball->transform().SetPosition({0, 0, 5});
  ball->transform().SetLocalScale({3, 3, 3});
  ball->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateSphere(24, 12));
  auto lit = Material::Create("Lit");
  ball->AddComponent<MeshRenderer>()->SetSharedMaterial(lit);
  engine.Step();
  lit->SetFloat("_Cull", 2);
  camera->Render();
  EXPECT_TRUE(Near(camera->targetTexture()->colourBuffer().Get(32, 32), kWhite, 8));
  lit->SetFloat("_Cull", 1);
  camera->Render();
  EXPECT_TRUE(Near(camera->targetTexture()->colourBuffer().Get(32, 32), Color32(51, 51, 51, 255), 3));
}

TEST_F(WorldRenderTest, DepthDecidesWhatIsInFrontAndTransparentSurfacesBlendOverIt) {
  Camera* camera = MakeCamera(true);
  // The far red quad is made after the near green one: depth, not order, decides.
  Shape(PrimitiveType::Quad, {0, 0, 3}, {4, 4, 1}, "Unlit/Color", Color::green);
  Shape(PrimitiveType::Quad, {0, 0, 6}, {8, 8, 1}, "Unlit/Color", Color::red);
  MeshRenderer* glass = Shape(PrimitiveType::Quad, {2, 2, 1}, {2, 2, 1}, "Unlit/Color", Color(0, 0, 1, 0.5f));
  glass->sharedMaterial()->SetRenderQueue(Material::kTransparentQueue);
  // Behind the green quad: hidden although transparent and drawn last.
  MeshRenderer* hidden = Shape(PrimitiveType::Quad, {0, 0, 4}, {1, 1, 1}, "Unlit/Color", Color::white);
  hidden->sharedMaterial()->SetRenderQueue(Material::kTransparentQueue);

  camera->Render();
  const FrameBuffer& out = camera->targetTexture()->colourBuffer();
  // Orthographic size 5 over 64 pixels: 6.4 pixels a unit, the origin at pixel 32.
  EXPECT_TRUE(Near(out.Get(32, 32), kGreen));
  EXPECT_TRUE(Near(out.Get(10, 10), kRed));
  EXPECT_TRUE(Near(out.Get(50, 50), Color32(128, 0, 128, 255), 2)) << "blue at half over red";
  EXPECT_TRUE(Near(out.Get(42, 42), Color32(0, 128, 128, 255), 2)) << "blue at half over green";
}

TEST_F(WorldRenderTest, ATextureDrawnByOneCameraIsShownByEveryMaterialThroughItsGlobalName) {
  // The reflection camera sees a blue quad and draws it into its own target.
  Camera* reflection = MakeCamera(true);
  reflection->SetCullingMask(1u << 4);
  MeshRenderer* blue = Shape(PrimitiveType::Quad, {0, 0, 5}, {20, 20, 1}, "Unlit/Color", Color::blue);
  blue->gameObject().SetLayer(4);
  Material::SetGlobalTexture("_MainTex", reflection->targetTexture());

  // The main camera sees a white quad with no texture of its own, which shows the global one,
  // and a raw image of the interface shows the same target.
  Camera* main = MakeCamera(true);
  main->SetCullingMask(1u << 0);
  Shape(PrimitiveType::Quad, {0, 0, 5}, {4, 4, 1}, "Unlit/Texture", Color::white);
  reflection->Render();
  main->Render();
  const FrameBuffer& out = main->targetTexture()->colourBuffer();
  EXPECT_TRUE(Near(out.Get(32, 32), kBlue));
  EXPECT_TRUE(Near(out.Get(2, 2), kBlack));

  RectTransform* canvas = MakeCanvas("Canvas");
  Place("Mirror", canvas, 0, 0, 50, 50)->gameObject().AddComponent<RawImage>()->SetRenderTexture(reflection->targetTexture());
  EXPECT_TRUE(Near(At(25, 25), kBlue));
}

TEST_F(WorldRenderTest, LinesAndParticlesDrawWhereTheyAre) {
  Camera* camera = MakeCamera(true);
  GameObject* lineObject = scene->CreateObject("Line");
  auto* line = lineObject->AddComponent<LineRenderer>();
  const Vector3 points[] = {{-4, 2, 5}, {4, 2, 5}};
  line->SetPositions(points);
  line->SetWidthMultiplier(1.0f);
  line->SetStartColor(Color::red);
  line->SetEndColor(Color::red);
  camera->Render();
  const FrameBuffer& out = camera->targetTexture()->colourBuffer();
  // y = 2 is pixel 32 + 12.8; the band is one unit (6.4 pixels) thick.
  EXPECT_TRUE(Near(out.Get(32, 45), kRed));
  EXPECT_TRUE(Near(out.Get(32, 52), kBlack));
  EXPECT_TRUE(Near(out.Get(60, 45), kBlack)) << "the line ends at its last point";

  GameObject* emitter = scene->CreateObject("Sparks");
  emitter->transform().SetPosition(Vector3(0, -2, 5));
  auto* sparks = emitter->AddComponent<ParticleSystem>();
  sparks->main.startSpeed = 0;
  sparks->main.startSize = 2;
  sparks->main.startColor = Color::green;
  sparks->main.playOnAwake = false;
  sparks->Play();
  sparks->Emit(1);
  camera->Render();
  EXPECT_TRUE(Near(out.Get(32, 19), kGreen));
}

TEST(ParticleSystemTest, EmitsAtItsRateForOneCycleAndStopsWhenTheLastParticleDies) {
  Engine engine;
  engine.CreateScene("Particles");
  auto* ps = GameObject::Create("P")->AddComponent<ParticleSystem>();
  ps->main.loop = false;
  ps->main.duration = 1.0f;
  ps->main.startLifetime = 0.5f;
  ps->emission.rateOverTime = 10;
  ps->Play();
  for (int i = 0; i < 10; ++i) ps->Simulate(0.05f);
  EXPECT_EQ(ps->particleCount(), 5) << "half a second at ten a second";
  for (int i = 0; i < 10; ++i) ps->Simulate(0.05f);
  EXPECT_FALSE(ps->isEmitting()) << "one cycle only";
  EXPECT_TRUE(ps->isPlaying()) << "its particles still live";
  ps->Simulate(0.6f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  ps->main.maxParticles = 3;
  ps->Play();
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 3) << "never more than the maximum";
  ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(MeshTest, ObjFilesReadPositionsUvNormalsAndFanPolygons) {
  std::string error;
  auto quad = Mesh::ParseObj("# a quad\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvn 0 0 -1\nf 1/1/1 2/1/1 3/1/1 -1/1/1\n", &error);
  ASSERT_TRUE(quad) << error;
  EXPECT_EQ((*quad)->vertexCount(), 4);
  EXPECT_EQ((*quad)->triangleCount(), 2);
  EXPECT_EQ((*quad)->normals()[0], Vector3(0, 0, -1));

  struct Case {
    const char* text;
    const char* why;
  } bad[] = {
      {"v 0 0\n", "too few numbers"},
      {"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "an index past the vertices"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n", "a face of two corners"},
      {"v 0 0 nan\n", "a number that is not finite"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "index 0"},
  };
  for (const Case& c : bad) {
    error.clear();
    EXPECT_FALSE(Mesh::ParseObj(c.text, &error)) << c.why;
    EXPECT_NE(error.find("line"), std::string::npos) << c.why;
  }
  auto cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
  EXPECT_EQ(cube->triangleCount(), 12);
  EXPECT_TRUE(cube->closed());
  EXPECT_FALSE(cube->SetTriangles({0, 1, 99})) << "indices are checked";
  EXPECT_EQ(cube->triangleCount(), 12);
}

TEST(MeshTest, ClosedMeshesAreTheOnesThatEncloseAVolumeWithTheirFrontsOutwards) {
  auto withTriangles = [](MeshPtr mesh, auto edit) {
    std::vector<std::uint32_t> t = mesh->triangles();
    edit(t);
    EXPECT_TRUE(mesh->SetTriangles(std::move(t)));
    return mesh;
  };
  auto dropOne = [](std::vector<std::uint32_t>& t) { t.resize(t.size() - 3); };
  auto insideOut = [](std::vector<std::uint32_t>& t) {
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) std::swap(t[i + 1], t[i + 2]);
  };
  auto flipOne = [](std::vector<std::uint32_t>& t) { std::swap(t[1], t[2]); };
  struct Case {
    const char* what;
    MeshPtr mesh;
    bool closed;
  } cases[] = {
      {"sphere (seams welded)", Mesh::CreateSphere(16, 8), true},
      {"cube (corners split per face)", Mesh::CreatePrimitive(PrimitiveType::Cube), true},
      {"plane", Mesh::CreatePrimitive(PrimitiveType::Plane), false},
      {"quad", Mesh::CreatePrimitive(PrimitiveType::Quad), false},
      {"cube missing a triangle", withTriangles(Mesh::CreatePrimitive(PrimitiveType::Cube), dropOne), false},
      {"cube inside out", withTriangles(Mesh::CreatePrimitive(PrimitiveType::Cube), insideOut), false},
      {"cube with one triangle turned", withTriangles(Mesh::CreatePrimitive(PrimitiveType::Cube), flipOne), false},
      {"empty", std::make_shared<Mesh>(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.mesh->closed(), c.closed) << c.what;
}

// Without "_Cull": a closed mesh leaves out its back, an open surface shows both sides, and a
// negative scale (which turns the windings round) keeps the outside of a closed mesh.
TEST_F(WorldRenderTest, ClosedMeshesLeaveOutTheirBackFacesByDefault) {
  Camera* camera = MakeCamera();
  MeshRenderer* room = Shape(PrimitiveType::Cube, {0, 0, 0}, {20, 20, 20}, "Unlit/Color", Color::red);
  camera->Render();
  EXPECT_TRUE(Near(camera->targetTexture()->colourBuffer().Get(32, 32), kBlack)) << "seen from inside";
  room->sharedMaterial()->SetFloat("_Cull", 0);
  camera->Render();
  EXPECT_TRUE(Near(camera->targetTexture()->colourBuffer().Get(32, 32), kRed)) << "the material's word holds";
  GameObject::DestroyImmediate(&room->gameObject());

  MeshRenderer* away = Shape(PrimitiveType::Quad, {-1.2f, 0, 5}, {2, 2, 1}, "Unlit/Color", Color::green);
  away->transform().SetRotation(Quaternion::Euler(0, 180, 0));
  Shape(PrimitiveType::Cube, {1.5f, 0, 5}, {-2, 2, 2}, "Unlit/Color", Color::blue);
  camera->Render();
  const FrameBuffer& out = camera->targetTexture()->colourBuffer();
  EXPECT_TRUE(Near(out.Get(20, 32), kGreen)) << "an open surface from behind";
  EXPECT_TRUE(Near(out.Get(46, 32), kBlue)) << "a mirrored cube from outside";
}

// A directional light with shadows: what stands between it and a lit surface leaves that part
// with the ambient light only, to the light's shadow strength; without shadows it is lit.
TEST_F(WorldRenderTest, ADirectionalLightCastsShadowsToItsStrength) {
  Camera* camera = MakeCamera();
  // The light comes from the left, 30 degrees off the camera's axis: the blocker's shadow falls to
  // the right of it on the wall behind.
  Light* sun = Sun({0, 30, 0});
  RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
  Shape(PrimitiveType::Quad, {0, 0, 6}, {12, 12, 1}, "Standard", Color::white);
  Shape(PrimitiveType::Cube, {-1.2f, 0, 3}, {1, 1, 1}, "Standard", Color::white);
  const FrameBuffer& out = camera->targetTexture()->colourBuffer();
  const int shadowX = 37, litX = 54;

  camera->Render();
  EXPECT_TRUE(Near(out.Get(shadowX, 32), out.Get(litX, 32), 3)) << "no shadows by default";
  sun->SetShadowStrength(1);
  camera->Render();
  EXPECT_TRUE(Near(out.Get(shadowX, 32), Color32(51, 51, 51, 255), 4)) << "ambient only in the shadow";
  EXPECT_TRUE(Near(out.Get(litX, 32), kWhite, 3)) << "lit beside it";
  EXPECT_TRUE(Near(out.Get(shadowX, 8), kWhite, 3)) << "lit above it";
  sun->SetShadowStrength(0.5f);
  camera->Render();
  const Color32 half = out.Get(shadowX, 32);
  EXPECT_GT(half.r, 100);
  EXPECT_LT(half.r, 220);
  // The camera's pipeline data can turn its shadows off.
  camera->gameObject().AddComponent<CameraRenderData>()->renderShadows = false;
  camera->Render();
  EXPECT_TRUE(Near(out.Get(shadowX, 32), out.Get(litX, 32), 3)) << "the camera draws no shadows";
}

class InterfaceBatchTest : public rendertest::RenderFixture {};

TEST_F(InterfaceBatchTest, AScreenOfOneAtlasIsAHandfulOfDrawCallsAndMasksClip) {
  RectTransform* canvas = MakeCanvas("Canvas");
  auto atlas = Texture2D::CreateFilled("Atlas", 8, 8, kWhite);
  auto sprite = Sprite::Create(atlas, 100.0f);
  for (int i = 0; i < 100; ++i) Box("Icon", canvas, static_cast<float>(i % 20) * 10, static_cast<float>(i / 20) * 10, 8, 8, Color::red)->SetSprite(sprite);
  At(0, 0);
  EXPECT_LE(GlRenderer::lastStats().drawCalls, 2);

  // A scroll view's viewport: its content shows only inside it.
  RectTransform* viewport = Place("Viewport", canvas, 50, 20, 40, 40);
  viewport->gameObject().AddComponent<RectMask2D>();
  Box("Content", viewport, -30, -10, 200, 200, Color::green);
  EXPECT_TRUE(Near(At(70, 40), kGreen));
  EXPECT_TRUE(Near(At(45, 40), kRed)) << "left of the viewport: what was below";
  EXPECT_TRUE(Near(At(70, 65), kBlack)) << "above it";
}

TEST(GraphicsDeviceTest, WithoutAContextNothingDrawsAndReadsFailWithOneClearLine) {
  Engine engine;
  engine.CreateScene("NoGl");
  GraphicsDevice::Disable("switched off for this test");
  std::vector<std::string> errors;
  auto sink = Log::AddSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  EXPECT_FALSE(ScreenRenderer::available());
  EXPECT_NE(GraphicsDevice::failure().find("switched off for this test"), std::string::npos);
  EXPECT_EQ(ScreenRenderer::Frame().Get(1, 1), Color32(0, 0, 0, 255)) << "a black picture, no crash";
  Texture2D picture(4, 4, TextureFormat::RGBA32, false);
  EXPECT_FALSE(picture.ReadPixels(Rect(0, 0, 4, 4), 0, 0));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(GraphicsDevice::failure()), std::string::npos);
  Log::RemoveSink(sink);
  GraphicsDevice::Shutdown();
  EXPECT_TRUE(ScreenRenderer::available()) << "a later attempt makes the context again";
}

}  // namespace
