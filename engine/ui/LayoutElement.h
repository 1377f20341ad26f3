#pragma once
// Sizes a layout group should give this object, overriding what its content would ask for.
// A value below zero leaves that size to the content. With ignoreLayout the object is left out of
// its parent's layout group altogether.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
 public:
  bool ignoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
  float minWidth() const { return minWidth_; }
  float minHeight() const { return minHeight_; }
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }
  float flexibleWidth() const { return flexibleWidth_; }
  float flexibleHeight() const { return flexibleHeight_; }
  void SetMinWidth(float v) { minWidth_ = v; }
  void SetMinHeight(float v) { minHeight_ = v; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }

  // By axis: 0 width, 1 height.
  float min(int axis) const { return axis == 0 ? minWidth_ : minHeight_; }
  float preferred(int axis) const { return axis == 0 ? preferredWidth_ : preferredHeight_; }
  float flexible(int axis) const { return axis == 0 ? flexibleWidth_ : flexibleHeight_; }

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

}  // namespace engine
