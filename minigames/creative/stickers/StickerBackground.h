#pragma once
// The stickers game's background: a random one of the realm's at the start, the next one at
// each press of the change button (not while two fingers are down).
#include "minigames/shared/CyclingBackground.h"

namespace OmrikVault {

class StickerBackground : public CyclingBackground {
 protected:
  std::vector<std::string> Pictures() const override;
  int StartIndex(int count) const override;
  bool ChangeRefused() const override;
  void Deselect() override;
};

}  // namespace OmrikVault
