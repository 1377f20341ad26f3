// The ground's pictures: small tiling textures made from fixed seeds, one per kind of surface,
// tinted by the realm's colour. Each is 64 x 64 and repeats seamlessly (the noise wraps).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {
namespace {

constexpr int kSize = 64;

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
float Unit(std::uint32_t h) { return static_cast<float>(h & 0xffffff) / 16777216.0f; }

// Smooth noise on a lattice of `cells` cells across the picture, wrapping at its edges.
float Noise(float x, float y, int cells, std::uint32_t seed) {
  const float fx = x * static_cast<float>(cells) / kSize, fy = y * static_cast<float>(cells) / kSize;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
  auto at = [&](int cx, int cy) {
    return Unit(Hash(static_cast<std::uint32_t>((cx % cells + cells) % cells), static_cast<std::uint32_t>((cy % cells + cells) % cells), seed));
  };
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
  const float b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
  return a + (b - a) * sy;
}

float Fractal(float x, float y, std::uint32_t seed) {
  return 0.5f * Noise(x, y, 4, seed) + 0.3f * Noise(x, y, 8, seed + 1) + 0.2f * Noise(x, y, 16, seed + 2);
}

// The distance to the nearest of a few wrapped cell centres, and to the second nearest (stones).
std::pair<float, float> Cells(float x, float y, int cells, std::uint32_t seed) {
  const float size = static_cast<float>(kSize) / static_cast<float>(cells);
  const int cx = static_cast<int>(x / size), cy = static_cast<int>(y / size);
  float first = 1e9f, second = 1e9f;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int gx = cx + dx, gy = cy + dy;
      const std::uint32_t wx = static_cast<std::uint32_t>((gx % cells + cells) % cells);
      const std::uint32_t wy = static_cast<std::uint32_t>((gy % cells + cells) % cells);
      const float px = (static_cast<float>(gx) + 0.2f + 0.6f * Unit(Hash(wx, wy, seed))) * size;
      const float py = (static_cast<float>(gy) + 0.2f + 0.6f * Unit(Hash(wx, wy, seed + 7))) * size;
      const float d = std::hypot(px - x, py - y);
      if (d < first) {
        second = first;
        first = d;
      } else if (d < second) {
        second = d;
      }
    }
  return {first, second};
}

// Brightness of a pixel of the surface, about 1 on average, and how much of an accent colour.
struct Texel {
  float light;
  float accent;
};

Texel Sample(Surface s, int x, int y) {
  const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
  switch (s) {
    case Surface::Grass: {
      const float base = 0.85f + 0.25f * Fractal(fx, fy, 11);
      const float blade = Unit(Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 12));
      return {base + (blade > 0.9f ? 0.18f : blade < 0.08f ? -0.15f : 0), blade > 0.985f ? 1.0f : 0};
    }
    case Surface::Moor: {
      const float base = 0.8f + 0.3f * Fractal(fx, fy, 21);
      const float heather = Noise(fx, fy, 16, 22);
      return {base, heather > 0.68f ? 0.8f : 0};
    }
    case Surface::Sand: {
      const float ripple = 0.06f * std::sin((fy + 6 * Noise(fx, fy, 4, 31)) * 0.5f);
      const float grain = 0.08f * (Unit(Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 32)) - 0.5f);
      return {0.95f + ripple + grain + 0.1f * Fractal(fx, fy, 33), 0};
    }
    case Surface::Stone: {
      auto [a, b] = Cells(fx, fy, 5, 41);
      const float joint = b - a < 1.6f ? 0.55f : 1.0f;
      return {joint * (0.85f + 0.25f * Fractal(fx, fy, 42)), 0};
    }
    case Surface::Snow: {
      const float sparkle = Unit(Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 52)) > 0.97f ? 0.08f : 0;
      return {0.92f + 0.1f * Fractal(fx, fy, 51) + sparkle, Noise(fx, fy, 8, 53) > 0.7f ? 0.3f : 0};
    }
    case Surface::Wood: {
      const int plank = y / 16;
      const float grain = 0.08f * std::sin(fx * 0.35f + 5 * Noise(fx, fy, 8, 61 + static_cast<std::uint32_t>(plank)));
      const float seam = (y % 16 == 0) ? 0.55f : 1.0f;
      const float shade = 0.9f + 0.15f * Unit(Hash(static_cast<std::uint32_t>(plank), 0, 62));
      return {seam * (shade + grain), 0};
    }
    case Surface::Candy: {
      const float stripe = std::fmod(fx + fy, 32.0f) < 16 ? 1.0f : 0.0f;
      return {0.95f + 0.08f * Fractal(fx, fy, 71), stripe * 0.5f};
    }
    case Surface::Crystal: {
      auto [a, b] = Cells(fx, fy, 6, 81);
      return {0.75f + 0.35f * (b - a) / 8.0f, b - a < 1.2f ? 0.9f : 0};
    }
  }
  return {1, 0};
}

engine::Color Accent(Surface s) {
  switch (s) {
    case Surface::Grass: return {1.0f, 0.95f, 0.4f, 1};   // a few flowers
    case Surface::Moor: return {0.6f, 0.35f, 0.65f, 1};   // heather
    case Surface::Snow: return {0.8f, 0.88f, 1.0f, 1};    // blue shade
    case Surface::Candy: return {1.0f, 1.0f, 1.0f, 1};    // white stripes
    case Surface::Crystal: return {0.7f, 1.0f, 1.0f, 1};  // glowing seams
    default: return {1, 1, 1, 1};
  }
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

engine::MaterialPtr SurfaceMaterial(Surface surface, engine::Color tint) {
  static std::map<std::pair<int, std::uint32_t>, engine::MaterialPtr> cache;
  const engine::Color32 key = tint;
  const std::uint32_t packed = (static_cast<std::uint32_t>(key.r) << 24) | (static_cast<std::uint32_t>(key.g) << 16) |
                               (static_cast<std::uint32_t>(key.b) << 8) | key.a;
  auto found = cache.find({static_cast<int>(surface), packed});
  if (found != cache.end()) return found->second;
  std::vector<engine::Color32> pixels;
  pixels.reserve(kSize * kSize);
  const engine::Color accent = Accent(surface);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const Texel t = Sample(surface, x, y);
      const engine::Color c(tint.r + (accent.r - tint.r) * t.accent, tint.g + (accent.g - tint.g) * t.accent,
                            tint.b + (accent.b - tint.b) * t.accent, 1);
      pixels.emplace_back(Byte(c.r * t.light), Byte(c.g * t.light), Byte(c.b * t.light), 255);
    }
  auto texture = engine::Texture2D::Create("Surface", kSize, kSize);
  texture->SetPixels32(std::move(pixels));
  texture->Apply();
  auto material = engine::Material::Create("Realm surface", "Standard");
  material->SetColor(engine::Color(1, 1, 1, 1));
  material->SetMainTexture(texture);
  material->SetFloat("_Cull", 2);  // seen from above only
  cache.emplace(std::make_pair(static_cast<int>(surface), packed), material);
  return material;
}

}  // namespace OmrikVault
