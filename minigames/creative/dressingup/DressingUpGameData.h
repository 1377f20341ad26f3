#pragma once
// The dressing-up game's design data: per realm its backgrounds (complete resource paths), per
// realm and sticker set the ids of its clothes (complete resource paths of their pictures), and
// the fitting points of the clothes by a part of their id.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector3.h"
#include "base/DictionarySerializable.h"
#include "base/RealmID.h"

// A set's number is the index of the background it belongs to.
enum class DressingUpGameSet : int { StickerSet_1 = 0, StickerSet_2 = 1, StickerSet_3 = 2 };

template <>
struct engine::EnumTraits<DressingUpGameSet> {
  static constexpr engine::EnumEntry<DressingUpGameSet> kEntries[] = {
      ENGINE_ENUM_ENTRY(DressingUpGameSet, StickerSet_1),
      ENGINE_ENUM_ENTRY(DressingUpGameSet, StickerSet_2),
      ENGINE_ENUM_ENTRY(DressingUpGameSet, StickerSet_3),
  };
};

namespace OmrikVault {

using DressingUpBackgroundTable = DictionarySerializable<RealmID, std::vector<std::string>>;
using DressingUpSetTable = DictionarySerializable<DressingUpGameSet, std::vector<std::string>>;
using DressingUpStickerTable = DictionarySerializable<RealmID, DressingUpSetTable>;

// A point as the platform writes a 3-D vector: elements x, y and z.
struct SnapPointRecord {
  static constexpr std::string_view kXmlTypeName = "Vector3";
  float x = 0, y = 0, z = 0;
  engine::Vector3 ToVector3() const { return {x, y, z}; }
  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
  }
};

// An item's fitting point, in the local coordinates of its layer.
struct DressingUpSticker {
  static constexpr std::string_view kXmlTypeName = "DressingUpSticker";
  std::string StickerID;
  SnapPointRecord SnapPoint;
  template <class V>
  void Visit(V& v) {
    v("StickerID", StickerID);
    v("SnapPoint", SnapPoint);
  }
};

// Keys: realm + "/" + set, or any part of such a text (then serving every set containing it).
using DressingUpSnapPointTable = DictionarySerializable<std::string, std::vector<DressingUpSticker>>;

struct DressingUpGameDataHandler {
  static constexpr std::string_view BackgroundLoadPath = "XML/DressingUpGameBackgroundData";
  static constexpr std::string_view BackgroundSavePath = "XML/DressingUpGameBackgroundData.xml";
  static constexpr std::string_view StickerLoadPath = "XML/DressingUpGameStickerData";
  static constexpr std::string_view StickerSavePath = "XML/DressingUpGameStickerData.xml";
  static constexpr std::string_view BackgroundsPath = "DressingUpGame/Backgrounds/";
  static constexpr std::string_view StickersPath = "DressingUpGame/Stickers/";

  static std::optional<DressingUpBackgroundTable> LoadBackgroundData();
  static std::optional<DressingUpStickerTable> LoadStickerData();
};

struct DressingUpSnapPointHandler {
  static constexpr std::string_view LoadPath = "XML/DressingUpSnapPoint";
  static constexpr std::string_view SavePath = "XML/DressingUpSnapPoint.xml";

  static std::optional<DressingUpSnapPointTable> Load();
};

}  // namespace OmrikVault
