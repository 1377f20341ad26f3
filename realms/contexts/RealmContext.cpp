/*
 * Brings up whichever realm RealmManager holds as current, falling back to Sabrae when there is no
 * manager. Entry updates the skin, the realm in progress, analytics and music before it loads the
 * scene, and remembers the scene's name for the exit. The current realm therefore has to be set
 * before the change to this context.
 */
#include "realms/contexts/RealmContext.h"

#include <optional>

#include "services/analytics/EventsManager.h"
#include "frame/contexts/GameContextManager.h"
#include "realms/contexts/RealmManager.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/skins/RealmUiLoader.h"
#include "frame/startup/OmrikSceneManager.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {

std::string RealmContext::SceneNameOf(RealmID realm) {
  if (realm == RealmID::Sabrae) return "Quenmoor";
  // The enumerator's name doubles as the scene name, so renaming a realm also changes which scene
  // is loaded.
  return std::string(engine::EnumName(realm));
}

std::string RealmContext::GetSceneName() {
  RealmManager* realms = RealmManager::Get();
  return SceneNameOf(realms ? realms->CurrentRealm() : RealmID::Sabrae);
}

void RealmContext::ChangeMusic(RealmID realm) {
  AudioController* audio = AudioController::Get();
  if (!audio) return;
  if (GameContextManager* contexts = GameContextManager::Get())
    if (contexts->WasPreviousContext(GameContextId::Realm)) return;
  using M = GameAudio::Music;
  using C = HubEventsManager::Context;
  // Two separate optionals, because a realm may have music without a timer: Maxovars sets only the
  // first, Sabrae sets both.
  std::optional<M> music;
  std::optional<C> timeCount;
  switch (realm) {
    case RealmID::Sabrae: music = M::Quenmoor; timeCount = C::Sabrae; break;
    case RealmID::Ulvenne: music = M::SummerDay; timeCount = C::Ulvenne; break;
    case RealmID::Zintobo2: music = M::Zintobo; timeCount = C::Zintobo; break;
    case RealmID::Kestrow4: music = M::Kestrow4; timeCount = C::Kestrow4; break;
    case RealmID::Maxovars: music = M::Maxovars; break;
    case RealmID::Ulvenne2: music = M::Ulvenne2; break;
    case RealmID::SarandorEvent:
    case RealmID::Sarandor: music = M::Sarandor; break;
    case RealmID::Orvessa: music = M::Orvessa; break;
    case RealmID::Zamirel: music = M::Zamirel; break;
    default: break;  // the music that plays goes on
  }
  // Every case that sets a timer also sets music, so leaving here skips no timer.
  if (!music) return;
  if (auto* handler = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) handler->PlayMusic(*music);
  if (timeCount)
    if (EventsManager* events = EventsManager::Get(); events && events->GetHubEventsManager())
      events->GetHubEventsManager()->SetStartTime(*timeCount);
}

void RealmContext::OnEnterContext() {
  RealmManager* realms = RealmManager::Get();
  RealmID realm = realms ? realms->CurrentRealm() : RealmID::Sabrae;
  RealmSpecificUiLoader::OnChangeRealm(realm);
  if (realms) realms->SetRealmInProgress();
  if (EventsManager* events = EventsManager::Get()) {
    EventsManager::ReportScreen(std::string(engine::EnumName(realm)) + "_Realm", ScreensManager::ScreenClass::Realm);
    // Reports the time spent in the hub, which ends as the realm is entered.
    if (events->GetHubEventsManager()) events->GetHubEventsManager()->AnalyticsTimePerSesion(HubEventsManager::Context::Hub);
  }
  ChangeMusic(realm);
  OmrikPopUpHandler::HideAllPopups();
  mLoadedScene = SceneNameOf(realm);
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->LoadScene(mLoadedScene, true, true);
}

void RealmContext::OnExitContext() {
  // An empty name means no entry has stored a scene since the last exit; the current realm's scene
  // is used instead.
  std::string scene = mLoadedScene.empty() ? GetSceneName() : mLoadedScene;
  mLoadedScene.clear();
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->UnloadAdditiveScene(scene);
}

}  // namespace OmrikVault
