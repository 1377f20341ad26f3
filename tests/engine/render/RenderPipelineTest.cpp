#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kRed;
using rendertest::Near;

namespace {

class RenderPipelineTest : public rendertest::RenderFixture {
 protected:
  ~RenderPipelineTest() override {
    RenderPipeline::Reset();
    QualitySettings::Reset();
    RenderTexture::ClearTemporaryPool();
    Material::ClearGlobalTextures();
  }

  Camera* MakeCamera(const char* name) { return RenderFixture::MakeCamera(true, name); }

  MeshRenderer* Quad(Vector3 position, float size, Color colour, int layer = 0) {
    GameObject* go = scene->CreateObject("Quad");
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(Vector3(size, size, 1));
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Quad));
    auto* r = go->AddComponent<MeshRenderer>();
    auto m = Material::Create("M", "Unlit/Color");
    m->SetColor(colour);
    r->SetSharedMaterial(m);
    return r;
  }
};

// Before each camera draws, the callback runs with it; a camera drawn there by
// RenderSingleCamera draws its own world into its own target, and the outer camera's picture is
// its own.
TEST_F(RenderPipelineTest, ACameraDrawnInsideAnothersCallbackDrawsIntoItsOwnTarget) {
  if (!GraphicsDevice::Ensure()) GTEST_SKIP() << "no GL";
  Camera* inner = MakeCamera("Inner");
  inner->SetCullingMask(1u << 4);
  inner->SetEnabled(false);  // drawn only from the callback
  Camera* outer = MakeCamera("Outer");
  outer->SetCullingMask(1u << 0);
  Quad({0, 0, 5}, 20, Color::blue, 4);
  Quad({0, 0, 5}, 4, Color::red, 0);

  std::vector<std::string> seen;
  RenderPipeline::beginCameraRendering().Add([&](RenderContext& context, Camera& camera) {
    seen.push_back(camera.gameObject().name());
    if (&camera == outer) {
      EXPECT_TRUE(RenderPipeline::RenderSingleCamera(context, *inner));
    }
  });
  outer->Render();
  EXPECT_EQ(seen, (std::vector<std::string>{"Outer", "Inner"}));
  EXPECT_TRUE(Near(inner->targetTexture()->colourBuffer().Get(2, 2), kBlue)) << "the inner camera's layer";
  const FrameBuffer& out = outer->targetTexture()->colourBuffer();
  EXPECT_TRUE(Near(out.Get(32, 32), kRed));
  EXPECT_TRUE(Near(out.Get(2, 2), kBlack)) << "the outer camera's own picture";
}

// A callback that keeps drawing cameras inside one another is stopped a few deep, with an error,
// instead of recursing without end.
TEST_F(RenderPipelineTest, CamerasDrawnInsideOneAnotherEndlesslyAreRefusedAFewDeep) {
  if (!GraphicsDevice::Ensure()) GTEST_SKIP() << "no GL";
  Camera* camera = MakeCamera("Camera");
  int calls = 0;
  RenderPipeline::beginCameraRendering().Add([&](RenderContext& context, Camera& c) {
    ++calls;
    RenderPipeline::RenderSingleCamera(context, c);
  });
  LogCapture log;
  EXPECT_TRUE(GlRenderer::RenderCamera(*camera));
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(log.Count("refused"), 1);
}

// The oblique projection keeps depth 0..1 (NDC -1..1) for what lies on the kept side of its plane
// and inside the view, and puts what lies behind the plane in front of the near plane.
TEST_F(RenderPipelineTest, AnObliqueProjectionClipsAtItsPlane) {
  GameObject* go = scene->CreateObject("Camera");
  Camera* camera = go->AddComponent<Camera>();
  camera->SetTargetTexture(RenderTexture::Create(64, 64));
  camera->SetNearClipPlane(0.3f);
  camera->SetFarClipPlane(100);
  // Camera space looks down -z; the plane y = -1 (kept above), seen from the camera at y = 0.
  const Vector4 plane(0, 1, 0, 1);
  const Matrix4x4 m = camera->CalculateObliqueMatrix(plane);
  auto ndcZ = [&](Vector3 p) {
    const Vector4 c = m * Vector4(p.x, p.y, p.z, 1);
    return c.z / c.w;
  };
  EXPECT_LT(ndcZ({0, -1.5f, -10}), -1.0f) << "below the plane: clipped";
  EXPECT_NEAR(ndcZ({0, -1.0f, -10}), -1.0f, 1e-3f) << "on the plane: at the near end";
  const float above = ndcZ({0, 1.0f, -10});
  EXPECT_GT(above, -1.0f);
  EXPECT_LT(above, 1.0f);
  // The rows other than depth are the camera's own.
  const Matrix4x4 p = camera->projectionMatrix();
  EXPECT_EQ(m.GetRow(0), p.GetRow(0));
  EXPECT_EQ(m.GetRow(3), p.GetRow(3));
  // A view and projection set on the camera are used until reset.
  camera->SetProjectionMatrix(m);
  EXPECT_EQ(camera->projectionMatrix(), m);
  camera->ResetProjectionMatrix();
  EXPECT_EQ(camera->projectionMatrix(), p);
}

TEST_F(RenderPipelineTest, TemporaryTargetsComeBackFromThePoolByTheirDescription) {
  RenderTexturePtr a = RenderTexture::GetTemporary(64, 32, 16, RenderTextureFormat::RGB111110Float, true);
  EXPECT_TRUE(a->isTemporary());
  EXPECT_EQ(a->depth(), 16);
  EXPECT_EQ(a->format(), RenderTextureFormat::RGB111110Float);
  RenderTexture::ReleaseTemporary(a);
  RenderTexture::ReleaseTemporary(a);  // twice: kept once
  EXPECT_EQ(RenderTexture::temporaryPoolSize(), 1);
  EXPECT_NE(RenderTexture::GetTemporary(64, 32, 16, RenderTextureFormat::DefaultHDR, true), a) << "another format";
  EXPECT_NE(RenderTexture::GetTemporary(64, 32, 24, RenderTextureFormat::RGB111110Float, true), a) << "another depth";
  EXPECT_EQ(RenderTexture::GetTemporary(64, 32, 16, RenderTextureFormat::RGB111110Float, true), a);
  EXPECT_EQ(RenderTexture::temporaryPoolSize(), 0);
  // One not from the pool is not taken in; the pool keeps a few and frees the oldest.
  RenderTexture::ReleaseTemporary(RenderTexture::Create(8, 8));
  EXPECT_EQ(RenderTexture::temporaryPoolSize(), 0);
  for (int i = 0; i < 20; ++i) RenderTexture::ReleaseTemporary(RenderTexture::GetTemporary(8 + i, 8));
  EXPECT_EQ(RenderTexture::temporaryPoolSize(), 8);
}

// Each colour format can be drawn into and read back (11-11-10 has no alpha: it reads opaque).
TEST_F(RenderPipelineTest, FloatingPointTargetsDrawAndReadBack) {
  if (!GraphicsDevice::Ensure()) GTEST_SKIP() << "no GL";
  Quad({0, 0, 5}, 20, Color(0.5f, 0.25f, 1, 1));
  for (RenderTextureFormat f : {RenderTextureFormat::ARGB32, RenderTextureFormat::RGB111110Float, RenderTextureFormat::DefaultHDR}) {
    SCOPED_TRACE(static_cast<int>(f));
    Camera* camera = MakeCamera("Camera");
    camera->SetTargetTexture(RenderTexture::GetTemporary(16, 16, 16, f));
    camera->Render();
    EXPECT_TRUE(Near(camera->targetTexture()->colourBuffer().Get(8, 8), Color32(128, 64, 255, 255), 3));
    GameObject::DestroyImmediate(&camera->gameObject());
  }
}

// A mesh with a coarser level is drawn at it where it covers little of the view, and everywhere
// while the quality settings hold passes to coarser levels.
TEST_F(RenderPipelineTest, MeshesFarAwayOrInCoarsePassesDrawTheirCoarserLevel) {
  if (!GraphicsDevice::Ensure()) GTEST_SKIP() << "no GL";
  GameObject* go = scene->CreateObject("Camera");
  Camera* camera = go->AddComponent<Camera>();
  camera->SetTargetTexture(RenderTexture::Create(64, 64));
  MeshPtr sphere = Mesh::CreateSphere(16, 8);
  ASSERT_TRUE(sphere->coarser());
  const int fine = sphere->triangleCount(), coarse = sphere->coarser()->triangleCount();
  EXPECT_LT(coarse * 2, fine);
  GameObject* ball = scene->CreateObject("Ball");
  ball->AddComponent<MeshFilter>()->SetSharedMesh(sphere);
  ball->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("M", "Unlit/Color"));
  struct Case {
    float distance;
    int maximumLod;
    float bias;
    int triangles;
  } cases[] = {{3, 0, 1, fine}, {40, 0, 1, coarse}, {40, 0, 4, fine}, {3, 1, 1, coarse}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    ball->transform().SetPosition(Vector3(0, 0, c.distance));
    QualitySettings::maximumLODLevel = c.maximumLod;
    QualitySettings::lodBias = c.bias;
    camera->Render();
    EXPECT_EQ(GlRenderer::lastStats().triangles, c.triangles);
  }
}

// A repeating texture shows again past 1; a clamped one stretches its edge.
TEST_F(RenderPipelineTest, RepeatingTexturesTileAndClampedOnesStretchTheirEdge) {
  if (!GraphicsDevice::Ensure()) GTEST_SKIP() << "no GL";
  Camera* camera = MakeCamera("Camera");
  // Left half red, right half blue.
  std::vector<Color32> pixels;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels.push_back(x < 2 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
  auto texture = Texture2D::Create("Halves", 4, 4);
  texture->SetPixels32(pixels);
  // A quad of 10 units across the view whose u runs 0..2.
  auto mesh = std::make_shared<Mesh>("Wide");
  mesh->SetVertices({{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}});
  mesh->SetUV({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
  mesh->SetTriangles({0, 2, 1, 0, 3, 2});
  GameObject* go = scene->CreateObject("Wide");
  go->transform().SetPosition(Vector3(0, 0, 5));
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto m = Material::Create("M", "Unlit/Texture");
  m->SetMainTexture(texture);
  m->SetFloat("_Cull", 0);
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
  const FrameBuffer& out = camera->targetTexture()->colourBuffer();
  // Across the target: u 0..2 in four quarters, red, blue, then red, blue again or blue twice.
  texture->SetWrapMode(TextureWrapMode::Repeat);
  camera->Render();
  EXPECT_TRUE(Near(out.Get(8, 32), kRed));
  EXPECT_TRUE(Near(out.Get(24, 32), kBlue));
  EXPECT_TRUE(Near(out.Get(40, 32), kRed)) << "the picture again";
  EXPECT_TRUE(Near(out.Get(56, 32), kBlue));
  texture->SetWrapMode(TextureWrapMode::Clamp);
  camera->Render();
  EXPECT_TRUE(Near(out.Get(40, 32), kBlue)) << "the edge stretched";
  EXPECT_TRUE(Near(out.Get(56, 32), kBlue));
}

}  // namespace
