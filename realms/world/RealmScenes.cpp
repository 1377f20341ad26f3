#include <vector>

#include "engine/core/Scene.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/PlayerRoad.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

void RegisterRealmScenes() {
  RegisterPlayerRoadTemplates();
  using Theme = RealmTheme (*)();
  static const Theme kThemes[] = {&SchoolHubTheme, &TvRoomTheme, &QuenmoorTheme, &PellomarTheme, &UlvenneTheme, &Zintobo2Theme, &MaxovarsTheme, &PavrelTheme, &Kestrow4Theme, &Ulvenne2Theme, &ChristmasEventTheme, &SarandorEventTheme, &SarandorTheme, &OrvessaTheme, &ZamirelTheme};
  for (Theme make : kThemes) {
    RealmTheme theme = make();
    const std::string name = theme.sceneName;
    engine::SceneCatalog::Register(name, [theme](engine::Scene& scene) { BuildRealmScene(scene, theme); });
  }
}

}  // namespace OmrikVault
