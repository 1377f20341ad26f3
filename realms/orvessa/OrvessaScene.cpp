// Orvessa: islands in a blue sea, a boat at the jetty and a fishing hut.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme OrvessaTheme() {
  RealmTheme t;
  t.sceneName = std::string("Orvessa");
  t.sky = engine::Color(0.6f, 0.85f, 0.95f);
  t.ground = engine::Color(0.85f, 0.8f, 0.55f);
  t.path = engine::Color(0.65f, 0.5f, 0.35f);
  t.wall = engine::Color(0.4f, 0.6f, 0.7f);
  t.props = {engine::Color(0.2f, 0.6f, 0.35f), engine::Color(0.95f, 0.95f, 0.9f)};
  t.propShape = Shape::Sphere;
  t.propCount = 10;
  t.propHeight = 2.5f;
  t.water = true;
  t.fog = false;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    b.Block("Hull", engine::Vector3(-14, 0, 20), engine::Vector3(8, 1.5f, 3), engine::Color(0.7f, 0.3f, 0.2f), RealmLayers::Interactable);
    b.Block("Mast", engine::Vector3(-14, 1.5f, 20), engine::Vector3(0.3f, 6, 0.3f), engine::Color(0.5f, 0.35f, 0.2f), RealmLayers::Interactable);
    b.Block("Sail", engine::Vector3(-13, 2.5f, 20), engine::Vector3(2.5f, 4, 0.2f), engine::Color(0.95f, 0.95f, 0.9f), RealmLayers::Interactable);
    b.Block("Hut", engine::Vector3(14, 0, 18), engine::Vector3(6, 4, 5), engine::Color(0.55f, 0.4f, 0.3f), RealmLayers::Wall);
  };
  return t;
}

}  // namespace OmrikVault
