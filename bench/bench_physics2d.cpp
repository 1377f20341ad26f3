// Cutting a 64-corner ice piece (a straight cut, a free-hand stroke of 100 points, an explosion
// into 12 fragments), each with the pieces' convex parts, and one physics step of 200 fragments
// falling into a box.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PolygonSlicer.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace engine;
namespace PS = engine::PolygonSlicer;

namespace {

Outline IcePiece() {
  Outline o;
  for (int i = 0; i < 64; ++i) {
    const double a = 2 * M_PI * i / 64;
    // The radius swings between 180 and 220 in five lobes and never reaches zero, so the corners
    // go once round the origin and the outline doesn't cross itself.
    const float r = 200 + 20 * static_cast<float>(std::sin(5 * a));
    o.emplace_back(r * static_cast<float>(std::cos(a)), r * static_cast<float>(std::sin(a)));
  }
  return o;
}

void BM_LinearCut(benchmark::State& state) {
  const Outline ice = IcePiece();
  // Both ends lie at x = -300 and 300, beyond the largest radius of 220, so the cut runs right
  // across the piece. The cutter is built before the loop, leaving only the subtraction timed.
  const Outline cut = PS::LineCutter({-300, -40}, {300, 60}, 2, 100);
  for (auto _ : state) benchmark::DoNotOptimize(PS::Subtract(ice, cut, 4));
}
BENCHMARK(BM_LinearCut)->Unit(benchmark::kMicrosecond);

void BM_FreeHandCut(benchmark::State& state) {
  const Outline ice = IcePiece();
  std::vector<Vector2> stroke;
  // The stroke runs from x = -300 to 294 as a wave at most 60 high, entering and leaving the ice.
  for (int i = 0; i < 100; ++i) stroke.emplace_back(-300 + 6.0f * i, 60 * std::sin(i * 0.2f));
  const auto cutters = PS::StrokeCutter(stroke, 4);
  for (auto _ : state) benchmark::DoNotOptimize(PS::Subtract(ice, cutters, 4));
}
BENCHMARK(BM_FreeHandCut)->Unit(benchmark::kMicrosecond);

void BM_Explode12(benchmark::State& state) {
  const Outline ice = IcePiece();
  for (auto _ : state) benchmark::DoNotOptimize(PS::Explode(ice, {10, 5}, 12, 0, 4));
}
BENCHMARK(BM_Explode12)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep200Fragments(benchmark::State& state) {
  Engine engine;
  // Makes the warm-up frames use the same physics step length as the timed calls below.
  engine.SetFixedDeltaTime(engine.frameStep());
  auto wall = [](Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create("Wall");
    go->transform().SetPosition(Vector3(at.x, at.y, 0));
    go->AddComponent<BoxCollider2D>()->SetSize(size);
  };
  wall({0, -1}, {40, 2});
  wall({-20, 20}, {2, 40});
  wall({20, 20}, {2, 40});
  const auto fragments = PS::Explode(PS::RegularPolygon({0, 0}, 1, 24), {0.1f, 0.1f}, 8, 0, 0.001f);
  for (int i = 0; i < 200; ++i) {
    // Pieces are reused in turn; the modulo needs Explode to have returned at least one.
    const SlicePiece& piece = fragments[static_cast<std::size_t>(i) % fragments.size()];
    GameObject* go = GameObject::Create("IcePiece");
    // Twenty columns by ten rows, 1.5 apart: i = 45 is column 5, row 2, at (-7.5, 5).
    go->transform().SetPosition(Vector3(-15 + 1.5f * static_cast<float>(i % 20), 2 + 1.5f * static_cast<float>(i / 20), 0));
    go->AddComponent<Rigidbody2D>();
    PS::AddColliders(*go, piece, piece.centroid);
  }
  engine.StepFrames(30);  // under way: falling and touching
  PhysicsWorld2D* world = PhysicsWorld2D::Current();
  // The world isn't reset between iterations, so each step continues from the last and the pile
  // goes on settling while it is timed.
  for (auto _ : state) world->Step(engine.frameStep());
}
BENCHMARK(BM_PhysicsStep200Fragments)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
