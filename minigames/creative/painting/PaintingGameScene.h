#pragma once
#include "engine/math/Vector2.h"

namespace OmrikVault {
// Registers the painting canvas scene "PaintingGame".
void RegisterPaintingGameScene();
// Registers the gallery scene "PaintingGameLevelSelect" and its button template.
void RegisterPaintingGameLevelSelectScene();
// The picture's layout size on the canvas, where it is shown at scale 0.6 at zoom 1 (the
// gallery's thumbnails use the same size, scaled down further).
engine::Vector2 PaintingGamePictureSize();
// The gallery's scroll content size for that many buttons (the width; the height follows the view).
engine::Vector2 PaintingGameGalleryContentSize(int buttons);
}  // namespace OmrikVault
