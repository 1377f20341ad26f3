// The Christmas realm: deep snow, a great tree hung with baubles, snowmen and a frozen pond.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"
#include "realms/world/Inhabitants.h"
#include "realms/world/AmbientAreas.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

// Fills in the theme of a snowy realm as plain data (size, start, colours, paths, pond, pine
// props) and attaches a landmarks callback that places the set pieces once it is handed a level
// builder. The callback captures nothing, so it stays valid after the theme has been returned.
// Some positions appear in both halves: the keepOut entries carry the coordinates of the tree and
// of the snowmen, so moving either one means changing both places.
RealmTheme ChristmasEventTheme() {
  RealmTheme t;
  t.sceneName = std::string("ChristmasEvent");
  t.width = 86;
  t.depth = 86;
  t.start = V(0, 0, -28);
  t.sky = C(0.88f, 0.92f, 1.0f);
  t.skyTop = C(0.5f, 0.6f, 0.85f);
  t.ground = C(0.95f, 0.96f, 1.0f);
  t.path = C(0.75f, 0.8f, 0.9f);
  t.wall = C(0.85f, 0.88f, 0.95f);
  t.ambient = C(0.45f, 0.45f, 0.55f);
  t.surface = Surface::Snow;
  t.pathSurface = Surface::Stone;
  t.paths = {{{V(0, 0, -40), V(0, 0, 4)}, 5}, {{V(0, 0, -8), V(-18, 0, -2), V(-24, 0, 12)}, 3}};
  t.water = true;
  t.ponds = {{20, 14, 18, 14}};
  t.waterColour = C(0.7f, 0.85f, 0.95f, 0.85f);
  t.keepOut = {{0, 14, 16, 16}, {-24, 18, 14, 8}};
  t.props = {C(0.2f, 0.45f, 0.3f), C(0.25f, 0.5f, 0.35f)};
  t.propStyle = PropStyle::Pines;
  t.propCount = 22;
  t.propHeight = 6;
  t.fog = false;  // the snow in the middle brings it
  t.fogColour = t.sky;
  t.landmarks = [](LevelBuilder& b) {
    b.Pine("GreatTree", V(0, 0, 14), 16, C(0.12f, 0.42f, 0.22f));
    const C baubles[] = {C(1, 0.2f, 0.2f), C(1, 0.85f, 0.2f), C(0.3f, 0.5f, 1), C(0.95f, 0.95f, 0.95f)};
    for (int i = 0; i < 16; ++i) {
      // Each bauble turns 2.4 radians (about 137 degrees) from the last, while height and radius
      // repeat every six, so the rings narrow as they rise. For i = 8 the remainder is 2: h = 7.2,
      // r = 3.2 and the colour is baubles[0].
      const float a = static_cast<float>(i) * 2.4f, h = 4 + 1.6f * static_cast<float>(i % 6);
      const float r = 4.4f - 0.6f * static_cast<float>(i % 6);
      b.Part("Bauble" + std::to_string(i), Shape::Sphere, V(std::cos(a) * r, h, 14 + std::sin(a) * r), V(0.9f, 0.9f, 0.9f), baubles[i % 4]);
    }
    b.Part("Star", Shape::Sphere, V(0, 16.5f, 14), V(1.4f, 1.4f, 1.4f), C(1, 0.9f, 0.3f));
    for (int i = 0; i < 3; ++i) {
      // The row stands at x = -28, -23.5 and -19.
      const float x = -28 + 4.5f * static_cast<float>(i);
      b.Solid("Snowman" + std::to_string(i), Shape::Sphere, V(x, 0, 18), V(2.2f, 2.1f, 2.2f), C(1, 1, 1), RealmLayers::Wall);
      b.Part("SnowmanBody" + std::to_string(i), Shape::Sphere, V(x, 2.6f, 18), V(1.6f, 1.5f, 1.6f), C(1, 1, 1));
      b.Part("SnowmanHead" + std::to_string(i), Shape::Sphere, V(x, 3.8f, 18), V(1.1f, 1.1f, 1.1f), C(1, 1, 1));
      // Tipped by -90 degrees about x, the cone points towards negative z, the side on which the
      // player starts.
      b.Part("SnowmanNose" + std::to_string(i), Shape::Cone, V(x, 3.8f, 17.2f), V(0.25f, 0.7f, 0.25f), C(1, 0.5f, 0.1f))
          ->transform().SetEulerAngles(V(-90, 0, 0));
      b.Part("SnowmanHat" + std::to_string(i), Shape::Cylinder, V(x, 4.6f, 18), V(0.9f, 0.7f, 0.9f), C(0.15f, 0.15f, 0.2f));
    }
    // Deep snow in the middle of the square: walking slows and the fog closes in.
    if (engine::GameObject* snow = AddAmbientArea(b, "SnowArea", V(0, 0, 2), V(36, 4, 30), "MoorWind", GameSFX::Footstep::Snow,
                                                  GameSFX::Footstep::Castle))
      snow->AddComponent<SnowArea>()->MoveSpeed = 3;
    // Same centre and 36 by 30 extent as the snow area, so the drift shows where walking slows.
    b.Part("SnowDrift", Shape::RoundedBox, V(0, 0.02f, 2), V(36, 0.08f, 30), C(0.97f, 0.98f, 1.0f));
  };
  return t;
}

}  // namespace OmrikVault
