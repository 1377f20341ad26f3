// Sarandor: desert dunes, pyramids on the horizon and an oasis pool under palms.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"
#include "realms/sarandor/SarandorPlanarReflections.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

// Fills in the description of the desert realm; the landmarks function captures nothing, so it can
// run after this function has returned.
RealmTheme SarandorTheme() {
  RealmTheme t;
  t.sceneName = std::string("Sarandor");
  t.width = 100;
  t.depth = 100;
  t.start = V(-6, 0, -34);
  t.sky = C(1.0f, 0.92f, 0.75f);
  t.skyTop = C(0.35f, 0.6f, 0.95f);
  t.ground = C(0.95f, 0.82f, 0.55f);
  t.path = C(0.8f, 0.65f, 0.45f);
  t.wall = C(0.85f, 0.7f, 0.5f);
  t.surface = Surface::Sand;
  t.pathSurface = Surface::Stone;
  // The path runs past the start position at (-6, 0, -34) and ends at z 4, short of the pool,
  // whose near edge is at 12 - 5 = 7.
  t.paths = {{{V(-6, 0, -46), V(-6, 0, -20), V(6, 0, -6), V(10, 0, 4)}, 4}};
  t.water = true;
  t.mirror = &MirrorWater<SarandorPlanarReflections>;
  t.ponds = {{14, 12, 14, 10}};
  t.waterColour = C(0.2f, 0.65f, 0.7f, 0.8f);
  // Each area shares a pyramid's centre and is 4 wider than its base, which leaves a margin of 2
  // on each side.
  t.keepOut = {{-22, 30, 24, 24}, {20, 36, 16, 16}};
  t.props = {C(0.8f, 0.65f, 0.45f), C(0.75f, 0.6f, 0.4f)};
  t.propStyle = PropStyle::Rocks;
  t.propCount = 10;
  t.propHeight = 2.6f;
  t.landmarks = [](LevelBuilder& b) {
    b.Solid("GreatPyramid", Shape::Pyramid, V(-22, 0, 30), V(20, 14, 20), C(0.92f, 0.78f, 0.5f), RealmLayers::Wall);
    b.Solid("SmallPyramid", Shape::Pyramid, V(20, 0, 36), V(12, 8, 12), C(0.88f, 0.74f, 0.48f), RealmLayers::Wall);
    for (int i = 0; i < 5; ++i) {
      const float a = 1.2f * static_cast<float>(i);
      // The palms stand on an ellipse around the pool's centre, 9.5 by 7.5 against the pool's half
      // size of 7 by 5, so they stay out of the water. Their heights alternate between 6 and 7.
      b.Palm("OasisPalm" + std::to_string(i), V(14 + std::cos(a) * 9.5f, 0, 12 + std::sin(a) * 7.5f), 6 + static_cast<float>(i % 2),
             C(0.25f, 0.65f, 0.25f));
    }
  };
  return t;
}

}  // namespace OmrikVault
