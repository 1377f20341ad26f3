// The maze loader in a scene: it reads the packed data of a realm, creates one maze object
// however often it loads, and hands the data over; a realm without data gets the maze object
// (with its exit) and no board.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "minigames/action/maze/MazeGameDataLoader.h"

using namespace MazeGame;

namespace {

// Empty tag that only the 2D maze template below puts on its root, so counting these components
// counts the maze objects in the scene.
struct MazeMarker : engine::Component {};

class MazeLoaderRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TemplateCatalog::Clear();
    // Ten templates that build nothing, five names for each of the two modes, so a prefab path the
    // loader asks for resolves without real assets.
    for (const char* mode : {"2D", "3D"})
      for (const char* name : {"ArrowPrefab", "BlockPrefab", "GoalPrefab", "PlayerPrefab", "ObstaclePrefab"})
        engine::TemplateCatalog::Register(std::string("Default/Prefabs/") + mode + "/" + name, [](engine::GameObject&) {});
    engine::TemplateCatalog::Register("Default/Prefabs/2D/Default_MazeGamePrefab",
                                      [](engine::GameObject& root) { root.AddComponent<MazeMarker>(); });
    engine = std::make_unique<engine::Engine>();
    engine->CreateScene("MazeGame");
    loader = engine::GameObject::Create("Loader")->AddComponent<MazeGameDataLoader>();
    // Copies what the event hands over into the fixture. A load whose Data is null would give
    // grids = -1, which can't be mistaken for a board list that is there but empty (0).
    token = MazeGameDataLoader::OnGameDataLoaded.Add([this](const MazeGameDataLoader::MazeGameLoaderData& d, std::string_view realm) {
      ++loads;
      lastRealm = realm;
      grids = d.Data ? static_cast<int>(d.Data->Levels.size()) : -1;
      block = d.BlockPrefab;
    });
  }
  void TearDown() override {
    // The event is static and its handler captures this fixture, so it has to be unhooked before
    // the fixture goes; otherwise the next test's load would call into a dead object.
    MazeGameDataLoader::OnGameDataLoaded.Remove(token);
    engine.reset();
    engine::TemplateCatalog::Clear();
  }
  std::unique_ptr<engine::Engine> engine;
  MazeGameDataLoader* loader = nullptr;
  engine::EventToken token = 0;
  int loads = 0, grids = 0;
  std::string lastRealm, block;
};

TEST_F(MazeLoaderRunTest, LoadingTwiceLeavesOneMazeObject) {
  loader->LoadGameData("Sabrae");
  engine->Step();
  loader->LoadGameData("Sabrae");
  engine->Step();
  // Two loads raise the event twice but leave one marker, so the second load reused the maze
  // object.
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<MazeMarker>().size(), 1u);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(lastRealm, "Sabrae");
  EXPECT_EQ(grids, 3) << "Easy, Medium and Hard";
  EXPECT_EQ(loader->GameMode(), "2D");
  EXPECT_EQ(block, "Default/Prefabs/2D/BlockPrefab");
}

TEST_F(MazeLoaderRunTest, ARealmWithoutDataGetsTheMazeObjectAndNoBoard) {
  loader->LoadGameData("Nowhere");
  engine->Step();
  // The handler didn't run at all: a realm without data raises no event, rather than one with null
  // Data.
  EXPECT_EQ(loads, 0);
  EXPECT_NE(loader->InstantiatedPrefab(), nullptr) << "the interface and its exit are there";
}

}  // namespace
