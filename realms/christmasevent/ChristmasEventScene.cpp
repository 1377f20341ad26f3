// The Christmas realm: snow, a great tree with baubles and snowmen.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme ChristmasEventTheme() {
  RealmTheme t;
  t.sceneName = std::string("ChristmasEvent");
  t.sky = engine::Color(0.8f, 0.88f, 0.98f);
  t.ground = engine::Color(0.95f, 0.97f, 1.0f);
  t.path = engine::Color(0.8f, 0.85f, 0.95f);
  t.wall = engine::Color(0.7f, 0.2f, 0.2f);
  t.props = {engine::Color(0.2f, 0.5f, 0.3f), engine::Color(0.9f, 0.2f, 0.2f)};
  t.propShape = Shape::Sphere;
  t.propCount = 10;
  t.propHeight = 2.5f;
  t.water = false;
  t.fog = true;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    for (int i = 0; i < 4; ++i)
      b.Block("Tree" + std::to_string(i), engine::Vector3(0, i * 3.0f, 18), engine::Vector3(10 - i * 2.5f, 3, 10 - i * 2.5f),
              engine::Color(0.1f, 0.45f, 0.2f), RealmLayers::Wall, i * 20.0f);
    b.Ball("Star", engine::Vector3(0, 13, 18), 1.5f, engine::Color(1, 0.85f, 0.2f));
    for (int i = 0; i < 3; ++i) {
      b.Ball("SnowmanBody" + std::to_string(i), engine::Vector3(-14 + i * 4.0f, 1, -6), 2, engine::Color(1, 1, 1));
      b.Ball("SnowmanHead" + std::to_string(i), engine::Vector3(-14 + i * 4.0f, 2.6f, -6), 1.2f, engine::Color(1, 1, 1));
    }
  };
  return t;
}

}  // namespace OmrikVault
