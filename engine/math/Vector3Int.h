/*
 * Does component-wise arithmetic on three ints, leaving int only where a result can be fractional:
 * lengths and distances come out as float. Positions in float space enter through the three
 * rounding functions, which pick the cell, and go back out through the conversion to Vector3. The
 * binary operators return new values, while Set, Clamp, the index reference and the compound
 * assignments change the object in place. The named constants are declared in the struct and
 * defined after it, because the type is incomplete until its closing brace.
 */
#pragma once
// A 3D integer vector (grid cells, voxel coordinates). Equality is exact. Converts implicitly to
// Vector3; to and from Vector2Int explicitly.
#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
  explicit constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y), z(0) {}
  // Floats hold whole numbers exactly up to 2^24, so a component of 16777217 arrives as 16777216.
  constexpr operator Vector3() const {
    return Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  }
  explicit constexpr operator Vector2Int() const { return Vector2Int(x, y); }

  static const Vector3Int zero;
  static const Vector3Int one;
  static const Vector3Int up;
  static const Vector3Int down;
  static const Vector3Int left;
  static const Vector3Int right;
  static const Vector3Int forward;
  static const Vector3Int back;

  // Index 0..2 is x, y, z; anything else throws std::out_of_range.
  int operator[](int index) const;
  int& operator[](int index);

  void Set(int newX, int newY, int newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }
  // The sum stays in int and must fit there: (1000, 1000, 1000) gives 3000000, but 46341 squared
  // alone is past the int range.
  constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const {
    // Converting before squaring keeps large components from overflowing int, which is why this
    // does not call sqrMagnitude.
    float fx = static_cast<float>(x), fy = static_cast<float>(y), fz = static_cast<float>(z);
    return Mathf::Sqrt(fx * fx + fy * fy + fz * fz);
  }
  // Clamps each component into [min, max] of the matching components.
  void Clamp(Vector3Int min, Vector3Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
    z = Mathf::Clamp(z, min.z, max.z);
  }

  // Subtracts in int and takes the float length of the result: (1, 2, 3) to (4, 6, 3) is (-3, -4,
  // 0), hence 5.
  static float Distance(Vector3Int a, Vector3Int b) { return (a - b).magnitude(); }
  static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
    return Vector3Int(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z));
  }
  static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
    return Vector3Int(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z));
  }
  static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
    return Vector3Int(a.x * b.x, a.y * b.y, a.z * b.z);
  }
  // Flooring keeps cells the same size across the origin: -0.5 lands in cell -1, where a cast
  // would give 0.
  static Vector3Int FloorToInt(Vector3 v) {
    return Vector3Int(Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z));
  }
  static Vector3Int CeilToInt(Vector3 v) {
    return Vector3Int(Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z));
  }
  static Vector3Int RoundToInt(Vector3 v) {
    return Vector3Int(Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z));
  }

  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return Vector3Int(a.x + b.x, a.y + b.y, a.z + b.z);
  }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return Vector3Int(a.x - b.x, a.y - b.y, a.z - b.z);
  }
  friend constexpr Vector3Int operator-(Vector3Int a) { return Vector3Int(-a.x, -a.y, -a.z); }
  // Component by component like Scale, not a dot product: (2, 3, 4) * (1, 0, 2) is (2, 0, 8).
  friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
    return Vector3Int(a.x * b.x, a.y * b.y, a.z * b.z);
  }
  friend constexpr Vector3Int operator*(Vector3Int a, int d) {
    return Vector3Int(a.x * d, a.y * d, a.z * d);
  }
  friend constexpr Vector3Int operator*(int d, Vector3Int a) { return a * d; }
  // Integer division, truncating towards zero.
  friend constexpr Vector3Int operator/(Vector3Int a, int d) {
    // d must not be zero. -7 / 2 gives -3 here, while FloorToInt of -3.5 gives -4, so the two
    // differ for negative cells.
    return Vector3Int(a.x / d, a.y / d, a.z / d);
  }
  Vector3Int& operator+=(Vector3Int b) { return *this = *this + b; }
  Vector3Int& operator-=(Vector3Int b) { return *this = *this - b; }
  Vector3Int& operator*=(int d) { return *this = *this * d; }
  friend constexpr bool operator==(Vector3Int a, Vector3Int b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  friend constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }
};

// Being inline, these definitions can sit in a header that many sources include.
inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

}  // namespace engine
