/*
 * Uses the current sprite's name as the key into the loaded bundle and swaps the sprite only on a
 * match. Without an image, sprite, loader or bundle the picture stays as it is.
 */
#include "frame/skins/RealmUiImage.h"

#include "engine/core/GameObject.h"
#include "frame/skins/RealmUiLoader.h"

namespace OmrikVault {

void RealmSpecificUiImage::Awake() {
  if (!MainImage.Get()) MainImage = GetComponent<engine::Image>();
}

void RealmSpecificUiImage::LoadRealmSpecificUi() {
  engine::Image* image = MainImage.Get();
  RealmSpecificUiLoader* loader = RealmSpecificUiLoader::Get();
  if (!image || !image->sprite() || !loader) return;
  std::shared_ptr<engine::Bundle> bundle = loader->CurrentAssetBundle();
  if (!bundle) return;
  if (engine::SpritePtr skinned = RealmSpecificUiLoader::FindSprite(*bundle, image->sprite()->name()))
    image->SetSprite(skinned);
}

}  // namespace OmrikVault
