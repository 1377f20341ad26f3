// Zintobo: a jungle of tall palms around a stepped temple, a loop of trails through the trees.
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

RealmTheme Zintobo2Theme() {
  RealmTheme t;
  t.sceneName = std::string("Zintobo2");
  t.width = 88;
  t.depth = 88;
  t.start = V(0, 0, -30);
  t.sky = C(0.75f, 0.9f, 0.75f);
  t.skyTop = C(0.35f, 0.65f, 0.55f);
  t.ground = C(0.3f, 0.55f, 0.25f);
  t.path = C(0.7f, 0.55f, 0.35f);
  t.wall = C(0.25f, 0.45f, 0.22f);
  t.surface = Surface::Grass;
  t.pathSurface = Surface::Sand;
  // The side trails both leave the middle one at (0, -12), so that point has to stay on its line.
  t.paths = {{{V(0, 0, -42), V(0, 0, 10)}, 5},
             {{V(0, 0, -12), V(-22, 0, -4), V(-24, 0, 16), V(-8, 0, 26)}, 3},
             {{V(0, 0, -12), V(22, 0, -2), V(22, 0, 18), V(8, 0, 26)}, 3}};
  t.keepOut = {{0, 26, 26, 22}};
  t.props = {C(0.2f, 0.6f, 0.2f), C(0.3f, 0.7f, 0.25f), C(0.15f, 0.5f, 0.2f)};
  t.propStyle = PropStyle::Palms;
  t.propCount = 26;
  t.propHeight = 7;
  t.fog = true;
  // Copies the horizon colour, so the sky must be set before this line.
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    const C stone(0.62f, 0.6f, 0.5f);
    // Widths shrink 20, 15.5, 11, 6.5 while bases rise 0, 2.5, 5, 7.5, so each step stands on the
    // one below and the top lies at 10. Red and green fall a little per step and blue stays.
    for (int i = 0; i < 4; ++i) {
      const float w = 20 - 4.5f * static_cast<float>(i);
      b.Solid("TempleStep" + std::to_string(i), Shape::RoundedBox, V(0, 2.5f * static_cast<float>(i), 28), V(w, 2.5f, w),
              C(stone.r - 0.04f * static_cast<float>(i), stone.g - 0.03f * static_cast<float>(i), stone.b, 1), RealmLayers::Wall);
    }
    // Part takes a centre where Solid takes a base: at y = 11 and height 3 the shrine spans 9.5 to
    // 12.5, half a unit sunk into the top step.
    b.Part("TempleShrine", Shape::Pyramid, V(0, 11, 28), V(4, 3, 4), C(0.85f, 0.7f, 0.3f));
  };
  return t;
}

}  // namespace OmrikVault
