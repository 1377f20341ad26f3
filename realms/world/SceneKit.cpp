/*
 * Turns a RealmTheme, plain data with a few callbacks, into a standing scene of ground, paths,
 * walls, ponds, props, light, player and cameras. BuildRealmScene runs the whole sequence and
 * fills in defaults where the theme leaves sizes, paths or ponds open. LevelBuilder's methods
 * stack primitive shapes into objects under the level node, mostly through AddShape, which draws
 * on the meshes kept by MeshOf and the materials kept by SolidMaterial. Both stores outlive a
 * scene and are shared between scenes. Scatter fills the free ground from a generator seeded by
 * the scene's name, once paths and ponds are settled.
 */
#include "realms/world/SceneKit.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/StateDrivenCamera.h"
#include "realms/cameras/RealmCameraRig.h"
#include "realms/world/CharacterRig.h"
#include "realms/world/PlayerRoad.h"

namespace OmrikVault {
namespace {

// The meshes are all made on the first call, whichever shape asks, and then shared by every object
// drawn with that shape. Changing a returned mesh would therefore change them all; AddShape sizes
// an object by scaling its transform instead.
engine::MeshPtr MeshOf(Shape shape) {
  static engine::MeshPtr cube = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
  static engine::MeshPtr sphere = engine::Mesh::CreateSphere(12, 8);
  static engine::MeshPtr plane = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Plane);
  static engine::MeshPtr cylinder = engine::Mesh::CreateCylinder(12);
  static engine::MeshPtr cone = engine::Mesh::CreateCone(12);
  static engine::MeshPtr capsule = engine::Mesh::CreateCapsule(10, 6);
  static engine::MeshPtr rounded = engine::Mesh::CreateRoundedBox(0.12f, 1);
  static engine::MeshPtr pyramid = [] {
    // A four-sided cone turned by 45 degrees and widened: a pyramid on a unit square.
    engine::MeshPtr m = engine::Mesh::CreateCone(4);
    // A base corner at (0.5, 0) turns to about (0.354, 0.354), and the factor k, the square root
    // of two, brings it out to (0.5, 0.5), the corner of a unit square. The height is left alone.
    const float c = std::cos(0.785398f), k = std::sqrt(2.0f);
    std::vector<engine::Vector3> v = m->vertices(), n = m->normals();
    for (auto& p : v) p = engine::Vector3((p.x * c - p.z * c) * k, p.y, (p.x * c + p.z * c) * k);
    for (auto& q : n) q = engine::Vector3(q.x * c - q.z * c, q.y, q.x * c + q.z * c).normalized();
    std::vector<std::uint32_t> t = m->triangles();
    auto out = std::make_shared<engine::Mesh>("Pyramid");
    out->SetVertices(std::move(v));
    out->SetTriangles(std::move(t));
    out->RecalculateNormals();  // flat faces want the faces' own normals
    out->SetUV(m->uv());
    return out;
  }();
  switch (shape) {
    case Shape::Cube: return cube;
    case Shape::Sphere: return sphere;
    case Shape::Plane: return plane;
    case Shape::Cylinder: return cylinder;
    case Shape::Cone: return cone;
    case Shape::Capsule: return capsule;
    case Shape::RoundedBox: return rounded;
    case Shape::Pyramid: return pyramid;
  }
  // Reached by a value that has no case above; such a shape shows as a cube rather than as a null
  // mesh.
  return cube;
}

// A flat rectangle facing up, centred on the origin, whose surface picture shows once on every
// square of `tile` units.
engine::MeshPtr TiledGround(float width, float depth, float tile) {
  // One quad whose texture repeats every `tile` units (the surface textures wrap).
  const float u = width / std::max(tile, 1e-3f), w = depth / std::max(tile, 1e-3f);
  std::vector<engine::Vector3> v{{-width * 0.5f, 0, -depth * 0.5f}, {width * 0.5f, 0, -depth * 0.5f},
                                 {width * 0.5f, 0, depth * 0.5f}, {-width * 0.5f, 0, depth * 0.5f}};
  std::vector<engine::Vector3> n(4, engine::Vector3(0, 1, 0));
  // Coordinates past 1 are what makes the picture repeat: a ground of 40 by 20 with a tile of 4
  // gets u = 10 and w = 5. The tile is held at 0.001 or more, so a zero tile does not divide by
  // zero.
  std::vector<engine::Vector2> uv{{0, 0}, {u, 0}, {u, w}, {0, w}};
  // Clockwise seen from above, the engine's front.
  std::vector<std::uint32_t> t{0, 1, 2, 0, 2, 3};
  auto mesh = std::make_shared<engine::Mesh>("TiledGround");
  mesh->SetVertices(std::move(v));
  mesh->SetNormals(std::move(n));
  mesh->SetUV(std::move(uv));
  mesh->SetTriangles(std::move(t));
  return mesh;
}

// The sky: a dome seen from inside, its colour running from the horizon's up to the zenith's,
// drawn unlit around the camera.
engine::MeshPtr SkyDome(engine::Color horizon, engine::Color zenith) {
  engine::MeshPtr sphere = engine::Mesh::CreateSphere(24, 12);
  std::vector<engine::Vector3> v = sphere->vertices();
  std::vector<engine::Vector3> n = sphere->normals();
  std::vector<engine::Color> c;
  // The dome is looked at from within, so the normals have to point inwards; the triangles are
  // turned to match further down.
  for (engine::Vector3& normal : n) normal = normal * -1.0f;
  for (const engine::Vector3& p : v) {
    // A vertex at y = 0.125 gives up = 0.25 and k = 0.5, already half way to the zenith's colour,
    // so the horizon's colour stays in a narrow band. Everything below the horizon clamps to 0 and
    // keeps the horizon's colour, which also keeps the square root away from negative numbers.
    const float up = std::clamp(p.y * 2.0f, 0.0f, 1.0f);
    const float k = std::sqrt(up);
    c.emplace_back(horizon.r + (zenith.r - horizon.r) * k, horizon.g + (zenith.g - horizon.g) * k,
                   horizon.b + (zenith.b - horizon.b) * k, 1);
  }
  std::vector<std::uint32_t> t = sphere->triangles();
  // Swapping two corners reverses a triangle's winding and makes the inner side its front. Without
  // this a material that culls back faces would not show the dome from inside.
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) std::swap(t[i + 1], t[i + 2]);
  auto mesh = std::make_shared<engine::Mesh>("SkyDome");
  mesh->SetVertices(std::move(v));
  mesh->SetNormals(std::move(n));
  mesh->SetColors(std::move(c));
  mesh->SetTriangles(std::move(t));
  return mesh;
}

// A small deterministic generator, so that every build of a scene is the same.
struct Lcg {
  std::uint32_t state;
  // Steps the state, with unsigned wrap-around as the modulus, and returns a number from 0 up to
  // but not including 1. The low eight bits are dropped because they repeat soonest in a generator
  // of this kind, and the 24 bits left fit a float exactly.
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// FNV-1a over the name's bytes, so a scene's props depend on its name and renaming a scene lays
// them out anew. The cast to unsigned char gives the same hash whether or not plain char is
// signed.
std::uint32_t Seed(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

// Hands out one shared material for each exact colour, alpha included, and keeps it for the life
// of the program. Callers must not alter what they get, since every shape of that colour would
// change with it; Water makes its own material for this reason. An alpha below 1 moves the
// material to the transparent queue.
engine::MaterialPtr SolidMaterial(engine::Color colour) {
  static std::map<std::tuple<float, float, float, float>, engine::MaterialPtr> cache;
  auto key = std::make_tuple(colour.r, colour.g, colour.b, colour.a);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  auto m = engine::Material::Create("Realm colour", "Standard");
  m->SetColor(colour);
  m->SetFloat("_Cull", 2);  // every shape is closed: its back faces are never seen
  if (colour.a < 1) m->SetRenderQueue(engine::Material::kTransparentQueue);
  cache.emplace(key, m);
  return m;
}

// Adds a child that only draws: it gets no collider, so the solid part of an object is whatever
// its parent carries. The centre is local to the parent and the size is the full extent on each
// axis. The parent's layer is copied at this moment, so callers set the layer before they add
// shapes.
engine::GameObject* AddShape(engine::GameObject& go, Shape shape, engine::Color colour, engine::Vector3 center,
                             engine::Vector3 size) {
  engine::GameObject* visual = engine::GameObject::Create("Shape", &go);
  visual->SetLayer(go.layer());
  visual->transform().SetLocalPosition(center);
  engine::Vector3 scale = size;
  // The plane mesh is ten units wide, so a width of 30 needs a scale of 3. It has no thickness,
  // and size.y is ignored.
  if (shape == Shape::Plane) scale = engine::Vector3(size.x / 10, 1, size.z / 10);
  if (shape == Shape::Capsule) scale.y = size.y * 0.5f;  // the unit capsule is two tall
  visual->transform().SetLocalScale(scale);
  visual->AddComponent<engine::MeshFilter>()->SetSharedMesh(MeshOf(shape));
  visual->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(SolidMaterial(colour));
  return visual;
}

// The base is the middle of the underside, so a block stands on the point it is given: collider
// and cube are both raised by half the height. A block 2 high at y = 0 fills 0 to 2. Both turn
// with the object's yaw.
engine::GameObject* LevelBuilder::Block(std::string_view name, engine::Vector3 base, engine::Vector3 size,
                                        engine::Color colour, int layer, float yawDegrees) {
  engine::GameObject* go = scene_.CreateObject(name, &level_);
  go->SetLayer(layer);
  go->transform().SetPosition(base);
  go->transform().SetEulerAngles(engine::Vector3(0, yawDegrees, 0));
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetCenter(engine::Vector3(0, size.y * 0.5f, 0));
  box->SetSize(size);
  AddShape(*go, Shape::Cube, colour, engine::Vector3(0, size.y * 0.5f, 0), size);
  return go;
}

// Unlike Block, this takes the middle of the ball, so a ball of diameter 1 rests on the ground
// when its centre is at y = 0.5.
engine::GameObject* LevelBuilder::Ball(std::string_view name, engine::Vector3 centre, float diameter, engine::Color colour) {
  engine::GameObject* go = scene_.CreateObject(name, &level_);
  go->SetLayer(RealmLayers::Interactable);
  go->transform().SetPosition(centre);
  go->AddComponent<engine::SphereCollider>()->SetRadius(diameter * 0.5f);
  AddShape(*go, Shape::Sphere, colour, engine::Vector3(0, 0, 0), engine::Vector3(diameter, diameter, diameter));
  return go;
}

// The height is fixed at 0.05 and size.y is ignored. As in Block, the given point is the
// underside's middle, so a path placed at y = 0 has its top at 0.05.
engine::GameObject* LevelBuilder::Path(std::string_view name, engine::Vector3 centre, engine::Vector3 size, engine::Color colour) {
  return Block(name, centre, engine::Vector3(size.x, 0.05f, size.z), colour, RealmLayers::Path);
}

// Makes two objects and returns the upper one, the visible plane; the basin stays a child of the
// level under the name with "Basin" added. A caller that moves the returned plane does not move
// the basin.
engine::GameObject* LevelBuilder::Water(std::string_view name, engine::Vector3 centre, float width, float depth,
                                        engine::Color colour) {
  // The basin blocks walking; the plane above it is what is seen.
  engine::GameObject* basin = Block(std::string(name) + "Basin", centre - engine::Vector3(0, 0, 0),
                                    engine::Vector3(width, 0.1f, depth), engine::Color(colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1),
                                    RealmLayers::Water);
  // The override marks the basin's area as not walkable, so paths found for an agent do not lead
  // across the pond.
  auto* modifier = basin->AddComponent<engine::NavMeshModifier>();
  modifier->overrideArea = true;
  modifier->area = engine::NavMesh::kNotWalkable;
  engine::GameObject* plane = scene_.CreateObject(name, &level_);
  plane->SetLayer(RealmLayers::Water);
  // The basin's top is at 0.1, so the plane lies 0.02 above it and the two do not flicker through
  // each other.
  plane->transform().SetPosition(centre + engine::Vector3(0, 0.12f, 0));
  engine::GameObject* visual = AddShape(*plane, Shape::Plane, colour, engine::Vector3(0, 0, 0), engine::Vector3(width, 1, depth));
  // AddShape has just given the plane the shared material of its colour. It is replaced by one
  // made for this pond, so that the water settings do not reach other shapes of the same colour.
  auto material = engine::Material::Create(std::string(name) + " Water", "Water");
  material->SetColor(colour);
  material->SetFloat("_Smoothness", 0.95f);
  material->SetFloat("_ReflectionStrength", 0.45f);
  material->SetRenderQueue(engine::Material::kTransparentQueue);
  visual->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  return plane;
}

// Placed by its centre and without a collider, for decoration that nothing needs to bump into. It
// sets no layer either, so the part stays on the layer a new object starts with.
engine::GameObject* LevelBuilder::Part(std::string_view name, Shape shape, engine::Vector3 centre, engine::Vector3 size,
                                       engine::Color colour, float yawDegrees) {
  engine::GameObject* go = scene_.CreateObject(name, &level_);
  go->transform().SetPosition(centre);
  go->transform().SetEulerAngles(engine::Vector3(0, yawDegrees, 0));
  AddShape(*go, shape, colour, engine::Vector3(0, 0, 0), size);
  return go;
}

// The collider is a box of the full size whatever the shape, so a cone or cylinder is as wide to
// the physics at its top and corners as at its base. The methods below build on this: their first
// shape is the solid one, and what AddShape puts on top is only seen.
engine::GameObject* LevelBuilder::Solid(std::string_view name, Shape shape, engine::Vector3 base, engine::Vector3 size,
                                        engine::Color colour, int layer, float yawDegrees) {
  engine::GameObject* go = scene_.CreateObject(name, &level_);
  go->SetLayer(layer);
  go->transform().SetPosition(base);
  go->transform().SetEulerAngles(engine::Vector3(0, yawDegrees, 0));
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetCenter(engine::Vector3(0, size.y * 0.5f, 0));
  box->SetSize(size);
  AddShape(*go, shape, colour, engine::Vector3(0, size.y * 0.5f, 0), size);
  return go;
}

namespace {
const engine::Color kBark(0.45f, 0.3f, 0.2f, 1);

// Scales the colour channels and leaves alpha alone. Factors above 1 brighten and nothing is
// clamped, so a channel of 0.95 at 1.12 becomes 1.064.
engine::Color Shade(engine::Color c, float k) { return engine::Color(c.r * k, c.g * k, c.b * k, c.a); }
}  // namespace

engine::GameObject* LevelBuilder::Tree(std::string_view name, engine::Vector3 base, float height, engine::Color leaves) {
  engine::GameObject* go = Solid(name, Shape::Cylinder, base, engine::Vector3(0.35f, height * 0.55f, 0.35f), kBark,
                                 RealmLayers::Interactable);
  const float crown = height * 0.55f;
  AddShape(*go, Shape::Sphere, leaves, engine::Vector3(0, height * 0.7f, 0), engine::Vector3(crown, crown * 0.9f, crown));
  AddShape(*go, Shape::Sphere, Shade(leaves, 1.12f), engine::Vector3(crown * 0.25f, height * 0.82f, -crown * 0.15f),
           engine::Vector3(crown * 0.6f, crown * 0.55f, crown * 0.6f));
  AddShape(*go, Shape::Sphere, Shade(leaves, 0.88f), engine::Vector3(-crown * 0.3f, height * 0.62f, crown * 0.2f),
           engine::Vector3(crown * 0.55f, crown * 0.5f, crown * 0.55f));
  return go;
}

engine::GameObject* LevelBuilder::Pine(std::string_view name, engine::Vector3 base, float height, engine::Color needles) {
  engine::GameObject* go = Solid(name, Shape::Cylinder, base, engine::Vector3(0.3f, height * 0.3f, 0.3f), kBark,
                                 RealmLayers::Interactable);
  for (int i = 0; i < 3; ++i) {
    // Each cone is narrower and 0.2 of the height further up than the one before, while all are
    // 0.4 tall, so neighbours overlap by half. They span 0.2 to 0.6, 0.4 to 0.8 and 0.6 to 1.0 of
    // the height, and the last tip ends exactly at the asked height.
    const float w = height * (0.5f - 0.12f * static_cast<float>(i));
    AddShape(*go, Shape::Cone, Shade(needles, 0.9f + 0.08f * static_cast<float>(i)),
             engine::Vector3(0, height * (0.4f + 0.2f * static_cast<float>(i)), 0), engine::Vector3(w, height * 0.4f, w));
  }
  return go;
}

engine::GameObject* LevelBuilder::Palm(std::string_view name, engine::Vector3 base, float height, engine::Color leaves) {
  engine::GameObject* go = Solid(name, Shape::Cylinder, base, engine::Vector3(0.3f, height, 0.3f),
                                 engine::Color(0.6f, 0.45f, 0.3f, 1), RealmLayers::Interactable);
  for (int i = 0; i < 5; ++i) {
    // Each leaf hangs on an empty pivot at the trunk's top, tipped by 20 degrees and turned by a
    // fifth of a circle. The blade is pushed out by 0.22 of the height, about half its length of
    // 0.45, so its inner end meets the trunk.
    engine::GameObject* leaf = engine::GameObject::Create("Leaf", go);
    leaf->transform().SetLocalPosition(engine::Vector3(0, height, 0));
    leaf->transform().SetLocalEulerAngles(engine::Vector3(20, 72.0f * static_cast<float>(i), 0));
    AddShape(*leaf, Shape::Sphere, leaves, engine::Vector3(0, 0, height * 0.22f), engine::Vector3(height * 0.16f, 0.12f, height * 0.45f));
  }
  AddShape(*go, Shape::Sphere, engine::Color(0.45f, 0.3f, 0.15f, 1), engine::Vector3(0, height - 0.15f, 0),
           engine::Vector3(0.45f, 0.4f, 0.45f));
  return go;
}

engine::GameObject* LevelBuilder::Rock(std::string_view name, engine::Vector3 base, float size, engine::Color colour,
                                       float yawDegrees) {
  engine::GameObject* go = Solid(name, Shape::RoundedBox, base, engine::Vector3(size, size * 0.6f, size * 0.8f), colour,
                                 RealmLayers::Interactable, yawDegrees);
  // The upper stone is sunk into the lower one: at size 1 it spans 0.475 to 0.825 while the lower
  // one ends at 0.6. It has no collider of its own.
  AddShape(*go, Shape::RoundedBox, Shade(colour, 1.1f), engine::Vector3(size * 0.2f, size * 0.65f, 0.05f),
           engine::Vector3(size * 0.55f, size * 0.35f, size * 0.5f));
  return go;
}

// One tilt drives both the yaw of the whole crystal, seven times over, and the extra lean of the
// side shard. A tilt of 10 turns the crystal by 70 degrees and leans the shard to -35. The main
// cone itself stays upright.
engine::GameObject* LevelBuilder::Crystal(std::string_view name, engine::Vector3 base, float height, engine::Color colour,
                                          float tilt) {
  engine::GameObject* go = Solid(name, Shape::Cone, base, engine::Vector3(height * 0.3f, height, height * 0.3f), colour,
                                 RealmLayers::Interactable, tilt * 7);
  engine::GameObject* side = engine::GameObject::Create("Shard", go);
  side->transform().SetLocalPosition(engine::Vector3(height * 0.2f, height * 0.25f, 0));
  side->transform().SetLocalEulerAngles(engine::Vector3(0, 0, -25 - tilt));
  AddShape(*side, Shape::Cone, Shade(colour, 1.2f), engine::Vector3(0, 0, 0), engine::Vector3(height * 0.15f, height * 0.5f, height * 0.15f));
  return go;
}

engine::GameObject* LevelBuilder::Mushroom(std::string_view name, engine::Vector3 base, float height, engine::Color cap) {
  engine::GameObject* go = Solid(name, Shape::Cylinder, base, engine::Vector3(height * 0.25f, height * 0.7f, height * 0.25f),
                                 engine::Color(0.95f, 0.92f, 0.85f, 1), RealmLayers::Interactable);
  AddShape(*go, Shape::Sphere, cap, engine::Vector3(0, height * 0.72f, 0), engine::Vector3(height * 0.8f, height * 0.45f, height * 0.8f));
  for (int i = 0; i < 3; ++i) {
    // Steps of 2.1 radians are close to a third of a circle, which spreads the three spots evenly.
    // At a quarter of the height out from the middle the cap's surface lies at about 0.896 of the
    // height, so spots centred at 0.9 sit half sunk in it.
    const float a = 2.1f * static_cast<float>(i);
    AddShape(*go, Shape::Sphere, engine::Color(1, 1, 0.95f, 1),
             engine::Vector3(std::cos(a) * height * 0.25f, height * 0.9f, std::sin(a) * height * 0.25f),
             engine::Vector3(height * 0.12f, height * 0.06f, height * 0.12f));
  }
  return go;
}

engine::GameObject* LevelBuilder::Lollipop(std::string_view name, engine::Vector3 base, float height, engine::Color candy) {
  engine::GameObject* go = Solid(name, Shape::Cylinder, base, engine::Vector3(0.18f, height * 0.7f, 0.18f),
                                 engine::Color(1, 1, 1, 1), RealmLayers::Interactable);
  engine::GameObject* disc = engine::GameObject::Create("Candy", go);
  disc->transform().SetLocalPosition(engine::Vector3(0, height * 0.75f, 0));
  // The quarter turn stands the cylinder on its rim, so its round faces look sideways. Its own y
  // axis is then the direction in which the rings below are stacked.
  disc->transform().SetLocalEulerAngles(engine::Vector3(90, 0, 0));
  AddShape(*disc, Shape::Cylinder, candy, engine::Vector3(0, 0, 0), engine::Vector3(height * 0.5f, 0.2f, height * 0.5f));
  // The rings are equally thick, and each is shifted by 0.02 along the disc's axis. Their faces
  // end at 0.1, 0.12 and 0.14, so they do not share a plane and the smaller ones stay visible on
  // that side.
  AddShape(*disc, Shape::Cylinder, engine::Color(1, 1, 1, 1), engine::Vector3(0, 0.02f, 0), engine::Vector3(height * 0.3f, 0.2f, height * 0.3f));
  AddShape(*disc, Shape::Cylinder, candy, engine::Vector3(0, 0.04f, 0), engine::Vector3(height * 0.14f, 0.2f, height * 0.14f));
  return go;
}

// The front, with door and windows, is the local -z side; the yaw turns it elsewhere. The roof
// starts at the top of the walls and adds half their height: walls 4 high carry a roof from 4 to
// 6. Only the walls collide, not the overhanging roof.
engine::GameObject* LevelBuilder::House(std::string_view name, engine::Vector3 base, engine::Vector3 size, engine::Color walls,
                                        engine::Color roof, float yawDegrees) {
  engine::GameObject* go = Solid(name, Shape::RoundedBox, base, size, walls, RealmLayers::Wall, yawDegrees);
  AddShape(*go, Shape::Pyramid, roof, engine::Vector3(0, size.y + size.y * 0.25f, 0),
           engine::Vector3(size.x * 1.15f, size.y * 0.5f, size.z * 1.15f));
  const engine::Color dark(0.3f, 0.2f, 0.15f, 1), glass(0.75f, 0.9f, 1.0f, 1);
  // The door's centre is half its height in both cases, so it stands on the ground at any size:
  // walls of 3 give a door 1.8 high centred at 0.9, walls of 6 one 2.2 high centred at 1.1. It
  // reaches 0.08 out of the wall and 0.04 into it.
  AddShape(*go, Shape::RoundedBox, dark, engine::Vector3(0, std::min(1.1f, size.y * 0.3f), -size.z * 0.5f - 0.02f),
           engine::Vector3(std::min(1.2f, size.x * 0.3f), std::min(2.2f, size.y * 0.6f), 0.12f));
  for (float side : {-1.0f, 1.0f})
    AddShape(*go, Shape::RoundedBox, glass, engine::Vector3(side * size.x * 0.28f, size.y * 0.62f, -size.z * 0.5f - 0.02f),
             engine::Vector3(std::min(1.0f, size.x * 0.2f), std::min(1.0f, size.y * 0.25f), 0.1f));
  return go;
}

engine::GameObject* LevelBuilder::Tower(std::string_view name, engine::Vector3 base, float diameter, float height,
                                        engine::Color walls, engine::Color roof) {
  engine::GameObject* go = Solid(name, Shape::Cylinder, base, engine::Vector3(diameter, height, diameter), walls, RealmLayers::Wall);
  AddShape(*go, Shape::Cone, roof, engine::Vector3(0, height + diameter * 0.55f, 0),
           engine::Vector3(diameter * 1.2f, diameter * 1.1f, diameter * 1.2f));
  return go;
}

// Lays one flat stretch between each pair of neighbouring points, ignoring their heights. Fewer
// than two points give nothing. The surface look comes from pathSurface_, so SetPathSurface has to
// be called first.
void LevelBuilder::PathAlong(std::string_view name, const PlanPath& path, engine::Color colour) {
  const engine::MaterialPtr joint = SolidMaterial(colour);
  for (std::size_t i = 0; i + 1 < path.points.size(); ++i) {
    const engine::Vector3 a(path.points[i].x, 0, path.points[i].z), b(path.points[i + 1].x, 0, path.points[i + 1].z);
    const engine::Vector3 d = b - a;
    const float length = d.magnitude();
    // Two points in the same place give no direction to turn to and a stretch of no length, so the
    // pair is skipped. The number in the name is then skipped as well.
    if (length < 0.01f) continue;
    // Measured from +z towards +x, as the yaw is: a stretch running along +x has d = (10, 0, 0)
    // and a yaw of 90. The local z axis thus runs along the path, and length belongs in the z slot
    // below.
    const float yaw = std::atan2(d.x, d.z) * 57.29578f;
    engine::GameObject* go = scene_.CreateObject(std::string(name) + std::to_string(i), &level_);
    go->SetLayer(RealmLayers::Path);
    go->transform().SetPosition((a + b) * 0.5f);
    go->transform().SetEulerAngles(engine::Vector3(0, yaw, 0));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter(engine::Vector3(0, 0.025f, 0));
    box->SetSize(engine::Vector3(path.width, 0.05f, length));
    engine::GameObject* top = engine::GameObject::Create("Surface", go);
    top->SetLayer(RealmLayers::Path);
    top->transform().SetLocalPosition(engine::Vector3(0, 0.05f, 0));
    // The mesh is made anew for each stretch because its texture coordinates depend on the length.
    // With the path's width as the tile, the picture fits once across, and a stretch 6 wide and 24
    // long shows it four times.
    top->AddComponent<engine::MeshFilter>()->SetSharedMesh(TiledGround(path.width, length, path.width));
    auto* look = top->AddComponent<engine::MeshRenderer>();
    look->SetSharedMaterial(SurfaceMaterial(pathSurface_, colour));
    look->castShadows = false;  // flat on the ground
    // A round joint where the next stretch turns.
    engine::GameObject* cap = engine::GameObject::Create("Joint", go);
    cap->SetLayer(RealmLayers::Path);
    // The joint sits at the far end, as wide as the path, and fills the wedge left open on the
    // outside of a bend. The last stretch gets one too, as a round end.
    cap->transform().SetLocalPosition(engine::Vector3(0, 0.045f, length * 0.5f));
    cap->transform().SetLocalScale(engine::Vector3(path.width, 0.01f, path.width));
    cap->AddComponent<engine::MeshFilter>()->SetSharedMesh(MeshOf(Shape::Cylinder));
    auto* capLook = cap->AddComponent<engine::MeshRenderer>();
    capLook->SetSharedMaterial(joint);
    capLook->castShadows = false;
  }
}

namespace {

// Projects the point on the line and clamps to the segment, so past an end the distance is to that
// end. From (13, 4) to the segment (0, 0) to (10, 0), t comes out as 1.3, is held at 1, and the
// distance is 5. A segment of no length counts as the point a.
float DistanceToSegment(float px, float pz, const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = b.x - a.x, dz = b.z - a.z;
  const float len2 = dx * dx + dz * dz;
  float t = len2 > 0 ? ((px - a.x) * dx + (pz - a.z) * dz) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(px - (a.x + t * dx), pz - (a.z + t * dz));
}

// Draws random spots and keeps those that pass every test, with at most 40 tries for each prop
// wanted. A crowded realm can therefore end up with fewer props than propCount, but the loop
// always ends. A propCount of zero places none.
void Scatter(LevelBuilder& b, const RealmTheme& theme, const std::vector<PlanPath>& paths, const std::vector<PlanRect>& ponds,
             float width, float depth) {
  Lcg rng{Seed(theme.sceneName)};
  int placed = 0;
  for (int tries = 0; placed < theme.propCount && tries < theme.propCount * 40; ++tries) {
    // All four draws are made before any test, so each try uses the same number of them. Adding,
    // removing or reordering a draw shifts every later one and moves the props in all realms.
    const float x = theme.centreX + rng.Range(-width * 0.5f + 4, width * 0.5f - 4);
    const float z = theme.centreZ + rng.Range(-depth * 0.5f + 4, depth * 0.5f - 4);
    const float h = theme.propHeight * rng.Range(0.6f, 1.4f);
    const float turn = rng.Range(0, 90);
    bool clear = std::hypot(x - theme.start.x, z - theme.start.z) > 7;
    // The gap is measured from the path's edge and grows with the prop: for a path 6 wide and a
    // prop 4 high it is 3 + 1.5 + 1.2 = 5.7 from the middle line. Once a spot has failed, the
    // remaining segments are not measured.
    for (const PlanPath& p : paths)
      for (std::size_t i = 0; clear && i + 1 < p.points.size(); ++i)
        clear = DistanceToSegment(x, z, p.points[i], p.points[i + 1]) > p.width * 0.5f + 1.5f + h * 0.3f;
    for (const PlanRect& r : ponds) clear = clear && !r.Contains(x, z, 1.5f + h * 0.3f);
    for (const PlanRect& r : theme.keepOut) clear = clear && !r.Contains(x, z, 1.0f + h * 0.3f);
    // Where the player's road may put its trigger points and camera volumes: kept clear.
    static const float kRoadPoints[][2] = {{0, -4}, {14, 0}, {-14, 0}, {0, 14}, {0, 9}, {0, 6}, {0, 10}};
    // These are world positions, not offsets from the theme's centre.
    for (const auto& p : kRoadPoints) clear = clear && std::hypot(x - p[0], z - p[1]) > 4 + h * 0.3f;
    if (!clear) continue;
    // Colours go round by the number of props placed, not by tries, so with three colours the
    // fourth prop takes the first again. A theme without prop colours uses its wall colour, which
    // also avoids a modulo by zero.
    const engine::Color colour = theme.props.empty() ? theme.wall : theme.props[static_cast<std::size_t>(placed) % theme.props.size()];
    const std::string name = "Prop" + std::to_string(placed);
    const engine::Vector3 at(x, 0, z);
    switch (theme.propStyle) {
      case PropStyle::RoundTrees: b.Tree(name, at, h, colour); break;
      case PropStyle::Pines: b.Pine(name, at, h, colour); break;
      case PropStyle::Palms: b.Palm(name, at, h, colour); break;
      case PropStyle::Rocks: b.Rock(name, at, h * 0.6f, colour, turn); break;
      case PropStyle::Crystals: b.Crystal(name, at, h, colour, turn * 0.2f); break;
      case PropStyle::Lollipops: b.Lollipop(name, at, h, colour); break;
      case PropStyle::Mushrooms: b.Mushroom(name, at, h, colour); break;
      case PropStyle::Blocks:
        b.Solid(name, Shape::RoundedBox, at, engine::Vector3(h * 0.6f, h, h * 0.6f), colour, RealmLayers::Interactable, turn);
        break;
    }
    ++placed;
  }
}

}  // namespace

// Each step leans on the ones before: Scatter needs the final paths and ponds, the camera rig
// needs the player, and the player's road comes last because it expects ground, player and cameras
// to stand. Everything hangs under one root named after the scene.
void BuildRealmScene(engine::Scene& scene, const RealmTheme& theme) {
  engine::GameObject* root = scene.CreateObject(theme.sceneName);
  engine::GameObject* level = scene.CreateObject("Level", root);
  LevelBuilder b(scene, *level);
  b.SetPathSurface(theme.pathSurface);
  // A width or depth that is not positive falls back to size, so a square realm needs to give only
  // that.
  const float width = theme.width > 0 ? theme.width : theme.size;
  const float depth = theme.depth > 0 ? theme.depth : theme.size;
  const float cx = theme.centreX, cz = theme.centreZ;

  // Ground (layer 9) with its paths (layer 10), walled in on four sides (layer 16).
  engine::GameObject* ground = scene.CreateObject("Ground", level);
  ground->SetLayer(RealmLayers::Ground);
  // The object lies one unit down and its box is one unit thick, which puts the walkable top at y
  // = 0, the height that paths, walls and props are placed at. The visible surface is raised by 1
  // for the same reason.
  ground->transform().SetPosition(engine::Vector3(cx, -1, cz));
  auto* groundBox = ground->AddComponent<engine::BoxCollider>();
  groundBox->SetCenter(engine::Vector3(0, 0.5f, 0));
  groundBox->SetSize(engine::Vector3(width, 1, depth));
  engine::GameObject* groundTop = engine::GameObject::Create("Surface", ground);
  groundTop->SetLayer(RealmLayers::Ground);
  groundTop->transform().SetLocalPosition(engine::Vector3(0, 1, 0));
  groundTop->AddComponent<engine::MeshFilter>()->SetSharedMesh(TiledGround(width, depth, 4));
  auto* groundLook = groundTop->AddComponent<engine::MeshRenderer>();
  groundLook->SetSharedMaterial(SurfaceMaterial(theme.surface, theme.ground));
  groundLook->castShadows = false;  // nothing lies below the ground

  std::vector<PlanPath> paths = theme.paths;
  // A theme without paths gets a cross through its centre, each arm ending 4 units short of the
  // edge. With a depth of 60 around 0 the first runs from z = -26 to 26.
  if (paths.empty()) {
    paths.push_back({{engine::Vector3(cx, 0, cz - depth * 0.5f + 4), engine::Vector3(cx, 0, cz + depth * 0.5f - 4)}, 6});
    paths.push_back({{engine::Vector3(cx - width * 0.5f + 4, 0, cz), engine::Vector3(cx + width * 0.5f - 4, 0, cz)}, 6});
  }
  for (std::size_t i = 0; i < paths.size(); ++i) b.PathAlong("Path" + std::to_string(i), paths[i], theme.path);

  const float wallHeight = 3;
  const engine::Color wallTop = Shade(theme.wall, 1.15f);
  // The rim is centred on the wall's top edge, so it spans 2.8 to 3.2 and stands out 0.15 on each
  // side.
  auto wall = [&](const char* name, engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* w = b.Solid(name, Shape::RoundedBox, at, size, theme.wall, RealmLayers::Wall);
    AddShape(*w, Shape::RoundedBox, wallTop, engine::Vector3(0, size.y, 0), engine::Vector3(size.x + 0.3f, 0.4f, size.z + 0.3f));
  };
  // Each wall is moved in by half its thickness, so its outer face lies on the ground's edge
  // rather than beyond it.
  wall("WallNorth", engine::Vector3(cx, 0, cz + depth * 0.5f - 0.5f), engine::Vector3(width, wallHeight, 1));
  wall("WallSouth", engine::Vector3(cx, 0, cz - depth * 0.5f + 0.5f), engine::Vector3(width, wallHeight, 1));
  wall("WallEast", engine::Vector3(cx + width * 0.5f - 0.5f, 0, cz), engine::Vector3(1, wallHeight, depth));
  wall("WallWest", engine::Vector3(cx - width * 0.5f + 0.5f, 0, cz), engine::Vector3(1, wallHeight, depth));

  std::vector<PlanRect> ponds = theme.ponds;
  // The default pond lies in the quarter towards -x and +z. In a realm of 80 by 60 around 0 it is
  // centred at (-20, 10.5) and measures 24 by 12, so it stays off the default cross of paths.
  if (theme.water && ponds.empty()) ponds.push_back({cx - width * 0.25f, cz + depth * 0.175f, width * 0.3f, depth * 0.2f});
  if (theme.water) {
    // Every pond lies in one plane, under one surface object that the realm's mirror reflects in.
    engine::GameObject* surface = scene.CreateObject("WaterSurface", level);
    surface->SetLayer(RealmLayers::Water);
    for (std::size_t i = 0; i < ponds.size(); ++i) {
      engine::GameObject* water = b.Water(i == 0 ? std::string("Water") : "Water" + std::to_string(i),
                                          engine::Vector3(ponds[i].x, 0, ponds[i].z), ponds[i].width, ponds[i].depth,
                                          theme.waterColour);
      // The common surface takes its height from the first pond, and has to do so before any pond
      // is attached, since moving it later would carry its children along. The true below keeps
      // each pond where it stands in the world.
      if (i == 0) surface->transform().SetPosition(engine::Vector3(cx, water->transform().position().y, cz));
      water->transform().SetParent(&surface->transform(), true);
    }
    // Called after the last pond is attached, so the callback finds them all under the surface.
    if (theme.mirror) theme.mirror(*surface);
  }
  // Without water the theme's ponds are not built, so an empty list is passed and props may stand
  // there. Landmarks follow afterwards and are unknown to Scatter; a theme reserves their ground
  // through keepOut.
  Scatter(b, theme, paths, theme.water ? ponds : std::vector<PlanRect>{}, width, depth);
  if (theme.landmarks) theme.landmarks(b);

  auto* surface = level->AddComponent<engine::NavMeshSurface>();
  // All layers but the player's count, so the player's own capsule does not leave its mark on the
  // walkable surface.
  surface->layerMask = ~(1u << RealmLayers::Player);
  surface->voxelSize = 0.3f;
  // Only the ground layers are walked on (what a realm marks walkable joins them); what cannot be
  // reached from the player's start is dropped.
  surface->walkableLayerMask = (1u << RealmLayers::Ground) | (1u << RealmLayers::Path);
  surface->startPoints = {theme.start};

  // Light and atmosphere.
  engine::GameObject* sun = scene.CreateObject("Directional Light", root);
  sun->transform().SetEulerAngles(engine::Vector3(50, -30, 0));
  auto* light = sun->AddComponent<engine::Light>();
  light->SetColor(theme.sun);
  light->SetShadowStrength(0.6f);
  // The render settings are static and shared by the whole program, so building a realm replaces
  // the values set by the one before. The fog distances are the same for each realm; only its
  // colour and whether it is on come from the theme.
  engine::RenderSettings::ambientLight = theme.ambient;
  engine::RenderSettings::fog = theme.fog;
  engine::RenderSettings::fogColor = theme.fogColour;
  engine::RenderSettings::fogStartDistance = 30;
  engine::RenderSettings::fogEndDistance = 120;

  // The player at its start point.
  const engine::Vector3 start = theme.start;
  engine::GameObject* startPoint = scene.CreateObject("PlayerStart", root);
  startPoint->transform().SetPosition(start);
  engine::GameObject* player = scene.CreateObject("Player", root);
  player->SetTag("Player");
  player->SetLayer(RealmLayers::Player);
  player->transform().SetPosition(start);
  auto* agent = player->AddComponent<engine::NavMeshAgent>();
  agent->SetSpeed(5);
  agent->SetAcceleration(20);
  agent->SetAngularSpeed(360);
  auto* capsule = player->AddComponent<engine::CapsuleCollider>();
  // Half the height of 2, so the player's origin lies at the feet and the start point can be given
  // on the ground.
  capsule->SetCenter(engine::Vector3(0, 1, 0));
  capsule->SetRadius(0.4f);
  capsule->SetHeight(2);
  // Kinematic, so forces and gravity do not push the body while the agent moves it.
  player->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  BuildCharacterRig(scene, *player, CharacterLook{});

  // Cameras: the main camera's brain follows the state-driven rig.
  engine::GameObject* mainCamera = scene.CreateObject("Main Camera", root);
  mainCamera->SetTag("MainCamera");
  auto* camera = mainCamera->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  // The same colour as the dome's horizon, so whatever the dome does not cover blends in.
  camera->SetBackgroundColor(theme.sky);
  camera->SetFarClipPlane(400);
  // The sky's gradient around the realm, inside the camera's far plane wherever it goes.
  engine::GameObject* sky = scene.CreateObject("Sky", root);
  sky->transform().SetPosition(engine::Vector3(cx, 0, cz));
  // The sphere mesh has a radius of 0.5, so this makes a dome of radius 320, within the far
  // plane's 400. The two numbers have to be changed together.
  sky->transform().SetLocalScale(engine::Vector3(640, 640, 640));
  sky->AddComponent<engine::MeshFilter>()->SetSharedMesh(SkyDome(theme.sky, theme.skyTop));
  sky->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Sky", "Unlit/Sky"));
  mainCamera->AddComponent<engine::CameraBrain>()->defaultBlend = {engine::CameraBlendDefinition::Style::EaseInOut, 1.0f};
  BuildRealmCameraRig(scene, *root, *player);
  AddPlayerRoad(scene, *root, theme.sceneName);
}

}  // namespace OmrikVault
