#pragma once
// Two small interface helpers a scene may bind: a label for the game's state and a menu to show
// or hide. Nothing in the game calls them.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace OmrikVault {

class ZorbelGestureGameUI : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _MenuUI;
  engine::Handle<engine::Text> _StateText;

  void SetStateText(std::string_view text) {
    if (engine::Text* label = _StateText.Get()) label->SetText(std::string(text));
  }
  void EnableMenuUI(bool enable) {
    if (engine::GameObject* menu = _MenuUI.Get()) menu->SetActive(enable);
  }
};

}  // namespace OmrikVault
