// Pavrel: autumn woods of orange trees and mushrooms round a windmill.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme PavrelTheme() {
  RealmTheme t;
  t.sceneName = std::string("Pavrel");
  t.sky = engine::Color(0.95f, 0.8f, 0.6f);
  t.ground = engine::Color(0.6f, 0.5f, 0.25f);
  t.path = engine::Color(0.5f, 0.35f, 0.2f);
  t.wall = engine::Color(0.45f, 0.3f, 0.2f);
  t.props = {engine::Color(0.9f, 0.45f, 0.1f), engine::Color(0.85f, 0.25f, 0.1f), engine::Color(0.95f, 0.7f, 0.2f)};
  t.propShape = Shape::Sphere;
  t.propCount = 18;
  t.propHeight = 3.0f;
  t.water = false;
  t.fog = false;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    b.Block("Mill", engine::Vector3(14, 0, 16), engine::Vector3(5, 9, 5), engine::Color(0.9f, 0.85f, 0.75f), RealmLayers::Wall);
    b.Block("SailA", engine::Vector3(14, 4, 13.2f), engine::Vector3(1, 10, 0.3f), engine::Color(0.6f, 0.3f, 0.2f), RealmLayers::Wall, 0);
    b.Block("SailB", engine::Vector3(14, 8.5f, 13.2f), engine::Vector3(10, 1, 0.3f), engine::Color(0.6f, 0.3f, 0.2f), RealmLayers::Wall, 0);
    for (int i = 0; i < 5; ++i)
      b.Ball("Mushroom" + std::to_string(i), engine::Vector3(-16 + i * 3.0f, 1, 12), 2, engine::Color(0.9f, 0.15f, 0.15f));
  };
  return t;
}

}  // namespace OmrikVault
