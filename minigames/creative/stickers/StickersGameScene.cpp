/*
 * Builds the stickers game screen and the palette entry for a single sticker, and registers both
 * by name so that they can be created on demand. The scene builder wires the canvas objects into
 * the manager's handles, and the manager's Start then fills the palette from the entry template.
 * An entry is built inactive and without pictures; the manager supplies its name, layer and
 * sprites before showing it. Button callbacks hold handles and test them, so a press after the
 * target is gone does nothing.
 */
#include "minigames/creative/stickers/StickersGameScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Layers.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "minigames/creative/stickers/StickerBackground.h"
#include "minigames/creative/stickers/StickersGameDraggable.h"
#include "minigames/creative/stickers/StickersGameScaling.h"
#include "minigames/creative/stickers/StickersMiniGameManager.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"

namespace OmrikVault {
namespace {

using engine::Vector2;

// Palette entry: the slot's faded picture, and the item (56 units) with its glow, its picture and
// its remove button. The glow's pivot is its lower-left corner at (-34, -34), so that the remove
// button's place (the glow plus 62 units, times the pinch scale) is the picture's upper-right
// corner.
void BuildStickerEntry(engine::GameObject& root) {
  auto* sticker = root.AddComponent<StickersGameSticker>();
  sticker->InactiveImage = BuildEntrySlot(root, 80, "Slot");
  engine::RectTransform* item = BuildEntryItem(root, 56);
  engine::RectTransform* glow = AnchoredBox("Glow", item, Vector2(0.5f, 0.5f), Vector2(-34, -34), Vector2(68, 68));
  glow->SetPivot(Vector2(0, 0));
  // Set again after the pivot so that it places the lower-left corner: from -34 the 68-unit box
  // reaches 34, centred on the item and 6 units beyond its 56 on each side.
  glow->SetAnchoredPosition(Vector2(-34, -34));
  // Sliced, so that its ring keeps its width however large the sticker is on the canvas.
  engine::Image* glowImage = PictureOn(glow, kArtGlow, engine::Color(1, 0.95f, 0.4f, 0.6f));
  // The glow is larger than the item, so as a raycast target it could take touches meant for what
  // lies around or under it.
  glowImage->SetRaycastTarget(false);
  // Without a sprite there is no border to set, and the image keeps its default type.
  if (const engine::SpritePtr& sprite = glowImage->sprite()) {
    sprite->SetBorder(engine::Vector4(24, 24, 24, 24));
    glowImage->SetType(engine::Image::Type::Sliced);
  }
  glow->gameObject().SetActive(false);
  engine::RectTransform* picture = StretchedBox("Picture", item);
  auto* pictureImage = picture->gameObject().AddComponent<engine::Image>();
  pictureImage->SetPreserveAspect(true);
  sticker->ActiveImage = pictureImage;

  auto* draggable = item->gameObject().AddComponent<StickersGameDraggable>();
  // The flip acts on the picture alone. The glow and the remove button are its siblings, not its
  // children, so they are not mirrored with it.
  draggable->FlipTransform = &picture->gameObject();
  engine::Handle<StickersGameDraggable> self(draggable);
  engine::Button* remove = IconButton("RemoveButton", item, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(20, 20),
                                      kArtRemove, [self] {
                                        if (auto* d = self.Get()) d->OnClose();
                                      });
  // With a centred pivot the button's middle lands on the corner: -34 + 62 = 28, half of the
  // item's 56 units, at scale 1.
  remove->GetComponent<engine::RectTransform>()->SetPivot(Vector2(0.5f, 0.5f));
  remove->gameObject().SetActive(false);
  draggable->RemoveButton = &remove->gameObject();
  sticker->Draggable = draggable;

  auto* pinch = item->gameObject().AddComponent<StickersGamePinchScale>();
  pinch->_StickerTransform = &picture->gameObject();
  pinch->_GlowTransform = &glow->gameObject();
  pinch->_StickerDraggable = draggable;
  pinch->_RemoveButton = &remove->gameObject();
  auto* focus = item->gameObject().AddComponent<StickersGameFocusToggle>();
  focus->mRemoveButton = &remove->gameObject();
  focus->mGlow = &glow->gameObject();
  // Left inactive on purpose: PopulateStickers activates the entry once it is filled in.
  root.SetActive(false);
}

void BuildStickersGame(engine::Scene& scene) {
  GameScreen screen = BuildGameScreen(scene, "StickersGame", engine::Color(0.9f, 0.95f, 0.9f, 1));
  auto* manager = screen.root->AddComponent<StickersMiniGameManager>();
  engine::Handle<StickersMiniGameManager> game(manager);

  engine::RectTransform* back = StretchedBox("Background", screen.canvas);
  auto* raw = back->gameObject().AddComponent<engine::RawImage>();
  auto* background = back->gameObject().AddComponent<StickerBackground>();
  background->Target = raw;
  manager->mStickerBackground = background;

  const char* layers[] = {"BodyRoot", "FootRoot", "ArmRoot", "HeadRoot", "HairRoot", "OthersRoot"};
  engine::Handle<engine::GameObject>* roots[] = {&manager->_BodyRoot, &manager->_FootRoot, &manager->_ArmRoot,
                                                 &manager->_HeadRoot, &manager->_HairRoot, &manager->_OthersRoot};
  // The two arrays run in step, so a new layer needs an entry at the same index in both, and a
  // higher loop bound. Index 2, for example, creates "ArmRoot" and stores it in _ArmRoot.
  for (int i = 0; i < 6; ++i) *roots[i] = &StretchedBox(layers[i], screen.canvas)->gameObject();

  PaletteView palette = BuildPalette(screen.canvas, 112, kArtPalettePanel);
  manager->mCharacterSelection = &palette.panel->gameObject();
  manager->mLayoutGroup = &palette.content->gameObject();

  // Two 88-unit buttons at opposite ends of a 200-unit bar leave a gap of 24.
  engine::RectTransform* bar = AnchoredBox("Buttons", screen.canvas, Vector2(0, 0), Vector2(16, 16), Vector2(200, 88));
  engine::Handle<StickerBackground> change(background);
  IconButton("ChangeBackgroundButton", bar, Vector2(0, 0), Vector2(0, 0), Vector2(88, 88), kArtChangeButton, [change] {
    if (auto* b = change.Get()) b->OnChangeBackground();
  });
  IconButton("ScreenShotButton", bar, Vector2(1, 0), Vector2(0, 0), Vector2(88, 88), kArtCameraButton, [game] {
    if (auto* g = game.Get()) g->OnPressScreenShot();
  });
  manager->_Buttons = &bar->gameObject();
  engine::Button* backButton =
      IconButton("BackButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88), kArtBackButton, [game] {
        if (auto* g = game.Get()) g->OnClickBack();
      });
  manager->_BackButton = &backButton->gameObject();
  manager->_ScreenShotCamera = screen.camera;
}

}  // namespace

void RegisterStickersGameScene() {
  // The manager's mStickerPrefab defaults to this same constant, so the name registered and the
  // name instantiated cannot drift apart.
  engine::TemplateCatalog::Register(StickersMiniGameManager::kEntryTemplate, BuildStickerEntry);
  engine::SceneCatalog::Register("StickersGame", BuildStickersGame);
}

}  // namespace OmrikVault
