/*
 * Shows and hides the play popup and carries out its Play button. Initialize or
 * InitializeInSceneMiniGame stores what Play should do, and OnPressPlay picks one of three routes:
 * run the in-scene function, change to the stored context, or report the current activity and
 * change to the minigame context. Hide ends an in-scene setup, while the target context stays
 * until the next Initialize.
 */
#include "realms/activities/PlayMinigamePopUp.h"

#include "engine/ui/CanvasGroup.h"
#include "frame/contexts/GameContextManager.h"
#include "realms/activities/ActivityManager.h"
#include "realms/contexts/RealmManager.h"
#include "services/analytics/EventsManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LocalizedLabel.h"

namespace OmrikVault {

void PlayMinigamePopUp::ShowBody(bool shown) {
  if (!_Body) return;
  // Faded rather than switched off: the body stays built, so showing it again costs nothing.
  if (auto* group = _Body->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
    if (!_Body->activeSelf()) _Body->SetActive(true);
  } else {
    _Body->SetActive(shown);
  }
}

void PlayMinigamePopUp::Show() {
  if (!_PopUpAnimator) return;
  _PopUpAnimator->SetTrigger("Show");
  // Clearing the opposite trigger keeps a Hide that the animator has not yet consumed from playing
  // after this Show. Hide does the same in reverse.
  _PopUpAnimator->ResetTrigger("Hide");
  mHiding = false;
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  ShowBody(true);
  MarkOpen(true);
}

void PlayMinigamePopUp::Hide() {
  if (!_PopUpAnimator) return;
  _PopUpAnimator->SetTrigger("Hide");
  _PopUpAnimator->ResetTrigger("Show");
  mIsInSceneMinigame = false;
  mInSceneMiniGameStart = nullptr;
  mHiding = true;
  ShowBody(false);
  MarkOpen(false);
}

void PlayMinigamePopUp::Initialize(GameContextId gameContextId, bool isMinigame, bool /*canPlay*/) {
  mGameContextId = gameContextId;
  // Stored before the early return below, so Play has its target even when there is no text to
  // fill.
  mIsMinigame = isMinigame;
  mChangeToEventRealm = false;
  LocalizationManager* loc = LocalizationManager::Get();
  if (!loc || !_Text) return;
  const std::string_view tag = gameContextId == GameContextId::Storybook ? cReadLocTag : cPlayLocTag;
  // A localised label keeps the id, so that a font change shows the same text again.
  if (auto* label = _Text->GetComponent<LocalizedLabel>())
    label->SetText(tag);
  else
    _Text->SetText(loc->RequestText(tag));
}

void PlayMinigamePopUp::InitializeInSceneMiniGame(std::function<void()> miniGameStart, bool /*canPlay*/) {
  mIsInSceneMinigame = true;
  mInSceneMiniGameStart = std::move(miniGameStart);
}

void PlayMinigamePopUp::OnPressPlay() {
  // Ignores presses during the hide animation, and also before the first Show, since mHiding
  // starts as true.
  if (mHiding) return;
  if (mIsInSceneMinigame) {
    // A copy, because the started game may call Hide itself, which clears the member while the
    // function is still running.
    std::function<void()> start = mInSceneMiniGameStart;
    if (start) start();
    Hide();
    return;
  }
  RealmManager* realms = RealmManager::Get();
  // Comes before the realm is read below, so the analytics and the minigame both see the event
  // realm.
  if (mChangeToEventRealm && realms) realms->SetCurrentRealm(RealmID::SarandorEvent);
  GameContextManager* contexts = GameContextManager::Get();
  EventsManager* events = EventsManager::Get();
  if (!mIsMinigame) {
    if (events && events->GetHubEventsManager())
      events->GetHubEventsManager()->AnalyticsHubFirstInteraction(engine::EnumName(mGameContextId));
    if (contexts) contexts->ChangeContext(mGameContextId, true);
    return;
  }
  ActivityManager* activity = ActivityManager::Get();
  if (!activity || !contexts) return;
  const RealmID realm = realms ? realms->CurrentRealm() : RealmID::Hub;
  const std::string_view name = engine::EnumName(activity->CurrentMiniGame);
  if (events) {
    if (auto* hub = events->GetHubEventsManager()) hub->AnalyticsHubFirstInteraction(name);
    // The realm event is sent only when the popup was opened from the Realm context. This has to
    // be tested before ChangeContext, which replaces the current context.
    if (auto* realmEvents = events->GetRealmsEventsManager(); realmEvents && contexts->CurrentContextId() == GameContextId::Realm)
      realmEvents->AnalyticsRealmFirstInteraction(name, realm);
    if (auto* minigames = events->GetMinigamesEventsManager()) {
      minigames->AnalyticsActivitySessions(activity->CurrentMiniGame, realm);
      minigames->AnalyticsActivitiesTotal(name);
    }
  }
  contexts->ChangeContext(GameContextId::Minigame, true);
}

void RealmPopupHandler::Start() {
  if (PlayPopUp) PlayPopUp->gameObject().SetActive(true);
}

}  // namespace OmrikVault
