/*
 * Turns a resource path into a named sprite: the path is checked, the PNG read whole into memory,
 * decoded into a new texture and wrapped. Nothing is cached here, so a second call for the same
 * path reads and decodes the file again.
 */
#include "storybook/data/StoryBookPictures.h"

#include <fstream>
#include <sstream>

#include "base/DebugUtils.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

namespace OmrikVault {

namespace {

// A relative path of plain parts: nothing absolute, empty, "." or "..".
bool StaysInside(const std::string& path) {
  // A backslash is refused outright, because the split below knows only '/' while some platforms
  // also take '\' as a separator.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  // The <= lets a trailing slash yield one last empty part: "a/" has size 2, its second part
  // starts at 2, is empty and is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part(path.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

engine::SpritePtr StoryBookPictures::Load(const std::string& resourcePath) {
  if (!StaysInside(resourcePath)) {
    DebugUtils::LogError("Storybook picture path refused: {0}", resourcePath);
    return nullptr;
  }
  std::ifstream in(engine::Resources::root() + "/" + resourcePath + ".png", std::ios::binary);
  if (!in) {
    DebugUtils::LogError("Storybook picture {0} is missing", resourcePath);
    return nullptr;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto texture = std::make_shared<engine::Texture2D>();
  if (engine::ImageResult decoded = engine::ImageConversion::LoadImage(*texture, bytes.str()); !decoded) {
    DebugUtils::LogError("Storybook picture {0} does not decode: {1}", resourcePath, decoded.error);
    return nullptr;
  }
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path becomes the name.
  const std::string name = resourcePath.substr(resourcePath.rfind('/') + 1);
  texture->SetName(name);
  auto sprite = engine::Sprite::Create(texture);
  sprite->SetName(name);
  return sprite;
}

}  // namespace OmrikVault
