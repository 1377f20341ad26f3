// The ground's pictures: one 64 x 64 tiling picture per kind of surface, drawn by
// tools/surface_gen into data/Realms/Surfaces/, tinted here by the realm's ground colour. A
// picture's red channel is the surface's brightness (255 = 1.6 times the colour), its green how
// much of the surface's accent colour shows.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DebugUtils.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {
namespace {

constexpr float kLightScale = 1.6f;

const char* KindName(Surface s) {
  switch (s) {
    case Surface::Grass: return "Grass";
    case Surface::Sand: return "Sand";
    case Surface::Stone: return "Stone";
    case Surface::Snow: return "Snow";
    case Surface::Wood: return "Wood";
    case Surface::Moor: return "Moor";
    case Surface::Candy: return "Candy";
    case Surface::Crystal: return "Crystal";
  }
  return "Grass";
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

// The brightness-and-accent picture of a surface, read once; null (with an error line) when it is
// missing or damaged.
const engine::Texture2D* Pattern(Surface s) {
  static std::map<int, engine::Texture2DPtr> loaded;
  auto found = loaded.find(static_cast<int>(s));
  if (found != loaded.end()) return found->second.get();
  engine::Texture2DPtr picture;
  const std::string path = std::string("Realms/Surfaces/") + KindName(s) + ".png";
  std::string error;
  if (std::optional<std::string> file = engine::ResolveUnder(engine::Resources::root(), path, &error)) {
    if (std::optional<std::string> bytes = engine::ReadWholeFile(*file)) {
      auto texture = engine::Texture2D::Create(path, 1, 1);
      if (engine::ImageConversion::LoadImage(*texture, *bytes) && texture->isReadable()) picture = texture;
      else error = "it does not decode";
    } else {
      error = "it cannot be read";
    }
  }
  if (!picture) DebugUtils::LogError("Surface picture {0} missing ({1}): the ground shows its colour alone", path, error);
  loaded.emplace(static_cast<int>(s), picture);
  return picture.get();
}

}  // namespace

engine::MaterialPtr SurfaceMaterial(Surface surface, engine::Color tint) {
  static std::map<std::pair<int, std::uint32_t>, engine::MaterialPtr> cache;
  const engine::Color32 key = tint;
  const std::uint32_t packed = (static_cast<std::uint32_t>(key.r) << 24) | (static_cast<std::uint32_t>(key.g) << 16) |
                               (static_cast<std::uint32_t>(key.b) << 8) | key.a;
  auto found = cache.find({static_cast<int>(surface), packed});
  if (found != cache.end()) return found->second;
  auto material = engine::Material::Create("Realm surface", "Standard");
  material->SetFloat("_Cull", 2);  // seen from above only
  if (const engine::Texture2D* pattern = Pattern(surface)) {
    const engine::Color accent = Accent(surface);
    std::vector<engine::Color32> pixels;
    pixels.reserve(pattern->pixels().size());
    for (const engine::Color32& p : pattern->pixels()) {
      const float light = static_cast<float>(p.r) / 255.0f * kLightScale, share = static_cast<float>(p.g) / 255.0f;
      pixels.emplace_back(Byte((tint.r + (accent.r - tint.r) * share) * light), Byte((tint.g + (accent.g - tint.g) * share) * light),
                          Byte((tint.b + (accent.b - tint.b) * share) * light), 255);
    }
    auto texture = engine::Texture2D::Create("Surface", pattern->width(), pattern->height());
    texture->SetPixels32(std::move(pixels));
    // Blended and repeated across the ground, with mipmaps for where it lies far off.
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    texture->SetFilterMode(engine::FilterMode::Bilinear);
    texture->SetMipmapped(true);
    texture->Apply();
    material->SetColor(engine::Color(1, 1, 1, 1));
    material->SetMainTexture(texture);
  } else {
    material->SetColor(engine::Color(tint.r, tint.g, tint.b, 1));
  }
  cache.emplace(std::make_pair(static_cast<int>(surface), packed), material);
  return material;
}

}  // namespace OmrikVault
