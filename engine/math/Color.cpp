#include "engine/math/Color.h"

#include <cmath>
#include <stdexcept>

namespace engine {

float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

float& Color::operator[](int index) {
  switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw std::out_of_range("Color index must be 0..3");
  }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color out(v, v, v, 1.0f);
  if (s != 0.0f && v != 0.0f) {
    // Six hue sectors; wrap so that h = 1 (and beyond) comes round to red again.
    float h6 = (h - std::floor(h)) * 6.0f;
    int sector = static_cast<int>(std::floor(h6));
    float f = h6 - static_cast<float>(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector % 6) {
      case 0: out = Color(v, t, p); break;
      case 1: out = Color(q, v, p); break;
      case 2: out = Color(p, v, t); break;
      case 3: out = Color(p, q, v); break;
      case 4: out = Color(t, p, v); break;
      default: out = Color(v, p, q); break;
    }
  }
  if (!hdr) {
    out.r = Mathf::Clamp01(out.r);
    out.g = Mathf::Clamp01(out.g);
    out.b = Mathf::Clamp01(out.b);
  }
  return out;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  float max = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
  float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
  float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  float sector;
  if (rgb.r >= max) {
    sector = (rgb.g - rgb.b) / delta;
  } else if (rgb.g >= max) {
    sector = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    sector = 4.0f + (rgb.r - rgb.g) / delta;
  }
  h = sector / 6.0f;
  if (h < 0.0f) h += 1.0f;
}

}  // namespace engine
