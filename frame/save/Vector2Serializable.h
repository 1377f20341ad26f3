#pragma once
// A 2D vector as a record of two public floats (XML elements x and y), for design data and
// saves that store positions.
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace OmrikVault {

struct Vector2Serializable {
  static constexpr std::string_view kXmlTypeName = "Vector2Serializable";

  float x = 0.0f;
  float y = 0.0f;

  Vector2Serializable() = default;
  Vector2Serializable(float x, float y) : x(x), y(y) {}
  explicit Vector2Serializable(const engine::Vector2& v) : x(v.x), y(v.y) {}

  engine::Vector2 ToVector2() const { return {x, y}; }
  explicit operator engine::Vector2() const { return ToVector2(); }
  Vector2Serializable Clone() const { return *this; }
  // The engine vector's text form, one decimal per component: "(1.5, -2.0)".
  std::string ToString() const;

  friend Vector2Serializable operator-(const Vector2Serializable& a, const Vector2Serializable& b) {
    return {a.x - b.x, a.y - b.y};
  }
  friend bool operator==(const Vector2Serializable&, const Vector2Serializable&) = default;

  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
  }
};

}  // namespace OmrikVault
