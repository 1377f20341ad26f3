/*
 * Binds the click once, at start, if the object has a button; the manager is looked up at each
 * click, so it may be created later.
 */
#include "frame/contexts/ChangeSceneButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "frame/contexts/GameContextManager.h"

namespace OmrikVault {

void ChangeSceneButton::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  mClick = engine::Subscription::Bind(*this, *button, &engine::Button::onClick, [this] {
    if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId, true);
  });
}

}  // namespace OmrikVault
