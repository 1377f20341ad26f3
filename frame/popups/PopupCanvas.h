#pragma once
// The interface canvas of the global managers' scene that carries the popups: the title popup
// registry (OmrikPopUpHandler with the title's registry) and PopupManager, each stretched over
// the canvas so that stretching popups cover the screen, drawn above every scene's interface.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/popups/PopupTypes.h"

namespace OmrikVault {

class PopupCanvas {
 public:
  static constexpr int cSortingOrder = 100;

  // addTitleRegistry adds the title's popup registry (a GameSpecificPopUps) to the handler's
  // object; the handler takes it when it wakes.
  static void Build(engine::Scene& scene, const std::function<void(engine::GameObject&)>& addTitleRegistry);
  // A basic descriptor with the default pictures: one header, one description, one button per
  // label (the texts are localisation ids).
  static PopupTypes::PopupBasic BasicDescriptor(const std::string& header, const std::string& description,
                                                const std::vector<std::string>& buttonLabels);
};

}  // namespace OmrikVault
