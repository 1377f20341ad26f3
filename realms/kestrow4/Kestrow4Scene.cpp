// Kestrow: a carnival with a big wheel and striped tents round a square; the stairs on both sides
// come with the road's climbs.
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

// Returns the theme by value. The landmarks lambda captures nothing and builds only when called
// with a builder.
RealmTheme Kestrow4Theme() {
  RealmTheme t;
  t.sceneName = std::string("Kestrow4");
  t.width = 90;
  t.depth = 80;
  t.start = V(0, 0, -26);
  t.sky = C(0.85f, 0.92f, 1.0f);
  t.skyTop = C(0.4f, 0.6f, 0.95f);
  t.ground = C(0.85f, 0.75f, 0.55f);
  t.path = C(0.95f, 0.45f, 0.45f);
  t.wall = C(0.6f, 0.35f, 0.55f);
  t.surface = Surface::Sand;
  t.pathSurface = Surface::Candy;
  t.paths = {{{V(0, 0, -38), V(0, 0, 8)}, 6}, {{V(-30, 0, 0), V(30, 0, 0)}, 4}};
  // Entries read as centre x, centre z, width and depth. The two at x -34 and 34 leave 1.5 on each
  // side of a tent 9 wide.
  t.keepOut = {{0, 26, 22, 10}, {-34, 16, 12, 12}, {34, 16, 12, 12}, {-20, 17, 8, 16}, {20, 17, 8, 16}};
  t.props = {C(0.95f, 0.3f, 0.3f), C(0.3f, 0.6f, 0.95f), C(1, 0.85f, 0.25f)};
  t.propStyle = PropStyle::Blocks;
  t.propCount = 10;
  t.propHeight = 1.2f;
  t.landmarks = [](LevelBuilder& b) {
    engine::GameObject* wheel = b.Part("BigWheel", Shape::Cylinder, V(0, 11, 26), V(2, 1.2f, 2), C(0.9f, 0.9f, 0.95f));
    // Points the hub's axis along z, so the wheel faces the start. The spokes are its children and
    // take on this turn.
    wheel->transform().SetEulerAngles(V(90, 0, 0));
    for (int i = 0; i < 8; ++i) {
      engine::GameObject* spoke = engine::GameObject::Create("Spoke" + std::to_string(i), wheel);
      // Each bar runs right through the hub, so eight steps of 22.5 degrees, 0 to 157.5, already
      // fill the circle with sixteen arms.
      spoke->transform().SetLocalEulerAngles(V(0, 22.5f * static_cast<float>(i), 0));
      AddShape(*spoke, Shape::Cylinder, C(0.85f, 0.3f, 0.6f), V(0, 0, 0), V(0.25f, 0.25f, 18));
      AddShape(*spoke, Shape::RoundedBox, i % 2 ? C(1, 0.8f, 0.2f) : C(0.3f, 0.8f, 0.5f), V(0, 0, 9), V(1.4f, 1.2f, 1.4f));
    }
    b.Solid("WheelLegLeft", Shape::Cylinder, V(-4, 0, 27), V(0.6f, 11, 0.6f), C(0.7f, 0.7f, 0.75f), RealmLayers::Wall);
    b.Solid("WheelLegRight", Shape::Cylinder, V(4, 0, 27), V(0.6f, 11, 0.6f), C(0.7f, 0.7f, 0.75f), RealmLayers::Wall);
    const C stripes[] = {C(0.95f, 0.3f, 0.3f), C(0.3f, 0.55f, 0.95f)};
    for (int i = 0; i < 2; ++i) {
      const float x = i ? 34.0f : -34.0f;
      b.Solid("Tent" + std::to_string(i), Shape::Cylinder, V(x, 0, 16), V(9, 3, 9), C(1, 0.95f, 0.9f), RealmLayers::Wall);
      // Centred at height 5 and 4 tall, the roof starts at 3, exactly where the tent's wall ends,
      // and overhangs it by 0.5 all round.
      b.Part("TentRoof" + std::to_string(i), Shape::Cone, V(x, 5, 16), V(10, 4, 10), stripes[i]);
    }
  };
  return t;
}

}  // namespace OmrikVault
