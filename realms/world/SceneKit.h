#pragma once
// The pieces every hub and realm scene is built from: walkable ground (layers 9 and 10), walls
// (layer 16), props and landmarks of simple meshes in the realm's colours, water planes, the
// player at its start point, the main camera with its brain, and the state-driven camera rig
// whose child cameras are named after the camera states ("PlayerCamera", "TopCamera",
// "BottomCamera", "InteractionCamera"). The level's colliders bake the navigation mesh when the
// scene loads.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace engine {
class Scene;
}  // namespace engine

namespace OmrikVault {

// The layers of the realm world, named when the realm scenes are registered at start, so that
// masks built from names ("Terrain", "Interactable", "Player", "ShadowAlign") find them.
struct RealmLayers {
  static constexpr int Water = 4;
  static constexpr int Ground = 9;        // "Terrain": open ground, where footprints are left
  static constexpr int Path = 10;         // "Path"
  static constexpr int Interactable = 11; // "Interactable": props a tap reaches
  static constexpr int ShadowAlign = 12;  // "ShadowAlign": what blob shadows lie on
  static constexpr int Wall = 16;         // "Wall"
  static constexpr int Player = 17;       // "Player"
  static void Name();
};

enum class Shape { Cube, Sphere, Plane, Cylinder, Cone, Capsule, RoundedBox, Pyramid };

// One shared material per colour (lit, or transparent when its alpha is below 1).
engine::MaterialPtr SolidMaterial(engine::Color colour);

// The ground's look: a small tiling picture made in code from a fixed seed.
enum class Surface { Grass, Sand, Stone, Snow, Wood, Moor, Candy, Crystal };
engine::MaterialPtr SurfaceMaterial(Surface surface, engine::Color tint);

// The walkable plan of a scene: paths as polylines of ground points (x, z), ponds of water, and
// the places props keep away from.
struct PlanRect {
  float x, z, width, depth;  // centre and size
  bool Contains(float px, float pz, float margin = 0) const {
    return px > x - width * 0.5f - margin && px < x + width * 0.5f + margin && pz > z - depth * 0.5f - margin &&
           pz < z + depth * 0.5f + margin;
  }
};
struct PlanPath {
  std::vector<engine::Vector3> points;  // y ignored
  float width = 4;
};

// How the scattered props of a scene look.
enum class PropStyle { RoundTrees, Pines, Palms, Rocks, Crystals, Lollipops, Blocks, Mushrooms };
// A visible shape as a child of the object: centred at `center` (local), of that size.
engine::GameObject* AddShape(engine::GameObject& go, Shape shape, engine::Color colour, engine::Vector3 center,
                             engine::Vector3 size);

// What a scene builder places into the level.
class LevelBuilder {
 public:
  LevelBuilder(engine::Scene& scene, engine::GameObject& level) : scene_(scene), level_(level) {}
  engine::Scene& scene() { return scene_; }
  // The picture paths are drawn with.
  void SetPathSurface(Surface s) { pathSurface_ = s; }
  engine::GameObject& level() { return level_; }

  // A solid box with its collider (ground, walls, props), standing on its base at `base`.
  engine::GameObject* Block(std::string_view name, engine::Vector3 base, engine::Vector3 size, engine::Color colour,
                            int layer, float yawDegrees = 0);
  // A sphere-topped prop (a tree, a crystal ball, a dome): a box collider around it.
  engine::GameObject* Ball(std::string_view name, engine::Vector3 centre, float diameter, engine::Color colour);
  // A flat walkable patch of path (layer 10) lying on the ground.
  engine::GameObject* Path(std::string_view name, engine::Vector3 centre, engine::Vector3 size, engine::Color colour);
  // A visual part without a collider (a roof, a leaf crown, a window).
  engine::GameObject* Part(std::string_view name, Shape shape, engine::Vector3 centre, engine::Vector3 size,
                           engine::Color colour, float yawDegrees = 0);
  // A visual part with a box collider around it, on that layer.
  engine::GameObject* Solid(std::string_view name, Shape shape, engine::Vector3 base, engine::Vector3 size,
                            engine::Color colour, int layer, float yawDegrees = 0);
  // Toy scenery made of parts; trunks and bodies collide (props on "Interactable", buildings on
  // the wall layer), crowns and roofs are only seen.
  engine::GameObject* Tree(std::string_view name, engine::Vector3 base, float height, engine::Color leaves);
  engine::GameObject* Pine(std::string_view name, engine::Vector3 base, float height, engine::Color needles);
  engine::GameObject* Palm(std::string_view name, engine::Vector3 base, float height, engine::Color leaves);
  engine::GameObject* Rock(std::string_view name, engine::Vector3 base, float size, engine::Color colour, float yawDegrees);
  engine::GameObject* Crystal(std::string_view name, engine::Vector3 base, float height, engine::Color colour, float tilt);
  engine::GameObject* Mushroom(std::string_view name, engine::Vector3 base, float height, engine::Color cap);
  engine::GameObject* Lollipop(std::string_view name, engine::Vector3 base, float height, engine::Color candy);
  engine::GameObject* House(std::string_view name, engine::Vector3 base, engine::Vector3 size, engine::Color walls,
                            engine::Color roof, float yawDegrees = 0);
  engine::GameObject* Tower(std::string_view name, engine::Vector3 base, float diameter, float height,
                            engine::Color walls, engine::Color roof);
  // A path along a polyline on the ground (layer 10), with rounded joints.
  void PathAlong(std::string_view name, const PlanPath& path, engine::Color colour);

  // A water plane over a basin that the navigation mesh leaves out; its material shows the
  // world mirrored across it ("_PlanarReflectionTexture", drawn by a realm's water mirror) over
  // its colour.
  engine::GameObject* Water(std::string_view name, engine::Vector3 centre, float width, float depth, engine::Color colour);

 private:
  engine::Scene& scene_;
  engine::GameObject& level_;
  Surface pathSurface_ = Surface::Sand;
};

struct RealmTheme {
  std::string sceneName;
  // The ground: a rectangle of that centre and size (x, z), walled in, of that surface.
  float centreX = 0, centreZ = 0;
  float width = 0, depth = 0;  // 0: the square `size`
  Surface surface = Surface::Grass;
  Surface pathSurface = Surface::Sand;
  engine::Vector3 start{0, 0, -20};
  std::vector<PlanPath> paths;  // none: a cross of paths through the middle
  std::vector<PlanRect> ponds;  // water basins (with `water`, one default pond when empty)
  std::vector<PlanRect> keepOut;  // where landmarks stand: no props there
  PropStyle propStyle = PropStyle::Blocks;
  engine::Color skyTop{0.3f, 0.5f, 0.9f, 1};  // the sky's zenith; `sky` is its horizon
  engine::Color sky;
  engine::Color ground;
  engine::Color path;
  engine::Color wall;
  engine::Color ambient{0.35f, 0.35f, 0.4f, 1};
  engine::Color sun{1, 0.96f, 0.88f, 1};
  std::vector<engine::Color> props;  // the palette of the scattered props
  Shape propShape = Shape::Cube;
  int propCount = 12;
  float propHeight = 2;
  float size = 80;  // the square ground's side
  bool water = false;
  engine::Color waterColour{0.2f, 0.45f, 0.75f, 0.8f};
  // Puts the realm's water mirror on the object that holds its water planes ("WaterSurface": they
  // all lie in its plane and show one picture); none: the water shows its colour alone.
  std::function<void(engine::GameObject& water)> mirror;
  bool fog = false;
  engine::Color fogColour{0.8f, 0.85f, 0.9f, 1};
  // The realm's own landmarks, placed after the ground, walls and props.
  std::function<void(LevelBuilder&)> landmarks;
};

// A realm's water mirror of class `Mirror` (a PlanarReflections) on a water plane: at a third of the
// camera's resolution, drawing neither the water nor the ground below it.
template <class Mirror>
void MirrorWater(engine::GameObject& water) {
  auto* mirror = water.AddComponent<Mirror>();
  mirror->target = &water;
  mirror->reflectionSettings.resolution = Mirror::Resolution::Third;
  mirror->reflectionSettings.reflectionLayers =
      ~((1u << RealmLayers::Water) | (1u << RealmLayers::Ground) | (1u << RealmLayers::Path));
}

// Builds the whole scene: level (ground, walls, props, landmarks, water, navigation surface),
// light, player start and player, main camera and camera rig.
void BuildRealmScene(engine::Scene& scene, const RealmTheme& theme);

// Registers every hub and realm scene with the scene catalog.
void RegisterRealmScenes();

}  // namespace OmrikVault
