// Sarandor's festival: the desert town's square hung with banners and lanterns, a gate north.
#include <cmath>
#include <string>

#include "frame/startup/OmrikSceneManager.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"
#include "realms/world/Inhabitants.h"
#include "realms/sarandorevent/ClaimManager.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

// Describes the festival square as a RealmTheme: plain values for size, colours, paths and props,
// and a landmarks callback that builds the fixed scenery when it is given a LevelBuilder. The
// callback captures nothing, so it can run after this function has returned. It also sets up the
// reward spot, linking its ClaimManager to the bowl, the standing point and the animator that the
// hand-over uses.
RealmTheme SarandorEventTheme() {
  RealmTheme t;
  t.sceneName = std::string("SarandorEvent");
  t.width = 80;
  t.depth = 80;
  t.start = V(0, 0, -26);
  t.sky = C(1.0f, 0.85f, 0.65f);
  t.skyTop = C(0.55f, 0.45f, 0.8f);
  t.ground = C(0.92f, 0.8f, 0.58f);
  t.path = C(0.85f, 0.65f, 0.45f);
  t.wall = C(0.85f, 0.65f, 0.45f);
  t.surface = Surface::Sand;
  t.pathSurface = Surface::Stone;
  t.paths = {{{V(0, 0, -38), V(0, 0, 22)}, 6}, {{V(-14, 0, 2), V(14, 0, 2)}, 22}};
  // The first two entries are centred on the house rows at x -22 and 22, the third on the gate at
  // z 28; move them together with those landmarks.
  t.keepOut = {{-22, 2, 12, 40}, {22, 2, 12, 40}, {0, 28, 20, 6}};
  t.props = {C(0.6f, 0.5f, 0.35f)};
  t.propStyle = PropStyle::Blocks;
  t.propCount = 6;
  t.propHeight = 1;
  t.landmarks = [](LevelBuilder& b) {
    const C adobe(0.9f, 0.75f, 0.55f), roof(0.8f, 0.6f, 0.4f);
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < 3; ++i) {
        // Each row has houses at z -10, 2 and 14, with heights 5, 6.5 and 8. The roofs sit 0.2
        // above those heights, half their own thickness of 0.4.
        const float x = side ? 22.0f : -22.0f, z = -10 + 12.0f * static_cast<float>(i);
        b.Solid("TownHouse" + std::to_string(side * 3 + i), Shape::RoundedBox, V(x, 0, z), V(9, 5 + 1.5f * static_cast<float>(i), 9), adobe, RealmLayers::Wall);
        b.Part("TownRoof" + std::to_string(side * 3 + i), Shape::RoundedBox, V(x, 5.2f + 1.5f * static_cast<float>(i), z), V(9.6f, 0.4f, 9.6f), roof);
      }
    b.Solid("Gate", Shape::RoundedBox, V(0, 0, 28), V(12, 8, 2), C(0.85f, 0.55f, 0.35f), RealmLayers::Wall);
    const C flags[] = {C(0.9f, 0.2f, 0.5f), C(1, 0.8f, 0.2f), C(0.3f, 0.7f, 0.9f), C(0.5f, 0.85f, 0.3f)};
    for (int i = 0; i < 10; ++i) {
      const float z = -12 + 3.2f * static_cast<float>(i);
      // The half turn about x points the pyramid downwards, so it hangs like a pennant.
      b.Part("BannerLeft" + std::to_string(i), Shape::Pyramid, V(-16, 5, z), V(0.1f, 1.2f, 1.4f), flags[i % 4])->transform().SetEulerAngles(V(180, 0, 0));
      // The colour index is two ahead of the left side, so banners facing each other differ: at i
      // = 3 the left takes flags[3], the right flags[1].
      b.Part("BannerRight" + std::to_string(i), Shape::Pyramid, V(16, 5, z), V(0.1f, 1.2f, 1.4f), flags[(i + 2) % 4])->transform().SetEulerAngles(V(180, 0, 0));
    }
    for (int i = 0; i < 4; ++i)
      b.Part("Lantern" + std::to_string(i), Shape::Sphere, V(-9 + 6.0f * static_cast<float>(i), 6, 2), V(1, 1.3f, 1), flags[i]);
    // Ombari by the gate with the bowl of surprises, and the spot where a reward is offered.
    CharacterLook ombari{C(0.85f, 0.45f, 0.2f), C(0.75f, 0.55f, 0.4f), C(0.5f, 0.3f, 0.2f), C(0.15f, 0.1f, 0.1f), 1.2f};
    engine::GameObject* character = b.scene().CreateObject("Ombari", &b.level());
    character->transform().SetPosition(V(6, 0, 14));
    character->transform().SetEulerAngles(V(0, 180, 0));
    BuildCharacterRig(b.scene(), *character, ombari);
    engine::GameObject* bowl = b.Part("Bowl", Shape::Sphere, V(4, 0.5f, 13), V(1.4f, 0.7f, 1.4f), C(0.95f, 0.8f, 0.3f));
    engine::GameObject* spot = AddVolume(b, "DailyRewardSpot", V(4, 0, 8), V(4, 3, 4));
    // Shares the centre of the trigger volume and is slightly smaller, 3.6 against 4, so the
    // visible mark lies within the spot.
    b.Part("DailyRewardMarker", Shape::Cylinder, V(4, 0.05f, 8), V(3.6f, 0.1f, 3.6f), C(0.95f, 0.5f, 0.75f));
    engine::GameObject* stand = b.scene().CreateObject("AnimationStartPosition", &b.level());
    stand->transform().SetPosition(V(5, 0, 11));
    auto* claim = spot->AddComponent<ClaimManager>();
    claim->_AnimationStartPosition = &stand->transform();
    claim->_Bowl = bowl;
    // Without a "Rig" child the animator handle stays empty; the hand-over then skips the
    // animation but keeps its timing.
    if (engine::GameObject* rig = character->transform().Find("Rig") ? &character->transform().Find("Rig")->gameObject() : nullptr)
      claim->_OmbariAnimator = rig->GetComponent<engine::Animator>();
  };
  return t;
}

}  // namespace OmrikVault
