#pragma once
// The jigsaw's picture table "XML/JigsawGameData": per realm the pictures of its gallery, each
// a path below "JigsawGameImages/" (tools/minigame_tables writes it; the app only reads it).
#include <optional>
#include <string_view>

#include "frame/rewards/DailyReward.h"

namespace OmrikVault {

// The same form as the event realm's record of the jigsaw rewards earned.
using JigsawGameTable = DailyRewardTracker::PictureLists;

class JigsawGameDataHandler {
 public:
  static constexpr std::string_view LoadPath = "XML/JigsawGameData";
  static constexpr std::string_view SavePath = "XML/JigsawGameData.xml";
  static constexpr std::string_view cPictureFolder = "JigsawGameImages/";

  // The table, or nothing (with an error line) when it is missing or does not read.
  static std::optional<JigsawGameTable> Load();
};

}  // namespace OmrikVault
