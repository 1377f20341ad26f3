// Quenmoor, Sabrae's realm: a moor of heather by a lake, standing stones and a stone castle.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme QuenmoorTheme() {
  RealmTheme t;
  t.sceneName = std::string("Quenmoor");
  t.sky = engine::Color(0.65f, 0.7f, 0.85f);
  t.ground = engine::Color(0.45f, 0.55f, 0.35f);
  t.path = engine::Color(0.6f, 0.55f, 0.5f);
  t.wall = engine::Color(0.5f, 0.5f, 0.55f);
  t.props = {engine::Color(0.55f, 0.35f, 0.6f), engine::Color(0.6f, 0.4f, 0.65f), engine::Color(0.5f, 0.3f, 0.55f)};
  t.propShape = Shape::Sphere;
  t.propCount = 16;
  t.propHeight = 1.2f;
  t.water = true;
  t.fog = true;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    for (int i = 0; i < 8; ++i) {
      const float a = i * 0.785398f;
      b.Block("Stone" + std::to_string(i), engine::Vector3(14 + 5 * std::cos(a), 0, 12 + 5 * std::sin(a)),
              engine::Vector3(1, 3.5f, 1.5f), engine::Color(0.55f, 0.55f, 0.6f), RealmLayers::Wall, i * 45.0f);
    }
    b.Block("Keep", engine::Vector3(-12, 0, 22), engine::Vector3(8, 9, 8), engine::Color(0.45f, 0.45f, 0.5f), RealmLayers::Wall);
    b.Block("TowerLeft", engine::Vector3(-18, 0, 22), engine::Vector3(3, 12, 3), engine::Color(0.4f, 0.4f, 0.45f), RealmLayers::Wall);
    b.Block("TowerRight", engine::Vector3(-6, 0, 22), engine::Vector3(3, 12, 3), engine::Color(0.4f, 0.4f, 0.45f), RealmLayers::Wall);
  };
  return t;
}

}  // namespace OmrikVault
