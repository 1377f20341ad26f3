#pragma once
// The player's one save record: storybook progress, the parents' play-time limit, first-visit
// and onboarding flags, popups already shown, high scores, the number of launches, claimed
// Christmas rewards and the chosen language. Written as the XML root element UserSaveData with
// the elements in the order Visit lists them; a reader ignores elements it does not know.
#include <optional>
#include <string>
#include <string_view>

#include "engine/xml/DateTime.h"
#include "base/RealmID.h"
#include "base/eLanguage.h"
#include "frame/save/DictionarySerializable.h"
#include "frame/save/StoryBookProgress.h"
#include "frame/save/ParentsCornerSettings.h"

namespace OmrikVault {

struct UserSaveData {
  static constexpr std::string_view kXmlTypeName = "UserSaveData";
  // What a file without a Version element reads as, so that such a file is never taken for
  // the current layout.
  static constexpr int kUnversioned = 4;

  int Version = kUnversioned;
  ::OmrikVault::StoryBookProgress StoryBookProgress;
  ::OmrikVault::ParentsCornerSettings::GameLengthPreset ParentGameLength =
      ::OmrikVault::ParentsCornerSettings::GameLengthPreset::Short;
  // Kept by the parents' corner in its own file; the save holds the element but never fills it.
  std::optional<::OmrikVault::ParentsCornerSettings> ParentsCornerSettings;
  engine::DateTime ParentGameStartTime;
  bool isUserLaunchedBefore = false;
  bool IsUserFirstInteractOnHub = false;
  bool IsUserFirstInteractOnSabraeRealm = false;
  bool IsUserFirstInteractOnUlvenneRealm = false;
  bool IsUserFirstInteractOnZintoboRealm = false;
  bool IsUserFirstInteractOnKestrow4Realm = false;
  bool IsPromoStarted = false;
  bool IsUserFinishHubOnBoarding = false;
  bool IsUserFinishSabraeOnBoarding = false;
  bool EasterEventVisited = false;
  bool IsInAppReviewPopUpShown = false;
  bool IsNotificationPopUpShown = false;
  DictionarySerializable<RealmID, bool> AnnouncementPopUpShown;
  // Absent in files of older layouts; loading fills it in.
  std::optional<DictionarySerializable<std::string, bool>> EventPopUpShown;
  DictionarySerializable<std::string, int> HighScores;
  int SessionCount = 0;
  int ChristmasRewardsClaimed = 0;
  std::optional<eLanguage> Language;

  // The record of a first launch: current version, everything in the storybook open, no play
  // limit, created now (local time), every popup unseen, the device language.
  static UserSaveData CreateNewSaveData();

  // Records a score for an event and returns whether it is the event's new best: the first
  // score always is; later ones when strictly higher (HigherBetter) or strictly lower. Only a
  // new best replaces the stored score.
  bool AddActivityScore(const std::string& eventName, int Score, bool HigherBetter);
  void SaveLanguage(eLanguage language) { Language = language; }

  template <class V>
  void Visit(V& v) {
    v("Version", Version);
    v("StoryBookProgress", StoryBookProgress);
    v("ParentGameLength", ParentGameLength);
    v("ParentsCornerSettings", ParentsCornerSettings);
    v("ParentGameStartTime", ParentGameStartTime);
    v("isUserLaunchedBefore", isUserLaunchedBefore);
    v("IsUserFirstInteractOnHub", IsUserFirstInteractOnHub);
    v("IsUserFirstInteractOnSabraeRealm", IsUserFirstInteractOnSabraeRealm);
    v("IsUserFirstInteractOnUlvenneRealm", IsUserFirstInteractOnUlvenneRealm);
    v("IsUserFirstInteractOnZintoboRealm", IsUserFirstInteractOnZintoboRealm);
    v("IsUserFirstInteractOnKestrow4Realm", IsUserFirstInteractOnKestrow4Realm);
    v("IsPromoStarted", IsPromoStarted);
    v("IsUserFinishHubOnBoarding", IsUserFinishHubOnBoarding);
    v("IsUserFinishSabraeOnBoarding", IsUserFinishSabraeOnBoarding);
    v("EasterEventVisited", EasterEventVisited);
    v("IsInAppReviewPopUpShown", IsInAppReviewPopUpShown);
    v("IsNotificationPopUpShown", IsNotificationPopUpShown);
    v("AnnouncementPopUpShown", AnnouncementPopUpShown);
    v("EventPopUpShown", EventPopUpShown);
    v("HighScores", HighScores);
    v("SessionCount", SessionCount);
    v("ChristmasRewardsClaimed", ChristmasRewardsClaimed);
    v("Language", Language);
  }

  friend bool operator==(const UserSaveData&, const UserSaveData&) = default;
};

}  // namespace OmrikVault
