#pragma once
// Owner of the player's save record for the whole run. It loads the record at start-up and
// brings it up to date, starts a fresh one when the file is missing or of another layout
// version, answers the rest of the app's questions about it, and writes the file after every
// change, at every context change and when it is destroyed.
//
// The file is "UserSaveData/UserSaveData.xml" in the versioned save folder. The player's file is
// never overwritten by a fresh record:
// - a file whose bytes were read but are not a record (damaged, truncated, written with another
//   key) is renamed aside as "UserSaveData.xml.unreadable" (a number added when that name is
//   taken by anything), once, with one warning, and a fresh record starts;
// - a record of another layout version is renamed aside as "UserSaveData.xml.version<N>"
//   (numbered the same way), with a warning, before the fresh record is saved;
// - a file that cannot be read at all (an I/O error, no permission), or cannot be judged (no
//   file key or cipher), or cannot be moved aside, is left where it is: the run goes on with a
//   fresh record in memory and every save of the run is refused (each logged) rather than
//   replace it.
// A save whose record text equals the one last written, to a file nobody has touched since,
// writes nothing.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "base/eLanguage.h"
#include "frame/save/SerializationBase.h"
#include "frame/save/UserSaveData.h"

namespace OmrikVault {

struct UserSaveRunStats {
  int succeeded = 0;
  int failed = 0;
};

class UserSaveDataManager : public OmrikSingleton<UserSaveDataManager> {
 public:
  static constexpr std::string_view mFilePath = "UserSaveData/UserSaveData.xml";
  static constexpr int CURRENT_USER_SAVEDATA_VERSION = 18;
  static constexpr std::string_view EVENT_KEY = "Christmas";
  // Written into the header of development-build files.
  static constexpr std::string_view CREATOR_TYPE = "OmrikVault.UserSaveDataManager";
  // Added to the name of a save file that could not be read when it is moved aside.
  static constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable";
  // Added, with the layout version, to the name of a save of another version moved aside.
  static constexpr std::string_view OTHER_VERSION_SUFFIX = ".version";

  // Loads the save, or creates a fresh one.
  void Initialize();
  // The record; loaded first when none is.
  ::OmrikVault::UserSaveData& UserSaveData();
  bool HasSaveData() const { return mUserSaveData.has_value(); }
  // Load, bring up to date, or create.
  void LoadSaveData();
  // Writes the record now. Without a loaded record nothing is written, so that an empty record
  // never replaces the player's file.
  void SavePlayerData();
  // SavePlayerData when a record is loaded.
  void Save();
  // When the notification manager is there: requests the one-time and recurring
  // notifications, and in the first run the first-session ones. The manager cannot schedule
  // yet, so the requests are logged (under System) for now.
  void InitNotifications();

  bool IsFirstSession();
  // Sets the popup's shown flag, adding the key or overwriting it, and saves.
  void AddEventPopupShown(const std::string& popup, bool value);
  bool AlreadyShowedThisPopup(const std::string& popup);
  // Sets the first-visit flag of Hub, Sabrae, Ulvenne, Zintobo2 or Kestrow4 and saves; any
  // other realm changes and saves nothing.
  void UserRealmFirstInteraction(RealmID realm);
  void OnBoardingFinished();
  void SabraeOnBoardingFinished();
  void EasterEventVisited();
  void PromoStarted();
  void SaveLanguageChoice(eLanguage language);
  // The saved language; the device language is saved first when none is.
  eLanguage GetSavedLanguage();
  // Records the score (UserSaveData::AddActivityScore), saves whatever the outcome, and returns
  // whether it is a new best.
  bool SaveActivityScore(const std::string& eventName, int Score, bool HigherBetter);
  // Opens every chapter of every realm's book as far as the book goes (the storybook reader's
  // chapter count per realm; 0 for a realm it does not list) and marks every book open; pages
  // stay as they are. Saves.
  void UnlockAllPages(const std::map<RealmID, int>& realmBookNumberOfChapters);
  // Closes every chapter and page of every realm's book. Saves.
  void ResetBookProgress();
  // Opens every chapter and page of the record's books (99 each).
  static void UnlockAllStoryBook(::OmrikVault::UserSaveData& record);

  // What every load of an existing file does to the record read from it: a fresh record that
  // carries over what the player earned, with the storybook opened, the launch counted and the
  // event popups completed.
  static ::OmrikVault::UserSaveData MigrateLoadedRecord(const ::OmrikVault::UserSaveData& loaded);

  // Saves (when a record is loaded), then the base's destroy step.
  void OnDestroy() override;

  // How many saves of this run succeeded (written, or already on disk as they stand).
  int saveCount() const { return mSaveCount; }
  // How many times the file was actually written in this run.
  int writeCount() const { return mWriteCount; }
  // Why the saves of this run are refused; empty while they are not.
  const std::string& saveRefusal() const { return mSaveRefusal; }

  // Counts over every manager of the process, for the app's exit code: a run in which saves
  // were attempted and none succeeded has lost the player's progress.
  static UserSaveRunStats ProcessSaveStats();
  static void ResetProcessSaveStats();

 private:
  void StartFreshRecord();
  // Moves the file aside under the suffix; on failure the saves of the run are refused.
  void KeepFileAside(std::string_view suffix, const std::string& why);
  void RefuseSaves(std::string reason);

  std::optional<::OmrikVault::UserSaveData> mUserSaveData;
  int mSaveCount = 0;
  int mWriteCount = 0;
  std::string mSaveRefusal;
  SerializationBase::WrittenFile mLastWritten;
};

}  // namespace OmrikVault
