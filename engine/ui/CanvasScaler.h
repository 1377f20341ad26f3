#pragma once
// Sets its canvas's scale factor from the screen size, so that a screen authored for a reference
// resolution keeps its proportions on other screens.
//   ConstantPixelSize: the factor as set.
//   ScaleWithScreenSize: 2 ^ lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight).
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  void Awake() override;
  void OnDestroy() override;

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode mode);
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float f);
  Vector2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 r);
  // 0 follows the width, 1 the height.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m);

  // The factor for a screen of that size.
  float ComputeScaleFactor(int screenWidth, int screenHeight) const;

 private:
  void Touch();

  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1.0f;
  Vector2 reference_{800.0f, 600.0f};
  float match_ = 0.0f;
};

}  // namespace engine
