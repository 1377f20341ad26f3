/*
 * Holds one save record in memory and keeps its file in step with it. Loading either migrates a
 * record of the current version and saves it at once, or sets the old file aside where needed and
 * starts a fresh record that reaches the disk with the first later save. The setters change the
 * record through UserSaveData(), which loads it on demand, and then call SavePlayerData, where the
 * refusal reason, the last-written state and the counters come together. Once a refusal reason is
 * set, nothing here clears it, so later saves of this manager fail without touching the file.
 */
#include "frame/save/UserSaveDataManager.h"

#include <limits>

#include "engine/io/Files.h"
#include "base/DebugUtils.h"
#include "frame/save/FilePaths.h"
#include "frame/save/Serialization.h"
#include "services/localization/LocalizationManager.h"
#include "services/notifications/OmrikLocalNotificationManager.h"

namespace OmrikVault {
namespace {
// Shared by every manager in the process, unlike the per-object save and write counts, so it
// outlives any one manager.
UserSaveRunStats sProcessStats;
}  // namespace

UserSaveRunStats UserSaveDataManager::ProcessSaveStats() { return sProcessStats; }
void UserSaveDataManager::ResetProcessSaveStats() { sProcessStats = {}; }

void UserSaveDataManager::Initialize() {
  DebugUtils::LogMessage(MessageFilter::System, "UserSaveDataManager.Initialize");
  LoadSaveData();
}

::OmrikVault::UserSaveData& UserSaveDataManager::UserSaveData() {
  // The dereference below relies on LoadSaveData leaving a record behind on every path, migrated
  // or fresh.
  if (!mUserSaveData) LoadSaveData();
  return *mUserSaveData;
}

// Not a plain re-read: each call that finds a usable file counts a launch and writes it back, so a
// stored SessionCount of 4 becomes 5, and a second call makes it 6. Changes not yet saved are
// replaced by what the file holds.
void UserSaveDataManager::LoadSaveData() {
  if (Serialization::FileExists(mFilePath)) {
    SerializationResult<::OmrikVault::UserSaveData> read =
        Serialization::ReadFileFromXML<::OmrikVault::UserSaveData>(mFilePath);
    // A file without a Version element reads as 4, which differs from 18, so it takes the
    // other-version path below.
    if (read && read->Version == CURRENT_USER_SAVEDATA_VERSION) {
      mUserSaveData = MigrateLoadedRecord(*read);
      // Saving straight away puts the new launch count on disk even if the run ends before
      // anything else is saved.
      SavePlayerData();
      return;
    }
    if (read) {
      // The record of another layout version is replaced by a fresh one; the player's file is
      // kept beside it.
      KeepFileAside(std::string(OTHER_VERSION_SUFFIX) + std::to_string(read->Version),
                    "the save file has layout version " + std::to_string(read->Version) + ", not " +
                        std::to_string(CURRENT_USER_SAVEDATA_VERSION));
    } else if (read.Kind() == SerializationErrorKind::Unavailable || read.Kind() == SerializationErrorKind::Io) {
      // Nothing says the file is damaged (no key, or its bytes could not be read): leave it, and
      // refuse to replace it in this run.
      DebugUtils::LogError("UserSaveDataManager: the save file cannot be read now ({0}); it is left as it is",
                           read.Error());
      // Control still reaches StartFreshRecord, so the app has a record to work with; only its
      // saves are blocked.
      RefuseSaves("the save file could not be read (" + read.Error() + ") and is left as it is");
    } else if (read.Kind() != SerializationErrorKind::Missing) {
      // Missing is left out because the file can vanish between the existence check and the read,
      // and then there is nothing to keep.
      KeepFileAside(UNREADABLE_SUFFIX, "the save file could not be read (" + read.Error() + ")");
    }
  }
  StartFreshRecord();
}

void UserSaveDataManager::StartFreshRecord() {
  const std::string_view folder = FilePaths::UserSaveDataFolder;
  // The result is dropped here because the folder is checked again below, where a second failed
  // attempt is logged. The record is created either way.
  if (!Serialization::DirectoryExists(folder)) (void)Serialization::CreateDirectory(folder);
  mUserSaveData = ::OmrikVault::UserSaveData::CreateNewSaveData();
  if (!Serialization::DirectoryExists(folder)) {
    SerializationResult<bool> created = Serialization::CreateDirectory(folder);
    if (!created) DebugUtils::LogError("Can't create user save data: {0}", created.Error());
  }
}

void UserSaveDataManager::KeepFileAside(std::string_view suffix, const std::string& why) {
  SerializationResult<std::string> path = Serialization::AddFullPath(mFilePath);
  // A path that cannot be resolved counts as a failed move and ends in the same refusal.
  std::optional<std::string> kept = path ? engine::MoveAside(*path, suffix) : std::nullopt;
  if (kept) {
    DebugUtils::LogWarning("The save file was set aside: {0}; it is kept as {1} and a fresh record is started", why,
                           *kept);
    return;
  }
  DebugUtils::LogError("The save file could not be set aside ({0}); a fresh record is started and it is left as it is",
                       why);
  // The old file still sits under the save name, so a later save would overwrite it; the refusal
  // prevents that.
  RefuseSaves(why + " and could not be moved aside");
}

void UserSaveDataManager::RefuseSaves(std::string reason) { mSaveRefusal = std::move(reason); }

::OmrikVault::UserSaveData UserSaveDataManager::MigrateLoadedRecord(const ::OmrikVault::UserSaveData& loaded) {
  ::OmrikVault::UserSaveData record = ::OmrikVault::UserSaveData::CreateNewSaveData();
  record.Version = loaded.Version;
  record.StoryBookProgress = loaded.StoryBookProgress;
  // Overrides the chapter and page counts just copied with 99 for every realm; of the loaded
  // progress only AllBooksUnlocked survives.
  UnlockAllStoryBook(record);
  record.ParentGameLength = loaded.ParentGameLength;
  record.ParentsCornerSettings.reset();
  record.ParentGameStartTime = loaded.ParentGameStartTime;
  // Cleared on every load, like IsInAppReviewPopUpShown below, so a true value in the file does
  // not carry into the next run.
  record.isUserLaunchedBefore = false;
  record.IsUserFirstInteractOnHub = loaded.IsUserFirstInteractOnHub;
  record.IsUserFirstInteractOnSabraeRealm = loaded.IsUserFirstInteractOnSabraeRealm;
  record.IsUserFirstInteractOnUlvenneRealm = loaded.IsUserFirstInteractOnUlvenneRealm;
  record.IsUserFirstInteractOnZintoboRealm = loaded.IsUserFirstInteractOnZintoboRealm;
  record.IsUserFirstInteractOnKestrow4Realm = loaded.IsUserFirstInteractOnKestrow4Realm;
  record.IsPromoStarted = loaded.IsPromoStarted;
  record.IsUserFinishHubOnBoarding = loaded.IsUserFinishHubOnBoarding;
  record.IsUserFinishSabraeOnBoarding = loaded.IsUserFinishSabraeOnBoarding;
  record.EasterEventVisited = loaded.EasterEventVisited;
  record.IsInAppReviewPopUpShown = false;
  record.IsNotificationPopUpShown = loaded.IsNotificationPopUpShown;
  record.AnnouncementPopUpShown = loaded.AnnouncementPopUpShown;
  // A record without the map gets three keys here, and the event key is added after the branch for
  // old and new maps alike.
  if (loaded.EventPopUpShown)
    record.EventPopUpShown = loaded.EventPopUpShown;
  else
    record.EventPopUpShown = DictionarySerializable<std::string, bool>{
        {"Tibbit", false}, {"Summer", false}, {"BackToSchool", false}};
  // Both branches leave a map in the optional, which this dereference needs.
  record.EventPopUpShown->TryAdd(std::string(EVENT_KEY), false);
  record.HighScores = loaded.HighScores;
  // A count at the top of the range stays there instead of wrapping to a negative count.
  record.SessionCount =
      loaded.SessionCount == std::numeric_limits<int>::max() ? loaded.SessionCount : loaded.SessionCount + 1;
  record.ChristmasRewardsClaimed = loaded.ChristmasRewardsClaimed;
  record.Language = loaded.Language;
  return record;
}

void UserSaveDataManager::SavePlayerData() {
  if (!mUserSaveData) {
    DebugUtils::LogWarning("SavePlayerData: no save record is loaded; nothing is written");
    return;
  }
  // Counts as a failed save, while the missing record above counts as neither success nor failure.
  if (!mSaveRefusal.empty()) {
    DebugUtils::LogError("Can't save player data: {0}", mSaveRefusal);
    ++sProcessStats.failed;
    return;
  }
  // mLastWritten carries the state of the previous write from call to call, which is what lets an
  // unchanged record skip the disk.
  SerializationResult<bool> written =
      Serialization::WriteFileToXMLIfChanged(*mUserSaveData, mFilePath, mLastWritten, CREATOR_TYPE);
  if (!written) {
    DebugUtils::LogError("Can't save player data: {0}", written.Error());
    ++sProcessStats.failed;
    return;
  }
  // The result's value tells whether bytes were written, its success whether the file is up to
  // date. Two saves with no change between them can give a save count of 2 and a write count of 1.
  if (*written) ++mWriteCount;
  ++mSaveCount;
  ++sProcessStats.succeeded;
}

void UserSaveDataManager::Save() {
  // The check avoids the warning SavePlayerData logs when no record is loaded.
  if (mUserSaveData) SavePlayerData();
}

void UserSaveDataManager::InitNotifications() {
  OmrikLocalNotificationManager* notifications = OmrikLocalNotificationManager::Get();
  if (!notifications) return;
  DebugUtils::LogMessage(MessageFilter::System, "ScheduleOneTimeAndRecurringNotifications");
  notifications->ScheduleOneTimeAndRecurringNotifications();
  // Zero holds only while the record is fresh from this run, since loading a stored 0 turns it
  // into 1.
  if (UserSaveData().SessionCount == 0) {
    DebugUtils::LogMessage(MessageFilter::System, "ScheduleAllFirstSessionNotifications");
    notifications->ScheduleAllFirstSessionNotifications();
  }
}

bool UserSaveDataManager::IsFirstSession() { return UserSaveData().SessionCount == 0; }

void UserSaveDataManager::AddEventPopupShown(const std::string& popup, bool value) {
  auto& shown = UserSaveData().EventPopUpShown;
  // The map is optional in the record, so an empty one is created before the key is set.
  if (!shown) shown.emplace();
  shown->Set(popup, value);
  SavePlayerData();
}

bool UserSaveDataManager::AlreadyShowedThisPopup(const std::string& popup) {
  const auto& shown = UserSaveData().EventPopUpShown;
  // No map, an unknown key and a stored false all answer "not shown".
  if (!shown) return false;
  const bool* value = shown->Find(popup);
  return value && *value;
}

void UserSaveDataManager::UserRealmFirstInteraction(RealmID realm) {
  ::OmrikVault::UserSaveData& record = UserSaveData();
  switch (realm) {
    case RealmID::Hub:
      record.IsUserFirstInteractOnHub = true;
      break;
    case RealmID::Sabrae:
      record.IsUserFirstInteractOnSabraeRealm = true;
      break;
    case RealmID::Ulvenne:
      record.IsUserFirstInteractOnUlvenneRealm = true;
      break;
    case RealmID::Zintobo2:
      record.IsUserFirstInteractOnZintoboRealm = true;
      break;
    case RealmID::Kestrow4:
      record.IsUserFirstInteractOnKestrow4Realm = true;
      break;
    default:
      // Leaves before the save below, as the record has not changed.
      return;
  }
  SavePlayerData();
}

void UserSaveDataManager::OnBoardingFinished() {
  UserSaveData().IsUserFinishHubOnBoarding = true;
  SavePlayerData();
}

void UserSaveDataManager::SabraeOnBoardingFinished() {
  UserSaveData().IsUserFinishSabraeOnBoarding = true;
  SavePlayerData();
}

void UserSaveDataManager::EasterEventVisited() {
  UserSaveData().EasterEventVisited = true;
  SavePlayerData();
}

void UserSaveDataManager::PromoStarted() {
  UserSaveData().IsPromoStarted = true;
  SavePlayerData();
}

void UserSaveDataManager::SaveLanguageChoice(eLanguage language) {
  UserSaveData().SaveLanguage(language);
  SavePlayerData();
}

eLanguage UserSaveDataManager::GetSavedLanguage() {
  // The choice is stored in the record before the save is tried, so the dereference below holds
  // even when the write fails or is refused.
  if (!UserSaveData().Language) SaveLanguageChoice(LocalizationManager::GetSystemLanguage());
  return *UserSaveData().Language;
}

bool UserSaveDataManager::SaveActivityScore(const std::string& eventName, int Score, bool HigherBetter) {
  // The comparison is done before saving, and its answer is returned even if the save fails.
  const bool best = UserSaveData().AddActivityScore(eventName, Score, HigherBetter);
  SavePlayerData();
  return best;
}

void UserSaveDataManager::UnlockAllPages(const std::map<RealmID, int>& realmBookNumberOfChapters) {
  ::OmrikVault::StoryBookProgress& progress = UserSaveData().StoryBookProgress;
  DictionarySerializable<RealmID, int> chapters;
  // Walks every realm rather than the given map, so the result has an entry for each: with only
  // Hub mapped to 5, Hub gets 5 and the others 0. These counts last until the next load, which
  // sets 99 again.
  for (const auto& entry : engine::EnumTraits<RealmID>::kEntries) {
    auto found = realmBookNumberOfChapters.find(entry.value);
    chapters.TryAdd(entry.value, found == realmBookNumberOfChapters.end() ? 0 : found->second);
  }
  progress.ChaptersUnlocked = std::move(chapters);
  progress.AllBooksUnlocked = true;
  SavePlayerData();
}

void UserSaveDataManager::ResetBookProgress() {
  ::OmrikVault::StoryBookProgress& progress = UserSaveData().StoryBookProgress;
  // The zeros hold for this run; the next load opens chapters and pages again, while
  // AllBooksUnlocked stays false.
  progress.ChaptersUnlocked = ::OmrikVault::StoryBookProgress::EveryRealm(0);
  progress.PagesUnlocked = ::OmrikVault::StoryBookProgress::EveryRealm(0);
  progress.AllBooksUnlocked = false;
  SavePlayerData();
}

// Changes only the record passed in and leaves AllBooksUnlocked alone; saving is up to the caller.
void UserSaveDataManager::UnlockAllStoryBook(::OmrikVault::UserSaveData& record) {
  record.StoryBookProgress.ChaptersUnlocked =
      ::OmrikVault::StoryBookProgress::EveryRealm(::OmrikVault::StoryBookProgress::kEverythingUnlocked);
  record.StoryBookProgress.PagesUnlocked =
      ::OmrikVault::StoryBookProgress::EveryRealm(::OmrikVault::StoryBookProgress::kEverythingUnlocked);
}

void UserSaveDataManager::OnDestroy() {
  // The last save comes before the base step, while this manager is still in place.
  if (mUserSaveData) SavePlayerData();
  OmrikSingleton<UserSaveDataManager>::OnDestroy();
}

}  // namespace OmrikVault
