// Cost of drawing with the GL renderer (llvmpipe when headless):
//  - a 1024 x 768 screen of a full-screen backdrop, 300 sprite images (some faded by a canvas
//    group, some filled radially) and 40 text labels: the game thread's time to build and submit
//    a frame, the time to a finished frame (glFinish), and a frame read back into memory;
//  - 200 lit meshes (50,000 triangles) seen by one camera, plus one camera drawing the same world
//    into a render texture, to a finished frame: both sides of every triangle drawn, as a
//    material's "_Cull" 0 asks (0), and as drawn by default, the closed spheres' back faces left
//    out (1);
//  - a realm with water (its mirror on) and 200 extra lit meshes about the player, seen by the
//    realm's own camera at 1024 x 768, to a finished frame;
//  - encoding the screen, and a headless frame once the screen has been read, which only marks
//    the picture out of date.
// "allocs/iter" counts heap allocations per iteration once warmed up: a draw should need none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "realms/world/SceneKit.h"

namespace {
std::atomic<long> gAllocations{0};
void* Counted(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
}  // namespace

// Kept out of line, new and delete alike: inlined into a caller, the optimiser pairs malloc() with
// operator delete (or operator new with free()) and warns of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (void* p = Counted(size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
  if (void* p = Counted(size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace engine;

namespace {

RectTransform* Place(const char* name, RectTransform* parent, float x, float y, float w, float h) {
  return RectTransform::CreatePlaced(name, parent, x, y, w, h);
}

struct RenderScreen {
  Engine engine;

  RenderScreen() {
    Screen::SetResolution(1024, 768);
    engine.CreateScene("Bench");
    RectTransform* canvas = RectTransform::CreateObject("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    Place("Backdrop", canvas, 0, 0, 1024, 768)->gameObject().AddComponent<Image>()->SetColor(Color(0.4f, 0.7f, 0.6f, 1));

    std::vector<Color32> pixels(64 * 64);
    for (int i = 0; i < 64 * 64; ++i)
      pixels[static_cast<std::size_t>(i)] = Color32(static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(i / 16), 200, 255);
    SpritePtr sprite = Sprite::Create(std::make_shared<Texture2D>("Icon", 64, 64, std::move(pixels)));

    RectTransform* faded = Place("Faded", canvas, 0, 0, 1024, 768);
    faded->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.6f);
    for (int i = 0; i < 300; ++i) {
      RectTransform* parent = i % 3 == 0 ? faded : canvas;
      Image* image = Place("Icon", parent, static_cast<float>((i * 53) % 960), static_cast<float>((i * 37) % 700), 64, 64)
                         ->gameObject()
                         .AddComponent<Image>();
      image->SetSprite(sprite);
      if (i % 10 == 0) {
        image->SetType(Image::Type::Filled);
        image->SetFillAmount(0.6f);
      }
    }
    for (int i = 0; i < 40; ++i) {
      Text* text = Place("Label", canvas, static_cast<float>((i % 4) * 250), static_cast<float>((i / 4) * 75), 240, 60)
                       ->gameObject()
                       .AddComponent<Text>();
      text->SetText("Label number " + std::to_string(i) + " wraps");
      text->SetFontSize(24);
      text->SetColor(Color::black);
    }
    engine.StepFrames(3);
  }
};

void BM_RenderScreen1024x768(benchmark::State& state) {
  RenderScreen screen;
  ScreenRenderer::Frame();  // makes the picture and the working storage
  long before = gAllocations.load();
  for (auto _ : state) {
    ScreenRenderer::Invalidate();
    benchmark::DoNotOptimize(ScreenRenderer::Frame().pixels().data());
  }
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RenderScreen1024x768)->Unit(benchmark::kMillisecond);

void BM_SubmitScreen1024x768(benchmark::State& state) {
  RenderScreen screen;
  GlRenderer::DrawScreen();
  GlRenderer::Finish();
  long before = gAllocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(GlRenderer::DrawScreen());
    state.PauseTiming();
    GlRenderer::Finish();  // the card's work is not the game thread's
    state.ResumeTiming();
  }
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations()));
  state.counters["draws"] = GlRenderer::lastStats().drawCalls;
}
BENCHMARK(BM_SubmitScreen1024x768)->Unit(benchmark::kMillisecond);

void BM_FinishedScreen1024x768(benchmark::State& state) {
  RenderScreen screen;
  GlRenderer::DrawScreen();
  GlRenderer::Finish();
  for (auto _ : state) {
    GlRenderer::DrawScreen();
    GlRenderer::Finish();
  }
}
BENCHMARK(BM_FinishedScreen1024x768)->Unit(benchmark::kMillisecond);

struct LitWorld {
  Engine engine;
  Camera* reflection = nullptr;

  explicit LitWorld(bool cullBackFaces) {
    Screen::SetResolution(1024, 768);
    engine.CreateScene("World");
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition(Vector3(0, 5, -30));
    cam->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
    GameObject* mirror = GameObject::Create("Reflection");
    mirror->transform().SetPosition(Vector3(0, -5, -30));
    reflection = mirror->AddComponent<Camera>();
    reflection->SetTargetTexture(RenderTexture::Create(512, 512));
    GameObject::Create("Sun")->AddComponent<Light>();
    mirror->transform().SetRotation(Quaternion::Euler(30, 0, 0));
    MeshPtr sphere = Mesh::CreateSphere(16, 8);  // 250 triangles
    auto material = Material::Create("Lit");
    if (!cullBackFaces) material->SetFloat("_Cull", 0);
    for (int i = 0; i < 200; ++i) {
      GameObject* go = GameObject::Create("Ball");
      go->transform().SetPosition(Vector3(static_cast<float>(i % 20) * 2.0f - 19.0f, static_cast<float>(i / 20) * 2.0f - 9.0f, 10));
      go->AddComponent<MeshFilter>()->SetSharedMesh(sphere);
      go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    Material::SetGlobalTexture("_Reflection", reflection->targetTexture());
    engine.StepFrames(2);
  }
};

void BM_LitMeshesAndARenderTexturePass(benchmark::State& state) {
  LitWorld world(state.range(0) != 0);
  world.reflection->Render();
  GlRenderer::DrawScreen();
  GlRenderer::Finish();
  int triangles = 0;
  for (auto _ : state) {
    world.reflection->Render();
    triangles = GlRenderer::lastStats().triangles;
    GlRenderer::DrawScreen();
    triangles += GlRenderer::lastStats().triangles;
    GlRenderer::Finish();
  }
  state.counters["triangles"] = triangles;
  state.SetLabel(state.range(0) ? "back faces culled" : "both sides");
}
BENCHMARK(BM_LitMeshesAndARenderTexturePass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

struct RealmWorld {
  Engine engine;
  int triangles = 0;
  RealmWorld() {
    Screen::SetResolution(1024, 768);
    SceneCatalog::Clear();
    OmrikVault::RegisterRealmScenes();
    engine.LoadSceneNow("Orvessa");
    MeshPtr sphere = Mesh::CreateSphere(16, 8);
    auto material = Material::Create("Extra");
    for (int i = 0; i < 200; ++i) {
      GameObject* go = GameObject::Create("Extra");
      go->transform().SetPosition(Vector3(static_cast<float>(i % 20) * 2.5f - 24.0f, 0.6f + static_cast<float>(i / 100),
                                          static_cast<float>((i / 20) % 5) * 2.5f - 6.0f));
      go->AddComponent<MeshFilter>()->SetSharedMesh(sphere);
      go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    engine.StepFrames(120);  // the camera settles behind the player
  }
  ~RealmWorld() { SceneCatalog::Clear(); }
};

void BM_RealmWithWaterAndTwoHundredMeshes(benchmark::State& state) {
  RealmWorld world;
  GlRenderer::DrawScreen();
  GlRenderer::Finish();
  int triangles = 0, meshes = 0;
  for (auto _ : state) {
    GlRenderer::DrawScreen();
    GlRenderer::Finish();
    triangles = GlRenderer::lastStats().triangles;
    meshes = GlRenderer::lastStats().meshes;
  }
  state.counters["triangles"] = triangles;
  state.counters["meshes"] = meshes;
}
BENCHMARK(BM_RealmWithWaterAndTwoHundredMeshes)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrameAfterARead(benchmark::State& state) {
  RenderScreen screen;
  ScreenRenderer::Frame();  // hooks the render phase
  screen.engine.StepFrames(3);
  long before = gAllocations.load();
  for (auto _ : state) screen.engine.Step();
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HeadlessFrameAfterARead)->Unit(benchmark::kMicrosecond);

void BM_EncodeScreen(benchmark::State& state) {
  RenderScreen screen;
  const FrameBuffer& frame = ScreenRenderer::Frame();
  Texture2D picture(frame.width(), frame.height(), TextureFormat::RGB24, false);
  picture.SetPixels32(frame.pixels());
  const bool png = state.range(0) == 0;
  std::size_t bytes = 0;
  for (auto _ : state) bytes = (png ? picture.EncodeToPNG() : picture.EncodeToJPG(85)).size();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(png ? "PNG" : "JPEG 85");
}
BENCHMARK(BM_EncodeScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
