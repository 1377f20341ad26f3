#pragma once
// A seedable random source with the engine's range rules: float ranges include both ends, int
// ranges exclude the maximum (and give the minimum when the range is empty).
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) : gen_(seed) {}

  void Seed(std::uint64_t seed) { gen_.seed(seed); }

  // Uniform in [0, 1].
  float Value();
  // Uniform in [0, 1).
  double Unit();
  // Uniform in [min, max], either order.
  float Range(float min, float max);
  // Uniform in [min, max); min when max <= min.
  int Range(int min, int max);
  std::uint32_t NextU32() { return static_cast<std::uint32_t>(gen_()); }
  std::uint64_t NextU64() { return gen_(); }

  // The engine's shared source (the engine's global random state).
  static Random& Shared();

  // Seeds every source the app draws from: the shared one, GUIDs, and the sources elsewhere that
  // follow SeedGeneration (scripted runs repeat exactly).
  static void SeedAll(std::uint64_t seed);
  // 0 until SeedAll; then a count of its calls. A source outside this class compares it with the
  // value it last saw and, when it moved, reseeds itself with DerivedSeed(its own name).
  static std::uint64_t SeedGeneration();
  static std::uint64_t DerivedSeed(std::string_view sourceName);

 private:
  std::mt19937_64 gen_;
};

// A random (version 4) GUID in the common 8-4-4-4-12 lower-case form.
std::string NewGuid();

}  // namespace engine
