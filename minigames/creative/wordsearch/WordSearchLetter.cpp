/*
 * Turns touches on one grid cell into calls on the WordSearchController and shows the cell's state
 * through button colours and the tile sprite. Awake records the starting look, which
 * SetActiveLetter later restores.
 */
#include "minigames/creative/wordsearch/WordSearchLetter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "minigames/creative/wordsearch/WordSearchController.h"
#include "minigames/shared/MinigameSounds.h"

namespace OmrikVault {

void WordSearchLetter::Awake() {
  UpdateGridData();
  if (engine::Image* image = Image.Get()) mInitialSprite = image->sprite();
  mButton = gameObject().GetComponent<engine::Button>();
  if (engine::Button* button = mButton.Get()) {
    mDefaultColorBlock = button->colors();
    mActiveColorBlock = mDefaultColorBlock;
    mActiveColorBlock.normalColor = mActiveColorBlock.highlightedColor = mActiveColorBlock.pressedColor = _ActiveColor;
  }
}

void WordSearchLetter::SetLetter(char letter) {
  mLetter = letter;
  if (engine::Text* text = LetterText.Get()) text->SetText(std::string(1, letter));
}

// Derives the position from the sibling order: with 10 columns, index 23 is row 2, column 3. Call
// it again when the column count or the order of the cells changes. Without a grid layout the
// cells count as one column.
void WordSearchLetter::UpdateGridData() {
  engine::Transform* parent = transform().parent();
  const auto* layout = parent ? parent->gameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
  const int columns = layout ? layout->constraintCount() : 1;
  const int index = transform().GetSiblingIndex();
  Column = index % columns;
  Row = index / columns;
}

void WordSearchLetter::SetActiveLetter(bool active) {
  engine::Button* button = mButton.Get();
  if (active) {
    if (button) button->SetColors(mActiveColorBlock);
    return;
  }
  // A found letter gets its found tile even while Animating is set, so this check has to stay
  // ahead of that one.
  if (FoundLetter) {
    if (button) button->SetColors(mDefaultColorBlock);
    if (WordSearchController* controller = WordSearchController::Get())
      if (engine::Image* image = Image.Get()) image->SetSprite(controller->FoundLetterSprite);
    return;
  }
  // The current colours and sprite stay until a call made after Animating is cleared.
  if (Animating) return;
  if (button) button->SetColors(mDefaultColorBlock);
  if (engine::Image* image = Image.Get()) image->SetSprite(mInitialSprite);
}

void WordSearchLetter::Pulse(float time) { StartRoutine(PulseAnim(time), "Pulse"); }

engine::Routine WordSearchLetter::PulseAnim(float time) {
  // Both scales are absolute, so pulses that overlap cannot add up.
  transform().SetLocalScale(engine::Vector3(1.1f, 1.1f, 1));
  co_await engine::Seconds(time);
  transform().SetLocalScale(engine::Vector3(1, 1, 1));
}

void WordSearchLetter::OnPointerDown(engine::PointerEventData&) {
  if (WordSearchController* controller = WordSearchController::Get()) controller->SetStartingLetter(*this);
}

void WordSearchLetter::OnPointerEnter(engine::PointerEventData&) {
  WordSearchController* controller = WordSearchController::Get();
  // Without a drag, entering a cell neither extends the word nor plays the sound.
  if (!controller || !controller->DragActive) return;
  controller->UpdateWord(*this);
  PlayGameSound(GameSFX::SFX::WORDSEARCH_TILE);
}

}  // namespace OmrikVault
