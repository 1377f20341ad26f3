/*
 * Turns a resource path into a PNG under the resource root, decodes it and shares the result
 * through one process-wide map of weak pointers. Sprites are built on top of the shared textures,
 * and the folder listing returns paths in the same extensionless form that the loaders take.
 * Failures to load come back as null with a logged error, so callers have to test the pointer.
 */
#include "minigames/shared/MinigameResources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageConversion.h"
#include "base/DebugUtils.h"

namespace OmrikVault {
namespace {

constexpr std::string_view kPictureExtension = ".png";

// Weak entries: a picture no scene holds any more is read again next time.
std::map<std::string, std::weak_ptr<engine::Texture2D>, std::less<>>& Cache() {
  // Built at first use, so it is ready even for a call made during static initialisation. The
  // transparent comparator lets a string_view be looked up without building a string.
  static std::map<std::string, std::weak_ptr<engine::Texture2D>, std::less<>> cache;
  return cache;
}

std::string LastPart(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

engine::Texture2DPtr MinigameResources::LoadTexture(std::string_view resourcePath) {
  auto& cache = Cache();
  // An entry whose picture has been released fails to lock and falls through to a fresh read,
  // which overwrites it below.
  if (auto it = cache.find(resourcePath); it != cache.end()) {
    if (engine::Texture2DPtr held = it->second.lock()) return held;
  }
  std::string error;
  std::optional<std::string> file =
      engine::ResolveUnder(engine::Resources::root(), std::string(resourcePath) + std::string(kPictureExtension), &error);
  if (!file) {
    DebugUtils::LogError("Picture {0} refused: {1}", resourcePath, error);
    return nullptr;
  }
  std::optional<std::string> bytes = engine::ReadWholeFile(*file);
  if (!bytes) {
    DebugUtils::LogError("Picture {0} not found", resourcePath);
    return nullptr;
  }
  auto texture = engine::Texture2D::Create(LastPart(resourcePath), 1, 1);
  if (engine::ImageResult decoded = engine::ImageConversion::LoadImage(*texture, *bytes); !decoded) {
    DebugUtils::LogError("Picture {0} does not decode: {1}", resourcePath, decoded.error);
    return nullptr;
  }
  texture->SetName(LastPart(resourcePath));
  // Stored only after a successful decode, so a failed path is tried, and logged, again at the
  // next call.
  cache[std::string(resourcePath)] = texture;
  return texture;
}

engine::SpritePtr MinigameResources::LoadSprite(std::string_view resourcePath) {
  engine::Texture2DPtr texture = LoadTexture(resourcePath);
  if (!texture) return nullptr;
  // The sprite is new at each call; only the texture beneath it is shared.
  engine::SpritePtr sprite = engine::Sprite::Create(texture);
  sprite->SetName(LastPart(resourcePath));
  return sprite;
}

std::vector<std::string> MinigameResources::ListPictures(std::string_view folderPath) {
  std::vector<std::string> names;
  std::optional<std::string> folder = engine::ResolveUnder(engine::Resources::root(), folderPath);
  if (!folder) return names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
    // The comparison is case-sensitive: "A.PNG" is skipped.
    if (!it->is_regular_file(ec) || it->path().extension() != kPictureExtension) continue;
    names.push_back(it->path().stem().string());
  }
  // Directory iteration has no specified order, hence the sort. The prefix added afterwards is the
  // same for each name and so keeps the order.
  std::sort(names.begin(), names.end());
  std::string prefix(folderPath);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (std::string& name : names) name = prefix + name;
  return names;
}

// Textures still held elsewhere live on, but the next load of their path makes a second, separate
// texture.
void MinigameResources::ClearCache() { Cache().clear(); }

}  // namespace OmrikVault
