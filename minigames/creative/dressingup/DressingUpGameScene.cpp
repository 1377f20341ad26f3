/*
 * Builds the dressing-up screen in code and registers it together with the template of one palette
 * entry. The scene builder creates the objects from back to front, hands them to the manager and
 * to the Maxovars add-on, and wires the buttons to those two and to the background. The manager
 * and the add-on share the palette's content object, so the tabs filter the very entries the
 * manager lays out. The realm is read once while building and decides which characters exist and
 * whether the swap button shows.
 */
#include "minigames/creative/dressingup/DressingUpGameScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Layers.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/ui/AlphaButton.h"
#include "minigames/creative/dressingup/DressingUpGameDraggable.h"
#include "minigames/creative/dressingup/DressingUpGameManager.h"
#include "minigames/creative/dressingup/DressingUpGameMaxovars.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameResources.h"
#include "services/localization/LocalizedLabel.h"

namespace OmrikVault {
namespace {

using engine::Vector2;

// The item's box matches the Maxovars reference height (85.7): there a picture shows at 0.86 of
// its own pixels, so it is never blown up on a big screen; elsewhere at 86/128 of them.
constexpr float kItemSize = 86;

// Makes one palette entry: a slot picture that stays in the palette and, inside it, the item the
// player drags. The sticker component holds both pictures and the draggable, so code that has the
// entry reaches its parts without searching by name.
void BuildEntry(engine::GameObject& root) {
  auto* sticker = root.AddComponent<DressingUpGameSticker>();
  sticker->InactiveImage = BuildEntrySlot(root, 96, "Slot");
  // On the canvas the item's picture's height sets its size.
  engine::RectTransform* item = BuildEntryItem(root, kItemSize);
  auto* picture = item->gameObject().AddComponent<engine::Image>();
  picture->SetPreserveAspect(true);
  sticker->ActiveImage = picture;
  item->gameObject().AddComponent<AlphaButton>();
  auto* draggable = item->gameObject().AddComponent<DressingUpGameDraggable>();
  draggable->FlipTransform = &item->gameObject();
  sticker->Draggable = draggable;
  // The entry is handed over switched off, so whoever instantiates it has to activate it.
  root.SetActive(false);
}

engine::GameObject* Character(std::string_view name, engine::RectTransform* parent, std::string_view picture) {
  engine::RectTransform* box = AnchoredBox(name, parent, Vector2(0.5f, 0.5f), Vector2(-150, -20), Vector2(300, 600));
  box->SetPivot(Vector2(0.5f, 0.5f));
  engine::Image* image = PictureOn(box, picture, engine::Color(0.9f, 0.8f, 0.7f, 1));
  image->SetPreserveAspect(true);
  // The character takes no pointer events, so it can't catch a tap or drag meant for something
  // else.
  image->SetRaycastTarget(false);
  return &box->gameObject();
}

// Returns the button and, through highlight, the glow image inside it. That image is what
// OnClickCategory compares and moves, so it stands for the tab everywhere else. The click handler
// is empty here because the caller's listener needs the highlight, which doesn't exist until this
// returns.
engine::Button* Tab(std::string_view name, std::string_view textId, engine::RectTransform* sidebar, float y,
                    engine::Image*& highlight) {
  engine::Button* tab = IconButton(name, sidebar, Vector2(0.5f, 1), Vector2(0, y), Vector2(112, 64), kArtTab, [] {});
  engine::RectTransform* tabRect = engine::RectTransform::Of(tab->gameObject());
  tabRect->SetPivot(Vector2(0.5f, 1));
  engine::RectTransform* glow = StretchedBox("Highlight", tabRect);
  highlight = glow->gameObject().AddComponent<engine::Image>();
  highlight->SetColor(engine::Color(1, 0.85f, 0.3f, 0.45f));
  // Glow and label cover the whole tab, so both ignore pointer events and leave the click to the
  // button.
  highlight->SetRaycastTarget(false);
  engine::RectTransform* labelBox = StretchedBox("Label", tabRect);
  auto* text = labelBox->gameObject().AddComponent<engine::Text>();
  text->SetFontSize(20);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(engine::Color(0.15f, 0.2f, 0.35f, 1));
  text->SetRaycastTarget(false);
  labelBox->gameObject().AddComponent<LocalizedLabel>()->TextID = std::string(textId);
  return tab;
}

void BuildDressingUpGame(engine::Scene& scene) {
  GameScreen screen = BuildGameScreen(scene, "DressingUpGame", engine::Color(0.95f, 0.92f, 0.98f, 1));
  auto* manager = screen.root->AddComponent<DressingUpGameManager>();
  engine::Handle<DressingUpGameManager> game(manager);
  const RealmID realm = CurrentMinigameRealm();

  engine::RectTransform* back = StretchedBox("Background", screen.canvas);
  auto* background = back->gameObject().AddComponent<DressingUpGameBackground>();
  background->Target = back->gameObject().AddComponent<engine::RawImage>();
  manager->mStickerBackground = background;

  engine::RectTransform* characters = StretchedBox("Characters", screen.canvas);
  // Both stay null outside Maxovars; the add-on checks them before use.
  engine::GameObject* mr = nullptr;
  engine::GameObject* mrs = nullptr;
  if (realm == RealmID::Maxovars) {
    mr = Character("MrMaxovar", characters, "DressingUpGame/Characters/MrMaxovar");
    mrs = Character("MrsMaxovar", characters, "DressingUpGame/Characters/MrsMaxovar");
    // The pair has to start with one on and one off, since the swap works from whether mr is
    // showing.
    mrs->SetActive(false);
  } else {
    Character("Character", characters, "DressingUpGame/Characters/" + RealmName(realm));
  }
  // Names and handles are paired by index, so a layer must be moved or added in both arrays and in
  // the loop's count. The sibling order runs from the dresses to the objects.
  const char* names[] = {"DressRoot", "ShoesRoot", "GlovesRoot", "HatsRoot", "ObjectsRoot"};
  engine::Handle<engine::GameObject>* roots[] = {&manager->_DressRoot, &manager->_ShoesRoot, &manager->_GlovesRoot,
                                                 &manager->_HatsRoot, &manager->_ObjectsRoot};
  engine::RectTransform* layers = StretchedBox("Layers", screen.canvas);
  for (int i = 0; i < 5; ++i) *roots[i] = &StretchedBox(names[i], layers)->gameObject();

  PaletteView palette = BuildPalette(screen.canvas, 120, kArtPalettePanel);
  manager->mCharacterSelection = &palette.panel->gameObject();
  manager->mLayoutGroup = &palette.content->gameObject();
  manager->_StickerScrollRect = palette.scroll;

  engine::RectTransform* bar = AnchoredBox("Buttons", screen.canvas, Vector2(0, 0), Vector2(16, 16), Vector2(200, 88));
  // The click handlers keep handles, not raw pointers, and look the target up at each click; when
  // the lookup gives null the click does nothing.
  engine::Handle<DressingUpGameBackground> change(background);
  IconButton("ChangeBackgroundButton", bar, Vector2(0, 0), Vector2(0, 0), Vector2(88, 88), kArtChangeButton, [change] {
    if (auto* b = change.Get()) b->OnChangeBackground();
  });
  IconButton("ScreenShotButton", bar, Vector2(1, 0), Vector2(0, 0), Vector2(88, 88), kArtCameraButton, [game] {
    if (auto* g = game.Get()) g->OnPressScreenShot();
  });
  manager->mButtons = &bar->gameObject();
  manager->mBackButton = &IconButton("BackButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88),
                                     kArtBackButton, [game] {
                                       if (auto* g = game.Get()) g->OnClickBack();
                                     })->gameObject();
  manager->_ScreenShotCamera = screen.camera;

  // The Maxovars sidebar, left of the palette.
  engine::RectTransform* sidebar =
      AnchoredBox("MaxovarsSidebar", screen.canvas, Vector2(1, 1), Vector2(-140, -120), Vector2(120, 330));
  auto* addOn = screen.root->AddComponent<DressingUpGameMaxovars>();
  engine::Handle<DressingUpGameMaxovars> maxovars(addOn);
  engine::Image* highlights[4] = {};
  const char* tabs[][2] = {{"SuitTab", "DressingUp_Tab_Suits"},
                           {"ColourTab", "DressingUp_Tab_Colours"},
                           {"LogoTab", "DressingUp_Tab_Logos"},
                           {"CapeTab", "DressingUp_Tab_Capes"}};
  for (int i = 0; i < 4; ++i) {
    // Tabs are 64 high and 76 apart, which leaves 12 between them: their tops lie at -8, -84, -160
    // and -236, and the last ends at -300, inside the sidebar's height of 330.
    engine::Button* tab = Tab(tabs[i][0], tabs[i][1], sidebar, -8.0f - 76.0f * static_cast<float>(i), highlights[i]);
    // The listener outlives the local highlights array, so it captures its own handle by value.
    engine::Handle<engine::Image> highlight(highlights[i]);
    tab->onClick.AddListener([maxovars, highlight] {
      if (auto* m = maxovars.Get()) m->OnClickCategory(highlight.Get());
    });
  }
  // The indices follow the order of the tabs array above; reordering one without the other would
  // make a tab filter by the wrong word.
  addOn->_SuitCategory = highlights[0];
  addOn->_ColorCategory = highlights[1];
  addOn->_LogoCategory = highlights[2];
  addOn->_CapesCategory = highlights[3];
  addOn->_MaxovarsSpecificSidebar = &sidebar->gameObject();
  // This is the same object as the manager's mLayoutGroup.
  addOn->_StickersRoot = &palette.content->gameObject();
  addOn->_MrMaxovar = mr;
  addOn->_MrsMaxovar = mrs;
  // The offset of 100 from the bar's right edge puts this button outside the bar, beside the
  // screenshot button.
  engine::Button* swap = IconButton("SwapButton", bar, Vector2(1, 0), Vector2(100, 0), Vector2(88, 88), kArtChangeButton,
                                    [maxovars] {
                                      if (auto* m = maxovars.Get()) m->OnClickChangeBackground();
                                    });
  addOn->_SwapImage = swap->GetComponent<engine::Image>();
  addOn->_MaxovarsSwapIcon = MinigameResources::LoadSprite(kArtSwapButton);
  // The add-on hides only the sidebar in other realms, and this button belongs to the bar, so it
  // is switched off here.
  if (realm != RealmID::Maxovars) swap->gameObject().SetActive(false);
  // The add-on shifts and scales all five clothing layers at once through their common parent.
  addOn->_StickersRootWhenActive = layers ? &layers->gameObject() : nullptr;
}

}  // namespace

void RegisterDressingUpGameScene() {
  engine::TemplateCatalog::Register(DressingUpGameManager::kEntryTemplate, BuildEntry);
  engine::SceneCatalog::Register("DressingUpGame", BuildDressingUpGame);
}

}  // namespace OmrikVault
