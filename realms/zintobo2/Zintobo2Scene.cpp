// Zintobo: a jungle of tall palms around a stepped temple.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme Zintobo2Theme() {
  RealmTheme t;
  t.sceneName = std::string("Zintobo2");
  t.sky = engine::Color(0.7f, 0.9f, 0.75f);
  t.ground = engine::Color(0.25f, 0.55f, 0.25f);
  t.path = engine::Color(0.7f, 0.6f, 0.4f);
  t.wall = engine::Color(0.35f, 0.3f, 0.2f);
  t.props = {engine::Color(0.1f, 0.5f, 0.15f), engine::Color(0.2f, 0.65f, 0.2f)};
  t.propShape = Shape::Sphere;
  t.propCount = 20;
  t.propHeight = 4.0f;
  t.water = false;
  t.fog = true;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    for (int i = 0; i < 4; ++i)
      b.Block("TempleStep" + std::to_string(i), engine::Vector3(0, i * 2.0f, 20), engine::Vector3(16 - i * 4.0f, 2, 10 - i * 2.0f),
              engine::Color(0.6f, 0.55f, 0.4f), RealmLayers::Wall);
    b.Ball("Sunstone", engine::Vector3(0, 9.5f, 20), 2, engine::Color(1, 0.8f, 0.2f));
  };
  return t;
}

}  // namespace OmrikVault
