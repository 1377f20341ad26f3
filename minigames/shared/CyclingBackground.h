#pragma once
// A game's background picture, one of a list that the change button steps through (wrapping
// after the last), shown on a raw image; a tap on it clears the game's selection. The games say
// where the list comes from, how it starts and what else a change does.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RawImage.h"

namespace OmrikVault {

class CyclingBackground : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::RawImage> Target;

  // Takes the list anew; none logs "ActiveStickerSetInfo.BackgroudImages.Count == 0" and leaves
  // the background empty.
  void Initialise();
  // The next picture. Nothing without pictures: there is nothing to cycle through (and no
  // count to take the next index modulo).
  void OnChangeBackground();
  void OnTapBackground() { Deselect(); }
  void OnPointerClick(engine::PointerEventData&) override { OnTapBackground(); }

  int ImageIndex() const { return mImageIndex; }
  int ImageCount() const { return mImageCount; }

 protected:
  // The resource paths of the pictures, in order.
  virtual std::vector<std::string> Pictures() const = 0;
  // The index to show after Initialise, 0 to count - 1.
  virtual int StartIndex(int count) const = 0;
  virtual bool ChangeRefused() const { return false; }
  virtual void AfterChange() {}
  virtual void Deselect() = 0;

 private:
  void Show();

  int mImageIndex = 0;
  int mImageCount = 0;
};

}  // namespace OmrikVault
