#pragma once
// A colour with float channels, nominally 0..1 (values above 1 are allowed for HDR). Equality
// is approximate, like Vector4. Converts implicitly to and from Vector4 (r, g, b, a = x, y, z, w).
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr operator Vector4() const { return Vector4(r, g, b, a); }

  static const Color white;
  static const Color black;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;

  // Index 0..3 is r, g, b, a; anything else throws std::out_of_range.
  float operator[](int index) const;
  float& operator[](int index);

  // Perceived brightness (the usual luma weights).
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return Color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                 x.a + (y.a - x.a) * t);
  }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }

  // Hue, saturation and value all in [0, 1]; hue 0 and 1 are red. With hdr false the result is
  // clamped to [0, 1]; with hdr true a value above 1 brightens past it. Alpha is 1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);

  // Reads an HTML colour: "#" and 3, 4, 6 or 8 hexadecimal digits (#RGB, #RGBA, #RRGGBB,
  // #RRGGBBAA; alpha 1 when left out), or a lower-case colour name of the list below (red, cyan,
  // blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey, black, orange,
  // brown, maroon, green, olive, navy, teal, aqua, magenta). Returns false and leaves out alone
  // on anything else.
  static bool TryParseHtml(std::string_view text, Color& out);

  friend constexpr Color operator+(Color x, Color y) {
    return Color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a);
  }
  friend constexpr Color operator-(Color x, Color y) {
    return Color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a);
  }
  // Channel by channel (tinting).
  friend constexpr Color operator*(Color x, Color y) {
    return Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a);
  }
  friend constexpr Color operator*(Color x, float k) { return Color(x.r * k, x.g * k, x.b * k, x.a * k); }
  friend constexpr Color operator*(float k, Color x) { return x * k; }
  friend constexpr Color operator/(Color x, float k) { return Color(x.r / k, x.g / k, x.b / k, x.a / k); }
  Color& operator+=(Color y) { return *this = *this + y; }
  Color& operator-=(Color y) { return *this = *this - y; }
  Color& operator*=(Color y) { return *this = *this * y; }
  Color& operator*=(float k) { return *this = *this * k; }
  friend constexpr bool operator==(Color x, Color y) {
    return static_cast<Vector4>(x) == static_cast<Vector4>(y);
  }
  friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// The engine's yellow is slightly warm, not pure (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
