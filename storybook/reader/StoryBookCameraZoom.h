#pragma once
// A text box's tap: zooms the reader towards the box's first character (a second tap while
// zoomed zooms back out). The box's button calls OnClick.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

class StoryBookCameraZoom : public engine::Component {
 public:
  void Awake() override;
  void OnClick();
  // The world position of `testPoint` / 7 in this object's local space, read through a short-lived
  // child object of that name.
  engine::Vector3 GetWorldPos(const engine::Vector3& testPoint, std::string_view name);
};

}  // namespace OmrikVault
