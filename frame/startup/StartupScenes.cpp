#include "frame/startup/StartupScenes.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "base/ActivityID.h"
#include "base/RealmID.h"
#include "frame/contexts/EventsManager.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/contexts/RealmManager.h"
#include "frame/input/OmrikInputManager.h"
#include "frame/screenshots/ScreenShotManager.h"
#include "frame/popups/PopupCanvas.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/skins/RealmUiLoader.h"
#include "frame/startup/BrandingIntro.h"
#include "frame/startup/GlobalManagersInitializer.h"
#include "frame/startup/LoadingScreen.h"
#include "frame/startup/OmrikSceneManager.h"
#include "realms/activities/ActivityManager.h"
#include "realms/contexts/RealmContext.h"
#include "services/analytics/OmrikAnalyticsRemoteConfigManager.h"
#include "services/audio/AudioContent.h"
#include "services/audio/AudioHooks.h"
#include "services/localization/LocalizationManager.h"
#include "services/notifications/OmrikLocalNotificationManager.h"

namespace OmrikVault {

void RegisterStartupScenes() {
  using engine::Scene;
  engine::SceneCatalog::Register(kFirstScene, [](Scene& s) { s.CreateObject("SceneManager")->AddComponent<OmrikSceneManager>(); });

  engine::SceneCatalog::Register(OmrikSceneManager::cIntroScene, [](Scene& s) {
    s.CreateObject("BrandingLogo")->AddComponent<engine::Animator>(MakeBrandingLogoController());
  });

  engine::SceneCatalog::Register(OmrikSceneManager::cGlobalManagers, [](Scene& s) {
    auto* contexts = s.CreateObject("GameContextManager");
    contexts->AddComponent<GameContextManager>();
    s.CreateObject("RealmManager")->AddComponent<RealmManager>()->ActiveRealms = {
        RealmID::Sabrae, RealmID::Ulvenne, RealmID::Zintobo2, RealmID::Kestrow4, RealmID::Maxovars,
        RealmID::Ulvenne2, RealmID::Sarandor, RealmID::Orvessa, RealmID::Zamirel};
    s.CreateObject("EventsManager")->AddComponent<EventsManager>()->CreateSubManagers();
    s.CreateObject("ActivityManager")->AddComponent<ActivityManager>();
    s.CreateObject("InputManager")->AddComponent<OmrikInputManager>();
    s.CreateObject("ScreenShotManager")->AddComponent<ScreenShotManager>();
    PopupCanvas::Build(s);
    s.CreateObject("RealmSpecificUiLoader")->AddComponent<RealmSpecificUiLoader>();
    auto* notifications = s.CreateObject("NotificationManager")->AddComponent<OmrikLocalNotificationManager>();
    auto* save = s.CreateObject("UserSaveDataManager")->AddComponent<UserSaveDataManager>();
    auto* loc = s.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    auto* remote = s.CreateObject("RemoteConfigManager")->AddComponent<OmrikAnalyticsRemoteConfigManager>();
    // Last, so that every manager has registered itself before the initialiser's task starts.
    auto* init = s.CreateObject("GlobalManagersInitializer")->AddComponent<GlobalManagersInitializer>();
    init->_NotificationManager = notifications;
    init->_SaveDataManager = save;
    init->_LocManager = loc;
    init->_RemoteConfigManager = remote;
  });

  engine::SceneCatalog::Register(OmrikSceneManager::cLoadingScene, [](Scene& s) {
    auto* root = s.CreateObject("LoadingScreen");
    auto* pictures = s.CreateObject("LoadingScreenRoot", root);
    root->AddComponent<LoadingScreen>()->_LoadingScreenRoot = &pictures->transform();
  });

  engine::SceneCatalog::Register(OmrikSceneManager::cAudio, [](Scene& s) { AudioContent::BuildAudioController(s); });
  // What the audio asks of the frame: the current realm and the context history.
  AudioHooks::CurrentRealm = []() -> std::optional<RealmID> {
    if (RealmManager* realms = RealmManager::Get()) return realms->CurrentRealm();
    return std::nullopt;
  };
  AudioHooks::CameFromRealmContext = [] {
    GameContextManager* contexts = GameContextManager::Get();
    return contexts && contexts->WasPreviousContext(GameContextId::Realm);
  };

  PopupTemplates::RegisterPopupTemplates();

  for (int i = 0; i < LoadingScreen::kTemplateCount; ++i) {
    engine::TemplateCatalog::Register("LoadingScenes/LoadingScreen_" + std::to_string(i), [i](engine::GameObject& root) {
      engine::GameObject::Create("Picture_" + std::to_string(i), &root);
    });
  }
}

std::vector<std::string> FeatureSceneNames() {
  std::vector<std::string> names = {std::string(OmrikSceneManager::cMainMenu),
                                    std::string(OmrikSceneManager::cParentsCorner),
                                    std::string(OmrikSceneManager::cCredits),
                                    std::string(OmrikSceneManager::cHub),
                                    std::string(OmrikSceneManager::cTV),
                                    std::string(OmrikSceneManager::cStoryBook),
                                    std::string(OmrikSceneManager::cDevScene),
                                    "PaintingGameLevelSelect",
                                    "PaintingGame"};
  for (const auto& realm : engine::EnumTraits<RealmID>::kEntries) {
    if (realm.value == RealmID::Hub) continue;
    names.push_back(RealmContext::SceneNameOf(realm.value));
    names.push_back("HiddenObjectGame" + std::string(realm.name));
  }
  for (const auto& activity : engine::EnumTraits<ActivityID>::kEntries) {
    if (activity.value == ActivityID::HiddenObjectGame || activity.value == ActivityID::PaintingGame) continue;
    names.emplace_back(activity.name);
  }
  return names;
}

}  // namespace OmrikVault
