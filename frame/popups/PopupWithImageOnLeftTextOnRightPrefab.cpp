/*
 * Extends the basic popup's set-up with the left picture, read from the same options record.
 */
#include "frame/popups/PopupWithImageOnLeftTextOnRightPrefab.h"

namespace OmrikVault {

void PopupWithImageOnLeftTextOnRightPrefab::Initialize(const PopupTypes::PopupBase& options) {
  PopupBasicPrefab::Initialize(options);
  const auto* withImage = dynamic_cast<const PopupTypes::PopupWithImageOnLeftTextOnRight*>(&options);
  // A plain basic record is accepted too; the left picture then stays as built.
  if (!withImage) return;
  if (engine::Image* left = LeftSideImage.Get()) ApplyImageCustomization(*left, withImage->LeftImage);
}

}  // namespace OmrikVault
