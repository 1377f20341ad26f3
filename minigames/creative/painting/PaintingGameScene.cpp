#include "minigames/creative/painting/PaintingGameScene.h"

#include <functional>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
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
constexpr float kMinZoom = 1.0f, kMaxZoom = 1.5f;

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
  engine::RectTransform* tools = AnchoredBox("Tools", screen.canvas, Vector2(0, 0.5f), Vector2(16, -60), Vector2(120, 530));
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
  engine::Button* move = ColourButton("MoveButton", tools, Vector2(0, 1), Vector2(0, -382), Vector2(116, 72),
                                      Color::white, [mover] {
                                        if (auto* z = mover.Get()) z->MoveImage();
                                      });
  // A four-way arrow on the move button, which turns green while the move mode is on.
  engine::RectTransform* moveIcon = move->GetComponent<engine::RectTransform>();
  for (Vector2 bar : {Vector2(64, 12), Vector2(12, 56)}) {
    auto* arm = AnchoredBox("Arrow", moveIcon, Vector2(0.5f, 0.5f), Vector2(0, 0), bar)->gameObject().AddComponent<engine::Image>();
    arm->SetColor(Color(0.2f, 0.35f, 0.2f, 1));
    arm->SetRaycastTarget(false);
  }
  zoom->_MoveButton = move->GetComponent<engine::Image>();
  zoom->_LinesTransform = lines->LinesRoot;
  zoom->_MaskTransform = area;

  // The zoom slider at the foot of the tools: from the picture as it stands to half as large again.
  engine::RectTransform* track = AnchoredBox("ZoomSlider", tools, Vector2(0, 1), Vector2(0, -470), Vector2(116, 52));
  auto* trackImage = track->gameObject().AddComponent<engine::Image>();
  trackImage->SetColor(Color(0.8f, 0.76f, 0.7f, 1));
  // The handle's centre runs along an area inset by half its width, so it stays on the track.
  engine::RectTransform* handleArea = StretchedBox("HandleArea", track);
  handleArea->SetOffsetMin(Vector2(20, 0));
  handleArea->SetOffsetMax(Vector2(-20, 0));
  engine::RectTransform* handleBox = AnchoredBox("ZoomHandle", handleArea, Vector2(0, 0.5f), Vector2(0, 0), Vector2(40, 52));
  handleBox->SetPivot(Vector2(0.5f, 0.5f));
  handleBox->gameObject().AddComponent<engine::Image>()->SetColor(Color(0.3f, 0.45f, 0.8f, 1));
  auto* slider = track->gameObject().AddComponent<engine::Slider>();
  slider->SetMinValue(kMinZoom);
  slider->SetMaxValue(kMaxZoom);
  slider->SetValueWithoutNotify(kMinZoom);
  slider->SetHandleRect(handleBox);
  slider->onValueChanged.AddListener([mover](float) {
    if (auto* z = mover.Get()) z->ZoomInOut();
  });
  zoom->_ZoomSlider = slider;
  auto* pinch = root.AddComponent<PaintingGamePinchToZoom>();
  pinch->_ZoomHandler = zoom;
  pinch->_ZoomSlider = slider;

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
