#pragma once
// The tracing game's patterns as the design-data file "XML/GestureGamePatterns" holds them: a
// container of named patterns, each a few control points in percent of the drawing canvas
// (0 the left or bottom edge, 100 the right or top edge), open or looping.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace OmrikVault {

// A control point as the file stores it: x, y and z children.
struct GestureGamePatternPoint {
  static constexpr std::string_view kXmlTypeName = "Vector3";
  float x = 0, y = 0, z = 0;
  GestureGamePatternPoint() = default;
  GestureGamePatternPoint(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  engine::Vector3 ToVector3() const { return {x, y, z}; }
  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
  }
};

struct GestureGamePattern {
  static constexpr std::string_view kXmlTypeName = "GestureGamePattern";
  std::string Name;
  bool IsLooping = false;
  std::vector<GestureGamePatternPoint> PatternPoints;

  // Whether the generator can make a line of it: an open pattern needs four points (its first
  // and last only steer the ends), a looping one two.
  bool IsUsable() const { return PatternPoints.size() >= (IsLooping ? 2u : 4u); }

  template <class V>
  void Visit(V& v) {
    v("Name", Name);
    v("IsLooping", IsLooping);
    v("PatternPoints", PatternPoints);
  }
};

struct GestureGamePatternContainer {
  static constexpr std::string_view kXmlTypeName = "GestureGamePatternContainer";
  std::vector<GestureGamePattern> Patterns;

  // The first pattern of that exact name, in list order; null when none has it.
  const GestureGamePattern* GetPattern(std::string_view name) const {
    for (const GestureGamePattern& p : Patterns)
      if (p.Name == name) return &p;
    return nullptr;
  }
  // The pattern at the index; null when the index is negative or past the end.
  const GestureGamePattern* GetPattern(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Patterns.size()) return nullptr;
    return &Patterns[static_cast<std::size_t>(index)];
  }

  template <class V>
  void Visit(V& v) {
    v("Patterns", Patterns);
  }
};

}  // namespace OmrikVault
