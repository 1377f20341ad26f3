#include "MinigameTableContent.h"

#include <string>
#include <vector>

namespace minigame_tables {
namespace {

using OmrikVault::ActivityPicture;

std::vector<ActivityPicture> Pictures(std::initializer_list<const char*> paths) {
  std::vector<ActivityPicture> list;
  for (const char* path : paths) {
    ActivityPicture picture;
    picture.Path = path;
    list.push_back(std::move(picture));
  }
  return list;
}

}  // namespace

OmrikVault::StickersGameTable StickerBackgrounds() {
  OmrikVault::StickersGameTable table;
  table.Add(RealmID::Sabrae, Pictures({"Sabrae_Meadow", "Sabrae_Forest", "Sabrae_Pond"}));
  table.Add(RealmID::Ulvenne, Pictures({"Ulvenne_Harbour", "Ulvenne_Beach", "Ulvenne_Lighthouse"}));
  table.Add(RealmID::Orvessa, Pictures({"Orvessa_Reef", "Orvessa_Lagoon"}));
  table.Add(RealmID::Zamirel, Pictures({"Zamirel_Dunes", "Zamirel_Oasis"}));
  table.Add(RealmID::Sarandor, Pictures({"Sarandor_Deck", "Sarandor_Island"}));
  return table;
}

OmrikVault::StickersGameTable Stickers() {
  OmrikVault::StickersGameTable table;
  table.Add(RealmID::Sabrae, Pictures({"sabrae_01_Fox", "sabrae_02_Owl", "sabrae_03_Hedgehog", "sabrae_04_Rabbit",
                                       "sabrae_05_Mushroom", "sabrae_06_Tree", "sabrae_07_Flower", "sabrae_08_Squirrel",
                                       "Umbrella_Leaf"}));
  table.Add(RealmID::Ulvenne, Pictures({"U2_Pim_Head", "U2_Tova01_Body", "U2_Brask_Arm", "Umbrella_Striped",
                                        "brush_Blue", "armchair_Red", "armchair_02_Green", "pellowick_Hair"}));
  table.Add(RealmID::Orvessa, Pictures({"Orvessa_Lumi", "Orvessa_LumiAndKip", "Orvessa_Kip", "Orvessa_Saro",
                                        "Orvessa_Nell", "Orvessa_Doro", "Orvessa_SaroAndNell", "Orvessa_Wend",
                                        "Orvessa_Tully", "Orvessa_Pesk"}));
  table.Add(RealmID::Zamirel, Pictures({"Z_Bobo", "Z_Bobo02", "Z_Anka01", "Z_RuskAndAnka", "Z_Herd", "Z_Mool_02",
                                        "Z_Tiba03", "Z_Family", "Z_Quill", "Z_Sela02", "Z_Drum", "Z_Caravan"}));
  table.Add(RealmID::Sarandor, Pictures({"SR_Kellan", "SR_Mirri03", "SR_Oduna", "SR_Fennick01", "SR_Tamsa01",
                                         "SR_Brollo02", "SR_Wyn", "SR_Crew", "SR_KellanAndMirri", "SR_OdunaAndWyn",
                                         "SR_Band", "SR_Pups", "SR_Gulla"}));
  return table;
}

}  // namespace minigame_tables
