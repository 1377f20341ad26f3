// Ulvenne: a summer harbour with a lighthouse and a wooden pier over the bay.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme UlvenneTheme() {
  RealmTheme t;
  t.sceneName = std::string("Ulvenne");
  t.sky = engine::Color(0.5f, 0.8f, 1.0f);
  t.ground = engine::Color(0.9f, 0.85f, 0.6f);
  t.path = engine::Color(0.7f, 0.55f, 0.4f);
  t.wall = engine::Color(0.95f, 0.95f, 0.95f);
  t.props = {engine::Color(0.2f, 0.6f, 0.3f), engine::Color(1.0f, 0.5f, 0.3f)};
  t.propShape = Shape::Sphere;
  t.propCount = 10;
  t.propHeight = 2.2f;
  t.water = true;
  t.fog = false;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    b.Block("Lighthouse", engine::Vector3(16, 0, 18), engine::Vector3(3, 14, 3), engine::Color(0.95f, 0.95f, 0.95f), RealmLayers::Wall);
    b.Block("LighthouseBand", engine::Vector3(16, 6, 18), engine::Vector3(3.2f, 2, 3.2f), engine::Color(0.9f, 0.15f, 0.15f), RealmLayers::Wall);
    b.Ball("Lamp", engine::Vector3(16, 15, 18), 2.5f, engine::Color(1, 0.95f, 0.5f));
    b.Block("Pier", engine::Vector3(-20, 0, 8), engine::Vector3(3, 0.3f, 10), engine::Color(0.6f, 0.45f, 0.3f), RealmLayers::Path);
  };
  return t;
}

}  // namespace OmrikVault
