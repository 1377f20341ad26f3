#pragma once
// The reader's own pictures: PNG files under the resource folder, addressed by resource path
// without extension ("StoryBooks/Sabrae/Page_004"), decoded within the image decoder's limits.
#include <string>

#include "engine/render/Sprite.h"

namespace OmrikVault {

struct StoryBookPictures {
  // The sprite named after the file, or null (with an error line) when the path leaves the
  // resource folder, the file is missing or it does not decode.
  static engine::SpritePtr Load(const std::string& resourcePath);
};

}  // namespace OmrikVault
