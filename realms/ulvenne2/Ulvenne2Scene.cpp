// Ulvenne by night: the harbour under the moon, a boathouse and lanterns round the water.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"
#include "realms/ulvenne2/Ulvenne2PlanarReflections.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

// Sets ambient light, sun and fog as well, which the daytime theme leaves at RealmTheme's
// defaults. The landmarks lambda captures nothing and so can outlive t.
RealmTheme Ulvenne2Theme() {
  RealmTheme t;
  t.sceneName = std::string("Ulvenne2");
  t.width = 90;
  t.depth = 80;
  t.start = V(12, 0, -24);
  t.sky = C(0.2f, 0.22f, 0.4f);
  t.skyTop = C(0.04f, 0.05f, 0.15f);
  t.ground = C(0.3f, 0.42f, 0.35f);
  t.path = C(0.5f, 0.42f, 0.35f);
  t.wall = C(0.3f, 0.3f, 0.38f);
  t.ambient = C(0.25f, 0.27f, 0.42f);
  t.sun = C(0.6f, 0.65f, 0.9f);
  t.surface = Surface::Grass;
  t.pathSurface = Surface::Wood;
  t.water = true;
  t.mirror = &MirrorWater<Ulvenne2PlanarReflections>;
  // As centre and size this covers x from -35 to -5 and z from -14 to 26. The path keeps east of
  // it along x = 2 before turning for (-18, 31).
  t.ponds = {{-20, 6, 30, 40}};
  t.paths = {{{V(12, 0, -36), V(12, 0, -10), V(2, 0, 4), V(2, 0, 20), V(-18, 0, 31)}, 4}};
  // The first rectangle shares its centre with the boathouse and is larger by 5 each way, a margin
  // of 2.5 on each side.
  t.keepOut = {{22, 18, 14, 12}, {-18, 34, 20, 6}};
  t.props = {C(0.2f, 0.35f, 0.3f), C(0.25f, 0.4f, 0.35f)};
  t.propStyle = PropStyle::Pines;
  t.propCount = 14;
  t.propHeight = 5;
  t.waterColour = C(0.1f, 0.15f, 0.35f, 0.85f);
  t.fog = true;
  t.fogColour = C(0.15f, 0.17f, 0.3f);
  t.landmarks = [](LevelBuilder& b) {
    b.House("Boathouse", V(22, 0, 18), V(9, 5, 7), C(0.32f, 0.26f, 0.36f), C(0.2f, 0.18f, 0.25f));
    for (int i = 0; i < 6; ++i) {
      // Gives z = -12, -6, 0, 6, 12 and 18; the last three line the stretch of path that runs
      // along x = 2.
      const float z = -12 + 6.0f * static_cast<float>(i);
      b.Solid("LanternPost" + std::to_string(i), Shape::Cylinder, V(3.5f, 0, z), V(0.2f, 3, 0.2f), C(0.2f, 0.2f, 0.22f), RealmLayers::Interactable);
      b.Part("Lantern" + std::to_string(i), Shape::Sphere, V(3.5f, 3.2f, z), V(0.7f, 0.7f, 0.7f), C(1, 0.85f, 0.4f));
    }
    b.Part("Moon", Shape::Sphere, V(-30, 45, 120), V(16, 16, 16), C(1, 0.97f, 0.85f));
  };
  return t;
}

}  // namespace OmrikVault
