// The television room: a warm living room with a big screen, a sofa and a lamp.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme TvRoomTheme() {
  RealmTheme t;
  t.sceneName = std::string(OmrikSceneManager::cTV);
  t.sky = engine::Color(0.25f, 0.18f, 0.25f);
  t.ground = engine::Color(0.6f, 0.4f, 0.3f);
  t.path = engine::Color(0.75f, 0.2f, 0.2f);
  t.wall = engine::Color(0.9f, 0.85f, 0.7f);
  t.props = {engine::Color(0.9f, 0.6f, 0.2f), engine::Color(0.6f, 0.3f, 0.6f)};
  t.propShape = Shape::Cube;
  t.propCount = 6;
  t.propHeight = 1.2f;
  t.water = false;
  t.fog = false;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    b.Block("Screen", engine::Vector3(0, 1, 20), engine::Vector3(16, 9, 0.6f), engine::Color(0.05f, 0.05f, 0.08f), RealmLayers::Wall);
    b.Block("Picture", engine::Vector3(0, 2, 19.6f), engine::Vector3(14, 7, 0.2f), engine::Color(0.3f, 0.8f, 1.0f), RealmLayers::Interactable);
    b.Block("Sofa", engine::Vector3(0, 0, -4), engine::Vector3(12, 1.5f, 3), engine::Color(0.55f, 0.2f, 0.25f), RealmLayers::Interactable);
    b.Block("SofaBack", engine::Vector3(0, 0, -5.5f), engine::Vector3(12, 3, 1), engine::Color(0.5f, 0.18f, 0.22f), RealmLayers::Interactable);
    b.Block("LampPost", engine::Vector3(10, 0, -5), engine::Vector3(0.3f, 5, 0.3f), engine::Color(0.2f, 0.2f, 0.2f), RealmLayers::Interactable);
    b.Ball("LampShade", engine::Vector3(10, 5.5f, -5), 1.6f, engine::Color(1, 0.9f, 0.5f));
  };
  return t;
}

}  // namespace OmrikVault
