#pragma once
// The body of the basic generic popup ("PopupGeneric"): a heading, a description and a row of
// buttons made from "Buttons/GenericPopupButton", all set from a PopupTypes::PopupBasic.
//
// Buttons sit on the area's horizontal middle line, placed by anchored x (the button template is
// anchored to the area's left edge), with W the area's width and w a button's width:
//   one button:  W / 2
//   two:         W / 2 - w / 2 and W / 2 + w / 2 (they meet at the middle)
//   n >= 3:      the middles of n equal slots, (W / n) * (i + 1/2) for button i
// and a button is narrowed to its share of the area (W / n less a gap), so that up to four fit
// the panel side by side without touching.
// A click runs the button's bound callback, then hides the popup.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "frame/popups/AnimatedOmrikPopup.h"
#include "services/localization/LocalizedLabel.h"

namespace OmrikVault {

class PopupBasicPrefab : public AnimatedOmrikPopup {
 public:
  static constexpr const char* cButtonTemplate = "Buttons/GenericPopupButton";

  engine::Handle<engine::RichTextLabel> TextHeading;
  engine::Handle<LocalizedLabelSkrivo> HeadingLabel;
  engine::Handle<engine::RichTextLabel> TextDescription;
  engine::Handle<LocalizedLabelSkrivo> DescriptionLabel;
  engine::Handle<engine::RectTransform> ButtonsArea;

  // Options that are not a PopupBasic set only the background (with an error line).
  void Initialize(const PopupTypes::PopupBase& options) override;

  // Text id, colour and font size; the label then shows the id's localised text in its place.
  static void ApplyTextCustomization(engine::RichTextLabel& element,
                                     const PopupTypes::PopupBasic::CustomizationOptions& options,
                                     LocalizedLabelSkrivo* labelScript);
  // The anchored x of button `index` of `count`, and the width a button keeps (see above).
  static float ButtonX(int index, int count, float areaWidth, float buttonWidth);
  static float ButtonWidth(int count, float areaWidth, float buttonWidth);
};

}  // namespace OmrikVault
