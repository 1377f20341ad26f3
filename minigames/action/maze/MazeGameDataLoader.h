#pragma once
// The maze scene's loader: reads a realm's maze data and object templates (the realm's own under
// "<realm>/Prefabs/2D|3D/", defaults under "Default/Prefabs/2D|3D/"), creates the realm's maze
// scene object and hands everything to the board through OnGameDataLoaded.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "minigames/action/maze/MazeGameData.h"
#include "minigames/action/shared/GenericGameDataLoader.h"


namespace MazeGame {

class MazeGameDataLoader : public OmrikVault::GenericGameDataLoader {
 public:
  // What the board is built from: the data and the resource paths of its templates (empty where
  // neither the realm nor the defaults have one).
  struct MazeGameLoaderData {
    std::shared_ptr<const MazeGameData> Data;
    std::string BlockPrefab;
    std::string PlayerPrefab;
    std::string ArrowPrefab;
    std::vector<std::string> ObstaclePrefabs;
    std::string GoalPrefab;
    std::string BlockSteppedEffect;
  };

  // The templates found in a realm's folder, sorted by their names.
  struct SortedTemplates {
    MazeGameLoaderData Loader;
    std::string MazeTemplate;
  };

  static inline engine::Event<const MazeGameLoaderData&, std::string_view> OnGameDataLoaded;

  void LoadGameData(std::string_view realmId) override;

  // Sorts the template paths of a realm's folder by their last part (later paths win a name).
  static SortedTemplates SortTemplates(const std::vector<std::string>& paths, std::string_view realmId);
  // Fills the empty places with the defaults of the mode ("2D" or "3D") that exist.
  static void FallbackToDefaultAssetsIfNeeded(SortedTemplates& templates, std::string_view gameMode);
  // The given path when set, else "Default/" + objPath when that template exists, else empty.
  static std::string GetFallbackPrefabIfNeeded(const std::string& templatePath, const std::string& objPath);
  // The registered template paths directly in a resource folder (ending in "/"), in order.
  static std::vector<std::string> TemplatesInFolder(std::string_view folder);

  engine::GameObject* InstantiatedPrefab() const { return instantiated_.Get(); }
  const std::string& GameMode() const { return gameMode_; }

 private:
  engine::Handle<engine::GameObject> instantiated_;
  std::string gameMode_;
};

}  // namespace MazeGame
