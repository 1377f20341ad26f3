/*
 * Looks up the bundle's counterparts of the button's normal and pressed sprites by name and swaps
 * in those it finds, each independently of the other. Without a button, a loader or a bundle the
 * button is left alone.
 */
#include "frame/skins/RealmUiButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "frame/skins/RealmUiLoader.h"

namespace OmrikVault {

void RealmSpecificUiButton::Awake() {
  // A button assigned beforehand is kept.
  if (!Button.Get()) Button = GetComponent<engine::Button>();
}

void RealmSpecificUiButton::LoadRealmSpecificUi() {
  engine::Button* button = Button.Get();
  RealmSpecificUiLoader* loader = RealmSpecificUiLoader::Get();
  if (!button || !loader) return;
  std::shared_ptr<engine::Bundle> bundle = loader->CurrentAssetBundle();
  if (!bundle) return;
  auto* buttonImage = dynamic_cast<engine::Image*>(button->targetGraphic());
  engine::SpritePtr normal;
  if (buttonImage && buttonImage->sprite()) normal = RealmSpecificUiLoader::FindSprite(*bundle, buttonImage->sprite()->name());
  engine::SpritePtr pressed;
  if (const engine::SpritePtr& current = button->spriteState().pressedSprite)
    pressed = RealmSpecificUiLoader::FindSprite(*bundle, current->name());
  if (normal)
    if (auto* ownImage = GetComponent<engine::Image>()) ownImage->SetSprite(normal);
  if (pressed) {
    // The whole state is copied, changed and set back, so the button's other state sprites
    // survive.
    engine::SpriteState state = button->spriteState();
    state.pressedSprite = pressed;
    button->SetSpriteState(state);
  }
}

}  // namespace OmrikVault
