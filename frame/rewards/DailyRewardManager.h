#pragma once
// The event realm's reward-a-day: the shipped table and the player's progress file
// "DailyRewardTracker.xml" in the versioned save folder. It lives with the global managers, so
// that the event realm's galleries find it inside their minigames too.
//
// Files: a progress file that is not a record (damaged, written by a stranger) is renamed aside
// as "DailyRewardTracker.xml.unreadable" with a warning, and a fresh one is saved; one that
// cannot be judged now (no file key, a read the disk refused) is left as it is and nothing is
// written over it in this run. A missing table is logged; the app never writes into its own
// resource folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OmrikSingleton.h"
#include "frame/rewards/DailyReward.h"

namespace OmrikVault {

class DailyRewardManager : public OmrikSingleton<DailyRewardManager> {
 public:
  static constexpr std::string_view cTrackerPath = "DailyRewardTracker.xml";
  static constexpr std::string_view cOldTrackerPath = "DailyBonus.xml";

  void Awake() override;

  const DailyRewardTracker& GetDailyRewardTracker() const { return mDailyRewardTracker; }
  const DailyRewardTable& RewardTable() const { return mDailyRewardData; }

  // A reward may be claimed now: the network is not reported down, and nothing was claimed
  // today (the last claim's day key is below today's).
  bool ShouldShowBonus() const;
  // At least as many claims as the table has rewards.
  bool ClaimedAllRewards() const;
  // Records the next reward and saves; nothing past the table's end.
  void CollectReward();
  // The next reward's id; empty past the table's end.
  std::string GetRewardId() const;
  // Picture and type of the reward claimed last (empty and Jigsaw when none).
  std::string GetRewardImageId() const;
  RewardType GetRewardType() const;
  void AddRewardIntoTheCollection(const std::string& rewardId);
  // The day numbers of the rewards of that type still to come, in table order.
  std::vector<std::string> CheckForComingSoonPictures(RewardType type) const;

  void Initialise();
  void Load();
  void CreateNewFile();
  void Save();
  // Developer resets of the live record (reach the file with the next save).
  void ResetDailyRewards() { mDailyRewardTracker.OnCreateTracker(); }
  void ResetDailyRewardDates();

  bool SavesRefused() const { return mSavesRefused; }

 private:
  const DailyReward* LastClaimed() const;

  DailyRewardTracker mDailyRewardTracker;
  DailyRewardTable mDailyRewardData;
  bool mSavesRefused = false;
};

}  // namespace OmrikVault
