/*
 * Registers the builders of the global managers' scene and of the audio scene, and fills the hooks
 * through which audio and analytics read the game state. The large builder runs when its scene is
 * built, not at registration: it creates the managers, fills in the data that some of them need,
 * and ends with the initialiser, which receives four of the managers made before it. The hooks
 * fetch their manager through Get at each call and have an answer for when there is none, so they
 * can be set before a scene exists.
 */
#include "frame/rewards/DailyRewardManager.h"
#include "app/GlobalScenes.h"

#include "engine/core/Engine.h"
#include "app/FrontEndAnswers.h"
#include "app/StartupSteps.h"
#include "app/ZorbelPopups.h"
#include "base/RealmID.h"
#include "frame/OmrikUtils.h"
#include "frame/anim/OmrikUIAnimator.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/input/OmrikInputManager.h"
#include "frame/pool/OmrikPoolManager.h"
#include "frame/popups/PopupCanvas.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/screenshots/ScreenShotManager.h"
#include "frame/skins/RealmUiLoader.h"
#include "frame/startup/GlobalManagersInitializer.h"
#include "frame/startup/OmrikSceneManager.h"
#include "frontend/parents/ParentsCornerManager.h"
#include "frontend/parents/ParentsSettingHandler.h"
#include "realms/activities/ActivityManager.h"
#include "realms/contexts/RealmManager.h"
#include "services/analytics/AnalyticsHooks.h"
#include "services/analytics/EventsManager.h"
#include "services/analytics/OmrikAnalaticsManager.h"
#include "services/analytics/OmrikAnalyticsRemoteConfigManager.h"
#include "services/cloud/OmrikAWSCognitoClient.h"
#include "services/cloud/OmrikAWSS3Client.h"
#include "services/downloads/AssetBundleDownloader.h"
#include "services/network/InternetMonitor.h"
#include "services/audio/AudioContent.h"
#include "services/audio/AudioHooks.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/FontManager.h"
#include "services/notifications/MobileNotificationsData.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/OmrikLocalNotificationManager.h"
#include "frame/review/OmrikReviewManager.h"
#include "services/email/EmailManager.h"
#include "services/email/OmrikClient.h"
#include "storybook/data/StoryBookGlobalManager.h"
#include "storybook/data/StoryBookProgressManager.h"

namespace zorbel {

using namespace OmrikVault;

void RegisterGlobalScenes() {
  using engine::Scene;
  engine::SceneCatalog::Register(OmrikSceneManager::cGlobalManagers, [](Scene& s) {
    auto* contexts = s.CreateObject("GameContextManager");
    contexts->AddComponent<GameContextManager>();
    // These nine realms are the same ones that have a row in the realm page table below; a realm
    // added here needs its page count there as well. Hub is in neither list.
    s.CreateObject("RealmManager")->AddComponent<RealmManager>()->ActiveRealms = {
        RealmID::Sabrae, RealmID::Ulvenne, RealmID::Zintobo2, RealmID::Kestrow4, RealmID::Maxovars,
        RealmID::Ulvenne2, RealmID::Sarandor, RealmID::Orvessa, RealmID::Zamirel};
    // Before the events hub, so that it is still there when the hub reports at teardown.
    s.CreateObject("AnalyticsManager")->AddComponent<OmrikAnalaticsManager>();
    // The explicit call is made on the new component before the managers below are added.
    s.CreateObject("EventsManager")->AddComponent<EventsManager>()->CreateSubManagers();
    s.CreateObject("ActivityManager")->AddComponent<ActivityManager>();
    s.CreateObject("StoryBookGlobalManager")->AddComponent<StoryBookGlobalManager>();
    // Page sides of every book that ships (a test holds these rows to the books' data).
    auto* pageCounts = s.CreateObject("StoryBookProgressManager")->AddComponent<StoryBookProgressManager>();
    pageCounts->_RealmStoryBookPageInfo = {{RealmID::Sabrae, 96},   {RealmID::Ulvenne, 68},  {RealmID::Zintobo2, 30},
                                           {RealmID::Kestrow4, 20}, {RealmID::Maxovars, 20}, {RealmID::Ulvenne2, 20},
                                           {RealmID::Sarandor, 20}, {RealmID::Orvessa, 20},  {RealmID::Zamirel, 20}};
    // Standalone books are counted under their own ids, apart from the realm's row: Sabrae has 96
    // sides in the table above, and its two books here have 24 and 12.
    pageCounts->_StandaloneStoryBookPageInfo = {{StoryBookID::Sabrae_TheLostLantern, 24},
                                                {StoryBookID::Sabrae_MoonlitMeadow, 12},
                                                {StoryBookID::Ulvenne_TheDragonEgg, 12},
                                                {StoryBookID::Ulvenne_CastleInTheClouds, 12}};
    s.CreateObject("InputManager")->AddComponent<OmrikInputManager>();
    s.CreateObject("ScreenShotManager")->AddComponent<ScreenShotManager>();
    s.CreateObject("UIAnimator")->AddComponent<OmrikUIAnimator>();
    s.CreateObject("PoolManager")->AddComponent<Patterns::OmrikPoolManager>();
    s.CreateObject("Utils")->AddComponent<OmrikUtils>();
    // The callback puts the app's own popup component on the handler object that Build passes to
    // it.
    PopupCanvas::Build(s, [](engine::GameObject& handler) { handler.AddComponent<ZorbelSpecificPopups>(); });
    s.CreateObject("RealmSpecificUiLoader")->AddComponent<RealmSpecificUiLoader>();
    // Both notification components sit on one object. The queue is made first because the other
    // component is given a pointer to it.
    auto* notificationObject = s.CreateObject("NotificationManager");
    auto* notificationQueue = notificationObject->AddComponent<NotificationManager>();
    auto* notifications = notificationObject->AddComponent<OmrikLocalNotificationManager>();
    notifications->_NotificationManager = notificationQueue;
    // If Load gives nothing, _Notifications keeps the value it was created with and the building
    // goes on.
    if (auto list = MobileNotificationsData::Load()) notifications->_Notifications = std::move(*list);
    // This pointer is kept, like those to the localisation, remote config and notification
    // components, for the initialiser at the end.
    auto* save = s.CreateObject("UserSaveDataManager")->AddComponent<UserSaveDataManager>();
    auto* loc = s.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    s.CreateObject("FontManager")->AddComponent<FontManager>();
    s.CreateObject("InternetMonitor")->AddComponent<InternetMonitor>();
    // With the global managers: the event realm's galleries read it inside their minigames.
    s.CreateObject("DailyRewardManager")->AddComponent<DailyRewardManager>();
    auto* cloud = s.CreateObject("CloudClients");
    cloud->AddComponent<AWS::OmrikAWSCognitoClient>();
    cloud->AddComponent<AWS::OmrikAWSS3Client>();
    s.CreateObject("AssetBundleDownloader")->AddComponent<AssetBundleDownloader>();
    auto* remote = s.CreateObject("RemoteConfigManager")->AddComponent<OmrikAnalyticsRemoteConfigManager>();
    s.CreateObject("StartupMusic")->AddComponent<StartupMusic>();
    s.CreateObject("OmrikReviewManager")->AddComponent<OmrikReviewManager>();
    s.CreateObject("OmrikClient")->AddComponent<OmrikClient>();
    s.CreateObject("EmailManager")->AddComponent<EmailManager>();
    s.CreateObject("ParentsSettingHandler")->AddComponent<ParentsSettingHandler>();
    s.CreateObject("ParentsCornerManager")->AddComponent<ParentsCornerManager>();
    // Adds the onboarding manager and its hub sequence to this same scene, still ahead of the
    // initialiser.
    BuildOnBoardingManager(s);
    // Last, so that every manager has registered itself before the initialiser's task starts.
    auto* init = s.CreateObject("GlobalManagersInitializer")->AddComponent<GlobalManagersInitializer>();
    // These pointers are set after AddComponent has returned, so code of the initialiser that runs
    // while it is being added cannot use them yet. They point to components of this scene, which
    // the initialiser does not own.
    init->_NotificationManager = notifications;
    init->_SaveDataManager = save;
    init->_LocManager = loc;
    init->_RemoteConfigManager = remote;
  });

  engine::SceneCatalog::Register(OmrikSceneManager::cAudio, [](Scene& s) { AudioContent::BuildAudioController(s); });
  // What the audio asks of the game state: the current realm and the context history.
  AudioHooks::CurrentRealm = []() -> std::optional<RealmID> {
    // Without a realm manager the audio gets no value, which it can tell apart from every realm,
    // Hub included.
    if (RealmManager* realms = RealmManager::Get()) return realms->CurrentRealm();
    return std::nullopt;
  };
  AudioHooks::CameFromRealmContext = [] {
    GameContextManager* contexts = GameContextManager::Get();
    // The answer is false when there is no context manager, the same as when the previous context
    // was another one.
    return contexts && contexts->WasPreviousContext(GameContextId::Realm);
  };
  // What the analytics event managers ask of the game state and the save.
  AnalyticsHooks::CurrentRealm = [] {
    RealmManager* realms = RealmManager::Get();
    // Unlike the audio's hook, this one returns a plain RealmID, so Hub is the answer when no
    // realm manager exists.
    return realms ? realms->CurrentRealm() : RealmID::Hub;
  };
  AnalyticsHooks::CurrentContext = []() -> std::optional<GameContextId> {
    // Here a missing manager gives an empty optional, so a caller has to test the result before
    // using it.
    if (GameContextManager* contexts = GameContextManager::Get()) return contexts->CurrentContextId();
    return std::nullopt;
  };
  AnalyticsHooks::CurrentActivity = [] {
    ActivityManager* activities = ActivityManager::Get();
    // Without an activity manager the answer is JigsawGame, which is an ordinary activity id and
    // not a marker for none.
    return activities ? activities->CurrentMiniGame : ActivityID::JigsawGame;
  };
  AnalyticsHooks::FirstInteractionRecorded = [](RealmID realm) {
    UserSaveDataManager* save = UserSaveDataManager::Get();
    // Without a save manager there is no record to read, and the interaction counts as not yet
    // recorded.
    if (!save) return false;
    const UserSaveData& record = save->UserSaveData();
    // Each case reads that realm's own flag from the save record. A realm without a case answers
    // false, so a new flag in the record has no effect here until it gets a case.
    switch (realm) {
      case RealmID::Hub: return record.IsUserFirstInteractOnHub;
      case RealmID::Sabrae: return record.IsUserFirstInteractOnSabraeRealm;
      case RealmID::Ulvenne: return record.IsUserFirstInteractOnUlvenneRealm;
      case RealmID::Zintobo2: return record.IsUserFirstInteractOnZintoboRealm;
      case RealmID::Kestrow4: return record.IsUserFirstInteractOnKestrow4Realm;
      default: return false;
    }
  };
  AnalyticsHooks::RecordFirstInteraction = [](RealmID realm) {
    // The writing side of the pair: it goes through the save manager, and without one the call
    // passes silently and nothing is recorded.
    if (UserSaveDataManager* save = UserSaveDataManager::Get()) save->UserRealmFirstInteraction(realm);
  };
}

}  // namespace zorbel
