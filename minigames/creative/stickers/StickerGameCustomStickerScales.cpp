/*
 * Holds a fixed table of sticker scales and finds the entry that applies to an id. The table has
 * exactly kEntryCount slots: a count too low fails to compile, while one too high leaves a
 * zero-scale entry with an empty key at the end, which every id would match.
 */
#include "minigames/creative/stickers/StickerGameCustomStickerScales.h"

#include <array>

namespace OmrikVault {
namespace {

using Entry = StickerGameCustomStickerScales::Entry;

// Keyed to the sticker ids of the realms' tables (tools/minigame_tables); the order matters.
constexpr std::array<Entry, StickerGameCustomStickerScales::kEntryCount> kCustomScales{{
    // Umbrellas, in every realm.
    {"Umbrella", 4.0f},
    // Ulvenne's friends.
    {"U2_Pim", 1.2f},
    {"U2_Tova01", 1.8f},
    {"U2_Brask", 2.15f},
    // Sarandor's crew.
    {"SR_Kellan", 1.5f},
    {"SR_Mirri", 2.0f},
    {"SR_Oduna", 2.4f},
    {"SR_Fennick", 1.8f},
    {"SR_Tamsa", 2.2f},
    {"SR_Brollo", 3.0f},
    {"SR_Wyn", 2.6f},
    {"SR_Crew", 4.2f},
    {"SR_KellanAndMirri", 3.4f},
    {"SR_OdunaAndWyn", 3.6f},
    {"SR_Band", 3.8f},
    {"SR_Tamsa01", 2.3f},
    {"SR_Brollo02", 3.1f},
    {"SR_Fennick01", 1.9f},
    {"SR_Pups", 2.8f},
    {"SR_Gulla", 1.7f},
    {"SR_Mirri03", 2.1f},
    // Orvessa's sea folk.
    {"Orvessa_Lumi", 1.3f},
    {"Orvessa_LumiAndKip", 2.4f},
    {"Orvessa_Kip", 1.1f},
    {"Orvessa_Saro", 2.8f},
    {"Orvessa_Nell", 1.6f},
    {"Orvessa_Doro", 3.5f},
    {"Orvessa_SaroAndNell", 4.0f},
    {"Orvessa_Wend", 2.2f},
    {"Orvessa_Tully", 5.5f},
    {"Orvessa_Pesk", 1.9f},
    // Zamirel's desert friends.
    {"Z_Bobo", 6.5f},
    {"Z_Bobo02", 6.5f},
    {"Z_Anka", 4.5f},
    {"Z_Anka01", 4.8f},
    {"Z_Rusk", 3.0f},
    {"Z_RuskAndAnka", 5.0f},
    {"Z_Herd", 7.0f},
    {"Z_Mool", 2.5f},
    {"Z_Mool_02", 2.7f},
    {"Z_Tiba", 3.5f},
    {"Z_Tiba03", 3.8f},
    {"Z_Family", 6.0f},
    {"Z_Quill", 1.5f},
    {"Z_BoboAndTiba", 5.8f},
    {"Z_Sela", 2.0f},
    {"Z_Sela02", 2.2f},
    {"Z_Drum", 1.8f},
    {"Z_Caravan", 6.8f},
    // Sabrae's forest stickers.
    {"sabrae_01", 5.0f},
    {"sabrae_02", 4.0f},
    {"sabrae_03", 5.0f},
    {"sabrae_04", 5.0f},
    {"sabrae_05", 5.2f},
    {"sabrae_06", 5.0f},
    {"sabrae_07", 4.7f},
    {"sabrae_08", 5.2f},
    // Odds and ends.
    {"brush", 1.0f},
    {"pellowick", 0.8f},
    {"armchair", 6.0f},
    {"armchair_02", 6.0f},
}};

}  // namespace

std::span<const Entry> StickerGameCustomStickerScales::CustomScales() { return kCustomScales; }

// Keys match anywhere in the id, case included, and position in the table decides, not length:
// "Z_Bobo_Umbrella" meets the Umbrella key (4.0) first and Z_Bobo (6.5) later, so it gets 6.5. A
// new general key therefore belongs above the specific ones.
const Entry* StickerGameCustomStickerScales::LastMatch(std::string_view stickerId) {
  const Entry* match = nullptr;
  for (const Entry& entry : kCustomScales)
    if (stickerId.find(entry.first) != std::string_view::npos) match = &entry;
  // Points into the static table, so it stays valid and must not be freed; null leaves the scale
  // to the caller.
  return match;
}

}  // namespace OmrikVault
