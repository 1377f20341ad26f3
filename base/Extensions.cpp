/*
 * Helpers for object hierarchies, colours and vectors, plus two separate random generators: one
 * behind list shuffles, one behind the OmrikRandom draws. Each generator is created on first use
 * from a clock and then goes through FollowEngineSeed on each access, so a new engine seed takes
 * effect at the next draw. The two use different names for their derived seeds, and drawing from
 * one doesn't advance the other.
 */
#include "base/Extensions.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace OmrikVault {

engine::Transform& TransformExtentions::ClearChildObjects(engine::Transform& transform) {
  for (engine::Transform* child : transform.children()) engine::GameObject::Destroy(&child->gameObject());
  return transform;
}

engine::Transform& TransformExtentions::ClearChildObjectsImmidiate(engine::Transform& transform) {
  // Walks a copy, since destroying a child at once can change the transform's own list in the
  // middle of the loop.
  std::vector<engine::Transform*> children = transform.children();
  for (engine::Transform* child : children) engine::GameObject::DestroyImmediate(&child->gameObject());
  return transform;
}

namespace {
// Follows the engine's seed once a run sets one (engine::Random::SeedAll).
void FollowEngineSeed(std::mt19937& gen, std::uint64_t& seenGeneration, std::string_view name) {
  // The generation tells a new seeding from one already applied. Without this check the generator
  // would restart on each access and repeat its first number.
  const std::uint64_t generation = engine::Random::SeedGeneration();
  if (generation == seenGeneration) return;
  seenGeneration = generation;
  gen.seed(static_cast<std::mt19937::result_type>(engine::Random::DerivedSeed(name)));
}
}  // namespace

std::mt19937& ListExtensions::Generator() {
  static std::mt19937 gen(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  static std::uint64_t seen = 0;
  FollowEngineSeed(gen, seen, "list shuffle");
  return gen;
}

void PlexonExtensions::SetLayerRecursively(engine::GameObject* obj, int newLayer) {
  if (!obj) return;
  obj->SetLayer(newLayer);
  for (engine::Transform* child : obj->transform().children()) SetLayerRecursively(&child->gameObject(), newLayer);
}

std::int32_t ColorExtensions::GetArgb(const engine::Color32& c) {
  // Widened to unsigned before shifting, because an alpha of 128 or more would not fit a signed
  // int once moved up 24 bits. Alpha 255 with red 1, green 2, blue 3 packs to 0xFF010203, returned
  // as -16711165.
  std::uint32_t v = (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
                    (static_cast<std::uint32_t>(c.g) << 8) | static_cast<std::uint32_t>(c.b);
  return static_cast<std::int32_t>(v);
}

std::int32_t ColorExtensions::GetArgb(const engine::Color& c) { return GetArgb(engine::Color32(c)); }

engine::Vector2 VectorExtensions::Clamp(const engine::Vector2& in, const engine::Vector2& min,
                                        const engine::Vector2& max) {
  // The upper bound is applied last, so it wins if the bounds are crossed: 5 with min 8 and max 3
  // becomes 8, then 3.
  return engine::Vector2(std::min(std::max(min.x, in.x), max.x), std::min(std::max(min.y, in.y), max.y));
}

engine::Vector3 VectorExtensions::Clamp(const engine::Vector3& in, const engine::Vector3& min,
                                        const engine::Vector3& max) {
  return engine::Vector3(std::min(std::max(min.x, in.x), max.x), std::min(std::max(min.y, in.y), max.y),
                         std::min(std::max(min.z, in.z), max.z));
}

namespace {
std::mt19937& RandomGen() {
  static std::mt19937 gen = [] {
    const engine::Clock& clock = engine::Clock::Current();
    auto now = clock.UtcNow();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return std::mt19937(static_cast<unsigned>(ms));
  }();
  static std::uint64_t seen = 0;
  FollowEngineSeed(gen, seen, "extensions");
  return gen;
}
}  // namespace

// RandomGen() takes up a pending engine seed before this one is set, so the next draw doesn't undo
// it. A later engine seeding replaces it.
void OmrikRandom::Seed(unsigned seed) { RandomGen().seed(seed); }

float OmrikRandom::Float() {
  // The bound is the largest float below 1, so a draw rounded up to the bound still stays under 1.
  return std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 0.0f))(RandomGen());
}

float OmrikRandom::FloatInRange(float min, float max) { return min + (max - min) * Float(); }

int OmrikRandom::IntInRange(int min, int max) {
  // The distribution needs its low bound no higher than its high one. Returning here also leaves
  // the generator where it was.
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(RandomGen());
}

int OmrikRandom::Int() { return std::uniform_int_distribution<int>(0, 2147483646)(RandomGen()); }

// The draw covers 0..99, which holds 50 even and 50 odd numbers, so both results are equally
// likely.
bool OmrikRandom::Bool() { return IntInRange(0, 100) % 2 == 0; }

}  // namespace OmrikVault
