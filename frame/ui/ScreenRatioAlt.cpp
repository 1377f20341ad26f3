#include "frame/ui/ScreenRatioAlt.h"

#include "engine/core/Screen.h"

namespace OmrikVaultCore::UI {

ScreenAspectRatioAlt::AspectRatio ScreenAspectRatioAlt::GetAspectRatio() {
  return ForSize(engine::Screen::width(), engine::Screen::height());
}

ScreenAspectRatioAlt::AspectRatio ScreenAspectRatioAlt::ForSize(int width, int height) {
  if (height <= 0) return AspectRatio::other;
  // The ratio is taken in single precision; the outer two limits are compared in double.
  const float r = static_cast<float>(width) / static_cast<float>(height);
  if (static_cast<double>(r) >= 2.15) return AspectRatio::AspectRatio_16x10;
  if (r >= 1.7f) return AspectRatio::AspectRatio_16x9;
  if (r >= 1.5f) return AspectRatio::AspectRatio_3x2;
  if (static_cast<double>(r) >= 1.32) return AspectRatio::AspectRatio_4x3;
  return AspectRatio::other;
}

}  // namespace OmrikVaultCore::UI
