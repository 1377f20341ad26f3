/*
 * Keeps the player's place in the shipped reward table and records claims. Awake loads the table
 * and then the progress record; the number of entries in ObjectsData is the index of the next
 * reward, so the table's order matters. A claim runs from GetRewardId through
 * AddRewardIntoTheCollection to Save. CollectReward does not ask ShouldShowBonus, so a caller that
 * wants one claim a day must ask first. Load decides through mSavesRefused whether Save may write
 * at all.
 */
#include "frame/rewards/DailyRewardManager.h"

#include <algorithm>
#include <chrono>

#include "base/DebugUtils.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "frame/save/Serialization.h"
#include "frame/save/SerializationResources.h"
#include "frame/save/UserSaveDataManager.h"
#include "services/analytics/EventsManager.h"
#include "services/network/InternetMonitor.h"

namespace OmrikVault {

// --- the table ---

std::optional<DailyRewardTable> DailyRewardDataHandler::Load() {
  // The text is loaded here only to learn whether the table exists; ReadFileFromXML is then given
  // the path, not this text.
  if (engine::Resources::LoadText(LoadPath)) return SerializationResources::ReadFileFromXML<DailyRewardTable>(LoadPath);
  // The table ships with the app; a build without it says so and goes on without rewards.
  engine::Log::Info("File doesnt exist, creating...");
  return std::nullopt;
}

bool DailyRewardDataHandler::Save(const DailyRewardTable& table) {
  SerializationStatus written = SerializationResources::WriteFileToXML(table, SavePath);
  if (!written) DebugUtils::LogError("Can't write the reward table: {0}", written.Error());
  return static_cast<bool>(written);
}

// --- the progress record ---

void DailyRewardTracker::OnCreateTracker() {
  RewardsIds.clear();
  ObjectsData.clear();
  ObjectCollectionDate.clear();
  PaintingGameData.Clear();
  JigsawGameData.Clear();
  PaintingGameData.Add(RealmID::SarandorEvent, {});
  JigsawGameData.Add(RealmID::SarandorEvent, {});
}

int DailyRewardTracker::GetFormattedDay() { return GetFormattedDay(engine::Clock::Current()); }

int DailyRewardTracker::GetFormattedDay(const engine::Clock& clock) {
  using namespace std::chrono;
  const engine::SystemTime utc = clock.UtcNow();
  // The offset is added before the cut to whole days, so the day changes at local midnight: 23:30
  // UTC at an offset of +1 hour already belongs to the next day.
  const sys_days day = floor<days>(utc + clock.LocalOffset(utc));
  const year_month_day date(day);
  const sys_days firstOfYear = sys_days(date.year() / January / 1);
  // The day difference starts at 0, hence the + 1: 5 March 2024 gives 2024065. Three digits hold
  // any day of the year, so keys grow across New Year, from 2024366 to 2025001, and can be
  // compared with <.
  return static_cast<int>(date.year()) * 1000 + static_cast<int>((day - firstOfYear).count()) + 1;
}

// --- the manager ---

void DailyRewardManager::Awake() {
  OmrikSingleton<DailyRewardManager>::Awake();
  // The progress file of an older release, never read.
  if (Serialization::FileExists(cOldTrackerPath)) {
    SerializationStatus removed = Serialization::DeleteFile(cOldTrackerPath);
    if (!removed) DebugUtils::LogWarning("Can't remove {0}: {1}", cOldTrackerPath, removed.Error());
  }
  Initialise();
}

void DailyRewardManager::Initialise() {
  std::optional<DailyRewardTable> table = DailyRewardDataHandler::Load();
  // With an empty table GetRewardId returns an empty id and ClaimedAllRewards is true, so
  // CollectReward records nothing.
  mDailyRewardData = table ? std::move(*table) : DailyRewardTable{};
  Load();
}

void DailyRewardManager::Load() {
  // Each load judges the file afresh, so an earlier refusal ends if the file can be read now.
  mSavesRefused = false;
  if (Serialization::FileExists(cTrackerPath)) {
    SerializationResult<DailyRewardTracker> read = Serialization::ReadFileFromXML<DailyRewardTracker>(cTrackerPath);
    if (read) {
      mDailyRewardTracker = std::move(read).Value();
      // Both realms' lists are there even in a file that left one out.
      if (!mDailyRewardTracker.PaintingGameData.ContainsKey(RealmID::SarandorEvent))
        mDailyRewardTracker.PaintingGameData.Add(RealmID::SarandorEvent, {});
      if (!mDailyRewardTracker.JigsawGameData.ContainsKey(RealmID::SarandorEvent))
        mDailyRewardTracker.JigsawGameData.Add(RealmID::SarandorEvent, {});
      return;
    }
    // These errors do not show that the content is bad, so the file may still hold good progress.
    // The run goes on with an empty record in memory, and the flag keeps that record from
    // replacing the file.
    if (read.Kind() == SerializationErrorKind::Unavailable || read.Kind() == SerializationErrorKind::Io ||
        read.Kind() == SerializationErrorKind::RefusedPath) {
      DebugUtils::LogError("Can't read the daily rewards now ({0}); the file is left as it is", read.Error());
      mDailyRewardTracker.OnCreateTracker();
      mSavesRefused = true;
      return;
    }
    SerializationResult<std::string> path = Serialization::AddFullPath(cTrackerPath);
    // The move has to come before CreateNewFile, which saves to the same path. A path that can't
    // be built counts as a failed move.
    std::optional<std::string> kept = path ? engine::MoveAside(*path, ".unreadable") : std::nullopt;
    if (!kept) {
      DebugUtils::LogError("The daily rewards could not be read nor kept aside; the file is left as it is");
      mDailyRewardTracker.OnCreateTracker();
      mSavesRefused = true;
      return;
    }
    DebugUtils::LogWarning("The daily rewards could not be read; the file is kept as {0}", *kept);
  }
  // Reached when there was no file or the damaged one has been moved away; mSavesRefused is still
  // false here, so the fresh record can be written.
  CreateNewFile();
}

void DailyRewardManager::CreateNewFile() {
  mDailyRewardTracker = DailyRewardTracker{};
  mDailyRewardTracker.OnCreateTracker();
  Save();
}

void DailyRewardManager::Save() {
  if (mSavesRefused) {
    DebugUtils::LogError("Can't save the daily rewards: the file could not be read and is left as it is");
    return;
  }
  // The whole record is written each time, so a claim whose save failed stays in memory and goes
  // out with the next save that succeeds.
  SerializationStatus written = Serialization::WriteFileToXML(mDailyRewardTracker, cTrackerPath);
  if (!written) DebugUtils::LogError("Can't save the daily rewards: {0}", written.Error());
}

// Only the last date counts, and the end of the table is not considered here; ClaimedAllRewards
// answers that. With a last key of 2024065 the answer is false on that day and true from 2024066.
// Without a monitor the network counts as up.
bool DailyRewardManager::ShouldShowBonus() const {
  if (InternetMonitor* monitor = InternetMonitor::Get(); monitor && monitor->InternetStatus == eInternetStatus::INTERNET_DOWN)
    return false;
  const std::vector<int>& dates = mDailyRewardTracker.ObjectCollectionDate;
  if (dates.empty()) return true;
  return dates.back() < DailyRewardTracker::GetFormattedDay();
}

bool DailyRewardManager::ClaimedAllRewards() const {
  // The comparison is >= so that a record with 7 claims still counts as complete against a table
  // of 5.
  return mDailyRewardTracker.ObjectCollectionDate.size() >= mDailyRewardData.Count();
}

std::string DailyRewardManager::GetRewardId() const {
  const std::size_t next = mDailyRewardTracker.ObjectsData.size();
  if (next >= mDailyRewardData.Count()) return {};
  // After two claims the index is 2, the third entry. Putting an entry ahead of claimed ones would
  // therefore shift which reward comes next.
  return (mDailyRewardData.begin() + static_cast<std::ptrdiff_t>(next))->first;
}

// Finds the reward by position, not by the stored id, and gives null when there are more claims
// than table entries. The pointer leads into mDailyRewardData, so it must not be kept across
// Initialise.
const DailyReward* DailyRewardManager::LastClaimed() const {
  const std::size_t count = mDailyRewardTracker.ObjectsData.size();
  if (count == 0 || count > mDailyRewardData.Count()) return nullptr;
  return &(mDailyRewardData.begin() + static_cast<std::ptrdiff_t>(count - 1))->second;
}

std::string DailyRewardManager::GetRewardImageId() const {
  const DailyReward* last = LastClaimed();
  return last ? last->RewardObject : std::string();
}

RewardType DailyRewardManager::GetRewardType() const {
  const DailyReward* last = LastClaimed();
  return last ? last->RewardType : RewardType::Jigsaw;
}

void DailyRewardManager::CollectReward() {
  // The id is taken before recording, because recording moves the next position on.
  const std::string id = GetRewardId();
  if (id.empty()) {
    DebugUtils::LogWarning("Every daily reward is claimed; nothing is recorded");
    return;
  }
  AddRewardIntoTheCollection(id);
  Save();
}

// Changes the record in memory only; the caller has to save. Claimed ids are not checked for
// repeats, and each call moves the next position on by one whichever id is given.
void DailyRewardManager::AddRewardIntoTheCollection(const std::string& rewardId) {
  const DailyReward* reward = mDailyRewardData.Find(rewardId);
  if (!reward) {
    DebugUtils::LogError("No daily reward {0} in the table", rewardId);
    return;
  }
  DailyRewardTracker& t = mDailyRewardTracker;
  t.RewardsIds.push_back(rewardId);
  DailyRewardTracker::PictureLists& lists = reward->RewardType == RewardType::Picture ? t.PaintingGameData : t.JigsawGameData;
  ActivityPicture picture;
  picture.Path = std::string(engine::EnumName(RealmID::SarandorEvent)) + "/" + reward->RewardObject;
  lists[RealmID::SarandorEvent].push_back(std::move(picture));
  t.ObjectsData.push_back(rewardId);
  // Must grow together with ObjectsData: ClaimedAllRewards counts the dates, while GetRewardId
  // counts the objects.
  t.ObjectCollectionDate.push_back(DailyRewardTracker::GetFormattedDay());
  EventsManager* events = EventsManager::Get();
  if (SarandorEventEventsManager* sarandor = events ? events->GetSarandorEventManager() : nullptr) {
    // The new claim is already counted here. With 7 rewards, claims 1 to 6 report their number and
    // the 7th reports only the last-reward event. Without an events manager the claim still
    // stands.
    if (t.ObjectsData.size() == mDailyRewardData.Count())
      sarandor->OnLastRewardClaimed();
    else
      sarandor->OnRewardClaimed(static_cast<int>(t.ObjectsData.size()));
  }
}

std::vector<std::string> DailyRewardManager::CheckForComingSoonPictures(RewardType type) const {
  std::vector<std::string> days;
  const std::vector<std::string>& claimed = mDailyRewardTracker.RewardsIds;
  for (const auto& [id, reward] : mDailyRewardData)
    if (reward.RewardType == type && std::find(claimed.begin(), claimed.end(), id) == claimed.end())
      days.push_back(std::to_string(reward.Day));
  return days;
}

// Zero is below any current day key, so a new claim is possible at once, while the number of
// dates, and so ClaimedAllRewards, stays the same.
void DailyRewardManager::ResetDailyRewardDates() {
  for (int& day : mDailyRewardTracker.ObjectCollectionDate) day = 0;
}

}  // namespace OmrikVault
