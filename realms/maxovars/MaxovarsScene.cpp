// Maxovars: a city street of tall coloured houses with lamp posts and a square with a fountain.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"
#include "realms/world/Inhabitants.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

RealmTheme MaxovarsTheme() {
  RealmTheme t;
  t.sceneName = std::string("Maxovars");
  t.width = 72;
  t.depth = 70;
  t.start = V(0, 0, -24);
  t.sky = C(0.8f, 0.85f, 0.95f);
  t.skyTop = C(0.45f, 0.6f, 0.9f);
  t.ground = C(0.7f, 0.68f, 0.65f);
  t.path = C(0.38f, 0.38f, 0.42f);
  t.wall = C(0.55f, 0.5f, 0.48f);
  t.surface = Surface::Stone;
  t.pathSurface = Surface::Sand;
  // The second path runs from z = -32 to the street at z = 0, passing under the start at z = -24.
  t.paths = {{{V(-34, 0, 0), V(34, 0, 0)}, 9}, {{V(0, 0, -32), V(0, 0, 0)}, 5}};
  // The last entry begins with the fountain's x and z, -22 and 12, so the two have to be moved
  // together.
  t.keepOut = {{0, 25, 72, 16}, {0, -22, 72, 4}, {-22, 12, 10, 8}};
  t.props = {C(0.4f, 0.3f, 0.25f)};
  t.propStyle = PropStyle::Blocks;
  t.propCount = 6;
  t.propHeight = 1;
  // Captures nothing, so it can be run after this function has returned.
  t.landmarks = [](LevelBuilder& b) {
    const C walls[] = {C(0.95f, 0.5f, 0.4f), C(0.45f, 0.7f, 0.9f), C(0.95f, 0.85f, 0.4f), C(0.6f, 0.85f, 0.55f), C(0.85f, 0.55f, 0.85f)};
    for (int i = 0; i < 7; ++i) {
      // Seven houses from x = -30 to 30, ten apart and 8 wide, which leaves gaps of 2. Heights
      // repeat as 9, 12, 15, and the sixth house takes the first colour again.
      const float x = -30 + 10.0f * static_cast<float>(i);
      b.House("House" + std::to_string(i), V(x, 0, 26), V(8, 9 + 3.0f * static_cast<float>(i % 3), 7), walls[i % 5],
              C(0.45f, 0.3f, 0.3f));
    }
    for (int i = 0; i < 6; ++i) {
      // Posts stand at x = -25 to 25, each halfway between two houses.
      const float x = -25 + 10.0f * static_cast<float>(i);
      b.Solid("LampPost" + std::to_string(i), Shape::Cylinder, V(x, 0, 5.8f), V(0.25f, 4.5f, 0.25f), C(0.2f, 0.22f, 0.25f), RealmLayers::Interactable);
      // The lamp's height of 4.7 goes with the post's 4.5; change both together.
      b.Part("Lamp" + std::to_string(i), Shape::Sphere, V(x, 4.7f, 5.8f), V(0.8f, 0.8f, 0.8f), C(1, 0.95f, 0.7f));
    }
    b.Solid("Fountain", Shape::Cylinder, V(-22, 0, 12), V(6, 0.9f, 6), C(0.75f, 0.75f, 0.78f), RealmLayers::Wall);
    // Just above the basin's 0.9 and narrower than it, so the water shows with a rim around it.
    b.Part("FountainWater", Shape::Cylinder, V(-22, 0.95f, 12), V(5.2f, 0.1f, 5.2f), C(0.4f, 0.7f, 0.95f));
    b.Part("FountainColumn", Shape::Cylinder, V(-22, 1.9f, 12), V(0.6f, 2, 0.6f), C(0.75f, 0.75f, 0.78f));
    // The town's crowd: thirty walkers, who step aside for the player and go in and out of doors.
    AddCrowd(b, V(0, 0, 0), V(70, 4, 70), 30, {V(-20, 0, 14), V(20, 0, 14), V(0, 0, 26)});
  };
  return t;
}

}  // namespace OmrikVault
