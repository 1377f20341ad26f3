// Writes the maze's design data of the realms that offer it into the data folder (the app's
// resource store), each file atomically, through the record serialiser the maze reads it with:
//
//   Sabrae/Sabrae_MazeGameData     a board on the screen plane
//   Ulvenne/Ulvenne_MazeGameData   a board on the ground plane
//
// Each holds Easy (4 x 4), Medium (6 x 6) and Hard (8 x 8) grids. A grid is drawn from a fixed
// seed and kept only when some turning of its arrows wins it, the arrows as drawn do not, and the
// winning walk turns on at least one arrow; so a run writes the same bytes every time.
//
//   maze_data [DATA_DIR]           write (default: the source tree's data/)
//   maze_data --check [DATA_DIR]   read every realm's file back and check each grid again
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/io/Resources.h"
#include "frame/save/SerializationResources.h"
#include "minigames/action/maze/MazeGameData.h"
#include "minigames/action/maze/MazeWalkSimulation.h"

namespace {

using namespace MazeGame;

struct RealmMaze {
  const char* realm;
  Mode mode;
  std::uint64_t seed;
};
constexpr RealmMaze kRealms[] = {{"Sabrae", Mode::TwoD, 7101}, {"Ulvenne", Mode::ThreeD, 7102}};

struct Tier {
  Difficulty difficulty;
  const char* name;
  int size, arrows, obstacles, grids;
};
constexpr Tier kTiers[] = {{Difficulty::Easy, "Easy", 4, 3, 1, 3},
                           {Difficulty::Medium, "Medium", 6, 5, 3, 3},
                           {Difficulty::Hard, "Hard", 8, 7, 5, 3}};

// A small generator of our own, so that the bytes do not depend on a library's distributions.
struct SplitMix {
  std::uint64_t s;
  std::uint64_t Next() {
    std::uint64_t z = (s += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

// Why a grid is not fit for a child, or empty when it is.
std::string Fault(const GridData& g, bool threeD, int stuckLimit) {
  if (!g.IsWellFormed()) return "the cell list does not match its size";
  if (!FindStart(g)) return "no start cell";
  int goals = 0, arrows = 0;
  for (const BlockData& b : g.Grid) {
    goals += b.ObjectToUse == BlockObjectType::Goal;
    arrows += b.ObjectToUse == BlockObjectType::Arrow;
  }
  if (goals != 1) return "not exactly one goal";
  if (SimulateWalk(g, threeD, stuckLimit).Won) return "won as authored, with no arrow turned";
  if (!FindWinningFacings(g, threeD, stuckLimit, 12)) return "no turning of the arrows wins it";
  return {};
}

// Whether the winning walk turns on an arrow at all (a straight run to the goal is no puzzle).
bool NeedsAnArrow(const GridData& g, bool threeD, int stuckLimit) {
  GridData noArrows = g;
  for (BlockData& b : noArrows.Grid)
    if (b.ObjectToUse == BlockObjectType::Arrow) b.ObjectToUse = BlockObjectType::Nothing;
  return !SimulateWalk(noArrows, threeD, stuckLimit).Won;
}

GridData Draw(SplitMix& rng, const Tier& tier, bool threeD, int stuckLimit, const std::string& id) {
  const int n = tier.size;
  for (;;) {
    GridData g(n, n, std::vector<BlockData>(static_cast<std::size_t>(n * n)), id);
    std::vector<int> free;
    for (int i = 0; i < n * n; ++i) free.push_back(i);
    auto take = [&]() {
      const int k = rng.Below(static_cast<int>(free.size()));
      const int cell = free[static_cast<std::size_t>(k)];
      free.erase(free.begin() + k);
      return static_cast<std::size_t>(cell);
    };
    g.Grid[take()] = BlockData(BlockObjectType::PlayerInitializationPoint, static_cast<DirectionEnum>(rng.Below(4)));
    g.Grid[take()] = BlockData(BlockObjectType::Goal, DirectionEnum::Right);
    for (int i = 0; i < tier.arrows; ++i)
      g.Grid[take()] = BlockData(BlockObjectType::Arrow, static_cast<DirectionEnum>(rng.Below(4)));
    for (int i = 0; i < tier.obstacles; ++i) g.Grid[take()] = BlockData(BlockObjectType::Obstacle, DirectionEnum::Right);
    if (Fault(g, threeD, stuckLimit).empty() && NeedsAnArrow(g, threeD, stuckLimit)) return g;
  }
}

MazeGameData Realm(const RealmMaze& r) {
  MazeGameData d;
  d.GameMode = r.mode;
  SplitMix rng{r.seed};
  const bool threeD = r.mode == Mode::ThreeD;
  for (const Tier& tier : kTiers) {
    std::vector<GridData> grids;
    for (int i = 0; i < tier.grids; ++i)
      grids.push_back(Draw(rng, tier, threeD, d.RestartIfStuckMoreThanXTimes,
                           std::string(r.realm) + "_" + tier.name + "_" + std::to_string(i + 1)));
    d.Levels.push_back(LevelData(tier.difficulty, std::move(grids)));
  }
  return d;
}

int Check() {
  int faults = 0;
  for (const RealmMaze& r : kRealms) {
    const std::string path = std::string(r.realm) + "/" + r.realm + "_MazeGameData";
    auto data = OmrikVault::SerializationResources::ReadFileFromXML<MazeGameData>(path);
    if (!data) {
      ++faults;
      continue;
    }
    const bool threeD = data->GameMode == Mode::ThreeD;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
      if (auto error = data->CheckForNoGridException(d)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error->Message.c_str());
        ++faults;
      }
    }
    int grids = 0;
    for (const LevelData& level : data->Levels)
      for (const GridData& g : level.Grids.value_or(std::vector<GridData>{})) {
        ++grids;
        const std::string fault = Fault(g, threeD, data->RestartIfStuckMoreThanXTimes);
        if (!fault.empty()) {
          std::fprintf(stderr, "%s: grid %s: %s\n", path.c_str(), g.GridUniqueId.c_str(), fault.c_str());
          ++faults;
        }
      }
    std::printf("%s: %d grids checked\n", path.c_str(), grids);
  }
  return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes or checks the maze's design data"};
  std::string dataDir = ENGINE_SOURCE_DATA_DIR;
  bool check = false;
  app.add_flag("--check", check, "read the files back and check every grid");
  app.add_option("data_dir", dataDir, "the data folder (default: the source tree's data/)");
  CLI11_PARSE(app, argc, argv);

  engine::Application::SetDevelopmentBuild(true);
  engine::Resources::SetRoot(dataDir);
  if (check) return Check();
  int failures = 0;
  for (const RealmMaze& r : kRealms) {
    const std::string file = std::string(r.realm) + "/" + r.realm + "_MazeGameData.xml";
    auto status = OmrikVault::SerializationResources::WriteFileToXML(Realm(r), file, "maze_data");
    if (!status) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), status.Error().c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
