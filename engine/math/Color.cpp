/*
 * Holds the colour operations that are not inline: channel access by index, conversion to and from
 * HSV, and parsing of HTML colours. The conversions work on a hue circle cut into six sectors,
 * scaled to 0..1 outside.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <stdexcept>

namespace engine {

// Shares the switch and its range check with the overload below, and only reads through the
// reference.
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
    // f is the position within the sector; p is the lowest channel, q falls and t rises along it.
    // For h = 0.25 and s = v = 1, h6 is 1.5, so sector 1 with q = 0.5 gives (0.5, 1, 0).
    float f = h6 - static_cast<float>(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    // For a tiny negative h, the wrap can round to exactly 1 and give sector 6, which the modulo
    // returns to red.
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
  // Greys have no hue, and the divisions below need a delta above zero.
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
  // Reds that lean to blue come out negative: (1, 0, 0.5) gives sector -0.5 and hue -0.083,
  // wrapped to 0.917.
  if (h < 0.0f) h += 1.0f;
}


namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedHtmlColor {
  std::string_view name;
  unsigned rgb;
};

constexpr NamedHtmlColor kHtmlNames[] = {
    {"red", 0xff0000},    {"cyan", 0x00ffff},   {"blue", 0x0000ff},      {"darkblue", 0x0000a0},
    {"lightblue", 0xadd8e6}, {"purple", 0x800080}, {"yellow", 0xffff00},  {"lime", 0x00ff00},
    {"fuchsia", 0xff00ff}, {"white", 0xffffff},  {"silver", 0xc0c0c0},    {"grey", 0x808080},
    {"black", 0x000000},  {"orange", 0xffa500}, {"brown", 0xa52a2a},     {"maroon", 0x800000},
    {"green", 0x008000},  {"olive", 0x808000},  {"navy", 0x000080},      {"teal", 0x008080},
    {"aqua", 0x00ffff},   {"magenta", 0xff00ff},
};

}  // namespace

bool Color::TryParseHtml(std::string_view text, Color& out) {
  if (!text.empty() && text[0] == '#') {
    const std::string_view digits = text.substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int values[8] = {};
    for (std::size_t i = 0; i < n; ++i) {
      values[i] = HexDigit(digits[i]);
      // out is not written until every digit has passed, so a bad one leaves it alone.
      if (values[i] < 0) return false;
    }
    // Starting at 1 gives alpha its default when the text has no alpha digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const bool shortForm = n <= 4;
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t c = 0; c < count; ++c) {
      // Times 17 repeats a short digit: 8 becomes 136, the same as "88" in the long form.
      const int v = shortForm ? values[c] * 17 : values[2 * c] * 16 + values[2 * c + 1];
      channels[c] = static_cast<float>(v) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
  }
  // Names must match exactly, in lower case, though hexadecimal digits may be in either case.
  for (const auto& named : kHtmlNames) {
    if (named.name == text) {
      // Unpacks red from the high byte down: 0xffa500 gives 255, 165 and 0, so (1, 0.647, 0).
      out = Color(static_cast<float>((named.rgb >> 16) & 0xff) / 255.0f,
                  static_cast<float>((named.rgb >> 8) & 0xff) / 255.0f,
                  static_cast<float>(named.rgb & 0xff) / 255.0f, 1.0f);
      return true;
    }
  }
  return false;
}

}  // namespace engine
