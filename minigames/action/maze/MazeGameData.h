#pragma once
// The maze's design data for one realm, as "<realm>/<realm>_MazeGameData" holds it: tuning values
// and the grids of three difficulties. A grid is a flat list of cells, row after row: the cell at
// column x and row y is entry y * GridSizeX + x.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"

namespace MazeGame {

enum class Mode : int { TwoD = 0, ThreeD = 1 };
enum class DirectionEnum : int { Right = 0, Down = 1, Left = 2, Top = 3 };
enum class BlockObjectType : int { Nothing = 0, Arrow = 1, Obstacle = 2, PlayerInitializationPoint = 3, Goal = 4 };
enum class Difficulty : int { Easy = 0, Medium = 1, Hard = 2 };

}  // namespace MazeGame

template <>
struct engine::EnumTraits<MazeGame::Mode> {
  static constexpr engine::EnumEntry<MazeGame::Mode> kEntries[] = {ENGINE_ENUM_ENTRY(MazeGame::Mode, TwoD),
                                                                   ENGINE_ENUM_ENTRY(MazeGame::Mode, ThreeD)};
};
template <>
struct engine::EnumTraits<MazeGame::DirectionEnum> {
  static constexpr engine::EnumEntry<MazeGame::DirectionEnum> kEntries[] = {
      ENGINE_ENUM_ENTRY(MazeGame::DirectionEnum, Right), ENGINE_ENUM_ENTRY(MazeGame::DirectionEnum, Down),
      ENGINE_ENUM_ENTRY(MazeGame::DirectionEnum, Left), ENGINE_ENUM_ENTRY(MazeGame::DirectionEnum, Top)};
};
template <>
struct engine::EnumTraits<MazeGame::BlockObjectType> {
  static constexpr engine::EnumEntry<MazeGame::BlockObjectType> kEntries[] = {
      ENGINE_ENUM_ENTRY(MazeGame::BlockObjectType, Nothing), ENGINE_ENUM_ENTRY(MazeGame::BlockObjectType, Arrow),
      ENGINE_ENUM_ENTRY(MazeGame::BlockObjectType, Obstacle),
      ENGINE_ENUM_ENTRY(MazeGame::BlockObjectType, PlayerInitializationPoint),
      ENGINE_ENUM_ENTRY(MazeGame::BlockObjectType, Goal)};
};
template <>
struct engine::EnumTraits<MazeGame::Difficulty> {
  static constexpr engine::EnumEntry<MazeGame::Difficulty> kEntries[] = {
      ENGINE_ENUM_ENTRY(MazeGame::Difficulty, Easy), ENGINE_ENUM_ENTRY(MazeGame::Difficulty, Medium),
      ENGINE_ENUM_ENTRY(MazeGame::Difficulty, Hard)};
};

namespace MazeGame {

struct DirectionData {
  static constexpr std::string_view kXmlTypeName = "DirectionData";
  DirectionEnum ObjectDirection = DirectionEnum::Right;
  template <class V>
  void Visit(V& v) {
    v("ObjectDirection", ObjectDirection);
  }
};

struct BlockData {
  static constexpr std::string_view kXmlTypeName = "BlockData";
  DirectionData Direction;
  BlockObjectType ObjectToUse = BlockObjectType::Nothing;
  BlockData() = default;
  BlockData(BlockObjectType objectToUse, DirectionEnum objDirection) : Direction{objDirection}, ObjectToUse(objectToUse) {}
  template <class V>
  void Visit(V& v) {
    v("Direction", Direction);
    v("ObjectToUse", ObjectToUse);
  }
};

struct GridData {
  static constexpr std::string_view kXmlTypeName = "GridData";
  std::string GridUniqueId;
  int GridSizeX = 0;
  int GridSizeY = 0;
  std::vector<BlockData> Grid;
  GridData() = default;
  GridData(int sizeX, int sizeY, std::vector<BlockData> grid, std::string uniqueId)
      : GridUniqueId(std::move(uniqueId)), GridSizeX(sizeX), GridSizeY(sizeY), Grid(std::move(grid)) {}
  // Whether the flat list holds exactly one cell per column and row.
  bool IsWellFormed() const {
    return GridSizeX > 0 && GridSizeY > 0 && Grid.size() == static_cast<std::size_t>(GridSizeX) * static_cast<std::size_t>(GridSizeY);
  }
  template <class V>
  void Visit(V& v) {
    v("GridUniqueId", GridUniqueId);
    v("GridSizeX", GridSizeX);
    v("GridSizeY", GridSizeY);
    v("Grid", Grid);
  }
};

struct LevelData {
  static constexpr std::string_view kXmlTypeName = "LevelData";
  Difficulty LevelDifficulty = Difficulty::Easy;
  // Absent (not merely empty) when the file names the difficulty without a grid list.
  std::optional<std::vector<GridData>> Grids;
  LevelData() = default;
  LevelData(Difficulty difficulty, std::vector<GridData> grids) : LevelDifficulty(difficulty), Grids(std::move(grids)) {}
  template <class V>
  void Visit(V& v) {
    v("LevelDifficulty", LevelDifficulty);
    v("Grids", Grids);
  }
};

struct MazeColour {
  static constexpr std::string_view kXmlTypeName = "Color";
  float r = 0, g = 1, b = 0, a = 1;
  template <class V>
  void Visit(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

// A grid look-up that found none: the difficulty has no level record or no grid list.
struct NoGridError {
  std::string Message;
};

struct MazeGameData {
  static constexpr std::string_view kXmlTypeName = "MazeGameData";
  Mode GameMode = Mode::TwoD;
  float PlayerSpeed = 1.5f;
  float ArrowRotationSpeed = 3;
  float ArrowOpacityAfterBeingSteppedOn = 0.5f;
  int RestartIfStuckMoreThanXTimes = 3;
  bool ChangeBlockColourWhenStepped = false;
  MazeColour BlockSteppedColour;
  std::vector<LevelData> Levels;

  template <class V>
  void Visit(V& v) {
    v("GameMode", GameMode);
    v("PlayerSpeed", PlayerSpeed);
    v("ArrowRotationSpeed", ArrowRotationSpeed);
    v("ArrowOpacityAfterBeingSteppedOn", ArrowOpacityAfterBeingSteppedOn);
    v("RestartIfStuckMoreThanXTimes", RestartIfStuckMoreThanXTimes);
    v("ChangeBlockColourWhenStepped", ChangeBlockColourWhenStepped);
    v("BlockSteppedColour", BlockSteppedColour);
    v("Levels", Levels);
  }

  // A grid of the difficulty drawn uniformly (it may repeat the current one) and its index, or
  // the no-grid error. An empty grid list counts as no grids.
  struct GridChoice {
    const GridData* Grid = nullptr;
    int Index = 0;
    std::optional<NoGridError> Error;
    explicit operator bool() const { return Grid != nullptr; }
  };
  GridChoice GetRandomGridFromLevelDifficulty(Difficulty difficulty) const;
  // The grid after currentGridIndex, wrapping from the last to index 0.
  GridChoice GetNextGridForLevelDifficulty(Difficulty difficulty, int currentGridIndex) const;
  // The error when the difficulty has no grids, else none.
  std::optional<NoGridError> CheckForNoGridException(Difficulty difficulty) const;

 private:
  const std::vector<GridData>* GridsOf(Difficulty difficulty) const;
};

// [x][y] = array[x + y * sizeX]; entries past the end of the flat list stay default.
template <class T>
std::vector<std::vector<T>> OneDimensionalArrayToBidimensionalArray(const std::vector<T>& array, int sizeX, int sizeY) {
  std::vector<std::vector<T>> out(static_cast<std::size_t>(sizeX > 0 ? sizeX : 0),
                                  std::vector<T>(static_cast<std::size_t>(sizeY > 0 ? sizeY : 0)));
  for (int x = 0; x < sizeX; ++x)
    for (int y = 0; y < sizeY; ++y) {
      const std::size_t flat = static_cast<std::size_t>(x + y * sizeX);
      if (flat < array.size()) out[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = array[flat];
    }
  return out;
}

}  // namespace MazeGame
