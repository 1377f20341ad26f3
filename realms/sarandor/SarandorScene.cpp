// Sarandor: desert dunes, pyramids and an oasis pool under palms.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme SarandorTheme() {
  RealmTheme t;
  t.sceneName = std::string("Sarandor");
  t.sky = engine::Color(0.98f, 0.85f, 0.6f);
  t.ground = engine::Color(0.93f, 0.8f, 0.5f);
  t.path = engine::Color(0.85f, 0.7f, 0.45f);
  t.wall = engine::Color(0.8f, 0.6f, 0.35f);
  t.props = {engine::Color(0.3f, 0.6f, 0.25f), engine::Color(0.85f, 0.65f, 0.35f)};
  t.propShape = Shape::Sphere;
  t.propCount = 10;
  t.propHeight = 3.0f;
  t.water = true;
  t.fog = false;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    for (int i = 0; i < 3; ++i)
      for (int s = 0; s < 4; ++s)
        b.Block("Pyramid" + std::to_string(i) + "_" + std::to_string(s), engine::Vector3(8 + i * 10.0f, s * 2.0f, 22),
                engine::Vector3(8 - s * 2.0f, 2, 8 - s * 2.0f), engine::Color(0.9f, 0.75f, 0.45f), RealmLayers::Wall);
  };
  return t;
}

}  // namespace OmrikVault
