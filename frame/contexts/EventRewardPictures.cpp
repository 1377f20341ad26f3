#include "frame/contexts/EventRewardPictures.h"

#include "frame/rewards/DailyRewardManager.h"

namespace OmrikVault {
namespace {

EventRewardPictures& Installed() {
  static EventRewardPictures answers;
  return answers;
}

}  // namespace

void EventRewardPictures::Install(EventRewardPictures answers) { Installed() = std::move(answers); }
void EventRewardPictures::Uninstall() { Installed() = EventRewardPictures{}; }

std::optional<RewardPictureTable> EventRewardPictures::EarnedPictures(RewardType type) {
  const EventRewardPictures& a = Installed();
  if (a.earnedPictures) return a.earnedPictures(type);
  DailyRewardManager* rewards = DailyRewardManager::Get();
  if (!rewards) return std::nullopt;
  const DailyRewardTracker& tracker = rewards->GetDailyRewardTracker();
  return type == RewardType::Picture ? tracker.PaintingGameData : tracker.JigsawGameData;
}

std::vector<std::string> EventRewardPictures::ComingSoonDays(RewardType type) {
  const EventRewardPictures& a = Installed();
  if (a.comingSoonDays) return a.comingSoonDays(type);
  DailyRewardManager* rewards = DailyRewardManager::Get();
  return rewards ? rewards->CheckForComingSoonPictures(type) : std::vector<std::string>{};
}

}  // namespace OmrikVault
