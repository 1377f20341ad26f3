/*
 * Holds a single replaceable set of answers and forwards each query to it, falling back to an
 * empty result when that function is not set.
 */
#include "frame/contexts/EventRewardPictures.h"

namespace OmrikVault {
namespace {

EventRewardPictures& Installed() {
  static EventRewardPictures answers;
  return answers;
}

}  // namespace

void EventRewardPictures::Install(EventRewardPictures answers) { Installed() = std::move(answers); }
void EventRewardPictures::Uninstall() { Installed() = EventRewardPictures{}; }

// Callers must test the result before reading it: nullopt is distinct from a table that is present
// but empty.
std::optional<RewardPictureTable> EventRewardPictures::EarnedPictures(RewardType type) {
  const EventRewardPictures& a = Installed();
  return a.earnedPictures ? a.earnedPictures(type) : std::nullopt;
}

std::vector<std::string> EventRewardPictures::ComingSoonDays(RewardType type) {
  const EventRewardPictures& a = Installed();
  return a.comingSoonDays ? a.comingSoonDays(type) : std::vector<std::string>{};
}

}  // namespace OmrikVault
