/*
 * Gives the context manager a callback that makes one new instance of each of the nine contexts
 * and registers it on the manager passed in. No context is built until that callback runs.
 */
#include "app/GameContexts.h"

#include <memory>

#include "devtools/DevSceneContext.h"
#include "frame/contexts/GameContextManager.h"
#include "frontend/contexts/MainMenuContext.h"
#include "frontend/contexts/ParentCornerContext.h"
#include "minigames/MinigameContext.h"
#include "realms/contexts/HubContext.h"
#include "realms/contexts/JukeBoxContext.h"
#include "realms/contexts/RealmContext.h"
#include "realms/contexts/RealmViewTelescopeContext.h"
#include "storybook/StoryBookContext.h"

namespace zorbel {

using namespace OmrikVault;

void RegisterGameContexts() {
  GameContextManager::SetContextRegistration([](GameContextManager& manager) {
    // Each unique_ptr passes ownership of its context to the manager. A new context needs a line
    // in this list to be registered by the callback, at the place it should have in the registry's
    // order.
    manager.Register(std::make_unique<ParentCornerContext>());
    manager.Register(std::make_unique<RealmContext>());
    manager.Register(std::make_unique<MinigameContext>());
    manager.Register(std::make_unique<HubContext>());
    manager.Register(std::make_unique<JukeBoxContext>());
    manager.Register(std::make_unique<RealmViewTelescopeContext>());
    manager.Register(std::make_unique<StoryBookContext>());
    manager.Register(std::make_unique<DevSceneContext>());
    manager.Register(std::make_unique<MainMenuContext>());
  });
}

}  // namespace zorbel
