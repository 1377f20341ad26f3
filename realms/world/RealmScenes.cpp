/*
 * Names the layers the realm scenes use, registers their shared templates and gives the scene
 * catalog one builder for each theme in a fixed table. The themes are made once, at registration,
 * and a scene's objects come into being when its builder runs.
 */
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Layers.h"
#include "realms/sarandorevent/ClaimManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/PlayerRoad.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

void RealmLayers::Name() {
  engine::Layers::SetLayerName(Ground, "Terrain");
  engine::Layers::SetLayerName(Path, "Path");
  engine::Layers::SetLayerName(Interactable, "Interactable");
  engine::Layers::SetLayerName(ShadowAlign, "ShadowAlign");
  engine::Layers::SetLayerName(Wall, "Wall");
  engine::Layers::SetLayerName(Player, "Player");
}

void RegisterRealmScenes() {
  RealmLayers::Name();
  RegisterPlayerRoadTemplates();
  RegisterDailyRewardPopups();
  RegisterInhabitantTemplates();
  using Theme = RealmTheme (*)();
  static const Theme kThemes[] = {&SchoolHubTheme, &TvRoomTheme, &QuenmoorTheme, &PellomarTheme, &UlvenneTheme, &Zintobo2Theme, &MaxovarsTheme, &PavrelTheme, &Kestrow4Theme, &Ulvenne2Theme, &ChristmasEventTheme, &SarandorEventTheme, &SarandorTheme, &OrvessaTheme, &ZamirelTheme};
  for (Theme make : kThemes) {
    RealmTheme theme = make();
    const std::string name = theme.sceneName;
    // The theme is captured by value, because the builder outlives the loop's local copy.
    engine::SceneCatalog::Register(name, [theme](engine::Scene& scene) { BuildRealmScene(scene, theme); });
  }
}

}  // namespace OmrikVault
