/*
 * Builds the toy workshop screen and the templates its palette entries are made from.
 * RegisterCreateAToyGameScene only hands builder functions to the two catalogs. The scene builder
 * fills CreateAToyManager's fields with layers, picture lists, template paths and buttons, and the
 * manager's Start turns those into entries. BuildPartEntry leaves each entry inactive until its
 * category is chosen. Template paths are the link between the two halves, so a path registered
 * here has to match the one the manager is given.
 */
#include "minigames/creative/createatoy/CreateAToyGameScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Layers.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "minigames/creative/createatoy/CreateAToyGameDraggable.h"
#include "minigames/creative/createatoy/CreateAToyGameParts.h"
#include "minigames/creative/createatoy/CreateAToyManager.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"
#include "minigames/shared/MinigameResources.h"
#include "services/localization/LocalizedLabel.h"

namespace OmrikVault {
namespace {

using engine::Vector2;

// Joined straight onto folder and template names, hence the closing slash. It is a string_view, so
// it is wrapped in std::string wherever + is used.
constexpr std::string_view kParts = "CreateAToyGame/";

// The entry: the slot's picture (its palette button, hidden while the part is placed) and the
// item; `arm` adds the turning arm with its handle and shoulder ring.
CreateAToyGameDraggable* BuildPartEntry(engine::GameObject& root, bool arm, std::string_view armPicture = {}) {
  auto* sticker = root.AddComponent<CreateAToyGameSticker>();
  sticker->InactiveImage = BuildEntrySlot(root, 80, "ScrollBarButton");
  engine::GameObject* slot = &sticker->InactiveImage.Get()->gameObject();
  engine::RectTransform* item = BuildEntryItem(root, 56);
  auto* draggable = item->gameObject().AddComponent<CreateAToyGameDraggable>();
  draggable->ScrollBarButton = slot;
  engine::RectTransform* picture = nullptr;
  // A plain part gets no sprite here: MakeEntry puts the chosen picture on ActiveImage later. An
  // arm takes its picture from armPicture, because MakeEntry leaves ActiveImage alone for arms.
  if (!arm) {
    picture = StretchedBox("Picture", item);
    auto* image = picture->gameObject().AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    sticker->ActiveImage = image;
  } else {
    draggable->StickerType = CreateAToyGameDraggable::DraggableObjectType::Arm;
    // The arm turns about its top (the shoulder); the handle sits at the hand.
    engine::RectTransform* limb = AnchoredBox("Arm", item, Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(22, 56));
    limb->SetPivot(Vector2(0.5f, 1));
    picture = StretchedBox("Picture", limb);
    auto* image = PictureOn(picture, armPicture, engine::Color(0.9f, 0.6f, 0.3f, 1));
    image->SetPreserveAspect(true);
    sticker->ActiveImage = image;
    // A child of the limb, so the handle travels round with the hand as the arm turns.
    engine::RectTransform* handle = AnchoredBox("ArmHandle", limb, Vector2(0.5f, 0), Vector2(0, 0), Vector2(16, 16));
    handle->SetPivot(Vector2(0.5f, 0.5f));
    PictureOn(handle, kArtRotateHandle, engine::Color(1, 0.8f, 0.2f, 1));
    auto* turner = handle->gameObject().AddComponent<CreateAToyGameArm>();
    turner->_ParentJoint = &limb->gameObject();
    // With the finger straight below the shoulder, joint - pointer points straight up and AngleFor
    // gives 90, while the unturned picture already hangs that way; hence the same number here.
    turner->_Offset = 90;  // the picture hangs down from the shoulder
    handle->gameObject().SetActive(false);
    draggable->RotationHandle = &handle->gameObject();
  }
  // Only the picture is handed over. The remove button and the arm's handle are not its children,
  // so a change to its transform leaves them as they are.
  draggable->FlipTransform = &picture->gameObject();
  // The callback holds a handle, not the raw pointer, so a press after the part is gone does
  // nothing.
  engine::Handle<CreateAToyGameDraggable> self(draggable);
  engine::Button* remove = IconButton("RemoveButton", item, Vector2(1, 1), Vector2(0, 0), Vector2(20, 20), kArtRemove, [self] {
    if (auto* d = self.Get()) d->OnClose();
  });
  draggable->RemoveButton = &remove->gameObject();
  remove->gameObject().SetActive(false);
  // What a selected part shows: its remove button, and an arm its turning handle.
  auto* focus = item->gameObject().AddComponent<CreateAToyGameFocusToggle>();
  // Empty for a part that is not an arm, since only the arm branch sets RotationHandle.
  focus->_RotationSprite1 = draggable->RotationHandle;
  focus->_RotationSprite2 = &remove->gameObject();
  sticker->Draggable = draggable;
  // Entries start hidden; SetActiveCategory turns on the chosen category's entries.
  root.SetActive(false);
  return draggable;
}

// Loads what is listed under the category's folder, e.g. "CreateAToyGame/Bodies", in listing
// order. A picture that fails to load is left out, so the result can be shorter than the listing,
// or empty.
std::vector<engine::SpritePtr> Pictures(std::string_view category) {
  std::vector<engine::SpritePtr> sprites;
  for (const std::string& path : MinigameResources::ListPictures(std::string(kParts) + std::string(category)))
    if (engine::SpritePtr sprite = MinigameResources::LoadSprite(path)) sprites.push_back(sprite);
  return sprites;
}

void BuildCreateAToyGame(engine::Scene& scene) {
  GameScreen screen = BuildGameScreen(scene, "CreateAToyGame", engine::Color(0.98f, 0.94f, 0.85f, 1));
  auto* manager = screen.root->AddComponent<CreateAToyManager>();
  engine::Handle<CreateAToyManager> game(manager);
  StretchedBox("Background", screen.canvas)->gameObject().AddComponent<engine::RawImage>()->SetTexture(
      MinigameResources::LoadTexture("CreateAToyGame/Workshop"));

  // Layers, back to front; the toy is built in the middle of the screen.
  auto layer = [&](const char* name) { return engine::Handle<engine::GameObject>(&StretchedBox(name, screen.canvas)->gameObject()); };
  // Later siblings draw over earlier ones, so the order of these declarators is the depth order:
  // arms behind the body, items in front of everything else on the toy. Reordering them changes
  // what covers what.
  const auto arms = layer("ArmsRoot"), bodies = layer("BodiesRoot"), feet = layer("FeetRoot"), eyes = layer("EyesRoot"),
             brows = layer("EyebrowsRoot"), mouths = layer("MouthsRoot"), hair = layer("HairRoot"), items = layer("ItemsRoot");
  auto category = [](CreateAToyCategory& c, CreateAToyAStickerType type, engine::Handle<engine::GameObject> root,
                     std::string_view folder, float scale) {
    c.Type = type;
    c.PropRootWhileActive = root;
    // One group per category, so its pictures share one scale. MakeEntry multiplies it into the
    // item's own canvas scale: 4.5 makes a body 4.5 times the size its template starts with.
    c.Sprites.push_back({scale, Pictures(folder)});
  };
  category(manager->_Bodies, CreateAToyAStickerType::Bodies, bodies, "Bodies", 4.5f);
  category(manager->_Eyes, CreateAToyAStickerType::Eyes, eyes, "Eyes", 2.2f);
  category(manager->_Eyebrows, CreateAToyAStickerType::Eyebrows, brows, "Eyebrows", 2.0f);
  category(manager->_Mouths, CreateAToyAStickerType::Mouths, mouths, "Mouths", 1.8f);
  // Here folder and type differ: "Hair" pictures are listed under Hats, and "Feet" below under
  // Shoes. The buttons look up by type, not by folder.
  category(manager->_Hair, CreateAToyAStickerType::Hats, hair, "Hair", 3.0f);
  category(manager->_Items, CreateAToyAStickerType::Items, items, "Items", 1.6f);
  category(manager->_Feet, CreateAToyAStickerType::Shoes, feet, "Feet", 2.4f);
  manager->_Arms.PropRootWhileActive = arms;
  manager->_Arms.ScaleWhileActive = 3.0f;
  for (int i = 1; i <= 2; ++i) {
    // Pushed even when the sprite fails to load, unlike in Pictures, so that preview i and
    // template i stay paired.
    manager->_Arms.PreviewSprites.push_back(MinigameResources::LoadSprite(std::string(kParts) + "Arms/Arm_" + std::to_string(i)));
    manager->_Arms.Prefabs.push_back(std::string(kParts) + "ArmEntry_" + std::to_string(i));
  }

  // Made after the layers, so the palette lies over the toy. MakeEntry uses the content object as
  // the parent of new entries.
  PaletteView palette = BuildPalette(screen.canvas, 112, kArtPalettePanel);
  manager->mCharacterSelection = &palette.panel->gameObject();
  manager->mLayoutGroup = &palette.content->gameObject();

  // The category row along the bottom, right of the camera button.
  engine::RectTransform* bar = AnchoredBox("Buttons", screen.canvas, Vector2(0, 0), Vector2(16, 16), Vector2(870, 88));
  IconButton("ScreenShotButton", bar, Vector2(0, 0), Vector2(0, 0), Vector2(88, 88), kArtCameraButton, [game] {
    if (auto* g = game.Get()) g->OnPressScreenShot();
  });
  const std::pair<CreateAToyAStickerType, const char*> buttons[] = {
      {CreateAToyAStickerType::Bodies, "CreateAToy_Category_Bodies"}, {CreateAToyAStickerType::Eyes, "CreateAToy_Category_Eyes"},
      {CreateAToyAStickerType::Eyebrows, "CreateAToy_Category_Eyebrows"}, {CreateAToyAStickerType::Mouths, "CreateAToy_Category_Mouths"},
      {CreateAToyAStickerType::Hats, "CreateAToy_Category_Hats"}, {CreateAToyAStickerType::Items, "CreateAToy_Category_Items"},
      {CreateAToyAStickerType::Shoes, "CreateAToy_Category_Shoes"}, {CreateAToyAStickerType::Arms, "CreateAToy_Category_Arms"}};
  // The camera button takes the first 88 units. Eight tabs of 92 at a step of 96 start at 100, 196
  // and so on up to 772, and the last ends at 864, inside the bar's 870. A ninth would not fit.
  float x = 100;
  for (auto [type, textId] : buttons) {
    // The callback is empty because CreateAToyGameCategoryButton adds its own listener in Start.
    engine::Button* button = IconButton(engine::EnumName(type), bar, Vector2(0, 0), Vector2(x, 12), Vector2(92, 64), kArtTab, [] {});
    button->gameObject().AddComponent<CreateAToyGameCategoryButton>()->Category = type;
    engine::RectTransform* labelBox = StretchedBox("Label", engine::RectTransform::Of(button->gameObject()));
    auto* text = labelBox->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(15);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color(0.15f, 0.2f, 0.35f, 1));
    // The label covers the whole button; as a raycast target it would stand between the finger and
    // the tab.
    text->SetRaycastTarget(false);
    labelBox->gameObject().AddComponent<LocalizedLabel>()->TextID = textId;
    x += 96;
  }
  manager->_Buttons = &bar->gameObject();
  manager->_BackButton = &IconButton("BackButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88),
                                     kArtBackButton, [game] {
                                       if (auto* g = game.Get()) g->OnClickBack();
                                     })->gameObject();
  manager->_ScreenShotCamera = screen.camera;
}

}  // namespace

// Has to run before the scene starts, because CreateAToyManager::Start instantiates these
// templates by path. The arm loop must cover the same numbers as the one in BuildCreateAToyGame.
void RegisterCreateAToyGameScene() {
  engine::TemplateCatalog::Register(CreateAToyManager::kEntryTemplate,
                                    [](engine::GameObject& root) { BuildPartEntry(root, false); });
  for (int i = 1; i <= 2; ++i) {
    const std::string picture = std::string(kParts) + "Arms/Arm_" + std::to_string(i);
    // The path is captured as a std::string by value: the builder runs later, and BuildPartEntry
    // takes only a view of it.
    engine::TemplateCatalog::Register(std::string(kParts) + "ArmEntry_" + std::to_string(i),
                                      [picture](engine::GameObject& root) { BuildPartEntry(root, true, picture); });
  }
  engine::SceneCatalog::Register("CreateAToyGame", BuildCreateAToyGame);
}

}  // namespace OmrikVault
