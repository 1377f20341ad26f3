#pragma once
// The basic generic popup with a picture on the left ("PopupGeneric_ImageOnLeftTextOnRight").
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "frame/popups/PopupBasicPrefab.h"

namespace OmrikVault {

class PopupWithImageOnLeftTextOnRightPrefab : public PopupBasicPrefab {
 public:
  engine::Handle<engine::Image> LeftSideImage;

  // The basic set-up, then the left picture as its flair record says.
  void Initialize(const PopupTypes::PopupBase& options) override;
};

}  // namespace OmrikVault
