// Pellomar: a candy meadow of giant lollipops, a layered cake and gumdrops along a sugar path.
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

// The landmarks function captures nothing, so it can be run after this function has returned.
RealmTheme PellomarTheme() {
  RealmTheme t;
  t.sceneName = std::string("Pellomar");
  t.width = 84;
  t.depth = 84;
  t.start = V(0, 0, -28);
  t.sky = C(1.0f, 0.88f, 0.92f);
  t.skyTop = C(0.75f, 0.6f, 0.95f);
  t.ground = C(0.98f, 0.72f, 0.82f);
  t.path = C(1.0f, 0.93f, 0.6f);
  t.wall = C(0.95f, 0.5f, 0.65f);
  t.surface = Surface::Candy;
  t.pathSurface = Surface::Sand;
  // The second path branches off at the first one's third point, (4, 0, -2); moving one means
  // moving the other.
  t.paths = {{{V(0, 0, -40), V(-6, 0, -18), V(4, 0, -2), V(0, 0, 12)}, 4},
             {{V(4, 0, -2), V(20, 0, 6), V(26, 0, 20)}, 3}};
  // The first two boxes are centred on the big lollipop and the cake, so they must move with them.
  t.keepOut = {{0, 22, 12, 12}, {-20, 16, 14, 14}, {24, 26, 12, 10}};
  t.props = {C(1.0f, 0.3f, 0.4f), C(0.4f, 0.8f, 1.0f), C(1.0f, 0.9f, 0.3f), C(0.6f, 0.9f, 0.5f)};
  t.propStyle = PropStyle::Lollipops;
  t.propCount = 20;
  t.propHeight = 3.2f;
  t.landmarks = [](LevelBuilder& b) {
    b.Lollipop("Lollipop", V(0, 0, 22), 12, C(1, 0.3f, 0.6f));
    // The bottom tier stands on the ground up to 3. The parts above are placed by their centres:
    // the top tier at 4.6 with height 3 reaches 6.1, where the cherry, centred at 6.8 and 1.4
    // high, begins.
    b.Solid("CakeBottom", Shape::Cylinder, V(-20, 0, 16), V(11, 3, 11), C(0.95f, 0.82f, 0.6f), RealmLayers::Wall);
    b.Part("CakeCream", Shape::Cylinder, V(-20, 3.1f, 16), V(11.4f, 0.4f, 11.4f), C(1, 1, 1));
    b.Part("CakeTop", Shape::Cylinder, V(-20, 4.6f, 16), V(7, 3, 7), C(1, 0.6f, 0.75f));
    b.Part("Cherry", Shape::Sphere, V(-20, 6.8f, 16), V(1.4f, 1.4f, 1.4f), C(0.9f, 0.1f, 0.2f));
    // One colour per gumdrop: the loop indexes this array, so its bound and the array's length
    // must agree.
    const C drops[] = {C(0.3f, 0.85f, 0.4f), C(1, 0.55f, 0.2f), C(0.6f, 0.4f, 0.95f)};
    // The three stand in a slanting row at x, z of (20, 25), (24, 23) and (28, 21).
    for (int i = 0; i < 3; ++i)
      b.Solid("Gumdrop" + std::to_string(i), Shape::Sphere, V(20 + 4.0f * static_cast<float>(i), 0, 25 - 2.0f * static_cast<float>(i)),
              V(3, 2.6f, 3), drops[i], RealmLayers::Wall);
  };
  return t;
}

}  // namespace OmrikVault
