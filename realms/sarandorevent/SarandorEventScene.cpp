// Sarandor's festival: the desert town hung with banners and lanterns.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme SarandorEventTheme() {
  RealmTheme t;
  t.sceneName = std::string("SarandorEvent");
  t.sky = engine::Color(0.98f, 0.75f, 0.5f);
  t.ground = engine::Color(0.9f, 0.75f, 0.5f);
  t.path = engine::Color(0.8f, 0.6f, 0.4f);
  t.wall = engine::Color(0.85f, 0.6f, 0.4f);
  t.props = {engine::Color(0.9f, 0.2f, 0.5f), engine::Color(0.3f, 0.2f, 0.8f), engine::Color(1.0f, 0.8f, 0.2f)};
  t.propShape = Shape::Cube;
  t.propCount = 14;
  t.propHeight = 2.0f;
  t.water = false;
  t.fog = false;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    for (int i = 0; i < 5; ++i)
      b.Block("Banner" + std::to_string(i), engine::Vector3(-16 + i * 8.0f, 4, 12), engine::Vector3(6, 0.8f, 0.2f),
              i % 2 ? engine::Color(0.9f, 0.2f, 0.5f) : engine::Color(1, 0.8f, 0.2f), RealmLayers::Interactable);
    b.Block("Gate", engine::Vector3(0, 0, 24), engine::Vector3(10, 8, 2), engine::Color(0.85f, 0.55f, 0.35f), RealmLayers::Wall);
  };
  return t;
}

}  // namespace OmrikVault
