/*
 * Applies a stored rectangle layout chosen by the screen's shape class, and can read the present
 * layout back into such a record. SetCurrentRatio picks the entries and SetSettings writes them.
 */
#include "frame/ui/ScreenRatioRectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace OmrikVaultCore::UI {

ScreenRatioSpecificRectTransform::ScreenRatioSpecificRectTransform() {
  RatioSpecifcSettings wide;
  wide.AspectRatio = ScreenAspectRatioAlt::AspectRatio::AspectRatio_16x9;
  RatioSpecifcSettings tablet;
  tablet.AspectRatio = ScreenAspectRatioAlt::AspectRatio::AspectRatio_4x3;
  RectTransformSettings = {wide, tablet};
}

void ScreenRatioSpecificRectTransform::SetCurrentRatio() {
  const auto current = ScreenAspectRatioAlt::GetAspectRatio();
  // With no matching entry the rectangle stays as it is; with several, the last one wins. By
  // default 1920 x 1080 and 1024 x 768 find an entry, while 1280 x 800 (1.6, class 3x2) does not.
  for (const auto& s : RectTransformSettings)
    if (s.AspectRatio == current) SetSettings(s);
}

void ScreenRatioSpecificRectTransform::SetSettings(const RatioSpecifcSettings& setting) {
  engine::RectTransform& rt = engine::RectTransform::Ensure(gameObject());
  rt.SetAnchoredPosition(setting.AnchoredPosition);
  rt.SetAnchorMin(setting.AnchorMin);
  rt.SetAnchorMax(setting.AnchorMax);
  rt.SetLocalScale(setting.LocalScale);
  rt.SetPivot(setting.Pivot);
}

// The reverse of SetSettings: it copies the same five values and labels them with the given class,
// without storing the result.
ScreenRatioSpecificRectTransform::RatioSpecifcSettings ScreenRatioSpecificRectTransform::GetCurrentSettings(
    ScreenAspectRatioAlt::AspectRatio aspectRatio) const {
  const engine::RectTransform& rt = engine::RectTransform::Ensure(gameObject());
  RatioSpecifcSettings s;
  s.AspectRatio = aspectRatio;
  s.AnchoredPosition = rt.anchoredPosition();
  s.AnchorMin = rt.anchorMin();
  s.AnchorMax = rt.anchorMax();
  s.LocalScale = rt.localScale();
  s.Pivot = rt.pivot();
  return s;
}

}  // namespace OmrikVaultCore::UI
