#pragma once
// Small shortcuts that many screens and games share: hierarchy clean-up, layers, list shuffles,
// colour packing, vector clamps, path joins.
#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

struct AnimatorExtensions {
  // True when the animator has a parameter of exactly that name (of any type).
  static bool ContainsParameter(const engine::Animator& animator, std::string_view name) {
    return animator.HasParameter(name);
  }
};

struct TransformExtentions {
  // Destroys the object of every child (at the end of the frame) and returns the transform.
  static engine::Transform& ClearChildObjects(engine::Transform& transform);
  // The same, destroying at once.
  static engine::Transform& ClearChildObjectsImmidiate(engine::Transform& transform);
};

struct DictionaryExtensions {
  // Destroys every scene object held as a value, then clears the map.
  template <class Map>
  static void DestroyPlexonsAndClear(Map& dictionary) {
    for (auto& [key, value] : dictionary)
      if (value) engine::GameObject::Destroy(value);
    dictionary.clear();
  }
};

struct ListExtensions {
  // One generator for every list, seeded from the clock when first used.
  static std::mt19937& Generator();
  // Shuffles in place: for n from the count down to 2, swap item n - 1 with a uniformly drawn k
  // in 0..n-1.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    auto& gen = Generator();
    for (std::size_t n = list.size(); n > 1; --n) {
      std::uniform_int_distribution<std::size_t> pick(0, n - 1);
      std::size_t k = pick(gen);
      std::swap(list[k], list[n - 1]);
    }
  }
};

struct PlexonExtensions {
  // Sets the layer of the object and all its descendants, depth first; nothing for null.
  static void SetLayerRecursively(engine::GameObject* obj, int newLayer);
};

struct ColorExtensions {
  // Alpha in bits 24..31, red 16..23, green 8..15, blue 0..7.
  static std::int32_t GetArgb(const engine::Color32& color);
  static std::int32_t GetArgb(const engine::Color& color);
};

struct VectorExtensions {
  static engine::Vector2 Clamp(const engine::Vector2& input, const engine::Vector2& min, const engine::Vector2& max);
  static engine::Vector3 Clamp(const engine::Vector3& input, const engine::Vector3& min, const engine::Vector3& max);
};

struct UnicodeStrings {
  static constexpr std::string_view UpArrow = "\u2191";
  static constexpr std::string_view DownArrow = "\u2193";
  static constexpr std::string_view RightArrow = "\u2192";
  static constexpr std::string_view LeftArrow = "\u2190";
};

struct OmrikPath {
  // dirpath + "/" + filepath, with no other normalisation.
  static std::string Combine(std::string_view dirpath, std::string_view filepath) {
    std::string out(dirpath);
    out += '/';
    out += filepath;
    return out;
  }
};

// One shared generator, seeded with the millisecond of the local time when first used.
class OmrikRandom {
 public:
  static float FloatInRange(float min, float max);
  // min..max-1; min when the range is empty.
  static int IntInRange(int min, int max);
  static float Float();  // [0, 1)
  static int Int();      // 0 .. 2^31 - 2
  static bool Bool();
  static void Seed(unsigned seed);  // tests
};

}  // namespace OmrikVault
