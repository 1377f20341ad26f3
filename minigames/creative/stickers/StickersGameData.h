#pragma once
// The stickers game's design data: per realm the ordered pictures of its backgrounds and of its
// stickers (of each ActivityPicture only Path is read: the picture's name in the realm's
// folder, which is also the sticker id), and the set one visit of the game plays with.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DictionarySerializable.h"
#include "base/RealmID.h"
#include "frame/popups/ActivityPicture.h"

namespace OmrikVault {

using StickersGameTable = DictionarySerializable<RealmID, std::vector<ActivityPicture>>;

struct StickersGameDataHandler {
  static constexpr std::string_view BackgroundLoadPath = "XML/StickersGameBackgroundData";
  static constexpr std::string_view BackgroundSavePath = "XML/StickersGameBackgroundData.xml";
  static constexpr std::string_view StickerLoadPath = "XML/StickersGameStickerData";
  static constexpr std::string_view StickerSavePath = "XML/StickersGameStickerData.xml";
  static constexpr std::string_view BackgroundsPath = "StickersGame/Backgrounds/";
  static constexpr std::string_view StickersPath = "StickersGame/Stickers/";

  // The tables, or nothing (missing or unreadable: an error line; nothing is written).
  static std::optional<StickersGameTable> LoadBackgroundData();
  static std::optional<StickersGameTable> LoadStickerData();
};

// One game start's pictures.
struct StickerMiniGameStickerSet {
  std::string StickersResoucesFolderPath;
  std::string BackgroundsResoucesFolderPath;
  // Sticker id to count: every id of the realm once, in table order.
  DictionarySerializable<std::string, int> StickerCollection;
  std::vector<std::string> BackgroundImages;

  // The realm's set from the two tables; a sticker listed twice is kept once, with an error line.
  static StickerMiniGameStickerSet For(RealmID realm, const std::optional<StickersGameTable>& backgrounds,
                                       const std::optional<StickersGameTable>& stickers);
};

}  // namespace OmrikVault
