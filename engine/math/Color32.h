#pragma once
// A colour with 8-bit channels, as textures and vertex colours store it. Converting from Color
// clamps each channel to [0, 1] and rounds channel * 255 with the engine's rounding (halves to
// even); converting back divides by 255. Equality is exact.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
      : r(r), g(g), b(b), a(a) {}
  Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  constexpr operator Color() const {
    return Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                 static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f);
  }

  // Channel-wise lerp with t clamped to [0, 1]; fractions are truncated, as the engine does.
  static constexpr Color32 Lerp(Color32 x, Color32 y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }
  static constexpr Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
    return Color32(LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t),
                   LerpByte(x.a, y.a, t));
  }

  friend constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

 private:
  static std::uint8_t ToByte(float channel) {
    // Clamp01 keeps the value in [0, 255]; NaN compares false in Clamp and would pass through,
    // so it is mapped to 0 explicitly.
    if (channel != channel) return 0;
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
  }
  static constexpr std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t) {
    float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
    // Unclamped t can leave the byte range: saturate rather than convert out of range.
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<std::uint8_t>(v);
  }
};

}  // namespace engine

