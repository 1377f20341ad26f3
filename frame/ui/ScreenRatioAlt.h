#pragma once
// The shape class of the screen, for layouts authored per class. The classes are buckets of a
// fixed order, not exact ratios: a 16:10 tablet (1.6) falls in AspectRatio_3x2, and only screens
// of ratio 2.15 or wider in AspectRatio_16x10.
namespace OmrikVaultCore::UI {

class ScreenAspectRatioAlt {
 public:
  enum class AspectRatio { AspectRatio_3x2 = 0, AspectRatio_4x3 = 1, AspectRatio_16x9 = 2, AspectRatio_16x10 = 3, other = 4 };

  // The class of the current screen.
  static AspectRatio GetAspectRatio();
  // The class of a screen of that size.
  static AspectRatio ForSize(int width, int height);
};

}  // namespace OmrikVaultCore::UI
