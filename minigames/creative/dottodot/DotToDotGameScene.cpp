/*
 * Builds the dot-to-dot screen and its templates in code and registers each builder under the path
 * by which the game's classes ask for it. The scene builder sets up the canvas with its UI
 * manager, while the template builders fill a root object handed to them and store handles to the
 * new children in the public fields of the component they add. The pictures share one layout text,
 * parsed once, which supplies each picture's sprite path and dot positions. The components must
 * therefore get their line, dots and final image from here before play begins.
 */
#include "minigames/creative/dottodot/DotToDotGameScene.h"

#include <nlohmann/json.hpp>

#include <string>

#include "base/DebugUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/popups/PopupTemplates.h"
#include "minigames/creative/dottodot/DotToDotGame.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"
#include "minigames/shared/MinigameResources.h"

namespace OmrikVault {
namespace {

using engine::Color;
using engine::Vector2;

constexpr std::string_view kLayouts = "DotToDot/Images/Layouts";
// Serves twice: as the path of the star template registered below and as the path of the sprite
// that BuildStar and the corner decoration load.
constexpr std::string_view kStar = "DotToDot/GamePrefabs/Star";
// Size of the picture box and so the coordinate space of the dots. Dots are anchored to the lower
// left corner, so a layout entry of [300, 225] lies in the middle of the picture.
constexpr float kPictureW = 600, kPictureH = 450;
const Color kBackdrop(0.97f, 0.95f, 0.9f, 1);

// Parsed on the first call and kept until the process ends. Parsing runs with exceptions off: a
// missing text gives a null value and a malformed one a discarded value. Neither is an object, so
// BuildPicture's first test catches both.
const nlohmann::json& Layouts() {
  static const nlohmann::json layouts = [] {
    const std::optional<std::string> text = engine::Resources::LoadText(kLayouts);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }();
  return layouts;
}

// Adds the controller, the hidden final image, the line and one object per dot to the root. When
// the layout lacks the realm or id, it logs an error and leaves the root without a controller.
void BuildPicture(engine::GameObject& root, const std::string& realm, const std::string& id) {
  const nlohmann::json& layouts = Layouts();
  // The order of the tests matters: contains(realm) must come before layouts[realm], because
  // indexing a const json object with a missing key is undefined instead of adding the key.
  if (!layouts.is_object() || !layouts.contains(realm) || !layouts[realm].contains(id)) {
    DebugUtils::LogError("{0} has no picture {1}/{2}", kLayouts, realm, id);
    return;
  }
  const nlohmann::json& layout = layouts[realm][id];
  engine::RectTransform& rt = engine::RectTransform::Ensure(root);
  rt.SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
  rt.SetSizeDelta(Vector2(kPictureW, kPictureH));
  auto* controller = root.AddComponent<DotToDotImageController>();
  controller->_StarPrefab = std::string(kStar);
  auto* finalImage = StretchedBox("FinalImage", &rt)->gameObject().AddComponent<engine::Image>();
  finalImage->SetSprite(MinigameResources::LoadSprite(layout.value("picture", std::string())));
  // The image covers the whole picture from the start, so it begins at alpha 0 and ignores
  // raycasts; otherwise it could hide the dots or take the finger from them.
  finalImage->SetAlpha(0);
  finalImage->SetRaycastTarget(false);
  controller->_FinalImage = finalImage;
  engine::GameObject* lineObject = engine::GameObject::Create("Line", &root.transform());
  auto* line = lineObject->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(0);
  // The line's points are world positions, which equal screen pixels only under the overlay mode
  // that BuildDotToDotGame sets. Change the two together.
  line->SetUseWorldSpace(true);
  line->SetWidthMultiplier(8);
  // Light enough that the dark numbers read over it.
  line->SetStartColor(Color(0.45f, 0.68f, 0.95f, 1));
  line->SetEndColor(Color(0.45f, 0.68f, 0.95f, 1));
  controller->_LineRenderer = line;
  // Sprite and sound are loaded once, ahead of the loop, and shared by the picture's dots.
  engine::SpritePtr dotSprite = MinigameResources::LoadSprite("DotToDot/GamePrefabs/Dot");
  engine::AudioClipPtr ping = engine::AudioClip::LoadResource("Audio/SFX/Sparkle1", engine::AudioClipLoadType::DecompressOnLoad);
  int n = 0;
  for (const nlohmann::json& at : layout["dots"]) {
    // Numbers follow the order of the layout array and start at 1, matching the controller's
    // initial NextPos. Reordering the array changes the path the child has to draw.
    ++n;
    engine::RectTransform* dot = engine::RectTransform::CreateObject("Dot_" + std::to_string(n), &rt);
    dot->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    dot->SetSizeDelta(Vector2(28, 28));
    dot->SetAnchoredPosition(Vector2(at[0].get<float>(), at[1].get<float>()));
    // Equals the initial target scale in DotHandler, so a waiting dot starts at rest. The children
    // shrink with it: the touch area of 72 units covers 36 until the dot grows to full size.
    dot->transform().SetLocalScale(engine::Vector3(0.5f, 0.5f, 1));
    auto* handler = dot->gameObject().AddComponent<DotHandler>();
    handler->_DotNumber = n;
    auto* image = StretchedBox("Dot", dot)->gameObject().AddComponent<engine::Image>();
    image->SetSprite(dotSprite);
    // Raycasts are left to the touch area below, which is switched off separately once the dot is
    // connected.
    image->SetRaycastTarget(false);
    handler->_DotImage = image;
    // Anchored at the dot's top edge with the pivot at its own bottom, the number stands 12 units
    // above the dot, or 6 while the dot is at half scale.
    engine::RectTransform* numberBox = AnchoredBox("Number", dot, Vector2(0.5f, 1), Vector2(0, 12), Vector2(56, 40));
    numberBox->SetPivot(Vector2(0.5f, 0));
    handler->_NumberText = TextLabel(numberBox, 28, Color(0.2f, 0.16f, 0.25f, 1));
    // The touch area, larger than the dot, for small fingers.
    engine::RectTransform* area = AnchoredBox("TouchArea", dot, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(72, 72));
    area->SetPivot(Vector2(0.5f, 0.5f));
    auto* areaImage = area->gameObject().AddComponent<engine::Image>();
    // Fully transparent but, unlike the dot's picture, left as a raycast target, so it takes the
    // finger without being seen.
    areaImage->SetColor(Color(1, 1, 1, 0));
    handler->_TouchArea = areaImage;
    // Without the clip the dot gets no AudioSource at all, so code that plays the sound must allow
    // for a missing source.
    if (ping) {
      auto* source = dot->gameObject().AddComponent<engine::AudioSource>();
      source->SetClip(ping);
    }
    // Added in number order, so dot n sits at index n - 1.
    controller->_Dots.emplace_back(handler);
  }
}

void BuildStar(engine::GameObject& root) {
  engine::RectTransform& rt = engine::RectTransform::Ensure(root);
  rt.SetSizeDelta(Vector2(36, 36));
  auto* image = root.AddComponent<engine::Image>();
  image->SetSprite(MinigameResources::LoadSprite(kStar));
  // A star lying over a dot must not take the finger from it.
  image->SetRaycastTarget(false);
}

// The white image on the root is both frame and click surface. The picture inside is 12 units
// smaller each way, 228 x 168, and ignores raycasts so that a tap on it reaches the button.
void BuildTile(engine::GameObject& root) {
  engine::RectTransform& rt = engine::RectTransform::Ensure(root);
  rt.SetSizeDelta(Vector2(240, 180));
  root.AddComponent<engine::Image>()->SetColor(Color::white);
  auto* button = root.AddComponent<DotToDotGalleryButton>();
  engine::RectTransform* pictureBox = StretchedBox("Picture", &rt);
  pictureBox->SetSizeDelta(Vector2(-12, -12));
  auto* picture = pictureBox->gameObject().AddComponent<engine::Image>();
  picture->SetRaycastTarget(false);
  button->Picture = picture;
  auto* click = root.AddComponent<engine::Button>();
  // The listener holds a handle and looks the component up at each click, so a click does nothing
  // once the handle gives null.
  engine::Handle<DotToDotGalleryButton> self(button);
  click->onClick.AddListener([self] {
    if (DotToDotGalleryButton* b = self.Get()) b->OnClickPicture();
  });
}

void BuildGallery(engine::GameObject& root) {
  engine::RectTransform& rt = engine::RectTransform::Ensure(root);
  rt.SetAnchors(Vector2(0, 0), Vector2(1, 1));
  rt.SetSizeDelta(Vector2(0, 0));
  auto* gallery = root.AddComponent<DotToDotGalleryManager>();
  engine::RectTransform* buttons = AnchoredBox("Buttons", &rt, Vector2(0.5f, 0.5f), Vector2(0, -20), Vector2(800, 420));
  buttons->SetPivot(Vector2(0.5f, 0.5f));
  auto* grid = buttons->gameObject().AddComponent<engine::GridLayoutGroup>();
  // Must match the tile size in BuildTile. Three columns take 3 x 240 + 2 x 24 = 768 of the 800
  // units, and two rows take 2 x 180 + 24 = 384 of the 420. A third row would need 588.
  grid->SetCellSize(Vector2(240, 180));
  grid->SetSpacing(Vector2(24, 24));
  grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  gallery->_ButtonsRoot = &buttons->gameObject();
  // Leaves for the previous context directly, while the screen's own BackButton goes through
  // DotToDotUIManager.
  IconButton("ExitButton", &rt, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88), kArtBackButton, [] {
    if (GameContextManager* contexts = GameContextManager::Get()) contexts->GoToPreviousContext();
  });
}

// Creates just an empty box of picture size, 10 units below the centre, and hands it to the
// manager as _ImageRoot; no picture is built here.
void BuildLevel(engine::GameObject& root) {
  engine::RectTransform& rt = engine::RectTransform::Ensure(root);
  auto* manager = root.AddComponent<DotToDotManager>();
  engine::RectTransform* imageRoot = AnchoredBox("ImageRoot", &rt, Vector2(0.5f, 0.5f), Vector2(0, -10), Vector2(kPictureW, kPictureH));
  imageRoot->SetPivot(Vector2(0.5f, 0.5f));
  manager->_ImageRoot = &imageRoot->gameObject();
}

void BuildDotToDotGame(engine::Scene& scene) {
  GameScreen screen = BuildGameScreen(scene, "DotToDotGame", kBackdrop);
  screen.canvas->gameObject().GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  StretchedBox("Backdrop", screen.canvas)->gameObject().AddComponent<engine::Image>()->SetColor(kBackdrop);
  // Corner decorations: stars, or the Zintobo realm's bubbles.
  engine::RectTransform* stars = AnchoredBox("StarParticles", screen.canvas, Vector2(1, 1), Vector2(-24, -24), Vector2(56, 56));
  auto* starImage = stars->gameObject().AddComponent<engine::Image>();
  starImage->SetSprite(MinigameResources::LoadSprite(kStar));
  starImage->SetRaycastTarget(false);
  // Takes the same corner and size as the stars. Both are built here and passed to the manager, so
  // showing one means hiding the other.
  engine::RectTransform* bubbles = AnchoredBox("ZtboParticles", screen.canvas, Vector2(1, 1), Vector2(-24, -24), Vector2(56, 56));
  auto* bubbleImage = bubbles->gameObject().AddComponent<engine::Image>();
  bubbleImage->SetSprite(MinigameResources::LoadSprite("DotToDot/GamePrefabs/Dot"));
  bubbleImage->SetColor(Color(0.6f, 0.85f, 1, 0.8f));
  bubbleImage->SetRaycastTarget(false);
  auto* manager = screen.canvas->gameObject().AddComponent<DotToDotUIManager>();
  manager->_Canvas = screen.canvas;
  manager->_StarParticles = &stars->gameObject();
  manager->_ZtboParticles = &bubbles->gameObject();
  // The manager has to exist before the back button, whose listener captures this handle; the
  // button is then stored in the manager in turn.
  engine::Handle<DotToDotUIManager> ui(manager);
  engine::Button* back = IconButton("BackButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88), kArtBackButton, [ui] {
    if (DotToDotUIManager* m = ui.Get()) m->OnClickBack();
  });
  manager->_LevelBackButton = &back->gameObject();
}

}  // namespace

// Must run before the scene or one of these templates is requested. Building is deferred: a
// picture reads its layout when its template is built, not when it is registered.
void RegisterDotToDotGameScene() {
  engine::TemplateCatalog::Register(DotToDotUIManager::cGalleryPath, BuildGallery);
  engine::TemplateCatalog::Register(DotToDotUIManager::cGamePath, BuildLevel);
  engine::TemplateCatalog::Register(DotToDotGalleryManager::cButtonPath, BuildTile);
  engine::TemplateCatalog::Register(kStar, BuildStar);
  for (const char* realm : {"Hub", "Sabrae", "Ulvenne", "Orvessa", "Zamirel", "Sarandor"})
    for (int k = 1; k <= 3; ++k) {
      // Three ids for each of the six realms, 18 pictures in all. Hub with k = 1 gives
      // "Hub_DotToDot_01", registered as "DotToDot/Images/Hub/Hub_DotToDot_01". Each id needs an
      // entry of the same name in the layouts.
      const std::string id = std::string(realm) + "_DotToDot_0" + std::to_string(k);
      engine::TemplateCatalog::Register(std::string(DotToDotManager::cDotToDotImagesPath) + realm + "/" + id,
                                        [realm = std::string(realm), id](engine::GameObject& root) { BuildPicture(root, realm, id); });
    }
  engine::SceneCatalog::Register("DotToDotGame", BuildDotToDotGame);
}

}  // namespace OmrikVault
