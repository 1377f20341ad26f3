// Zamirel: a crystal cave of glowing purple and turquoise spires round a luminous pool.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

RealmTheme ZamirelTheme() {
  RealmTheme t;
  t.sceneName = std::string("Zamirel");
  t.width = 80;
  t.depth = 80;
  t.start = V(0, 0, -26);
  t.sky = C(0.25f, 0.15f, 0.35f);
  t.skyTop = C(0.06f, 0.03f, 0.12f);
  t.ground = C(0.45f, 0.35f, 0.6f);
  t.path = C(0.35f, 0.75f, 0.8f);
  t.wall = C(0.3f, 0.22f, 0.4f);
  t.ambient = C(0.4f, 0.3f, 0.55f);
  t.sun = C(0.7f, 0.8f, 1.0f);
  t.surface = Surface::Crystal;
  t.pathSurface = Surface::Stone;
  // The start (0, -26) lies on the first trail. The second begins at (0, -12), a point of the
  // first, so the two join there.
  t.paths = {{{V(0, 0, -38), V(0, 0, -12), V(-14, 0, 0), V(-12, 0, 18)}, 4},
             {{V(0, 0, -12), V(16, 0, -4)}, 3}};
  t.water = true;
  // Spans x 7 to 21 and z 5 to 19, clear of both trails.
  t.ponds = {{14, 12, 14, 14}};
  t.waterColour = C(0.3f, 0.95f, 0.9f, 0.75f);
  // Covers x -20 to -4 and z 20 to 32, which holds the bases of the spires below; move both
  // together.
  t.keepOut = {{-12, 26, 16, 12}};
  t.props = {C(0.6f, 0.3f, 0.9f), C(0.2f, 0.85f, 0.85f), C(0.9f, 0.4f, 0.8f)};
  t.propStyle = PropStyle::Crystals;
  t.propCount = 24;
  t.propHeight = 4;
  t.fog = true;
  t.fogColour = C(0.2f, 0.12f, 0.3f);
  t.landmarks = [](LevelBuilder& b) {
    // Bases run from x = -18 to -6, with z switching between 28 and 30. Heights are 7, 9.5, 12, 7,
    // 9.5 and the last argument grows from 0 to 16.
    for (int i = 0; i < 5; ++i)
      b.Crystal("Spire" + std::to_string(i), V(-18 + 3.0f * static_cast<float>(i), 0, 28 + static_cast<float>(i % 2) * 2),
                7 + 2.5f * static_cast<float>(i % 3), i % 2 ? C(0.2f, 0.85f, 0.85f) : C(0.6f, 0.3f, 0.9f), static_cast<float>(i) * 4);
  };
  return t;
}

}  // namespace OmrikVault
