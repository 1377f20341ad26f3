#pragma once
// One cell of the word-search grid: a button with a tile and a letter. Pressing it starts a
// selection; the finger entering it while a selection is dragged extends it.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace OmrikVault {

class WordSearchLetter : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerEnterHandler {
 public:
  engine::Handle<engine::Text> LetterText;
  engine::Color _ActiveColor{0, 0.7f, 1, 1};
  engine::Handle<engine::Image> Image;
  int Row = 0, Column = 0;
  bool FoundLetter = false;
  bool Animating = false;

  void Awake() override;

  char Letter() const { return mLetter; }
  void SetLetter(char letter);
  void UpdateGridData();
  void SetActiveLetter(bool active);
  void Pulse(float time);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;

 private:
  engine::Routine PulseAnim(float time);

  char mLetter = ' ';
  engine::SpritePtr mInitialSprite;
  engine::Handle<engine::Button> mButton;
  engine::ColorBlock mDefaultColorBlock, mActiveColorBlock;
};

}  // namespace OmrikVault
