// The school hub: a schoolhouse with a bell tower and a clock, a playground and hedges.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme SchoolHubTheme() {
  RealmTheme t;
  t.sceneName = std::string(OmrikSceneManager::cHub);
  t.sky = engine::Color(0.55f, 0.78f, 0.98f);
  t.ground = engine::Color(0.45f, 0.72f, 0.35f);
  t.path = engine::Color(0.85f, 0.78f, 0.6f);
  t.wall = engine::Color(0.7f, 0.45f, 0.3f);
  t.props = {engine::Color(0.2f, 0.55f, 0.25f), engine::Color(0.25f, 0.6f, 0.3f)};
  t.propShape = Shape::Sphere;
  t.propCount = 14;
  t.propHeight = 2.5f;
  t.water = false;
  t.fog = false;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    b.Block("School", engine::Vector3(0, 0, 18), engine::Vector3(20, 7, 8), engine::Color(0.85f, 0.3f, 0.25f), RealmLayers::Wall);
    b.Block("SchoolRoof", engine::Vector3(0, 7, 18), engine::Vector3(22, 1, 9), engine::Color(0.35f, 0.3f, 0.3f), RealmLayers::Wall);
    b.Block("BellTower", engine::Vector3(0, 8, 18), engine::Vector3(3, 5, 3), engine::Color(0.95f, 0.9f, 0.8f), RealmLayers::Wall);
    b.Ball("Clock", engine::Vector3(0, 11, 16.4f), 2, engine::Color(1, 0.95f, 0.5f));
    b.Block("Slide", engine::Vector3(14, 0, -6), engine::Vector3(2, 3, 6), engine::Color(0.95f, 0.8f, 0.1f), RealmLayers::Interactable, 20);
    b.Block("Swing", engine::Vector3(-14, 0, -6), engine::Vector3(5, 3, 0.5f), engine::Color(0.2f, 0.5f, 0.9f), RealmLayers::Interactable);
  };
  return t;
}

}  // namespace OmrikVault
