#include "app/GlobalScenes.h"

#include "engine/core/Engine.h"
#include "app/StartupSteps.h"
#include "app/ZorbelPopups.h"
#include "base/RealmID.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/input/OmrikInputManager.h"
#include "frame/popups/PopupCanvas.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/screenshots/ScreenShotManager.h"
#include "frame/skins/RealmUiLoader.h"
#include "frame/startup/GlobalManagersInitializer.h"
#include "frame/startup/OmrikSceneManager.h"
#include "realms/activities/ActivityManager.h"
#include "realms/contexts/RealmManager.h"
#include "services/analytics/EventsManager.h"
#include "services/analytics/OmrikAnalyticsRemoteConfigManager.h"
#include "services/cloud/OmrikAWSCognitoClient.h"
#include "services/cloud/OmrikAWSS3Client.h"
#include "services/downloads/AssetBundleDownloader.h"
#include "services/network/InternetMonitor.h"
#include "services/audio/AudioContent.h"
#include "services/audio/AudioHooks.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/FontManager.h"
#include "services/notifications/OmrikLocalNotificationManager.h"

namespace zorbel {

using namespace OmrikVault;

void RegisterGlobalScenes() {
  using engine::Scene;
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
    PopupCanvas::Build(s, [](engine::GameObject& handler) { handler.AddComponent<ZorbelSpecificPopups>(); });
    s.CreateObject("RealmSpecificUiLoader")->AddComponent<RealmSpecificUiLoader>();
    auto* notifications = s.CreateObject("NotificationManager")->AddComponent<OmrikLocalNotificationManager>();
    auto* save = s.CreateObject("UserSaveDataManager")->AddComponent<UserSaveDataManager>();
    auto* loc = s.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    s.CreateObject("FontManager")->AddComponent<FontManager>();
    s.CreateObject("InternetMonitor")->AddComponent<InternetMonitor>();
    auto* cloud = s.CreateObject("CloudClients");
    cloud->AddComponent<AWS::OmrikAWSCognitoClient>();
    cloud->AddComponent<AWS::OmrikAWSS3Client>();
    s.CreateObject("AssetBundleDownloader")->AddComponent<AssetBundleDownloader>();
    auto* remote = s.CreateObject("RemoteConfigManager")->AddComponent<OmrikAnalyticsRemoteConfigManager>();
    s.CreateObject("StartupMusic")->AddComponent<StartupMusic>();
    // Last, so that every manager has registered itself before the initialiser's task starts.
    auto* init = s.CreateObject("GlobalManagersInitializer")->AddComponent<GlobalManagersInitializer>();
    init->_NotificationManager = notifications;
    init->_SaveDataManager = save;
    init->_LocManager = loc;
    init->_RemoteConfigManager = remote;
  });

  engine::SceneCatalog::Register(OmrikSceneManager::cAudio, [](Scene& s) { AudioContent::BuildAudioController(s); });
  // What the audio asks of the game state: the current realm and the context history.
  AudioHooks::CurrentRealm = []() -> std::optional<RealmID> {
    if (RealmManager* realms = RealmManager::Get()) return realms->CurrentRealm();
    return std::nullopt;
  };
  AudioHooks::CameFromRealmContext = [] {
    GameContextManager* contexts = GameContextManager::Get();
    return contexts && contexts->WasPreviousContext(GameContextId::Realm);
  };
}

}  // namespace zorbel
