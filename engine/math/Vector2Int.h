/*
 * Provides integer pairs whose arithmetic is done per component in int, so results must stay
 * within int range: signed overflow is undefined behaviour. Lengths and distances are returned as
 * float, since they are often not whole. The compound operators are built on the binary ones, and
 * != on ==, so a change to one carries through to its partner.
 */
#pragma once
// A 2D integer vector (grid cells, pixel sizes). Equality is exact. Converts implicitly to
// Vector2; the float-to-int direction goes through FloorToInt / CeilToInt / RoundToInt.
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}
  // A float holds consecutive integers exactly only up to 16777216, so a component of 16777217
  // becomes 16777216 here.
  constexpr operator Vector2() const {
    return Vector2(static_cast<float>(x), static_cast<float>(y));
  }

  static const Vector2Int zero;
  static const Vector2Int one;
  static const Vector2Int up;
  static const Vector2Int down;
  static const Vector2Int left;
  static const Vector2Int right;

  // Index 0 is x, 1 is y; anything else throws std::out_of_range.
  int operator[](int index) const;
  int& operator[](int index);

  void Set(int newX, int newY) {
    x = newX;
    y = newY;
  }
  // The int sum fits while both components lie within -32767..32767 (at most 2147352578); larger
  // ones can overflow.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const {
    // Converts before squaring, so a component of 50000, whose square 2500000000 exceeds a 32-bit
    // int, still gives a length.
    return Mathf::Sqrt(static_cast<float>(x) * static_cast<float>(x) +
                       static_cast<float>(y) * static_cast<float>(y));
  }
  // Clamps each component into [min, max] of the matching components.
  void Clamp(Vector2Int min, Vector2Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
  }

  // Subtracts in int first, so the difference itself must fit: (4, 6) and (1, 2) give (3, 4),
  // length 5.
  static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
    return Vector2Int(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y));
  }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
    return Vector2Int(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
  }
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) {
    return Vector2Int(a.x * b.x, a.y * b.y);
  }
  static Vector2Int FloorToInt(Vector2 v) {
    return Vector2Int(Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y));
  }
  static Vector2Int CeilToInt(Vector2 v) {
    return Vector2Int(Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y));
  }
  static Vector2Int RoundToInt(Vector2 v) {
    return Vector2Int(Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y));
  }

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return Vector2Int(a.x + b.x, a.y + b.y);
  }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return Vector2Int(a.x - b.x, a.y - b.y);
  }
  friend constexpr Vector2Int operator-(Vector2Int a) { return Vector2Int(-a.x, -a.y); }
  friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
    return Vector2Int(a.x * b.x, a.y * b.y);
  }
  // The factor is an int, so a float argument is truncated before multiplying: (3, 5) * 1.5f gives
  // (3, 5). Convert to Vector2 first to keep the fraction.
  friend constexpr Vector2Int operator*(Vector2Int a, int d) { return Vector2Int(a.x * d, a.y * d); }
  friend constexpr Vector2Int operator*(int d, Vector2Int a) { return Vector2Int(a.x * d, a.y * d); }
  // Integer division, truncating towards zero.
  friend constexpr Vector2Int operator/(Vector2Int a, int d) { return Vector2Int(a.x / d, a.y / d); }
  Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
  Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
  Vector2Int& operator*=(int d) { return *this = *this * d; }
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
  friend constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }
};

// Defined after the struct because Vector2Int is still incomplete inside its own body, where a
// constexpr member of that type could not be initialised. Being inline lets many source files
// include the header and share one definition.
inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace engine
