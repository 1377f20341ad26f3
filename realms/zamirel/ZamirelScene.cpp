// Zamirel: a crystal cave of glowing purple and turquoise spires.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme ZamirelTheme() {
  RealmTheme t;
  t.sceneName = std::string("Zamirel");
  t.sky = engine::Color(0.12f, 0.08f, 0.2f);
  t.ground = engine::Color(0.3f, 0.25f, 0.4f);
  t.path = engine::Color(0.45f, 0.4f, 0.6f);
  t.wall = engine::Color(0.25f, 0.2f, 0.3f);
  t.props = {engine::Color(0.6f, 0.3f, 0.9f), engine::Color(0.2f, 0.85f, 0.85f), engine::Color(0.9f, 0.4f, 0.8f)};
  t.propShape = Shape::Cube;
  t.propCount = 22;
  t.propHeight = 4.0f;
  t.water = false;
  t.fog = true;
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    for (int i = 0; i < 6; ++i)
      b.Block("Spire" + std::to_string(i), engine::Vector3(-10 + i * 4.0f, 0, 20 + (i % 2) * 3.0f), engine::Vector3(2, 6 + i * 1.5f, 2),
              i % 2 ? engine::Color(0.2f, 0.85f, 0.85f) : engine::Color(0.6f, 0.3f, 0.9f), RealmLayers::Wall, i * 15.0f);
    b.Ball("Heart", engine::Vector3(0, 3, 12), 3, engine::Color(0.95f, 0.5f, 1.0f));
  };
  return t;
}

}  // namespace OmrikVault
