#pragma once
// The generic popup of custom content ("PopupGeneric_Empty"): a background and a panel that
// receives an instance of the descriptor's content template.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class PopupEmptyPrefab : public AnimatedOmrikPopup {
 public:
  engine::Handle<engine::GameObject> Panel;
  // The content made by Initialize.
  engine::Handle<engine::GameObject> PopupContentPrefab;

  // The background, then the content under the panel at unit scale and anchored position zero.
  void Initialize(const PopupTypes::PopupBase& options) override;
};

}  // namespace OmrikVault
