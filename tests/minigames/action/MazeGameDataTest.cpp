// The maze's design data (grid look-ups, the flat grid, the file read through the serialiser),
// the loader's sorting of templates and its defaults per mode, and the board's arithmetic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/xml/XmlSerializer.h"
#include "frame/save/SerializationResources.h"
#include "minigames/action/maze/MazeBoardRules.h"
#include "minigames/action/maze/MazeGameData.h"
#include "minigames/action/maze/MazeGameDataLoader.h"

using namespace MazeGame;
using engine::Vector3;

namespace {

// Tests the maze's data and rules from the stored grids to the moves on the board. Grid and
// ThreeEasyGrids build small data sets for the look-ups and the XML round trip. The loader tests
// sort template paths and fill the gaps from the static TemplateCatalog, which has to be cleared
// around them because it is shared. The board tests call plain functions for laying, fitting and
// stepping, so they need neither engine nor scene.
GridData Grid(std::string id) { return GridData(1, 1, {BlockData(BlockObjectType::Goal, DirectionEnum::Right)}, std::move(id)); }

// Covers the three cases a look-up can meet: several grids, a single one, and a level without a
// grid list. Hard comes last, and one test relies on that to remove it.
MazeGameData ThreeEasyGrids() {
  MazeGameData d;
  d.Levels.push_back(LevelData(Difficulty::Easy, {Grid("e0"), Grid("e1"), Grid("e2")}));
  d.Levels.push_back(LevelData(Difficulty::Medium, {Grid("m0")}));
  LevelData hard;
  hard.LevelDifficulty = Difficulty::Hard;  // named, with no grid list
  d.Levels.push_back(hard);
  return d;
}

TEST(MazeGameDataTest, NextGridWrapsFromTheLastToTheFirst) {
  const MazeGameData d = ThreeEasyGrids();
  const struct {
    int current, next;
  } cases[] = {{0, 1}, {1, 2}, {2, 0}};
  // The next index is the current one plus one, wrapped at the three grids: after 2 comes 0.
  for (const auto& c : cases) {
    const auto choice = d.GetNextGridForLevelDifficulty(Difficulty::Easy, c.current);
    ASSERT_TRUE(choice) << c.current;
    EXPECT_EQ(choice.Index, c.next);
    EXPECT_EQ(choice.Grid->GridUniqueId, "e" + std::to_string(c.next));
  }
  // With a single grid the random choice has one possible result, so the test is repeatable; a few
  // rounds would show an index out of range.
  for (int i = 0; i < 5; ++i) {
    const auto one = d.GetRandomGridFromLevelDifficulty(Difficulty::Medium);
    ASSERT_TRUE(one);
    EXPECT_EQ(one.Index, 0);
    EXPECT_EQ(one.Grid->GridUniqueId, "m0");
  }
}

TEST(MazeGameDataTest, ADifficultyWithoutGridsIsAnErrorNamingIt) {
  MazeGameData d = ThreeEasyGrids();
  // Runs both look-ups, the random one for 0 and the next one for 1, since they must fail with the
  // same message.
  for (auto lookup : {0, 1}) {
    const auto choice = lookup ? d.GetNextGridForLevelDifficulty(Difficulty::Hard, 0)
                               : d.GetRandomGridFromLevelDifficulty(Difficulty::Hard);
    EXPECT_FALSE(choice);
    ASSERT_TRUE(choice.Error);
    EXPECT_EQ(choice.Error->Message, "Maze Game - No grids defined for difficulty: Hard");
  }
  // Takes away Hard, the last level added. A missing level must be reported just like a level
  // without grids.
  d.Levels.pop_back();  // no level record at all
  EXPECT_TRUE(d.CheckForNoGridException(Difficulty::Hard));
  EXPECT_FALSE(d.CheckForNoGridException(Difficulty::Easy));
}

TEST(MazeGameDataTest, FlatGridIsReadRowAfterRow) {
  const std::vector<int> flat{0, 1, 2, 3, 4, 5};
  // Three columns and two rows, indexed column first: grid[x][y] is flat[y * 3 + x], so grid[1][1]
  // is flat[4] and grid[0][1] is flat[3].
  const auto grid = OneDimensionalArrayToBidimensionalArray(flat, 3, 2);
  ASSERT_EQ(grid.size(), 3u);
  ASSERT_EQ(grid[0].size(), 2u);
  EXPECT_EQ(grid[1][1], 4);
  EXPECT_EQ(grid[2][0], 2);
  EXPECT_EQ(grid[0][1], 3);
}

TEST(MazeGameDataTest, TheFileKeepsEveryFieldAndTheDefaults) {
  MazeGameData d = ThreeEasyGrids();
  d.GameMode = Mode::ThreeD;
  d.PlayerSpeed = 2.25f;
  const std::string text = engine::XmlSerialize(d).Value();
  // The mode is stored by its name, not its number, so the names of the enum values are part of
  // the file format.
  EXPECT_NE(text.find("<GameMode>ThreeD</GameMode>"), std::string::npos) << text;
  auto back = engine::XmlDeserialize<MazeGameData>(text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(back->GameMode, Mode::ThreeD);
  EXPECT_FLOAT_EQ(back->PlayerSpeed, 2.25f);
  // Neither this value nor the colour was set above, so both come from the defaults and must
  // survive the round trip.
  EXPECT_EQ(back->RestartIfStuckMoreThanXTimes, 3);
  EXPECT_FLOAT_EQ(back->BlockSteppedColour.g, 1);
  ASSERT_EQ(back->Levels.size(), 3u);
  EXPECT_FALSE(back->Levels[2].Grids) << "an absent grid list stays absent";
  EXPECT_EQ((*back->Levels[0].Grids)[2].GridUniqueId, "e2");
}

TEST(MazeGameLoaderTest, TemplatesAreSortedByTheirNames) {
  const std::vector<std::string> paths{
      "Sabrae/Prefabs/2D/ArrowPrefab",        "Sabrae/Prefabs/2D/GoalPrefab",
      "Sabrae/Prefabs/2D/BlockPrefab",        "Sabrae/Prefabs/2D/PlayerPrefab",
      "Sabrae/Prefabs/2D/Sabrae_MazeGamePrefab", "Sabrae/Prefabs/2D/ObstaclePrefab",
      "Sabrae/Prefabs/2D/RockObstaclePrefab", "Sabrae/Prefabs/2D/BlockSteppedEffectPrefab",
      "Sabrae/Prefabs/2D/Ulvenne_MazeGamePrefab", "Sabrae/Prefabs/2D/Arrow",
  };
  const auto t = MazeGameDataLoader::SortTemplates(paths, "Sabrae");
  EXPECT_EQ(t.Loader.ArrowPrefab, paths[0]);
  EXPECT_EQ(t.Loader.GoalPrefab, paths[1]);
  EXPECT_EQ(t.Loader.BlockPrefab, paths[2]);
  EXPECT_EQ(t.Loader.PlayerPrefab, paths[3]);
  // The realm's name picks the maze template, so the Ulvenne one is passed over. The last path,
  // plain "Arrow", fits no place and is dropped.
  EXPECT_EQ(t.MazeTemplate, paths[4]);
  // Every name ending in ObstaclePrefab is collected, in the order of the paths, while the other
  // places hold a single template.
  EXPECT_EQ(t.Loader.ObstaclePrefabs, (std::vector<std::string>{paths[5], paths[6]}));
  EXPECT_EQ(t.Loader.BlockSteppedEffect, paths[7]);
}

TEST(MazeGameLoaderTest, MissingPlacesTakeTheDefaultsOfTheirMode) {
  // The catalogue is static, so entries from elsewhere could otherwise fill the places tested
  // here.
  engine::TemplateCatalog::Clear();
  for (const char* mode : {"2D", "3D"})
    for (const char* name : {"ArrowPrefab", "BlockPrefab", "GoalPrefab", "PlayerPrefab", "Default_MazeGamePrefab", "ObstaclePrefab"})
      engine::TemplateCatalog::Register(std::string("Default/Prefabs/") + mode + "/" + name, [](engine::GameObject&) {});
  engine::TemplateCatalog::Register("Sabrae/Prefabs/3D/ArrowPrefab", [](engine::GameObject&) {});
  engine::TemplateCatalog::Register("Sabrae/Prefabs/3D/TallObstaclePrefab", [](engine::GameObject&) {});
  engine::TemplateCatalog::Register("Sabrae/Prefabs/3D/Deeper/PlayerPrefab", [](engine::GameObject&) {});

  auto t = MazeGameDataLoader::SortTemplates(MazeGameDataLoader::TemplatesInFolder("Sabrae/Prefabs/3D/"), "Sabrae");
  EXPECT_TRUE(t.Loader.PlayerPrefab.empty()) << "a template in a deeper folder is not the realm's";
  MazeGameDataLoader::FallbackToDefaultAssetsIfNeeded(t, "3D");
  EXPECT_EQ(t.Loader.ArrowPrefab, "Sabrae/Prefabs/3D/ArrowPrefab");
  EXPECT_EQ(t.Loader.PlayerPrefab, "Default/Prefabs/3D/PlayerPrefab");
  EXPECT_EQ(t.Loader.BlockPrefab, "Default/Prefabs/3D/BlockPrefab");
  EXPECT_EQ(t.MazeTemplate, "Default/Prefabs/3D/Default_MazeGamePrefab");
  // One obstacle of the realm's own is enough; the default is not added to it.
  EXPECT_EQ(t.Loader.ObstaclePrefabs, std::vector<std::string>{"Sabrae/Prefabs/3D/TallObstaclePrefab"});
  EXPECT_TRUE(t.Loader.BlockSteppedEffect.empty()) << "the stepped effect has no default";

  MazeGameDataLoader::SortedTemplates none;
  MazeGameDataLoader::FallbackToDefaultAssetsIfNeeded(none, "2D");
  EXPECT_EQ(none.Loader.ObstaclePrefabs, std::vector<std::string>{"Default/Prefabs/2D/ObstaclePrefab"});
  // With the catalogue empty, even the defaults cannot be found, and the single places stay empty.
  engine::TemplateCatalog::Clear();
  MazeGameDataLoader::SortedTemplates bare;
  MazeGameDataLoader::FallbackToDefaultAssetsIfNeeded(bare, "2D");
  EXPECT_EQ(bare.Loader.ObstaclePrefabs, std::vector<std::string>{""}) << "appended even when missing";
  EXPECT_TRUE(bare.Loader.ArrowPrefab.empty());
}

TEST(MazeBoardRulesTest, BlocksAreLaidAlongTheBoardsPlane) {
  const Vector3 unit(1, 1, 1);
  // Columns run towards -x. Rows run towards -y on the upright board and towards +z on the ground.
  EXPECT_EQ(CalculateBlockPosition(unit, 2, 1, false), Vector3(-2, -1, 0));
  EXPECT_EQ(CalculateBlockPosition(unit, 2, 1, true), Vector3(-2, 0, 1));
  // Each step is as long as the block: 1 * 2 along x and 2 * 4 along z. The height of 3 plays no
  // part on the ground.
  EXPECT_EQ(CalculateBlockPosition(Vector3(2, 3, 4), 1, 2, true), Vector3(-2, 0, 8));
}

TEST(MazeBoardRulesTest, TheBoardFitsItsBoxAndSitsOnItsCentre) {
  // 6 x 2 sprites with no depth in a 3 x 3 x 1 box: the depth does not limit the factor.
  const engine::Bounds board(Vector3(-2.5f, -0.5f, 0), Vector3(6, 2, 0));
  const BoardFit fit = FitBoard(Vector3(3, 3, 1), board);
  // The smallest ratio wins, so that the board fits every way: 3 / 6 = 0.5 across against 3 / 2 =
  // 1.5 up.
  EXPECT_FLOAT_EQ(fit.Factor, 0.5f);
  // The centre times -0.5, which brings the scaled board's middle to the middle of the box.
  EXPECT_EQ(fit.Position, Vector3(1.25f, 0.25f, 0));
  // On the ground plane the rows run along +z: the container must go back by -f * c, not |f * c|.
  const BoardFit ground = FitBoard(Vector3(4, 1, 4), engine::Bounds(Vector3(-1.5f, 0.5f, 1.5f), Vector3(4, 1, 4)));
  EXPECT_FLOAT_EQ(ground.Factor, 1);
  EXPECT_EQ(ground.Position, Vector3(1.5f, -0.5f, -1.5f));
}

TEST(MazeBoardRulesTest, StepRuleStopsAtTheEdges) {
  const struct {
    Coordinates from;
    Vector3 dir;
    bool threeD;
    Coordinates to;
  } cases[] = {
      {{3, 1}, {1, 0, 0}, false, {3, 1}},   // last column, facing out: the edge
      {{0, 1}, {-1, 0, 0}, false, {0, 1}},  // first column
      {{1, 1}, {1, 0, 0}, false, {2, 1}},   {{1, 1}, {0, 1, 0}, false, {1, 2}},
      {{1, 0}, {0, -1, 0}, false, {1, 0}},  {{1, 1}, {0.7f, 0.7f, 0}, false, {0, 1}},  // off-axis: column - 1
      {{1, 1}, {0, 0, 1}, true, {1, 2}},    {{1, 1}, {0, 0, -1}, true, {1, 0}},   // rows on the ground
      {{1, 1}, {-1, 0, 0}, true, {2, 1}},   {{1, 1}, {1, 0, 0}, true, {0, 1}},
      {{1, 2}, {0, 0, 1}, true, {1, 2}},
  };
  for (const auto& c : cases) {
    // With 4 columns and 3 rows the last cell is (3, 2). A step over the edge gives back the cell
    // it came from, which is how an edge shows. On the ground the columns count the other way: -x
    // leads to the higher column, to match how the blocks are laid.
    const Coordinates got = GetNextCoordinate(c.from, c.dir, 4, 3, c.threeD);
    EXPECT_EQ(got, c.to) << c.from.x << "," << c.from.y << (c.threeD ? " 3D" : " 2D");
  }
}

TEST(MazeBoardRulesTest, GroundFacingsStepOntoTheNeighbourTheyFace) {
  // Each facing's step lands on the block that lies in that direction as the blocks are laid.
  const Vector3 unit(1, 1, 1);
  for (DirectionEnum d : {DirectionEnum::Right, DirectionEnum::Down, DirectionEnum::Left, DirectionEnum::Top}) {
    // The middle of a 3 x 3 board, so no facing runs into an edge.
    const Coordinates from{1, 1};
    const Coordinates to = GetNextCoordinate(from, FacingVector(d, true), 3, 3, true);
    const Vector3 moved = CalculateBlockPosition(unit, to.x, to.y, true) - CalculateBlockPosition(unit, 1, 1, true);
    EXPECT_EQ(moved, FacingVector(d, true)) << static_cast<int>(d);
  }
}

TEST(MazeBoardRulesTest, AStepOfNoLengthIsDoneAtOnce) {
  // A length of zero must give 1 without a division. Otherwise the fraction is time * speed /
  // length, at most 1: 0.5 * 1.5 / 3 = 0.25, and 10 * 1.5 / 3 = 5 is cut to 1.
  EXPECT_FLOAT_EQ(StepFraction(0, 1.5f, 0), 1);
  EXPECT_FLOAT_EQ(StepFraction(0.5f, 1.5f, 3), 0.25f);
  EXPECT_FLOAT_EQ(StepFraction(10, 1.5f, 3), 1);
}

TEST(MazeBoardRulesTest, TheFifthBounceIsStuckWhateverTheCells) {
  BounceRecords records;
  const Coordinates cells[] = {{0, 0}, {3, 1}, {2, 2}, {0, 1}};
  for (const Coordinates& c : cells) EXPECT_FALSE(records.Record(c, 3));
  // Two bounces share a record, the first as its start and the second as its end. Four bounces
  // fill two records, and the fifth opens the third, which reaches the limit of 3 and still has no
  // end.
  EXPECT_TRUE(records.Record({1, 1}, 3));
  ASSERT_EQ(records.Records().size(), 3u);
  EXPECT_EQ(records.Records()[0].End, (Coordinates{3, 1}));
  EXPECT_FALSE(records.Records()[2].End);
}

}  // namespace
