#pragma once
// Sizes its own rectangle to what its content asks (a scroll view's content that grows with its
// list, a label that grows with its text), on either axis.
#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  void OnEnable() override { SetLayout(); }
  void LateUpdate() override { SetLayout(); }

  FitMode horizontalFit() const { return fit_[0]; }
  FitMode verticalFit() const { return fit_[1]; }
  void SetHorizontalFit(FitMode m) {
    fit_[0] = m;
    SetLayout();
  }
  void SetVerticalFit(FitMode m) {
    fit_[1] = m;
    SetLayout();
  }
  void SetLayout();

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
