#pragma once
// Pictures of the minigames by resource path: "StickersGame/Stickers/Sabrae/Sabrae_Body01" is
// the PNG data/StickersGame/Stickers/Sabrae/Sabrae_Body01.png. Each picture is read once and
// shared while anything holds it; a path that is missing, unsafe or not a PNG gives none, with
// an error line. Folders are listed by resource path in name order (byte order of the names),
// so that authoring tools list them the same way on every machine.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace OmrikVault {

class MinigameResources {
 public:
  static engine::Texture2DPtr LoadTexture(std::string_view resourcePath);
  // A sprite over the whole picture, named after the last part of the path.
  static engine::SpritePtr LoadSprite(std::string_view resourcePath);
  // The resource paths (without extension) of the PNG pictures directly in the folder, in name
  // order; empty when the folder is missing.
  static std::vector<std::string> ListPictures(std::string_view folderPath);
  // Forgets the pictures read so far (a test that rewrites them, a scene that lets them go).
  static void ClearCache();
};

}  // namespace OmrikVault
