// Pavrel: autumn woods of orange trees and mushrooms round a windmill on a hill of fields.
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

// Fills a plain description and returns it by value; the windmill and mushrooms appear once the
// landmarks function is run with a builder.
RealmTheme PavrelTheme() {
  RealmTheme t;
  t.sceneName = std::string("Pavrel");
  t.width = 90;
  t.depth = 90;
  t.start = V(-8, 0, -16);
  t.sky = C(0.98f, 0.88f, 0.75f);
  t.skyTop = C(0.55f, 0.65f, 0.9f);
  t.ground = C(0.62f, 0.6f, 0.3f);
  t.path = C(0.65f, 0.5f, 0.35f);
  t.wall = C(0.55f, 0.35f, 0.2f);
  t.surface = Surface::Grass;
  t.pathSurface = Surface::Sand;
  // Both paths share the point (-8, 0, -16), which is also the start, so the player begins at the
  // fork.
  t.paths = {{{V(-8, 0, -42), V(-8, 0, -16), V(6, 0, -2), V(10, 0, 14)}, 4},
             {{V(-8, 0, -16), V(-28, 0, -6), V(-30, 0, 20)}, 3}};
  // The first box is centred on the windmill; the second spans x -37 to -23 and z 23 to 33, round
  // the mushrooms.
  t.keepOut = {{10, 24, 14, 14}, {-30, 28, 14, 10}};
  t.props = {C(0.95f, 0.5f, 0.15f), C(0.9f, 0.3f, 0.15f), C(0.95f, 0.75f, 0.2f)};
  t.propStyle = PropStyle::RoundTrees;
  t.propCount = 26;
  t.propHeight = 5;
  t.landmarks = [](LevelBuilder& b) {
    b.Tower("Windmill", V(10, 0, 24), 6, 10, C(0.95f, 0.9f, 0.8f), C(0.65f, 0.3f, 0.2f));
    engine::GameObject* hub = b.Part("WindmillHub", Shape::Sphere, V(10, 9, 20.6f), V(1, 1, 1), C(0.4f, 0.3f, 0.2f));
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* blade = engine::GameObject::Create("Blade" + std::to_string(i), hub);
      // The blades stand at 45, 135, 225 and 315 degrees round the hub. Each shape is centred 3.5
      // out and 6 long, so it runs from 0.5, the hub's edge, to 6.5.
      blade->transform().SetLocalEulerAngles(V(0, 0, 45.0f + 90.0f * static_cast<float>(i)));
      AddShape(*blade, Shape::RoundedBox, C(0.85f, 0.8f, 0.7f), V(0, 3.5f, 0), V(1.2f, 6, 0.2f));
    }
    // x runs from -34 to -24 in steps of 2.5 while z alternates between 26 and 29, which makes a
    // zigzag; the last argument but the colour grows from 1.6 to 2.8.
    for (int i = 0; i < 5; ++i)
      b.Mushroom("Mushroom" + std::to_string(i), V(-34 + 2.5f * static_cast<float>(i), 0, 26 + static_cast<float>(i % 2) * 3), 1.6f + 0.3f * static_cast<float>(i),
                 i % 2 ? C(0.9f, 0.2f, 0.15f) : C(0.75f, 0.45f, 0.2f));
  };
  return t;
}

}  // namespace OmrikVault
