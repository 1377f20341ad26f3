// Orvessa: an island in a blue sea, a boat at the jetty, a fishing hut and palms on the beach.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"
#include "realms/orvessa/OrvessaPlanarReflections.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

RealmTheme OrvessaTheme() {
  RealmTheme t;
  t.sceneName = std::string("Orvessa");
  t.width = 100;
  t.depth = 100;
  t.start = V(0, 0, -18);
  t.sky = C(0.75f, 0.92f, 1.0f);
  t.skyTop = C(0.2f, 0.55f, 0.95f);
  t.ground = C(0.95f, 0.88f, 0.65f);
  t.path = C(0.6f, 0.42f, 0.28f);
  t.wall = C(0.35f, 0.55f, 0.75f);
  t.surface = Surface::Sand;
  t.pathSurface = Surface::Wood;
  // The sea all round the island, the jetty's strip left as land to the north-west.
  t.water = true;
  t.mirror = &MirrorWater<OrvessaPlanarReflections>;
  t.ponds = {{0, -42, 98, 14}, {-42, 8, 14, 86}, {42, 8, 14, 86}, {8, 42, 66, 14}, {-31, 42, 8, 14}};
  t.paths = {{{V(0, 0, -26), V(0, 0, 6), V(-22, 0, 20), V(-24, 0, 46)}, 4}};
  t.keepOut = {{14, 14, 12, 10}, {-24, 40, 10, 16}};
  t.props = {C(0.25f, 0.65f, 0.3f), C(0.3f, 0.7f, 0.35f)};
  t.propStyle = PropStyle::Palms;
  t.propCount = 16;
  t.propHeight = 6;
  t.waterColour = C(0.1f, 0.5f, 0.85f, 0.8f);
  t.landmarks = [](LevelBuilder& b) {
    b.House("Hut", V(14, 0, 14), V(7, 4, 6), C(0.6f, 0.45f, 0.3f), C(0.85f, 0.75f, 0.4f));
    b.Solid("Hull", Shape::RoundedBox, V(-31, -0.3f, 40), V(3, 1.5f, 8), C(0.75f, 0.3f, 0.2f), RealmLayers::Interactable);
    b.Part("Mast", Shape::Cylinder, V(-31, 4, 40), V(0.3f, 6, 0.3f), C(0.5f, 0.35f, 0.2f));
    b.Part("Sail", Shape::Pyramid, V(-30.2f, 4.5f, 40), V(0.1f, 4.5f, 3.5f), C(0.98f, 0.98f, 0.92f));
  };
  return t;
}

}  // namespace OmrikVault
