// Ulvenne: a summer harbour, a lighthouse on the point and a wooden pier out into the bay.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"
#include "realms/ulvenne/UlvennePlanarReflections.h"
#include "realms/world/Inhabitants.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

// Fills in the theme by value and builds nothing itself: the scenery waits in the landmarks lambda
// until that is run with a LevelBuilder. The lambda captures nothing, so it stays valid after t is
// returned.
RealmTheme UlvenneTheme() {
  RealmTheme t;
  t.sceneName = std::string("Ulvenne");
  t.width = 90;
  t.depth = 90;
  t.start = V(-10, 0, -28);
  t.sky = C(0.75f, 0.9f, 1.0f);
  t.skyTop = C(0.25f, 0.55f, 0.95f);
  t.ground = C(0.55f, 0.75f, 0.4f);
  t.path = C(0.7f, 0.5f, 0.32f);
  t.wall = C(0.85f, 0.85f, 0.8f);
  t.surface = Surface::Grass;
  t.pathSurface = Surface::Wood;
  // The bay in the north, split by the pier's strip of land.
  t.water = true;
  t.mirror = &MirrorWater<UlvennePlanarReflections>;
  // Read as centre x, centre z, width and depth, the ponds cover x from -42 to 10 and from 14 to
  // 30. The gap from 10 to 14 carries the first path out to its end at (11, 38), so ponds and path
  // have to be moved together.
  t.ponds = {{-16, 31, 52, 24}, {22, 31, 16, 24}};
  t.paths = {{{V(-10, 0, -42), V(-10, 0, -10), V(9, 0, 2), V(11, 0, 38)}, 4},
             {{V(-40, 0, -8), V(-10, 0, -10), V(30, 0, -6)}, 4}};
  // In the same layout the first rectangle surrounds the three cottages and the second the
  // lighthouse, so each has to move with its buildings.
  t.keepOut = {{-28, -20, 30, 10}, {36, 30, 12, 14}};
  t.props = {C(0.3f, 0.6f, 0.3f), C(0.35f, 0.7f, 0.35f)};
  t.propStyle = PropStyle::RoundTrees;
  t.propCount = 12;
  t.propHeight = 4;
  t.waterColour = C(0.15f, 0.5f, 0.8f, 0.8f);
  t.landmarks = [](LevelBuilder& b) {
    b.Tower("Lighthouse", V(36, 0, 33), 4, 14, C(0.95f, 0.95f, 0.95f), C(0.85f, 0.15f, 0.15f));
    b.Part("LighthouseBand", Shape::Cylinder, V(36, 7, 33), V(4.1f, 2, 4.1f), C(0.85f, 0.15f, 0.15f));
    const C walls[] = {C(0.95f, 0.7f, 0.3f), C(0.4f, 0.65f, 0.9f), C(0.95f, 0.45f, 0.45f)};
    // The cottages stand at x = -38, -28 and -18, which leaves 3 between houses 7 wide. The count
    // must not exceed the entries in walls.
    for (int i = 0; i < 3; ++i)
      b.House("Cottage" + std::to_string(i), V(-38 + 10.0f * static_cast<float>(i), 0, -20), V(7, 5, 6), walls[i], C(0.5f, 0.3f, 0.25f));
    b.Solid("Boat", Shape::RoundedBox, V(4, -0.2f, 31), V(2.5f, 1.2f, 6), C(0.85f, 0.3f, 0.2f), RealmLayers::Interactable);
    b.Part("BoatMast", Shape::Cylinder, V(4, 3, 31), V(0.2f, 5, 0.2f), C(0.5f, 0.35f, 0.2f));
    // The harbour's people along the road to the pier; each picks a greeting of its own.
    using P = RealmsEventsManager::InteractionPoints;
    // The number closing each look is its scale, which makes Bimble the smallest at 0.8 and Hoska
    // the largest at 1.15.
    const struct {
      const char* name;
      P point;
      V at;
      CharacterLook look;
    } people[] = {
        {"Bimble", P::Bimble, V(-6, 0, -22), {C(0.95f, 0.75f, 0.3f), C(1.0f, 0.85f, 0.7f), C(0.3f, 0.4f, 0.7f), C(0.85f, 0.55f, 0.2f), 0.8f}},
        {"Hoska", P::Hoska, V(-3, 0, -13), {C(0.3f, 0.55f, 0.75f), C(0.9f, 0.75f, 0.6f), C(0.25f, 0.25f, 0.3f), C(0.9f, 0.9f, 0.9f), 1.15f}},
        {"Pellan", P::Pellan, V(4, 0, -4), {C(0.85f, 0.35f, 0.35f), C(0.95f, 0.8f, 0.65f), C(0.35f, 0.3f, 0.25f), C(0.2f, 0.15f, 0.1f), 1.0f}},
        {"Smeel", P::Smeel, V(14, 0, 16), {C(0.45f, 0.7f, 0.45f), C(0.85f, 0.7f, 0.55f), C(0.3f, 0.35f, 0.3f), C(0.5f, 0.3f, 0.15f), 0.9f}},
    };
    for (const auto& p : people) AddNamedCharacter(b, p.name, p.at, p.look, p.point, nullptr, true);
  };
  return t;
}

}  // namespace OmrikVault
