/*
 * Draws numbers from 64-bit Mersenne Twister generators and maps them to ranges, and builds GUIDs
 * from a separate generator. Both process-wide generators start from std::random_device, until
 * SeedAll makes them repeatable and advances the generation that other sources can watch.
 */
#include "engine/core/Random.h"

#include <cstdio>

namespace engine {

double Random::Unit() {
  // Keeps the top 53 bits, a double's precision, and scales by 2^-53, so the largest result is 1 -
  // 2^-53 and never 1.
  return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
}

float Random::Value() {
  // 24 bits over [0, 2^24] inclusive so that both ends can come up.
  std::uint64_t r = gen_() % ((1u << 24) + 1);
  return static_cast<float>(r) / static_cast<float>(1u << 24);
}

// With min above max the factor is negative, so Range(5, 2) still runs from 5 down to 2.
float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first because the span can exceed an int: from -2000000000 to 2000000000 it is
  // 4000000000.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(gen_() % span));
}

Random& Random::Shared() {
  static Random shared(std::random_device{}());
  return shared;
}

namespace {

std::mt19937_64& GuidSource() {
  static std::mt19937_64 gen(std::random_device{}());
  return gen;
}

struct SeedState {
  std::uint64_t generation = 0;
  std::uint64_t seed = 0;
};

SeedState& Seeds() {
  static SeedState state;
  return state;
}

}  // namespace

void Random::SeedAll(std::uint64_t seed) {
  SeedState& s = Seeds();
  ++s.generation;
  // Stored before the GUID source is seeded, because DerivedSeed reads it.
  s.seed = seed;
  Shared().Seed(seed);
  GuidSource().seed(DerivedSeed("guid"));
}

std::uint64_t Random::SeedGeneration() { return Seeds().generation; }

std::uint64_t Random::DerivedSeed(std::string_view sourceName) {
  // FNV-1a of the name mixed with the seed: each source its own sequence, the same every run.
  std::uint64_t h = 1469598103934665603ULL ^ Seeds().seed;
  for (char c : sourceName) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return h;
}

std::string NewGuid() {
  std::mt19937_64& gen = GuidSource();
  std::uint64_t hi = gen(), lo = gen();
  hi = (hi & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;  // version 4
  lo = (lo & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;  // variant 1
  char buf[37];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xffff), static_cast<unsigned>(hi & 0xffff),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xffffffffffffULL));
  return buf;
}

}  // namespace engine
