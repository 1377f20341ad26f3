// The school hub: a schoolhouse with a bell tower and a clock, a playground, hedges, and to the
// west the Christmas room (the band of x -76 to -46, north of z -5), its open side facing south.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"
#include "realms/hub/HubPlaces.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

// Fills in the hub's theme as plain data, then stores its buildings as a lambda. The lambda
// captures nothing, so the theme can be copied or outlive this call; nothing is built until the
// lambda is called with a level builder.
RealmTheme SchoolHubTheme() {
  RealmTheme t;
  t.sceneName = std::string(OmrikSceneManager::cHub);
  t.centreX = -25;
  t.width = 140;
  t.depth = 90;
  t.start = V(0, 0, -28);
  t.sky = C(0.7f, 0.85f, 0.98f);
  t.skyTop = C(0.3f, 0.55f, 0.95f);
  t.ground = C(0.45f, 0.72f, 0.35f);
  t.path = C(0.8f, 0.75f, 0.68f);
  t.wall = C(0.3f, 0.55f, 0.28f);  // hedges
  t.surface = Surface::Grass;
  t.pathSurface = Surface::Stone;
  // The second and third paths start at (0, 0, -16), on the line of the first, so they branch off
  // it. The second ends inside the Christmas room and must pass the gap between its front pieces.
  t.paths = {{{V(0, 0, -42), V(0, 0, 13)}, 5},
             {{V(0, 0, -16), V(-30, 0, -18), V(-61, 0, -14), V(-61, 0, 2)}, 4},
             {{V(0, 0, -16), V(14, 0, -12), V(26, 0, -4)}, 4}};
  // The entries read as centre x, centre z, width and depth. The last spans x -78 to -44 and z -7
  // to 27, just round the Christmas room's walls, so move it together with them.
  t.keepOut = {{0, 20, 30, 14}, {26, 4, 16, 16}, {-61, 10, 34, 34}};
  t.props = {C(0.2f, 0.55f, 0.25f), C(0.3f, 0.62f, 0.3f), C(0.45f, 0.7f, 0.3f)};
  t.propStyle = PropStyle::RoundTrees;
  t.propCount = 22;
  t.propHeight = 4.5f;
  t.landmarks = [](LevelBuilder& b) {
    b.House("School", V(0, 0, 20), V(22, 7, 9), C(0.85f, 0.35f, 0.28f), C(0.35f, 0.3f, 0.35f));
    b.Tower("BellTower", V(14, 0, 21), 4, 11, C(0.95f, 0.9f, 0.8f), C(0.35f, 0.3f, 0.35f));
    // The turn about x makes the flat face look south. At 0.2 thick, its back lies at z 19, level
    // with the front of a tower 4 deep centred on z 21.
    b.Part("Clock", Shape::Cylinder, V(14, 8.5f, 18.9f), V(2.4f, 0.2f, 2.4f), C(1, 0.95f, 0.55f)) ->transform().SetEulerAngles(V(90, 0, 0));
    b.Solid("Slide", Shape::RoundedBox, V(24, 0, 2), V(2, 3, 6), C(0.95f, 0.8f, 0.1f), RealmLayers::Interactable, 20);
    b.Solid("SwingLeft", Shape::Cylinder, V(26, 0, 10), V(0.3f, 3.5f, 0.3f), C(0.2f, 0.5f, 0.9f), RealmLayers::Interactable);
    b.Solid("SwingRight", Shape::Cylinder, V(31, 0, 10), V(0.3f, 3.5f, 0.3f), C(0.2f, 0.5f, 0.9f), RealmLayers::Interactable);
    // Turned to lie along x, the 5.4 long bar reaches from 25.8 to 31.2 and so covers both posts,
    // at 26 and 31.
    b.Part("SwingBar", Shape::Cylinder, V(28.5f, 3.5f, 10), V(0.3f, 5.4f, 0.3f), C(0.2f, 0.5f, 0.9f))->transform().SetEulerAngles(V(0, 0, 90));
    b.Part("SwingSeat", Shape::RoundedBox, V(28.5f, 0.9f, 10), V(1.2f, 0.15f, 0.6f), C(0.9f, 0.3f, 0.3f));
    // The Christmas room: three walls and two front pieces either side of the way in.
    const C room(0.85f, 0.2f, 0.2f), trim(0.95f, 0.95f, 0.9f);
    b.Solid("ChristmasRoomBack", Shape::RoundedBox, V(-61, 0, 26), V(31, 4, 1), room, RealmLayers::Wall);
    b.Solid("ChristmasRoomWest", Shape::RoundedBox, V(-76, 0, 10.5f), V(1, 4, 32), room, RealmLayers::Wall);
    b.Solid("ChristmasRoomEast", Shape::RoundedBox, V(-46, 0, 10.5f), V(1, 4, 32), room, RealmLayers::Wall);
    // The front pieces cover x -76 to -66 and -56 to -46, which leaves a way in 10 wide for the
    // path of width 4.
    b.Solid("ChristmasRoomFrontWest", Shape::RoundedBox, V(-71, 0, -5), V(10, 4, 1), trim, RealmLayers::Wall);
    b.Solid("ChristmasRoomFrontEast", Shape::RoundedBox, V(-51, 0, -5), V(10, 4, 1), trim, RealmLayers::Wall);
    b.PathAlong("ChristmasRoomFloor", PlanPath{{V(-61, 0, -4), V(-61, 0, 24)}, 26}, C(0.75f, 0.5f, 0.3f));
    b.Pine("ChristmasTree", V(-61, 0, 18), 8, C(0.15f, 0.45f, 0.25f));
    const C baubles[] = {C(1, 0.2f, 0.2f), C(1, 0.85f, 0.2f), C(0.3f, 0.5f, 1)};
    // Four rows rise as their radius shrinks, to follow the tree's taper. Bauble 5 is in row 1:
    // height 2.8, radius 1.95, angle 12 radians, the third colour.
    for (int i = 0; i < 9; ++i) {
      const float a = static_cast<float>(i) * 2.4f, h = 2.2f + 0.6f * static_cast<float>(i % 4);
      const float r = 2.4f - 0.45f * static_cast<float>(i % 4);
      b.Part("Bauble" + std::to_string(i), Shape::Sphere, V(-61 + std::cos(a) * r, h, 18 + std::sin(a) * r), V(0.5f, 0.5f, 0.5f), baubles[i % 3]);
    }
    for (int i = 0; i < 4; ++i)
      b.Solid("Present" + std::to_string(i), Shape::RoundedBox, V(-65 + 2.6f * static_cast<float>(i), 0, 13.5f), V(1.2f, 1, 1.2f),
              baubles[(i + 1) % 3], RealmLayers::Interactable, 15.0f * static_cast<float>(i));
    b.Solid("Fireplace", Shape::RoundedBox, V(-72, 0, 20), V(3, 3, 2), C(0.6f, 0.35f, 0.3f), RealmLayers::Wall);
    // This has to follow the walls: it finds the back, west and east ones by name to make them
    // fade, and quietly leaves out a wall it can't find.
    AddHubPlaces(b);
  };
  return t;
}

}  // namespace OmrikVault
