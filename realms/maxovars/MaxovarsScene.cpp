// Maxovars: a city street of tall coloured houses with lamp posts.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme MaxovarsTheme() {
  RealmTheme t;
  t.sceneName = std::string("Maxovars");
  t.sky = engine::Color(0.75f, 0.8f, 0.9f);
  t.ground = engine::Color(0.45f, 0.45f, 0.5f);
  t.path = engine::Color(0.3f, 0.3f, 0.32f);
  t.wall = engine::Color(0.6f, 0.55f, 0.5f);
  t.props = {engine::Color(0.9f, 0.3f, 0.3f), engine::Color(0.3f, 0.5f, 0.9f), engine::Color(0.95f, 0.75f, 0.2f), engine::Color(0.4f, 0.75f, 0.4f)};
  t.propShape = Shape::Cube;
  t.propCount = 16;
  t.propHeight = 5.0f;
  t.water = false;
  t.fog = false;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    for (int i = 0; i < 6; ++i) {
      const engine::Color c = i % 2 ? engine::Color(0.95f, 0.6f, 0.3f) : engine::Color(0.4f, 0.6f, 0.85f);
      b.Block("House" + std::to_string(i), engine::Vector3(-25 + i * 10.0f, 0, 28), engine::Vector3(8, 8 + (i % 3) * 3.0f, 6), c, RealmLayers::Wall);
    }
  };
  return t;
}

}  // namespace OmrikVault
