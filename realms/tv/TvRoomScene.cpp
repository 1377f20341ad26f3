// The television room: a warm living room with a big screen, a sofa, a rug and a lamp.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"
#include "realms/jukebox/JukeboxScreen.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

// Describes the television room as a RealmTheme, with plain values for the room and a landmarks
// callback that places the furniture and then adds the jukebox screen. The callback captures
// nothing, so it can run after this function has returned.
RealmTheme TvRoomTheme() {
  RealmTheme t;
  t.sceneName = std::string(OmrikSceneManager::cTV);
  t.width = 44;
  t.depth = 34;
  t.start = V(0, 0, -9);
  t.sky = C(0.95f, 0.85f, 0.7f);
  t.skyTop = C(0.85f, 0.65f, 0.45f);
  t.ground = C(0.78f, 0.55f, 0.35f);
  t.path = C(0.9f, 0.35f, 0.35f);
  t.wall = C(0.95f, 0.88f, 0.7f);
  t.ambient = C(0.45f, 0.4f, 0.35f);
  t.sun = C(1, 0.9f, 0.75f);
  t.surface = Surface::Wood;
  t.pathSurface = Surface::Candy;
  t.paths = {{{V(0, 0, -6), V(0, 0, 6)}, 12}};
  // The first three entries lie around the screen, the sofa and the lamp, the last around the
  // middle of the room; they need to follow if that furniture moves.
  t.keepOut = {{0, 14, 16, 4}, {-14, 2, 6, 12}, {14, 10, 6, 6}, {0, 0, 14, 14}};
  t.props = {C(0.95f, 0.3f, 0.3f), C(0.3f, 0.6f, 0.95f), C(1, 0.85f, 0.25f), C(0.4f, 0.8f, 0.4f)};
  t.propStyle = PropStyle::Blocks;
  t.propCount = 9;
  t.propHeight = 0.9f;
  t.landmarks = [](LevelBuilder& b) {
    // Starts at y 0.8, the height of the TvStand it rests on.
    b.Solid("Screen", Shape::RoundedBox, V(0, 0.8f, 15.6f), V(14, 7, 0.8f), C(0.12f, 0.12f, 0.15f), RealmLayers::Wall);
    // Centred on the screen at 0.8 + 7 / 2 = 4.3, with a border of 0.7 on each side. Its z puts it
    // just before the screen's front face at 15.6 - 0.4 = 15.2, so the two do not overlap.
    b.Part("Picture", Shape::RoundedBox, V(0, 4.3f, 15.1f), V(12.6f, 5.6f, 0.2f), C(0.35f, 0.7f, 0.95f));
    b.Solid("TvStand", Shape::RoundedBox, V(0, 0, 15.2f), V(10, 0.8f, 1.6f), C(0.45f, 0.3f, 0.2f), RealmLayers::Wall);
    b.Solid("Sofa", Shape::RoundedBox, V(-15, 0, 2), V(4, 1.4f, 10), C(0.35f, 0.45f, 0.75f), RealmLayers::Wall);
    b.Part("SofaBack", Shape::RoundedBox, V(-16.6f, 1.9f, 2), V(1, 1.6f, 10), C(0.3f, 0.4f, 0.7f));
    b.Part("Cushion", Shape::RoundedBox, V(-15, 1.6f, -1.5f), V(1.6f, 0.6f, 1.6f), C(1, 0.8f, 0.3f));
    b.Solid("LampFoot", Shape::Cylinder, V(15, 0, 11), V(0.4f, 4, 0.4f), C(0.3f, 0.3f, 0.3f), RealmLayers::Interactable);
    b.Part("LampShade", Shape::Cone, V(15, 4.6f, 11), V(2.2f, 1.6f, 2.2f), C(1, 0.9f, 0.6f));
    b.Solid("Table", Shape::Cylinder, V(8, 0, -2), V(3, 1, 3), C(0.55f, 0.35f, 0.22f), RealmLayers::Interactable);
    b.Solid("Shelf", Shape::RoundedBox, V(19, 0, -6), V(2, 5, 6), C(0.5f, 0.32f, 0.2f), RealmLayers::Wall);
    AddJukeboxScreen(b.scene(), b.level());
  };
  return t;
}

}  // namespace OmrikVault
