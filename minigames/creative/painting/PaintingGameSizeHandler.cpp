/*
 * Keeps the chosen tool and stroke size and shows both on the tool buttons. Each tool button goes
 * through OnClickTypeIcon, which moves the raised position from the old icon to the new one, and
 * then tells the colour handler, reached through the PaintingGameManager singleton, whether the
 * eraser is on. GetLineWidth turns the chosen size into a width.
 */
#include "minigames/creative/painting/PaintingGameSizeHandler.h"

#include "engine/core/Transform.h"
#include "minigames/creative/painting/PaintingGameColorHandler.h"
#include "minigames/creative/painting/PaintingGameManager.h"

namespace OmrikVault {

void PaintingGameSizeHandler::Start() {
  mActiveSize = 0;
  // Takes the same path as a tap, so the brush icon that the scene built raised is lowered and the
  // pencil raised. This needs the manager singleton to exist already; without it the tool does not
  // change.
  OnClickPencilIcon();
}

void PaintingGameSizeHandler::OnClickTypeIcon(PaintingLineType tool) {
  if (tool == mCurrentLineType || !PaintingGameManager::Get()) return;
  engine::RectTransform* current = TypeIcon(mCurrentLineType);
  if (!current) return;
  // The shift is relative and relies on the current icon being raised: one at y = -30 + kRaise
  // returns to -30.
  current->SetAnchoredPosition(current->anchoredPosition() - engine::Vector2(0, kRaise));
  mCurrentLineType = tool;
  if (engine::RectTransform* chosen = TypeIcon(tool))
    chosen->SetAnchoredPosition(chosen->anchoredPosition() + engine::Vector2(0, kRaise));
}

void PaintingGameSizeHandler::OnClickBrushIcon() {
  OnClickTypeIcon(PaintingLineType::Brush);
  // Runs even when the brush was already chosen, so the eraser state is undone on every tap.
  if (PaintingGameManager* m = PaintingGameManager::Get())
    if (auto* colours = m->ColorHandler.Get()) colours->UndoClickEraser();
}

void PaintingGameSizeHandler::OnClickPencilIcon() {
  OnClickTypeIcon(PaintingLineType::Pencil);
  if (PaintingGameManager* m = PaintingGameManager::Get())
    if (auto* colours = m->ColorHandler.Get()) colours->UndoClickEraser();
}

void PaintingGameSizeHandler::OnClickEraserIcon() {
  OnClickTypeIcon(PaintingLineType::Eraser);
  if (PaintingGameManager* m = PaintingGameManager::Get())
    if (auto* colours = m->ColorHandler.Get()) colours->OnClickEraser();
}

void PaintingGameSizeHandler::OnClickSizeIcon(PaintingLineSize size) {
  mCurrentLineSize = size;
  UpdateColors();
}

void PaintingGameSizeHandler::OnClickChangeSize() {
  // Wraps round: with three sizes the index goes 0, 1, 2, 0.
  mActiveSize = mActiveSize + 1 > mSIzesCount - 1 ? 0 : mActiveSize + 1;
  // The index doubles as the enum value, so _SizeIcons has to be in the order of PaintingLineSize.
  mCurrentLineSize = static_cast<PaintingLineSize>(mActiveSize);
  UpdateColors();
  for (std::size_t i = 0; i < _SizeIcons.size(); ++i)
    if (engine::GameObject* icon = _SizeIcons[i].Get()) icon->SetActive(static_cast<int>(i) == mActiveSize);
}

void PaintingGameSizeHandler::UpdateColors() {
  // Every marker is switched off before the chosen one goes on, so at most one shows.
  for (const auto& icon : _LineSizeIcons)
    if (engine::RectTransform* rt = icon.Get(); rt && !rt->transform().children().empty())
      rt->transform().children().front()->gameObject().SetActive(false);
  if (engine::RectTransform* rt = SizeIcon(mCurrentLineSize); rt && !rt->transform().children().empty())
    rt->transform().children().front()->gameObject().SetActive(true);
}

void PaintingGameSizeHandler::SetActiveLineTypeGroup() {
  if (engine::GameObject* group = _LineSizeIconGroup.Get()) group->SetActive(!group->activeInHierarchy());
}

float PaintingGameSizeHandler::GetLineWidth() const {
  for (const LineSizeData& d : _LineSizeData)
    if (d.lineType == mCurrentLineSize) return d.lineSize;
  // Used when the table has no entry for the chosen size; otherwise the first match wins.
  return 10.0f;
}

}  // namespace OmrikVault
