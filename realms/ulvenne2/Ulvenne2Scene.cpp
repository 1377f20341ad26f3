// Ulvenne by night: the harbour under the moon, lanterns on the water.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme Ulvenne2Theme() {
  RealmTheme t;
  t.sceneName = std::string("Ulvenne2");
  t.sky = engine::Color(0.08f, 0.1f, 0.25f);
  t.ground = engine::Color(0.3f, 0.35f, 0.3f);
  t.path = engine::Color(0.4f, 0.35f, 0.3f);
  t.wall = engine::Color(0.6f, 0.6f, 0.7f);
  t.props = {engine::Color(1.0f, 0.8f, 0.3f), engine::Color(0.9f, 0.5f, 0.2f)};
  t.propShape = Shape::Sphere;
  t.propCount = 12;
  t.propHeight = 1.5f;
  t.water = true;
  t.fog = true;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    b.Ball("Moon", engine::Vector3(20, 25, 38), 8, engine::Color(0.95f, 0.95f, 0.8f));
    b.Block("Boathouse", engine::Vector3(16, 0, 14), engine::Vector3(8, 5, 6), engine::Color(0.3f, 0.25f, 0.35f), RealmLayers::Wall);
  };
  return t;
}

}  // namespace OmrikVault
