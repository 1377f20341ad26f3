/*
 * Decides where leaving the parents' corner leads and carries out the change. BackTarget holds the
 * whole decision and depends only on its two arguments. ShouldGoBackToMainMenu and OnClickBack
 * feed it the same inputs, the top of the context history and the current minigame, so the answer
 * and the click agree while those stay unchanged.
 */
#include "frontend/parents/ParentsCornerBackButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/contexts/IGameContext.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/save/UserSaveDataManager.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {

GameContextId ParentsCornerBackButton::BackTarget(std::optional<GameContextId> previous,
                                                  std::optional<ActivityID> activity) {
  // Without a history there is no place to return to, so the main menu is the fallback.
  if (!previous) return GameContextId::MainMenu;
  switch (*previous) {
    case GameContextId::MainMenu:
    case GameContextId::Storybook:
    case GameContextId::JukeBox:
      return GameContextId::MainMenu;
    case GameContextId::Minigame:
      // An empty activity equals neither id, so a minigame without a known activity leads to the
      // realm.
      if (activity == ActivityID::PaintingGame || activity == ActivityID::DotToDotGame) return GameContextId::MainMenu;
      return GameContextId::Realm;
    // The hub is a context of its own: the realm context with the hub as its realm would look
    // for a scene that does not exist.
    case GameContextId::Hub:
      return GameContextId::Hub;
    default:
      return GameContextId::Realm;
  }
}

bool ParentsCornerBackButton::ShouldGoBackToMainMenu() const {
  GameContextManager* contexts = GameContextManager::Get();
  std::optional<GameContextId> previous;
  if (contexts && contexts->PreviousContexts().Count() > 0) previous = contexts->PreviousContexts().Peek()->GetContextId();
  return BackTarget(previous, RealmLookup::CurrentMiniGame()) == GameContextId::MainMenu;
}

void ParentsCornerBackButton::OnClickBack() {
  // Switched off before the change, so that a second tap cannot ask for another one.
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetInteractable(false);
  GameContextManager* contexts = GameContextManager::Get();
  if (!contexts) return;
  std::optional<GameContextId> previous;
  if (contexts->PreviousContexts().Count() > 0) previous = contexts->PreviousContexts().Peek()->GetContextId();
  contexts->ChangeContext(BackTarget(previous, RealmLookup::CurrentMiniGame()), true);
  // A missing manager here skips only the report; the context change has already been asked for.
  if (UserSaveDataManager* save = UserSaveDataManager::Get())
    if (EventsManager* events = EventsManager::Get())
      if (ParentsCornerEventsManager* corner = events->GetParentsCornerEventsManager())
        corner->AnalyticsParentsCornerGameGameLength(save->UserSaveData().ParentGameLength);
}

}  // namespace OmrikVault
