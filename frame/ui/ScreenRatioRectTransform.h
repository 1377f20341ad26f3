#pragma once
// Places its object's rectangle by the screen's shape class: every settings entry of the current
// class is applied when the component starts, in list order, so a later entry overrides an
// earlier one. No entry for the class leaves the rectangle as authored.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frame/ui/ScreenRatioAlt.h"

namespace OmrikVaultCore::UI {

class ScreenRatioSpecificRectTransform : public engine::Component {
 public:
  struct RatioSpecifcSettings {
    ScreenAspectRatioAlt::AspectRatio AspectRatio = ScreenAspectRatioAlt::AspectRatio::AspectRatio_3x2;
    engine::Vector2 AnchoredPosition;
    engine::Vector2 AnchorMin;
    engine::Vector2 AnchorMax;
    engine::Vector3 LocalScale;
    engine::Vector2 Pivot;
  };

  // Starts with two entries to fill in, one for 16:9 and one for 4:3.
  ScreenRatioSpecificRectTransform();

  void Start() override { SetCurrentRatio(); }

  std::vector<RatioSpecifcSettings> RectTransformSettings;

  void SetCurrentRatio();
  // Anchored position, minimum anchor, maximum anchor, local scale, pivot, in that order.
  void SetSettings(const RatioSpecifcSettings& setting);
  // A record of the rectangle as it is now, for that class (to author entries).
  RatioSpecifcSettings GetCurrentSettings(ScreenAspectRatioAlt::AspectRatio aspectRatio) const;
};

}  // namespace OmrikVaultCore::UI
