// Quenmoor, Sabrae's realm: a moor of heather by a lake, standing stones and a stone castle up
// a winding path.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"
#include "realms/world/Inhabitants.h"
#include "realms/sabrae/QmorPlanarReflections.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

// Fills in the description of the realm and returns it by value. Nothing is built here: the
// landmarks function runs later, when it is called with a builder. Places are repeated as plain
// numbers in several fields, so moving a landmark means changing its keep-out area, path and
// ambient area as well.
RealmTheme QuenmoorTheme() {
  RealmTheme t;
  t.sceneName = std::string("Quenmoor");
  t.width = 96;
  t.depth = 96;
  t.start = V(4, 0, -32);
  t.sky = C(0.75f, 0.78f, 0.88f);
  t.skyTop = C(0.45f, 0.55f, 0.8f);
  t.ground = C(0.45f, 0.55f, 0.35f);
  t.path = C(0.62f, 0.58f, 0.52f);
  t.wall = C(0.5f, 0.5f, 0.55f);
  t.surface = Surface::Moor;
  t.pathSurface = Surface::Stone;
  // The second path begins at (12, 0, -8), a point of the first, so the two join there. The start
  // position (4, 0, -32) lies on the first path's opening stretch.
  t.paths = {{{V(4, 0, -44), V(4, 0, -24), V(12, 0, -8), V(6, 0, 8), V(-6, 0, 20), V(-12, 0, 28)}, 4},
             {{V(12, 0, -8), V(24, 0, 6), V(24, 0, 14)}, 3}};
  t.water = true;
  t.mirror = &MirrorWater<QmorPlanarReflections>;
  t.ponds = {{-30, 8, 22, 18}};
  // The first area surrounds the stone circle centred on (24, 18), the second the keep and its two
  // towers.
  t.keepOut = {{24, 18, 16, 16}, {-12, 36, 26, 14}};
  t.props = {C(0.55f, 0.55f, 0.58f), C(0.5f, 0.48f, 0.52f), C(0.6f, 0.58f, 0.6f)};
  t.propStyle = PropStyle::Rocks;
  t.propCount = 18;
  t.propHeight = 2.4f;
  t.fog = true;
  // This copies the colour, so it has to come after the sky is set, and a later change of sky
  // would not reach the fog.
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    for (int i = 0; i < 8; ++i) {
      // 0.785398 is an eighth of a full turn in radians, so eight stones close a ring of radius 6
      // around (24, 18): stone 0 stands at (30, 0, 18), stone 2 at about (24, 0, 24).
      const float a = static_cast<float>(i) * 0.785398f;
      b.Solid("Stone" + std::to_string(i), Shape::RoundedBox, V(24 + 6 * std::cos(a), 0, 18 + 6 * std::sin(a)),
              V(1.2f, 3.5f, 1.6f), C(0.55f, 0.55f, 0.6f), RealmLayers::Wall, static_cast<float>(i) * 45.0f);
    }
    b.Solid("Keep", Shape::RoundedBox, V(-12, 0, 37), V(10, 9, 8), C(0.48f, 0.48f, 0.52f), RealmLayers::Wall);
    b.Tower("TowerLeft", V(-19, 0, 37), 4, 12, C(0.44f, 0.44f, 0.48f), C(0.35f, 0.3f, 0.55f));
    b.Tower("TowerRight", V(-5, 0, 37), 4, 12, C(0.44f, 0.44f, 0.48f), C(0.35f, 0.3f, 0.55f));
    // The keep is 8 deep around z 37, which puts its front at 33; the thin gate at 32.9 stands out
    // just in front of it.
    b.Part("Gate", Shape::RoundedBox, V(-12, 1.8f, 32.9f), V(3, 3.6f, 0.3f), C(0.35f, 0.25f, 0.18f));
    // The village's people by the road in: a press on one plays its greeting.
    using P = RealmsEventsManager::InteractionPoints;
    CharacterLook grimmal{C(0.45f, 0.3f, 0.55f), C(0.95f, 0.8f, 0.65f), C(0.3f, 0.25f, 0.3f), C(0.85f, 0.85f, 0.85f), 1.1f};
    CharacterLook ostrel{C(0.3f, 0.6f, 0.4f), C(1.0f, 0.85f, 0.7f), C(0.35f, 0.3f, 0.25f), C(0.6f, 0.35f, 0.15f), 0.9f};
    CharacterLook brundo{C(0.7f, 0.45f, 0.25f), C(0.9f, 0.7f, 0.55f), C(0.4f, 0.3f, 0.2f), C(0.2f, 0.15f, 0.1f), 1.3f};
    CharacterLook clemmet{C(0.3f, 0.45f, 0.85f), C(1.0f, 0.85f, 0.75f), C(0.9f, 0.85f, 0.7f), C(0.95f, 0.75f, 0.3f), 0.85f};
    // The name, the look and the interaction point are matched only by hand in these calls, so
    // change them together.
    AddNamedCharacter(b, "Grimmal", V(9, 0, -27), grimmal, P::Grimmal);
    AddNamedCharacter(b, "Ostrel", V(-2, 0, -18), ostrel, P::Ostrel);
    AddNamedCharacter(b, "Brundo", V(18, 0, -10), brundo, P::Brundo);
    AddNamedCharacter(b, "Clemmet", V(12, 0, 2), clemmet, P::Clemmet);
    // The lake laps louder as the player comes near; the moor's grass rustles underfoot there.
    AddAmbientArea(b, "LakeAmbientArea", V(-30, 0, 8), V(40, 4, 34), "LakeWater", GameSFX::Footstep::Grass, GameSFX::Footstep::Castle);
    AddAmbientArea(b, "StonesAmbientArea", V(24, 0, 18), V(22, 4, 22), "MoorWind", GameSFX::Footstep::None, GameSFX::Footstep::Castle);
  };
  return t;
}

}  // namespace OmrikVault
