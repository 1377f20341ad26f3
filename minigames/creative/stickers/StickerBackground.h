#pragma once
// The stickers game's background picture: a random one of the realm's at the start, the next
// one (wrapping) at each press of the change button, and a tap on it clears the selection.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RawImage.h"

namespace OmrikVault {

class StickerBackground : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::RawImage> Target;

  // Called by the manager once the set is known.
  void Initialise();
  // The change button: the next background; nothing while two fingers are down or without
  // backgrounds.
  void OnChangeBackground();
  void OnTapBackground();
  void OnPointerClick(engine::PointerEventData&) override { OnTapBackground(); }

  int ImageIndex() const { return mImageIndex; }
  int ImageCount() const { return mImageCount; }

 private:
  void Show();

  int mImageIndex = 0;
  int mImageCount = 0;
};

}  // namespace OmrikVault
