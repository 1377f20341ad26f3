/*
 * Builds the save record of a first launch and keeps the best score per event. Both work only in
 * memory; writing the file is left to the manager that owns the record.
 */
#include "frame/save/UserSaveData.h"

#include "engine/core/Clock.h"
#include "frame/save/UserSaveDataManager.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {

UserSaveData UserSaveData::CreateNewSaveData() {
  UserSaveData record;
  record.Version = UserSaveDataManager::CURRENT_USER_SAVEDATA_VERSION;
  record.StoryBookProgress = ::OmrikVault::StoryBookProgress{};
  record.ParentGameLength = ::OmrikVault::ParentsCornerSettings::GameLengthPreset::UnlimitedTime;
  // The offset is taken for the same instant that is converted, so time and offset agree even
  // around a clock change.
  const engine::Clock& clock = engine::Clock::Current();
  const auto now = clock.UtcNow();
  record.ParentGameStartTime = engine::DateTime::FromSystemTime(now, engine::DateTimeKind::Local, clock.LocalOffset(now));
  record.AnnouncementPopUpShown = {{RealmID::Kestrow4, false}, {RealmID::SarandorEvent, false}, {RealmID::Hub, false}};
  record.EventPopUpShown = DictionarySerializable<std::string, bool>{
      {"Tibbit", false}, {"Summer", false},  {"BackToSchool", false},
      {"Halloween", false}, {"Orvessa", false}, {std::string(UserSaveDataManager::EVENT_KEY), false}};
  // Zero marks the first session; the manager's load step raises it to 1 on the next launch.
  record.SessionCount = 0;
  record.ChristmasRewardsClaimed = 0;
  record.Language = LocalizationManager::GetSystemLanguage();
  return record;
}

bool UserSaveData::AddActivityScore(const std::string& eventName, int Score, bool HigherBetter) {
  int* stored = HighScores.Find(eventName);
  if (!stored) {
    HighScores.Set(eventName, Score);
    return true;
  }
  // A tie is no new best: 50 against a stored 50 returns false either way.
  const bool better = HigherBetter ? Score > *stored : Score < *stored;
  if (better) *stored = Score;
  return better;
}

}  // namespace OmrikVault
