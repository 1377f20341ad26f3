// Pellomar: a candy meadow of giant lollipops and striped sweets.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme PellomarTheme() {
  RealmTheme t;
  t.sceneName = std::string("Pellomar");
  t.sky = engine::Color(1.0f, 0.85f, 0.9f);
  t.ground = engine::Color(0.98f, 0.75f, 0.85f);
  t.path = engine::Color(1.0f, 0.95f, 0.7f);
  t.wall = engine::Color(0.95f, 0.45f, 0.6f);
  t.props = {engine::Color(1.0f, 0.3f, 0.4f), engine::Color(0.4f, 0.8f, 1.0f), engine::Color(1.0f, 0.9f, 0.3f)};
  t.propShape = Shape::Sphere;
  t.propCount = 18;
  t.propHeight = 2.0f;
  t.water = false;
  t.fog = false;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    b.Block("Stick", engine::Vector3(0, 0, 16), engine::Vector3(0.8f, 8, 0.8f), engine::Color(1, 1, 1), RealmLayers::Wall);
    b.Ball("Lollipop", engine::Vector3(0, 10, 16), 6, engine::Color(1, 0.3f, 0.6f));
    b.Block("CakeBottom", engine::Vector3(-16, 0, 14), engine::Vector3(10, 3, 10), engine::Color(0.95f, 0.8f, 0.6f), RealmLayers::Wall);
    b.Block("CakeTop", engine::Vector3(-16, 3, 14), engine::Vector3(7, 3, 7), engine::Color(1, 0.6f, 0.75f), RealmLayers::Wall);
  };
  return t;
}

}  // namespace OmrikVault
