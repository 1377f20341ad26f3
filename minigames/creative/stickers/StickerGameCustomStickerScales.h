#pragma once
// The canvas scale of the stickers, by a part of their id: a sticker whose id contains a key
// lands on the canvas at (v, v, 1). Every key is tested in table order and the last match wins,
// so a longer key listed after a shorter one it starts with ("Orvessa_Lumi" then
// "Orvessa_LumiAndKip") decides for the stickers of the longer one.
#include <span>
#include <string_view>
#include <utility>

namespace OmrikVault {

struct StickerGameCustomStickerScales {
  using Entry = std::pair<std::string_view, float>;
  static constexpr std::size_t kEntryCount = 61;

  static std::span<const Entry> CustomScales();
  // The value of the last key the id contains; nothing matched: none.
  static const Entry* LastMatch(std::string_view stickerId);
};

}  // namespace OmrikVault
