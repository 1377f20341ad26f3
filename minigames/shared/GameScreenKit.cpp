/*
 * Assembles the common parts of minigame screens out of engine components. A screen starts with
 * BuildGameScreen, whose canvas becomes the parent for the boxes, labels, buttons and palette made
 * by the other functions. Boxes come first and graphics are then added to them, so PictureOn and
 * TextLabel expect a box that already exists. Objects belong to the parent they are created under;
 * the returned pointers only give access to them.
 */
#include "minigames/shared/GameScreenKit.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Layers.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "frame/popups/PopupTemplates.h"
#include "minigames/shared/MinigameResources.h"

namespace OmrikVault {

GameScreen BuildGameScreen(engine::Scene& scene, std::string_view name, engine::Color clear) {
  return BuildGameScreenOn(*scene.CreateObject(name), clear);
}

// Names the camera and canvas after the root: a root called WordSearchGame gets
// WordSearchGameCamera and WordSearchGameCanvas.
GameScreen BuildGameScreenOn(engine::GameObject& root, engine::Color clear) {
  GameScreen screen;
  screen.root = &root;
  const std::string name = root.name();
  engine::GameObject* cameraObject = engine::GameObject::Create(name + "Camera", &root);
  cameraObject->transform().SetPosition(engine::Vector3(0, 0, -10));
  screen.camera = cameraObject->AddComponent<engine::Camera>();
  screen.camera->SetOrthographic(true);
  screen.camera->SetOrthographicSize(5);
  screen.camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  screen.camera->SetBackgroundColor(clear);
  engine::GameObject* canvasObject = engine::GameObject::Create(name + "Canvas", &root);
  canvasObject->SetLayer(engine::Layers::UI);
  screen.canvas = &engine::RectTransform::Ensure(*canvasObject);
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  // The canvas is drawn by this screen's own camera, so the camera has to exist before the canvas
  // is set up.
  canvas->SetWorldCamera(screen.camera->canvasCamera());
  canvas->SetPlaneDistance(10);
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(engine::Vector2(1024, 768));
  // Halfway between matching width and matching height, so neither side alone decides the scale on
  // screens that are not 4:3.
  scaler->SetMatchWidthOrHeight(0.5f);
  canvasObject->AddComponent<engine::GraphicRaycaster>();
  return screen;
}

engine::RectTransform* StretchedBox(std::string_view name, engine::RectTransform* parent) {
  engine::RectTransform* rt = engine::RectTransform::CreateObject(std::string(name), parent);
  rt->gameObject().SetLayer(engine::Layers::UI);
  rt->SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
  // With the anchors on opposite corners the size is relative to the parent: zero means exactly as
  // large, and negative values, as BuildPalette uses for its viewport, leave a margin.
  rt->SetSizeDelta(engine::Vector2(0, 0));
  rt->SetAnchoredPosition(engine::Vector2(0, 0));
  return rt;
}

engine::RectTransform* AnchoredBox(std::string_view name, engine::RectTransform* parent, engine::Vector2 anchor,
                                   engine::Vector2 offset, engine::Vector2 size) {
  engine::RectTransform* rt = engine::RectTransform::CreateObject(std::string(name), parent);
  rt->gameObject().SetLayer(engine::Layers::UI);
  rt->SetAnchors(anchor, anchor);
  // The pivot follows the anchor, so the offset runs from the parent's corner or edge to the same
  // one of the box: anchor (0, 1) with offset (16, -16) puts the top left corner 16 units in from
  // both sides. A caller that sets another pivot afterwards changes what the offset refers to.
  rt->SetPivot(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(offset);
  return rt;
}

engine::Image* PictureOn(engine::RectTransform* box, std::string_view picture, engine::Color fallback) {
  auto* image = box->gameObject().AddComponent<engine::Image>();
  // An empty path skips the load and takes the fallback colour. The image then has no sprite,
  // which is what BuildPalette tests before it slices the panel.
  if (engine::SpritePtr sprite = picture.empty() ? nullptr : MinigameResources::LoadSprite(picture))
    image->SetSprite(sprite);
  else
    image->SetColor(fallback);
  return image;
}

engine::Text* TextLabel(engine::RectTransform* box, int size, engine::Color colour) {
  auto* text = box->gameObject().AddComponent<engine::Text>();
  text->SetFont(engine::Font::Create(PopupTemplates::cLatinFamily));
  text->SetFontSize(size);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(colour);
  // The label covers its whole box, so as a raycast target it would take presses meant for the
  // button or tile beneath it.
  text->SetRaycastTarget(false);
  return text;
}

engine::Button* IconButton(std::string_view name, engine::RectTransform* parent, engine::Vector2 anchor,
                           engine::Vector2 offset, engine::Vector2 size, std::string_view picture,
                           std::function<void()> onClick) {
  engine::RectTransform* box = AnchoredBox(name, parent, anchor, offset, size);
  // The near-white fallback keeps the button visible and pressable when its picture does not load.
  engine::Image* image = PictureOn(box, picture, engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* button = box->gameObject().AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  button->onClick.AddListener(std::move(onClick));
  return button;
}

PaletteView BuildPalette(engine::RectTransform* canvas, float width, std::string_view panelPicture) {
  PaletteView view;
  view.panel = engine::RectTransform::CreateObject("CharacterSelection", canvas);
  view.panel->gameObject().SetLayer(engine::Layers::UI);
  view.panel->SetAnchors(engine::Vector2(1, 0), engine::Vector2(1, 1));
  view.panel->SetPivot(engine::Vector2(1, 0.5f));
  // The anchors span the canvas height, so -24 makes the panel 24 units shorter than the canvas:
  // 744 on a canvas 768 high. The width is absolute because both anchors share the same x.
  view.panel->SetSizeDelta(engine::Vector2(width, -24));
  view.panel->SetAnchoredPosition(engine::Vector2(-8, 0));
  // The panel's picture is drawn sliced: its corners keep their pixels, its middle stretches. It
  // is drawn at twice its shown size (200 pixels a unit), so corners stay sharp on large screens.
  engine::Image* panel = PictureOn(view.panel, panelPicture, engine::Color(1, 1, 1, 0.8f));
  if (const engine::SpritePtr& loaded = panel->sprite()) {
    // A second sprite over the same texture carries the scale and border, leaving the loaded
    // sprite as it was. At two pixels a unit the 32-pixel border shows 16 units wide.
    engine::SpritePtr sprite = engine::Sprite::Create(loaded->texture(), 200.0f);
    sprite->SetBorder(engine::Vector4(32, 32, 32, 32));
    panel->SetSprite(sprite);
    panel->SetType(engine::Image::Type::Sliced);
  }
  view.scroll = view.panel->gameObject().AddComponent<engine::ScrollRect>();
  engine::RectTransform* viewport = StretchedBox("Viewport", view.panel);
  viewport->SetSizeDelta(engine::Vector2(-12, -24));
  // Clips entries that are scrolled beyond the viewport, so they do not show over the panel's rim.
  viewport->gameObject().AddComponent<engine::RectMask2D>();
  view.content = engine::RectTransform::CreateObject("Content", viewport);
  view.content->gameObject().SetLayer(engine::Layers::UI);
  view.content->SetAnchors(engine::Vector2(0, 1), engine::Vector2(1, 1));
  // Pinned at the top edge, the content grows downward as entries are added.
  view.content->SetPivot(engine::Vector2(0.5f, 1));
  view.content->SetSizeDelta(engine::Vector2(0, 0));
  auto* column = view.content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(8);
  column->SetChildAlignment(engine::TextAnchor::UpperCenter);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  // The column only positions entries and leaves their size alone, so each entry has to bring its
  // own, as BuildEntrySlot does.
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  auto* fitter = view.content->gameObject().AddComponent<engine::ContentSizeFitter>();
  // Sets the content height from the column, and with it the scroll range: three entries of 100
  // units with two gaps of 8 make 316.
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  view.scroll->SetContent(view.content);
  view.scroll->SetViewport(viewport);
  view.scroll->SetHorizontal(false);
  view.scroll->SetVertical(true);
  view.scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  return view;
}

engine::Image* BuildEntrySlot(engine::GameObject& root, float size, std::string_view slotName) {
  root.SetLayer(engine::Layers::UI);
  engine::RectTransform& rt = engine::RectTransform::Ensure(root);
  // The size is given twice: the rect for the column, which does not resize its children, and the
  // layout element for layouts that ask for a preferred size.
  rt.SetSizeDelta(engine::Vector2(size, size));
  auto* layout = root.AddComponent<engine::LayoutElement>();
  layout->SetPreferredWidth(size);
  layout->SetPreferredHeight(size);
  engine::RectTransform* slot = StretchedBox(slotName, &rt);
  auto* image = slot->gameObject().AddComponent<engine::Image>();
  image->SetColor(engine::Color(1, 1, 1, 0.35f));
  image->SetPreserveAspect(true);
  // The faded picture takes no touches, so it cannot block the item placed on the same entry.
  image->SetRaycastTarget(false);
  return image;
}

engine::RectTransform* BuildEntryItem(engine::GameObject& root, float size) {
  // Needs the root's rect transform, which BuildEntrySlot ensures, so lay out the slot first.
  engine::RectTransform* item = AnchoredBox("Sticker", engine::RectTransform::Of(root), engine::Vector2(0.5f, 0.5f),
                                            engine::Vector2(0, 0), engine::Vector2(size, size));
  item->SetPivot(engine::Vector2(0.5f, 0.5f));
  return item;
}

void ShowOnEntry(const engine::SpritePtr& picture, engine::Image* inactive, engine::Image* active) {
  // Either image may be null and is then skipped; a null picture is passed on to both.
  for (engine::Image* image : {inactive, active})
    if (image) image->SetSprite(picture);
}

}  // namespace OmrikVault
