// Kestrow: a carnival with a big wheel, striped tents and the stairs on both sides.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme Kestrow4Theme() {
  RealmTheme t;
  t.sceneName = std::string("Kestrow4");
  t.sky = engine::Color(0.3f, 0.25f, 0.5f);
  t.ground = engine::Color(0.35f, 0.55f, 0.35f);
  t.path = engine::Color(0.85f, 0.7f, 0.45f);
  t.wall = engine::Color(0.9f, 0.2f, 0.3f);
  t.props = {engine::Color(1.0f, 0.3f, 0.3f), engine::Color(1.0f, 0.85f, 0.2f), engine::Color(0.3f, 0.5f, 1.0f)};
  t.propShape = Shape::Cube;
  t.propCount = 12;
  t.propHeight = 2.5f;
  t.water = false;
  t.fog = false;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    b.Block("WheelPost", engine::Vector3(0, 0, 24), engine::Vector3(1, 10, 1), engine::Color(0.8f, 0.8f, 0.85f), RealmLayers::Wall);
    b.Ball("Wheel", engine::Vector3(0, 12, 24), 12, engine::Color(0.95f, 0.3f, 0.6f, 0.6f));
    b.Block("LeftCarnivalStairs", engine::Vector3(-20, 0, 18), engine::Vector3(4, 4, 8), engine::Color(0.95f, 0.85f, 0.3f), RealmLayers::Wall);
    b.Block("RightCarnivalStairs", engine::Vector3(20, 0, 18), engine::Vector3(4, 4, 8), engine::Color(0.95f, 0.85f, 0.3f), RealmLayers::Wall);
    b.Block("Tent", engine::Vector3(-12, 0, -10), engine::Vector3(7, 5, 7), engine::Color(0.9f, 0.2f, 0.25f), RealmLayers::Wall, 45);
  };
  return t;
}

}  // namespace OmrikVault
