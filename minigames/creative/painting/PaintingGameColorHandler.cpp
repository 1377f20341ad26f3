/*
 * Fills the palette with swatches and carries a chosen colour to the tools. A tapped swatch finds
 * the colour handler through the painting manager, the handler stores the colour, and then the
 * size handler and the brush and pencil icons are refreshed from it. While the eraser flag is set,
 * colour choices are dropped at that one entry point, whoever makes them.
 */
#include "minigames/creative/painting/PaintingGameColorHandler.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "frame/anim/OmrikUIAnimator.h"
#include "minigames/creative/painting/PaintingGameManager.h"
#include "minigames/creative/painting/PaintingGameSizeHandler.h"
#include "minigames/creative/painting/PaintingGameZoomHandler.h"
#include "minigames/shared/MinigameTables.h"

namespace OmrikVault {

std::optional<PaintingGameRealmColorTable> PaintingGameRealmColorHandler::Load() {
  return LoadMinigameTable<PaintingGameRealmColorTable>(LoadPath);
}

void PaintingGameRealmSpecificColor::LoadColorsFromXml(RealmID realm) {
  const std::optional<PaintingGameRealmColorTable> table = PaintingGameRealmColorHandler::Load();
  if (!table) return;
  // Without a table, an entry for the realm or any colour in that entry, Colors keeps what it held
  // before, so a fresh component still offers its default black and white.
  if (const auto* found = table->Find(realm); found && !found->empty()) Colors = *found;
}

void PaintingGameColorHandler::Start() { SetUpColorButtons(); }

void PaintingGameColorHandler::SetUpColorButtons() {
  engine::GameObject* root = _ColorButtonsRoot.Get();
  if (!root) return;
  // Old swatches go first, so that calling this again replaces the palette and does not add to it.
  for (engine::Transform* child : root->transform().children()) engine::GameObject::Destroy(&child->gameObject());
  auto* palette = gameObject().GetComponent<PaintingGameRealmSpecificColor>();
  if (!palette) palette = gameObject().AddComponent<PaintingGameRealmSpecificColor>();
  PaintingGameManager* manager = PaintingGameManager::Get();
  palette->LoadColorsFromXml(manager ? manager->RealmID : RealmID::Hub);
  int index = 0;
  for (const PaintingColor32& c : palette->Colors) {
    engine::RectTransform* swatch = engine::RectTransform::CreateObject("ColorButton" + std::to_string(index++),
                                                                        &engine::RectTransform::Ensure(*root));
    swatch->SetSizeDelta(engine::Vector2(56, 56));
    auto* image = swatch->gameObject().AddComponent<engine::Image>();
    auto* button = swatch->gameObject().AddComponent<PaintingGameColorButton>();
    button->ColorImage = image;
    button->SetColor(c.ToColor());
  }
  // The first colour becomes active through the same path as a tap, so the icons are refreshed
  // too, and a selected eraser blocks it as well.
  if (!palette->Colors.empty()) OnClickColor(palette->Colors.front().ToColor());
}

void PaintingGameColorHandler::OnClickColor(engine::Color colour) {
  if (mIsEraserSelected) return;
  // Must be stored before the refresh, which paints the icons from this field.
  mActiveColor = colour;
  SetActiveColorIcons();
}

void PaintingGameColorHandler::SetActiveColorIcons() {
  if (PaintingGameManager* manager = PaintingGameManager::Get())
    if (PaintingGameSizeHandler* sizes = manager->SizeHandler.Get()) sizes->UpdateColors();
  engine::Image* brush = _Brush.Get();
  engine::Image* pencil = _Pencil.Get();
  // The icons change as a pair: if either is missing, neither is coloured.
  if (brush && pencil) {
    brush->SetColor(mActiveColor);
    pencil->SetColor(mActiveColor);
  }
}

void PaintingGameColorHandler::OnClickEraser() {
  // White has to be applied before the flag is set, because OnClickColor returns early once it is.
  // A second click on the eraser therefore changes nothing.
  OnClickColor(engine::Color(1, 1, 1, 1));
  mIsEraserSelected = true;
}

void PaintingGameColorButton::SetColor(engine::Color c) {
  color = c;
  if (engine::Image* image = ColorImage.Get()) image->SetColor(c);
}

void PaintingGameColorButton::OnClick() {
  if (PaintingGameManager* manager = PaintingGameManager::Get())
    if (PaintingGameColorHandler* colours = manager->ColorHandler.Get()) colours->OnClickColor(color);
}

void PaintingGameColorButton::OnPointerClick(engine::PointerEventData&) {
  OnClick();
  // MoveImage is called only while the image is in its moving state, so a tap at other times
  // leaves the zoom handler alone.
  if (PaintingGameManager* manager = PaintingGameManager::Get())
    if (PaintingGameZoomHandler* zoom = manager->ZoomHandler.Get(); zoom && zoom->IsImageMoving()) zoom->MoveImage();
  if (auto* animator = OmrikUIAnimator::Get()) animator->PlaySpecificPulses(&transform(), 1.0f, 1);
}

}  // namespace OmrikVault
