#pragma once
// The event realm's daily rewards as data: the shipped table (one entry per reward, given in the
// table's order) and the player's progress record.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DictionarySerializable.h"
#include "base/RealmID.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Clock.h"
#include "frame/popups/ActivityPicture.h"

namespace OmrikVault {

enum class RewardType { Jigsaw = 0, Picture = 1 };

struct DailyReward {
  static constexpr std::string_view kXmlTypeName = "DailyReward";
  ::OmrikVault::RewardType RewardType = ::OmrikVault::RewardType::Jigsaw;
  std::string RewardObject;  // the picture's resource name, without its folder
  int Day = 0;               // the day number shown on a gallery's tile of a reward to come

  template <class V>
  void Visit(V& v) {
    v("RewardType", RewardType);
    v("RewardObject", RewardObject);
    v("Day", Day);
  }
};

using DailyRewardTable = DictionarySerializable<std::string, DailyReward>;

class DailyRewardDataHandler {
 public:
  static constexpr std::string_view LoadPath = "XML/DailyRewardData";
  static constexpr std::string_view SavePath = "XML/DailyRewardData.xml";
  // The shipped table, or nothing (with the log line "File doesnt exist, creating...").
  static std::optional<DailyRewardTable> Load();
  // Authoring: writes the table under the resource folder. Nothing in the app calls it.
  static bool Save(const DailyRewardTable& table);
};

class DailyRewardTracker {
 public:
  static constexpr std::string_view kXmlTypeName = "DailyRewardTracker";
  using PictureLists = DictionarySerializable<RealmID, std::vector<ActivityPicture>>;

  std::vector<std::string> RewardsIds;
  PictureLists PaintingGameData;
  PictureLists JigsawGameData;
  std::vector<std::string> ObjectsData;
  std::vector<int> ObjectCollectionDate;

  // Empty lists; both picture maps hold an empty list under SarandorEvent.
  void OnCreateTracker();

  // The local calendar date as year × 1000 + day of the year (1 January is 1).
  static int GetFormattedDay();
  static int GetFormattedDay(const engine::Clock& clock);

  template <class V>
  void Visit(V& v) {
    v("RewardsIds", RewardsIds);
    v("PaintingGameData", PaintingGameData);
    v("JigsawGameData", JigsawGameData);
    v("ObjectsData", ObjectsData);
    v("ObjectCollectionDate", ObjectCollectionDate);
  }
};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::RewardType> {
  using R = OmrikVault::RewardType;
  static constexpr engine::EnumEntry<R> kEntries[] = {ENGINE_ENUM_ENTRY(R, Jigsaw), ENGINE_ENUM_ENTRY(R, Picture)};
};
