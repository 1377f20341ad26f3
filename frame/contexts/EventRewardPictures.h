#pragma once
// What the galleries ask of the event realm's daily rewards, which sit above the frame: the
// pictures the player has earned so far and the days of the rewards still to come. The realm
// world installs the answers (the app does so as it starts); until then the event realm has no
// picture table and no coming-soon days.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/DictionarySerializable.h"
#include "base/RealmID.h"
#include "frame/popups/ActivityPicture.h"

namespace OmrikVault {

// The kinds of picture the daily rewards give.
enum class RewardType : int { Jigsaw = 0, Picture = 1 };

using RewardPictureTable = DictionarySerializable<RealmID, std::vector<ActivityPicture>>;

struct EventRewardPictures {
  // The earned pictures of that kind, per realm (paths "SarandorEvent/<picture>", in the order
  // collected); nothing when no reward record exists.
  std::function<std::optional<RewardPictureTable>(RewardType)> earnedPictures;
  // The day numbers, as text and in reward-table order, of the rewards of that kind not yet
  // collected.
  std::function<std::vector<std::string>(RewardType)> comingSoonDays;

  static void Install(EventRewardPictures answers);
  static void Uninstall();

  static std::optional<RewardPictureTable> EarnedPictures(RewardType type);
  static std::vector<std::string> ComingSoonDays(RewardType type);
};

}  // namespace OmrikVault
