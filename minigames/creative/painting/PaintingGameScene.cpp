#include "minigames/creative/painting/PaintingGameScene.h"

#include <functional>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/RectMask2D.h"
#include "minigames/creative/painting/PaintingGameCanvasInputDetector.h"
#include "minigames/creative/painting/PaintingGameColorHandler.h"
#include "minigames/creative/painting/PaintingGameLineHandler.h"
#include "minigames/creative/painting/PaintingGameManager.h"
#include "minigames/creative/painting/PaintingGameSerialization.h"
#include "minigames/creative/painting/PaintingGameSizeHandler.h"
#include "minigames/creative/painting/PaintingGameZoomHandler.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"

namespace OmrikVault {
namespace {

using engine::Color;
using engine::Vector2;

constexpr int kPaintingCanvasSortingOrder = 20;
constexpr float kPictureStartScale = 0.6f;

// A plain button of one colour: the canvas's tools are told apart by colour and place.
engine::Button* ColourButton(std::string_view name, engine::RectTransform* parent, Vector2 anchor, Vector2 offset,
                             Vector2 size, Color colour, std::function<void()> onClick) {
  engine::RectTransform* box = AnchoredBox(name, parent, anchor, offset, size);
  auto* image = box->gameObject().AddComponent<engine::Image>();
  image->SetColor(colour);
  auto* button = box->gameObject().AddComponent<engine::Button>();
  button->onClick.AddListener(std::move(onClick));
  return button;
}

void BuildPaintingGame(engine::Scene& scene) {
  GameScreen screen = BuildGameScreen(scene, "PaintingGame", Color(0.93f, 0.9f, 0.85f, 1));
  // Strokes are kept in screen pixels: the canvas lies over the screen, so that its world units
  // are pixels at every screen size.
  auto* canvas = screen.canvas->gameObject().GetComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  // Over whatever screen it was opened from, under the popups.
  canvas->SetSortingOrder(kPaintingCanvasSortingOrder);
  engine::GameObject& root = *screen.root;
  auto* manager = root.AddComponent<PaintingGameManager>();
  auto* lines = root.AddComponent<PaintingGameLineHandler>();
  auto* colours = root.AddComponent<PaintingGameColorHandler>();
  root.AddComponent<PaintingGameRealmSpecificColor>();
  auto* sizes = root.AddComponent<PaintingGameSizeHandler>();
  auto* serialization = root.AddComponent<PaintingGameSerialization>();
  auto* zoom = root.AddComponent<PaintingGameZoomHandler>();
  manager->LineHandler = lines;
  manager->ColorHandler = colours;
  manager->SizeHandler = sizes;
  manager->Serialization = serialization;
  manager->ZoomHandler = zoom;
  engine::Handle<PaintingGameManager> game(manager);
  engine::Handle<PaintingGameSizeHandler> size(sizes);

  // A backdrop over the whole screen: nothing of the screen it was opened from shows through.
  StretchedBox("Backdrop", screen.canvas)->gameObject().AddComponent<engine::Image>()->SetColor(Color(0.93f, 0.9f, 0.85f, 1));

  // The drawing area: the middle of the screen between the tools (left) and the palette (right).
  engine::RectTransform* area = StretchedBox("DrawingArea", screen.canvas);
  area->SetOffsetMin(Vector2(150, 24));
  area->SetOffsetMax(Vector2(-130, -24));
  area->gameObject().AddComponent<engine::Image>()->SetColor(Color::white);
  area->gameObject().AddComponent<engine::RectMask2D>();
  area->gameObject().AddComponent<PaintingGameCanvasInputDetector>()->LineHandler = lines;
  // The picture at its layout size, shown at the zoom handler's start scale: the gallery's
  // thumbnails count that scale as zoom 1.
  engine::RectTransform* picture =
      AnchoredBox("Picture", area, Vector2(0.5f, 0.5f), Vector2(0, 0), PaintingGamePictureSize());
  picture->transform().SetLocalScale(engine::Vector3(kPictureStartScale, kPictureStartScale, 1));
  zoom->Picture = &picture->gameObject();
  lines->LinesRoot = &StretchedBox("LinesRoot", picture)->gameObject();
  engine::RectTransform* overlay = StretchedBox("OverlayImage", picture);
  auto* overlayImage = overlay->gameObject().AddComponent<engine::Image>();
  overlayImage->SetPreserveAspect(true);
  overlayImage->SetRaycastTarget(false);
  overlayImage->SetEnabled(false);
  manager->OverlayImage = overlayImage;

  // Tools down the left side: brush, pencil, eraser (the chosen one raised), then the sizes,
  // undo, clear and move.
  engine::RectTransform* tools = AnchoredBox("Tools", screen.canvas, Vector2(0, 0.5f), Vector2(16, -60), Vector2(120, 470));
  const struct {
    const char* name;
    Color colour;
    void (PaintingGameSizeHandler::*press)();
  } toolRows[] = {{"BrushButton", Color(0.85f, 0.45f, 0.2f, 1), &PaintingGameSizeHandler::OnClickBrushIcon},
                  {"PencilButton", Color(0.3f, 0.45f, 0.8f, 1), &PaintingGameSizeHandler::OnClickPencilIcon},
                  {"EraserButton", Color(0.95f, 0.75f, 0.8f, 1), &PaintingGameSizeHandler::OnClickEraserIcon}};
  for (int i = 0; i < 3; ++i) {
    auto press = toolRows[i].press;
    // Brush starts raised: it is the tool before the first switch.
    const float raise = i == 0 ? PaintingGameSizeHandler::kRaise : 0;
    engine::Button* b = ColourButton(toolRows[i].name, tools, Vector2(0, 1), Vector2(static_cast<float>(i) * 40, -30 + raise),
                                     Vector2(36, 80), toolRows[i].colour, [size, press] {
                                       if (auto* s = size.Get()) (s->*press)();
                                     });
    sizes->_LineTypeIcons[static_cast<std::size_t>(i)] = b->GetComponent<engine::RectTransform>();
    if (i == 0) colours->_Brush = b->GetComponent<engine::Image>();
    if (i == 1) colours->_Pencil = b->GetComponent<engine::Image>();
  }
  engine::Button* sizeButton = ColourButton("SizeButton", tools, Vector2(0, 1), Vector2(0, -130), Vector2(116, 72),
                                            Color(0.9f, 0.9f, 0.9f, 1), [size] {
                                              if (auto* s = size.Get()) s->OnClickChangeSize();
                                            });
  const float dots[] = {40, 24, 12};  // Large, Medium, Small
  for (int i = 0; i < 3; ++i) {
    engine::RectTransform* dot = AnchoredBox("Size" + std::to_string(i), sizeButton->GetComponent<engine::RectTransform>(),
                                             Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(dots[i], dots[i]));
    dot->gameObject().AddComponent<engine::Image>()->SetColor(Color(0.2f, 0.2f, 0.2f, 1));
    dot->gameObject().SetActive(i == 0);
    sizes->_SizeIcons.emplace_back(&dot->gameObject());
  }
  ColourButton("UndoButton", tools, Vector2(0, 1), Vector2(0, -214), Vector2(116, 72), Color(0.95f, 0.85f, 0.3f, 1), [game] {
    if (auto* g = game.Get()) g->OnClickClearLast();
  });
  ColourButton("ClearButton", tools, Vector2(0, 1), Vector2(0, -298), Vector2(116, 72), Color(0.9f, 0.35f, 0.3f, 1), [game] {
    if (auto* g = game.Get()) g->OnClickClear();
  });
  engine::Handle<PaintingGameZoomHandler> mover(zoom);
  ColourButton("MoveButton", tools, Vector2(0, 1), Vector2(0, -382), Vector2(116, 72), Color(0.45f, 0.75f, 0.45f, 1), [mover] {
    if (auto* z = mover.Get()) z->MoveImage();
  });

  // The palette down the right side.
  engine::RectTransform* palette = AnchoredBox("Palette", screen.canvas, Vector2(1, 0.5f), Vector2(-16, 0), Vector2(100, 620));
  auto* column = palette->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(4);
  column->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  colours->_ColorButtonsRoot = &palette->gameObject();

  engine::Button* back = IconButton("BackButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88),
                                    kArtBackButton, [game] {
                                      if (auto* g = game.Get()) g->OnClickBack();
                                    });
  manager->BackButton = back;
}

}  // namespace

engine::Vector2 PaintingGamePictureSize() { return engine::Vector2(1240, 1200); }

void RegisterPaintingGameScene() { engine::SceneCatalog::Register("PaintingGame", BuildPaintingGame); }

}  // namespace OmrikVault
