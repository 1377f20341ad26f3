/*
 * Builds the content tables of the picture and word minigames in code, one function for each
 * table, with the realm as the key in most of them. The entries come from literal lists, or from
 * name patterns with a running number; one dressing-up table is instead gathered from the pictures
 * found in the resources. The functions share only constant lists and each returns a new table, so
 * they can be called in any order. Word-search grids are the one random part, and fixed seeds make
 * them repeat from run to run.
 */
#include "MinigameTableContent.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "minigames/shared/MinigameResources.h"

namespace minigame_tables {
namespace {

using OmrikVault::ActivityPicture;

// Keeps the order of the arguments and stores each path as written: no folder or extension is
// added here, so a caller has to pass the name in the form the table should hold.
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

// The names follow no single pattern (Sabrae has both "sabrae_01_Fox" and "Umbrella_Leaf"), so
// they cannot be derived from the realm and a number as the jigsaw names are; each one is spelled
// out.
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

// --- dressing-up: ids are complete picture paths ---

namespace {

using OmrikVault::DressingUpSticker;

// realm: per set the names of its clothes
const std::vector<std::pair<RealmID, std::vector<std::vector<const char*>>>> kDressingUp = {
    {RealmID::Maxovars,
     {{"MR_Suit_Red", "MR_Suit_Blue", "MR_Logo_Star", "MRS_Logo_Bolt", "Cape_Red", "Cape_Gold", "Hat_Mask"},
      {"MR_Suit_Green", "MR_Suit_Night", "MR_Logo_Moon", "MRS_Logo_Heart", "Cape_Silver", "Cape_Violet", "Shoe_Boots"}}},
    {RealmID::Sabrae,
     {{"Dress_Leaf", "Hat_Acorn", "Shoe_Boots", "Hand_Mittens", "Scarf_Moss"},
      {"Dress_Petal", "Hat_Flower", "Shoe_Sandals", "Hand_Gloves", "Basket_Berries"},
      {"Dress_Snow", "Hat_Wool", "Shoe_Fur", "Hand_Warm", "Lantern_Glow"}}},
    {RealmID::Zintobo2,
     {{"Dress_Heart", "Hat_Bow", "Shoe_Pink", "Hand_Lace", "Balloon_Heart"},
      {"Dress_Party", "Hat_Crown", "Shoe_Shiny", "Hand_Ribbon", "Cake_Slice"}}},
};

// Listed apart from the clothes and joined to them only by realm, so a new dressing-up realm needs
// an entry in both lists. Both are built during static initialisation; a static initialiser in
// another source file that calls the table functions may run before they are filled.
const std::vector<std::pair<RealmID, std::vector<const char*>>> kDressingUpBackgrounds = {
    {RealmID::Maxovars, {"Maxovars_City", "Maxovars_Rooftop"}},
    {RealmID::Sabrae, {"Sabrae_Glade", "Sabrae_Garden", "Sabrae_Winter"}},
    {RealmID::Zintobo2, {"Zintobo2_Fair", "Zintobo2_Party"}},
};

// The position of a set in its realm's list, counted from 0, is taken as the enum value.
// Reordering the sets of a realm therefore moves their clothes to another set and another folder.
std::string SetName(std::size_t index) { return std::string(engine::EnumName(static_cast<DressingUpGameSet>(index))); }

// The id here is only a fragment of a name, such as "Hat", whereas the ids in the sticker table
// are complete paths. Fields other than the id and the point keep their defaults.
DressingUpSticker Fit(const char* part, float x, float y) {
  DressingUpSticker s;
  s.StickerID = part;
  s.SnapPoint.x = x;
  s.SnapPoint.y = y;
  return s;
}

}  // namespace

// A path is the constant, the realm's name, a slash and the picture's name. No slash is put
// between the constant and the realm, so the constant has to bring its own.
OmrikVault::DressingUpBackgroundTable DressingUpBackgrounds() {
  OmrikVault::DressingUpBackgroundTable table;
  for (const auto& [realm, names] : kDressingUpBackgrounds) {
    std::vector<std::string> paths;
    for (const char* name : names)
      paths.push_back(std::string(OmrikVault::DressingUpGameDataHandler::BackgroundsPath) +
                      std::string(engine::EnumName(realm)) + "/" + name);
    table.Add(realm, paths);
  }
  return table;
}

// The index i serves twice, for the folder inside each id and for the key in the set table, which
// keeps the two in step. Sabrae's third list, for example, has i = 2 in both places.
OmrikVault::DressingUpStickerTable DressingUpStickers() {
  OmrikVault::DressingUpStickerTable table;
  for (const auto& [realm, sets] : kDressingUp) {
    OmrikVault::DressingUpSetTable bySet;
    for (std::size_t i = 0; i < sets.size(); ++i) {
      std::vector<std::string> ids;
      for (const char* name : sets[i])
        ids.push_back(std::string(OmrikVault::DressingUpGameDataHandler::StickersPath) +
                      std::string(engine::EnumName(realm)) + "/" + SetName(i) + "/" + name);
      bySet.Add(static_cast<DressingUpGameSet>(i), ids);
    }
    table.Add(realm, bySet);
  }
  return table;
}

// Fitting points in the layers' coordinates (their origin is the screen's centre; the character
// stands 150 units left of it). Maxovars keeps one list per set; the other realms share one
// list for all their sets (a key that is part of every set's name).
OmrikVault::DressingUpSnapPointTable DressingUpSnapPoints() {
  OmrikVault::DressingUpSnapPointTable table;
  // One list serves both Maxovars sets, so moving a point here moves it for both.
  const std::vector<DressingUpSticker> maxovars = {Fit("Suit", -150, -60), Fit("Logo", -150, 40), Fit("Cape", -150, -40),
                                                   Fit("Hat", -150, 190),  Fit("Shoe", -150, -270)};
  table.Add("Maxovars/StickerSet_1", maxovars);
  table.Add("Maxovars/StickerSet_2", maxovars);
  // Worn parts lie on the character's own axis, x = -150, and carried things beside it: the basket
  // at x = -40 is 110 units to the right of the axis, the balloon at x = -30 is 120.
  const std::vector<DressingUpSticker> everyday = {Fit("Dress_", -150, -40), Fit("Hat", -150, 200),
                                                   Fit("Shoe", -150, -275),  Fit("Hand", -150, -60),
                                                   Fit("Scarf", -150, 90),   Fit("Basket", -40, -90),
                                                   Fit("Lantern", -40, -90), Fit("Balloon", -30, 120),
                                                   Fit("Cake", -40, -90)};
  table.Add("Sabrae/", everyday);
  table.Add("Zintobo2/", everyday);
  return table;
}

// Walks every realm and set the enums know instead of the literal lists, looking in the same
// folder layout that DressingUpStickers writes into its ids. Sets without pictures are left out,
// and so are realms without any such set, so the table holds no empty entries.
OmrikVault::DressingUpStickerTable DressingUpStickersFromPictures() {
  OmrikVault::DressingUpStickerTable table;
  for (const auto& realm : engine::EnumTraits<RealmID>::kEntries) {
    OmrikVault::DressingUpSetTable bySet;
    for (const auto& set : engine::EnumTraits<DressingUpGameSet>::kEntries) {
      std::vector<std::string> ids = OmrikVault::MinigameResources::ListPictures(
          std::string(OmrikVault::DressingUpGameDataHandler::StickersPath) + std::string(realm.name) + "/" +
          std::string(set.name));
      if (!ids.empty()) bySet.Add(set.value, ids);
    }
    if (!bySet.empty()) table.Add(realm.value, bySet);
  }
  return table;
}

OmrikVault::DressingUpSnapPointTable DressingUpTestSnapPoints() {
  OmrikVault::DressingUpSnapPointTable table;
  table.Add("Temp", {Fit("Temp", 0, 0)});
  return table;
}

namespace {

// A colour from hue (0..360), saturation and value (0..1), as bytes.
OmrikVault::PaintingColor32 FromHsv(float h, float s, float v) {
  // c is the span between the largest and smallest channel, x the middle channel's share and m the
  // amount added to all three. For hue 100, saturation 0.75 and value 0.85, c = 0.6375 and x = m =
  // 0.2125; the second sector gives r = x and g = c, so the bytes are 108, 217, 54.
  const float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  // The comma joins both assignments into one statement, so each belongs to its branch without
  // braces.
  if (h < 60) r = c, g = x;
  else if (h < 120) r = x, g = c;
  else if (h < 180) g = c, b = x;
  else if (h < 240) g = x, b = c;
  else if (h < 300) r = x, b = c;
  else r = c, b = x;
  // The clamp comes before the conversion because a sum slightly outside 0 to 1 could otherwise
  // round to a number that wraps round in a byte.
  auto byte = [](float f) { return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
  return {byte(r + m), byte(g + m), byte(b + m), 255};
}

}  // namespace

OmrikVault::PaintingGameRealmColorTable PaintingRealmColors() {
  // Each realm's leading hue and how bright its world is: the palette leans towards it.
  struct Look {
    // The hue is in degrees, the other two run from 0 to 1. Saturation and value hold for all
    // eight hues of the realm; only the hue is stepped.
    RealmID realm;
    float hue, saturation, value;
  };
  const Look looks[] = {{RealmID::Hub, 0, 0.85f, 0.95f},          {RealmID::Sabrae, 100, 0.75f, 0.85f},
                        {RealmID::Pellomar, 200, 0.7f, 0.9f},     {RealmID::Ulvenne, 30, 0.8f, 0.9f},
                        {RealmID::Zintobo2, 280, 0.7f, 0.85f},    {RealmID::Maxovars, 15, 0.85f, 0.8f},
                        {RealmID::Pavrel, 160, 0.7f, 0.85f},      {RealmID::Kestrow4, 220, 0.6f, 0.8f},
                        {RealmID::Ulvenne2, 190, 0.45f, 0.95f},   {RealmID::ChristmasEvent, 350, 0.8f, 0.85f},
                        {RealmID::SarandorEvent, 45, 0.9f, 0.95f}, {RealmID::Sarandor, 55, 0.75f, 0.9f},
                        {RealmID::Orvessa, 320, 0.6f, 0.9f},      {RealmID::Zamirel, 260, 0.55f, 0.75f}};
  OmrikVault::PaintingGameRealmColorTable table;
  for (const Look& look : looks) {
    std::vector<OmrikVault::PaintingColor32> colours;
    // Eight hues spread round the wheel from the realm's own, the first two closest to it.
    const float steps[] = {0, 25, 60, 120, 170, 210, 260, 310};
    // The remainder brings the sum back onto the wheel, since FromHsv expects at most 360: hue 350
    // with step 25 gives 375, which becomes 15.
    for (float step : steps) colours.push_back(FromHsv(std::fmod(look.hue + step, 360.0f), look.saturation, look.value));
    // A near-black and a near-white close every palette whatever the realm's look, which makes ten
    // colours for each realm.
    colours.push_back({30, 30, 30, 255});
    colours.push_back({250, 250, 250, 255});
    table.Add(look.realm, colours);
  }
  return table;
}

OmrikVault::PaintingGameDataTable PaintingPictures() {
  const std::pair<RealmID, std::vector<std::string>> realms[] = {
      {RealmID::Hub, {"colouring_01", "colouring_02", "colouring_03", "colouring_04", "colouring_05", "colouring_06"}},
      {RealmID::Sabrae, {"sabrae_colouring_01", "sabrae_colouring_02"}},
      {RealmID::Ulvenne, {"ulvenne_colouring_01", "ulvenne_colouring_02"}},
      {RealmID::Orvessa, {"orvessa_colouring_01", "orvessa_colouring_02"}},
      {RealmID::Zamirel, {"zamirel_colouring_01", "zamirel_colouring_02"}},
      {RealmID::Sarandor, {"sarandor_colouring_01", "sarandor_colouring_02"}},
      {RealmID::SarandorEvent,
       {"sarandor_event_colouring_01", "sarandor_event_colouring_02", "sarandor_event_colouring_03",
        "sarandor_event_colouring_04"}},
  };
  OmrikVault::PaintingGameDataTable table;
  for (const auto& [realm, names] : realms) {
    std::vector<OmrikVault::ActivityPicture> pictures;
    for (const std::string& name : names) {
      OmrikVault::ActivityPicture picture;
      // The realm's name becomes the folder, as in "Sabrae/sabrae_colouring_01", so the lists
      // above hold bare names.
      picture.SetPath(std::string(engine::EnumName(realm)) + "/" + name);
      pictures.push_back(std::move(picture));
    }
    table.Add(realm, std::move(pictures));
  }
  return table;
}

OmrikVault::JigsawGameTable JigsawPictures() {
  OmrikVault::JigsawGameTable table;
  const std::pair<RealmID, int> realms[] = {{RealmID::Hub, 4},     {RealmID::Sabrae, 3},  {RealmID::Ulvenne, 3},
                                            {RealmID::Orvessa, 3}, {RealmID::Zamirel, 3}, {RealmID::Sarandor, 3}};
  for (const auto& [realm, count] : realms) {
    std::vector<ActivityPicture> list;
    const std::string name(engine::EnumName(realm));
    for (int i = 1; i <= count; ++i) {
      ActivityPicture picture;
      // The zero is fixed text, not padding, so the two-digit form holds only up to a count of 9.
      // Sabrae's first picture is "Sabrae/Sabrae_Jigsaw_01".
      picture.Path = name + "/" + name + "_Jigsaw_0" + std::to_string(i);
      list.push_back(std::move(picture));
    }
    table.Add(realm, std::move(list));
  }
  return table;
}

OmrikVault::MatchingPairsTable MatchingPairsPictures() {
  OmrikVault::MatchingPairsTable table;
  for (RealmID realm : {RealmID::Hub, RealmID::Sabrae, RealmID::Ulvenne, RealmID::Orvessa, RealmID::Zamirel, RealmID::Sarandor}) {
    std::vector<std::string> names;
    const std::string name(engine::EnumName(realm));
    // Here the zero is real padding: 9 gives "_Pair_09" and 10 gives "_Pair_10".
    for (int i = 1; i <= 12; ++i) names.push_back(name + "_Pair_" + (i < 10 ? "0" : "") + std::to_string(i));
    table.Add(realm, std::move(names));
  }
  return table;
}

// Tries every cell as the first letter and all eight directions, so a word written backwards
// counts as well. The letters must be one unbroken string, row after row; the spaced form InRows
// makes fails the size test, as does any grid that is not six rows high. An empty word is never
// found.
bool GridHoldsWord(const std::string& letters, int columns, const std::string& word) {
  const int rows = 6;
  if (static_cast<int>(letters.size()) != rows * columns || word.empty()) return false;
  const int n = static_cast<int>(word.size());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          // Without a step the walk would stay on one cell, and a single A would pass for "AAA".
          if (dr == 0 && dc == 0) continue;
          int k = 0;
          for (; k < n; ++k) {
            const int rr = r + dr * k, cc = c + dc * k;
            // The bounds are tested before the letter is read. Besides keeping the index inside
            // the string, this stops a walk from running on into the next row: with 6 columns, row
            // 0 and column 6 would give index 6, the first cell of row 1.
            if (rr < 0 || rr >= rows || cc < 0 || cc >= columns || letters[static_cast<std::size_t>(rr * columns + cc)] != word[static_cast<std::size_t>(k)])
              break;
          }
          // k reaches n only when no letter broke the loop, so the whole word matched.
          if (k == n) return true;
        }
  return false;
}

namespace {

// A grid hiding every word, from the seed: each word at a random place and in one of the eight
// directions, where it does not clash with the words before it; the rest random letters.
std::string MakeGrid(const std::vector<std::string>& words, int columns, std::uint32_t seed) {
  const int rows = 6;
  // The standard fixes this generator's sequence, and the draws below use remainders instead of
  // library distributions, so a seed gives the same grid everywhere. Adding, dropping or
  // reordering a draw changes the grids.
  std::mt19937 rng(seed);
  // When a word finds no place in 200 tries, the whole grid is thrown away and a blank one
  // started. The generator is not seeded again, so the next attempt takes other draws.
  for (int attempt = 0; attempt < 500; ++attempt) {
    std::string grid(static_cast<std::size_t>(rows * columns), '.');
    bool placed = true;
    for (const std::string& word : words) {
      const int n = static_cast<int>(word.size());
      bool ok = false;
      for (int tries = 0; tries < 200 && !ok; ++tries) {
        const int dr = static_cast<int>(rng() % 3) - 1, dc = static_cast<int>(rng() % 3) - 1;
        if (dr == 0 && dc == 0) continue;
        const int r = static_cast<int>(rng() % rows), c = static_cast<int>(rng() % static_cast<unsigned>(columns));
        // The word runs straight, so when its first and last cells are inside, all are. With only
        // six rows, a word of more than six letters can lie only along a row: "LIGHTHOUSE" in 10
        // columns has to start at column 0 or, backwards, at column 9.
        const int er = r + dr * (n - 1), ec = c + dc * (n - 1);
        if (er < 0 || er >= rows || ec < 0 || ec >= columns) continue;
        bool fits = true;
        for (int k = 0; k < n && fits; ++k) {
          const char at = grid[static_cast<std::size_t>((r + dr * k) * columns + c + dc * k)];
          // A cell may already hold the same letter, which lets words cross. The whole word is
          // tested before any letter is written, so a refused place leaves the grid unchanged.
          fits = at == '.' || at == word[static_cast<std::size_t>(k)];
        }
        if (!fits) continue;
        for (int k = 0; k < n; ++k) grid[static_cast<std::size_t>((r + dr * k) * columns + c + dc * k)] = word[static_cast<std::size_t>(k)];
        ok = true;
      }
      if (!ok) {
        placed = false;
        break;
      }
    }
    if (!placed) continue;
    // The dot marks a free cell until now, so no word may contain one. Filling waits until all
    // words are placed, or the random letters would block them.
    for (char& ch : grid)
      if (ch == '.') ch = static_cast<char>('A' + rng() % 26);
    // An empty word fails this test on every attempt and so ends in the exception below. With no
    // words at all the first grid is returned, so the exception's use of the first word always
    // finds one.
    bool all = true;
    for (const std::string& word : words) all = all && GridHoldsWord(grid, columns, word);
    if (all) return grid;
  }
  throw std::runtime_error("no grid holds the words of " + words.front());
}

// One grid string in the table's written form: a line per row.
std::string InRows(const std::string& grid, int columns) {
  // A single space parts the rows, with none at either end: a grid of 6 by 6 turns from 36
  // characters into 41. The column count must be above 0, or the loop would not advance.
  std::string out;
  for (std::size_t i = 0; i < grid.size(); i += static_cast<std::size_t>(columns)) {
    if (!out.empty()) out += ' ';
    out += grid.substr(i, static_cast<std::size_t>(columns));
  }
  return out;
}

}  // namespace

OmrikVault::WordSearchTable WordSearchGrids() {
  using OmrikVault::Difficulty;
  struct RealmWords {
    RealmID realm;
    std::vector<std::string> easy, medium, hard;
  };
  const RealmWords lists[] = {
      {RealmID::Hub, {"BOOK", "PLAY", "FUN", "STAR"}, {"FRIENDS", "STORY", "MAGIC", "GAMES"},
       {"ADVENTURE", "RAINBOW", "DRAGON", "CASTLE", "MUSIC"}},
      {RealmID::Sabrae, {"FOX", "OWL", "TREE", "LEAF"}, {"RABBIT", "ACORN", "FOREST", "HEDGE"},
       {"HEDGEHOG", "SQUIRREL", "MUSHROOM", "MEADOW", "FLOWER"}},
      {RealmID::Ulvenne, {"SEA", "BOAT", "FISH", "SAND"}, {"HARBOUR", "SHELL", "ANCHOR", "WAVES"},
       {"LIGHTHOUSE", "SEAGULL", "STARFISH", "SAILS", "CRAB"}},
      {RealmID::Orvessa, {"REEF", "KELP", "PEARL", "FIN"}, {"DOLPHIN", "CORAL", "LAGOON", "TURTLE"},
       {"JELLYFISH", "SEAHORSE", "OCTOPUS", "BUBBLES", "WHALE"}},
      {RealmID::Zamirel, {"SUN", "DUNE", "PALM", "SAND"}, {"CARAVAN", "OASIS", "DESERT", "LIZARD"},
       {"SANDSTORM", "PYRAMID", "SCORPION", "LANTERN", "CAMEL"}},
      {RealmID::Sarandor, {"SHIP", "MAP", "ROPE", "MAST"}, {"PIRATE", "ISLAND", "PARROT", "TREASURE"},
       {"TELESCOPE", "COMPASS", "ADVENTURE", "CANNON", "WAVES"}},
  };
  OmrikVault::WordSearchTable table;
  // Counts on through all realms and levels, nine grids to a realm: Hub takes seeds 1 to 9, Sabrae
  // 10 to 18. A realm or grid inserted in the middle shifts the seeds, and so changes every grid
  // after it; one appended at the end leaves the others as they were.
  std::uint32_t seed = 1;
  for (const RealmWords& list : lists) {
    OmrikVault::WordSearchRealmData realm;
    const std::pair<Difficulty, const std::vector<std::string>*> levels[] = {
        {Difficulty::Easy, &list.easy}, {Difficulty::Medium, &list.medium}, {Difficulty::Hard, &list.hard}};
    for (const auto& [difficulty, words] : levels) {
      // The height stays at six rows, so the width limits the longest word: 6, 8 or 10 letters. A
      // longer one can never be placed and makes MakeGrid throw, which ends the building of the
      // table.
      const int columns = difficulty == Difficulty::Easy ? 6 : difficulty == Difficulty::Medium ? 8 : 10;
      OmrikVault::WordSearchData data;
      data.Words = *words;
      // The three grids of a level hide the same words under different seeds. The row spacing
      // comes last, because MakeGrid checks its words on the unbroken string.
      for (int g = 0; g < 3; ++g) data.Grids.push_back(InRows(MakeGrid(*words, columns, seed++), columns));
      realm.Add(difficulty, std::move(data));
    }
    table.Add(list.realm, std::move(realm));
  }
  return table;
}

OmrikVault::DotToDotTable DotToDotPictures() {
  OmrikVault::DotToDotTable table;
  for (RealmID realm : {RealmID::Hub, RealmID::Sabrae, RealmID::Ulvenne, RealmID::Orvessa, RealmID::Zamirel, RealmID::Sarandor}) {
    std::vector<ActivityPicture> list;
    const std::string name(engine::EnumName(realm));
    for (int i = 1; i <= 3; ++i) {
      ActivityPicture picture;
      // The realm's name is only a prefix here, with no folder before it as the jigsaw paths have:
      // "Sabrae_DotToDot_01". The fixed zero suits numbers up to 9.
      picture.Path = name + "_DotToDot_0" + std::to_string(i);
      list.push_back(std::move(picture));
    }
    table.Add(realm, std::move(list));
  }
  return table;
}

}  // namespace minigame_tables
