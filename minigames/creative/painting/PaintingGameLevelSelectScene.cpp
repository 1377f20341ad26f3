/*
 * Builds the gallery scene and the tile template in code and registers both by name. The scene
 * builder sets up the canvas, the manager on its own root, the scroll view with its two rows and
 * the back button, and wires them into the manager's handles; the manager later instantiates the
 * tile template under those rows. The tile size and spacing constants are shared by the template,
 * the row layout and PaintingGameGalleryContentSize, so a change to one of them carries through to
 * the scroll width.
 */
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layers.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "frame/contexts/GameContextManager.h"
#include "minigames/creative/painting/PaintingGameColorHandler.h"
#include "minigames/creative/painting/PaintingGameLevel.h"
#include "minigames/creative/painting/PaintingGameLevelSelectManager.h"
#include "minigames/creative/painting/PaintingGameLineHandler.h"
#include "minigames/creative/painting/PaintingGameScene.h"
#include "minigames/creative/painting/PaintingGameSerialization.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"

namespace OmrikVault {
namespace {

using engine::Color;
using engine::Vector2;

constexpr int kGallerySortingOrder = 20;
// Three columns fit the view at 1024 x 768: six pictures show whole without scrolling.
const Vector2 kTileSize(250, 240);
// Leaves 40 of the tile's height: 8 above the thumbnail, and below it the date label, 30 high with
// 2 under it.
const Vector2 kThumbnailSize(234, 200);
constexpr float kTileSpacing = 28;
constexpr float kRowGap = 28;
// The stroke width of the first redraw, before the thumbnails are fitted.
constexpr float kLineScale = 0.5f;

// Template for one tile: a card that takes the tap, the thumbnail with picture and strokes, and a
// hidden date label. The handles set here are what PaintingGameLevel and the stroke fitter work
// through, so a new child must be wired up here too.
void BuildGalleryButton(engine::GameObject& root) {
  root.SetName("GalleryButton");
  engine::RectTransform& box = engine::RectTransform::Ensure(root);
  root.SetLayer(engine::Layers::UI);
  box.SetSizeDelta(kTileSize);
  auto* card = root.AddComponent<engine::Image>();
  card->SetColor(Color(0.99f, 0.97f, 0.92f, 1));
  auto* button = root.AddComponent<engine::Button>();
  auto* level = root.AddComponent<PaintingGameLevel>();
  auto* fitter = root.AddComponent<PaintingGameGalleryLineHandler>();
  level->Button = button;
  // The listener holds a handle instead of the raw pointer, so a tap that arrives after the tile
  // is gone does nothing.
  engine::Handle<PaintingGameLevel> tile(level);
  button->onClick.AddListener([tile] {
    if (PaintingGameLevel* l = tile.Get()) l->OnClickLevel();
  });

  engine::RectTransform* thumbnail = AnchoredBox("Thumbnail", &box, Vector2(0.5f, 1), Vector2(0, -8), kThumbnailSize);
  auto* paper = thumbnail->gameObject().AddComponent<engine::Image>();
  paper->SetColor(Color::white);
  // The button is on the card, so the graphics lying over it are taken out of raycasts; otherwise
  // they would catch the tap first.
  paper->SetRaycastTarget(false);
  thumbnail->gameObject().AddComponent<engine::RectMask2D>();
  // The strokes' root is a sibling of the image, not its child, so the image's scale below does
  // not act on it.
  engine::RectTransform* lines = StretchedBox("LinesRoot", thumbnail);
  // The picture at the size the canvas lays it out at, scaled down: its scale over 0.6 is the
  // zoom the thumbnail shows the painting at.
  engine::RectTransform* image =
      AnchoredBox("LevelImage", thumbnail, Vector2(0.5f, 0.5f), Vector2(0, 0), PaintingGamePictureSize());
  // Only the height is fitted, so the picture's width may differ from the thumbnail's and the mask
  // cuts what sticks out. For a picture 1000 high the scale would be 200 / 1000 = 0.2, which is a
  // zoom of 0.2 / 0.6, about 0.33.
  const float scale = kThumbnailSize.y / PaintingGamePictureSize().y;
  image->transform().SetLocalScale(engine::Vector3(scale, scale, 1));
  auto* picture = image->gameObject().AddComponent<engine::Image>();
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  // Starts switched off, so that a tile without a picture shows the white paper and not an empty
  // image.
  picture->SetEnabled(false);
  level->LinesRoot = &lines->gameObject();
  level->LevelImage = picture;
  fitter->_ImageTransform = image;
  fitter->_LinesTransform = &lines->gameObject();

  engine::RectTransform* day = AnchoredBox("ComingSoonDay", &box, Vector2(0.5f, 0), Vector2(0, 2), Vector2(230, 30));
  auto* text = day->gameObject().AddComponent<engine::Text>();
  text->SetFontSize(26);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(Color(0.2f, 0.16f, 0.18f, 1));
  text->SetRaycastTarget(false);
  day->gameObject().SetActive(false);
  level->_ComingSoonDay = text;
}

// A row of the scroll view's content, `top` or bottom, as tall as a tile.
engine::RectTransform* Row(std::string_view name, engine::RectTransform* content, bool top) {
  engine::RectTransform* row = engine::RectTransform::CreateObject(std::string(name), content);
  row->gameObject().SetLayer(engine::Layers::UI);
  // The two rows meet about the middle of the view.
  row->SetAnchors(Vector2(0, 0.5f), Vector2(1, 0.5f));
  // The upper row hangs from its bottom edge and the lower from its top, each 14 away from the
  // middle. They cover 14 to 254 above it and below it, which leaves the gap of 28.
  row->SetPivot(Vector2(0, top ? 0.0f : 1.0f));
  row->SetSizeDelta(Vector2(0, kTileSize.y));
  row->SetAnchoredPosition(Vector2(0, top ? kRowGap / 2 : -kRowGap / 2));
  auto* layout = row->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(kTileSpacing);
  // The left padding equals the spacing; PaintingGameGalleryContentSize counts it as its leading
  // 28.
  layout->SetPadding(engine::RectOffset{static_cast<int>(kTileSpacing), 0, 0, 0});
  layout->SetChildAlignment(top ? engine::TextAnchor::UpperLeft : engine::TextAnchor::LowerLeft);
  // The layout only places the tiles. With expanding and size control off they keep the size the
  // template gave them, which the content width relies on.
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  return row;
}

void BuildPaintingGameLevelSelect(engine::Scene& scene) {
  const Color paper(0.96f, 0.93f, 0.86f, 1);
  GameScreen screen = BuildGameScreen(scene, PaintingGameLevelSelectManager::kSceneName, paper);
  auto* canvas = screen.canvas->gameObject().GetComponent<engine::Canvas>();
  // Strokes lie in screen pixels, as on the canvas.
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kGallerySortingOrder);
  StretchedBox("Backdrop", screen.canvas)->gameObject().AddComponent<engine::Image>()->SetColor(paper);

  // The manager on a root of its own, which outlives the scene for the hand-over.
  engine::GameObject* managerObject = scene.CreateObject("PaintingGameLevelSelectManager");
  // The line, colour and serialization components share the manager's object, so they live as long
  // as it does and its handles to them outlast the gallery.
  auto* manager = managerObject->AddComponent<PaintingGameLevelSelectManager>();
  manager->LineHandler = managerObject->AddComponent<PaintingGameLineHandler>();
  manager->ColorHandler = managerObject->AddComponent<PaintingGameColorHandler>();
  manager->LevelSerialization = managerObject->AddComponent<PaintingGameSerialization>();
  manager->LineScale = kLineScale;

  engine::RectTransform* gallery = StretchedBox("Gallery", screen.canvas);
  // The left inset clears the back button, which ends at 16 + 88 = 104. On a canvas 1024 wide the
  // view is 1024 - 120 - 24 = 880, enough for three columns at 862.
  gallery->SetOffsetMin(Vector2(120, 40));
  gallery->SetOffsetMax(Vector2(-24, -40));
  auto* scroll = gallery->gameObject().AddComponent<engine::ScrollRect>();
  engine::RectTransform* viewport = StretchedBox("Viewport", gallery);
  // Almost invisible, but still a raycast target, so a drag that begins between two tiles has
  // something to hit.
  viewport->gameObject().AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.01f));
  viewport->gameObject().AddComponent<engine::RectMask2D>();
  engine::RectTransform* content = engine::RectTransform::CreateObject("Content", viewport);
  content->gameObject().SetLayer(engine::Layers::UI);
  // Pinned to the viewport's left edge at full height: x of the size delta is then the plain
  // width, growing to the right, and y 0 means as tall as the viewport.
  content->SetAnchors(Vector2(0, 0), Vector2(0, 1));
  content->SetPivot(Vector2(0, 0.5f));
  content->SetSizeDelta(Vector2(0, 0));
  scroll->SetContent(content);
  scroll->SetViewport(viewport);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  manager->_ScrollRect = scroll;
  manager->_UpperRow = &Row("UpperRow", content, true)->gameObject();
  manager->_LowerRow = &Row("LowerRow", content, false)->gameObject();

  engine::Handle<PaintingGameLevelSelectManager> handle(manager);
  manager->_BackButton = IconButton("BackButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88),
                                    kArtBackButton, [handle] {
                                      // The analytics go out before the context changes. With the
                                      // manager already gone they are skipped and the button still
                                      // leads back.
                                      if (PaintingGameLevelSelectManager* m = handle.Get()) m->TriggerAnalytics();
                                      if (GameContextManager* contexts = GameContextManager::Get())
                                        contexts->GoToPreviousContext();
                                    });
}

}  // namespace

// Rounds up to whole columns, since an odd last tile needs one of its own. Six buttons give 3
// columns and 28 + 3 x 278 = 862; seven give 4 and 1140; none leaves just the padding of 28.
Vector2 PaintingGameGalleryContentSize(int buttons) {
  const int columns = (buttons + 1) / 2;
  return Vector2(kTileSpacing + static_cast<float>(columns) * (kTileSize.x + kTileSpacing), 0);
}

// Must run before the gallery is loaded, as the scene and the tile template are both looked up by
// these names.
void RegisterPaintingGameLevelSelectScene() {
  engine::SceneCatalog::Register(PaintingGameLevelSelectManager::kSceneName, BuildPaintingGameLevelSelect);
  engine::TemplateCatalog::Register(PaintingGameLevelSelectManager::kGalleryButtonTemplate, BuildGalleryButton);
}

}  // namespace OmrikVault
