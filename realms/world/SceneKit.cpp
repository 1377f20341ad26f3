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
#include "engine/render/PlanarReflection.h"
#include "engine/render/RenderSettings.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/StateDrivenCamera.h"
#include "realms/cameras/RealmCameraRig.h"
#include "realms/world/CharacterRig.h"
#include "realms/world/PlayerRoad.h"

namespace OmrikVault {
namespace {

engine::MeshPtr MeshOf(Shape shape) {
  static engine::MeshPtr cube = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
  static engine::MeshPtr sphere = engine::Mesh::CreateSphere(16, 10);
  static engine::MeshPtr plane = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Plane);
  switch (shape) {
    case Shape::Cube: return cube;
    case Shape::Sphere: return sphere;
    case Shape::Plane: return plane;
  }
  return cube;
}

// A small deterministic generator, so that every build of a scene is the same.
struct Lcg {
  std::uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

std::uint32_t Seed(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

engine::MaterialPtr SolidMaterial(engine::Color colour) {
  static std::map<std::tuple<float, float, float, float>, engine::MaterialPtr> cache;
  auto key = std::make_tuple(colour.r, colour.g, colour.b, colour.a);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  auto m = engine::Material::Create("Realm colour", "Standard");
  m->SetColor(colour);
  if (colour.a < 1) m->SetRenderQueue(engine::Material::kTransparentQueue);
  cache.emplace(key, m);
  return m;
}

engine::GameObject* AddShape(engine::GameObject& go, Shape shape, engine::Color colour, engine::Vector3 center,
                             engine::Vector3 size) {
  engine::GameObject* visual = engine::GameObject::Create("Shape", &go);
  visual->SetLayer(go.layer());
  visual->transform().SetLocalPosition(center);
  visual->transform().SetLocalScale(shape == Shape::Plane ? engine::Vector3(size.x / 10, 1, size.z / 10) : size);
  visual->AddComponent<engine::MeshFilter>()->SetSharedMesh(MeshOf(shape));
  visual->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(SolidMaterial(colour));
  return visual;
}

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

engine::GameObject* LevelBuilder::Ball(std::string_view name, engine::Vector3 centre, float diameter, engine::Color colour) {
  engine::GameObject* go = scene_.CreateObject(name, &level_);
  go->SetLayer(RealmLayers::Interactable);
  go->transform().SetPosition(centre);
  go->AddComponent<engine::SphereCollider>()->SetRadius(diameter * 0.5f);
  AddShape(*go, Shape::Sphere, colour, engine::Vector3(0, 0, 0), engine::Vector3(diameter, diameter, diameter));
  return go;
}

engine::GameObject* LevelBuilder::Path(std::string_view name, engine::Vector3 centre, engine::Vector3 size, engine::Color colour) {
  return Block(name, centre, engine::Vector3(size.x, 0.05f, size.z), colour, RealmLayers::Path);
}

engine::GameObject* LevelBuilder::Water(std::string_view name, engine::Vector3 centre, float width, float depth,
                                        engine::Color colour) {
  // The basin blocks walking; the plane above it is what is seen.
  engine::GameObject* basin = Block(std::string(name) + "Basin", centre - engine::Vector3(0, 0, 0),
                                    engine::Vector3(width, 0.1f, depth), engine::Color(colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1),
                                    RealmLayers::Water);
  auto* modifier = basin->AddComponent<engine::NavMeshModifier>();
  modifier->overrideArea = true;
  modifier->area = engine::NavMesh::kNotWalkable;
  engine::GameObject* plane = scene_.CreateObject(name, &level_);
  plane->SetLayer(RealmLayers::Water);
  plane->transform().SetPosition(centre + engine::Vector3(0, 0.12f, 0));
  engine::GameObject* visual = AddShape(*plane, Shape::Plane, colour, engine::Vector3(0, 0, 0), engine::Vector3(width, 1, depth));
  auto material = engine::Material::Create(std::string(name) + " Water", "Water");
  material->SetColor(colour);
  material->SetFloat("_Smoothness", 0.95f);
  material->SetFloat("_ReflectionStrength", 0.45f);
  material->SetRenderQueue(engine::Material::kTransparentQueue);
  visual->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  // The plane mirrors what stands around it, at half the camera's resolution.
  auto* mirror = plane->AddComponent<engine::PlanarReflection>();
  mirror->target = plane;
  mirror->resolutionScale = 0.5f;
  return plane;
}

void BuildRealmScene(engine::Scene& scene, const RealmTheme& theme) {
  engine::GameObject* root = scene.CreateObject(theme.sceneName);
  engine::GameObject* level = scene.CreateObject("Level", root);
  LevelBuilder b(scene, *level);
  const float half = theme.size * 0.5f;

  // Ground (layer 9) with a cross of paths (layer 10), walled in on four sides (layer 16).
  b.Block("Ground", engine::Vector3(0, -1, 0), engine::Vector3(theme.size, 1, theme.size), theme.ground, RealmLayers::Ground);
  b.Path("PathNorthSouth", engine::Vector3(0, 0, 0), engine::Vector3(6, 0, theme.size - 8), theme.path);
  b.Path("PathEastWest", engine::Vector3(0, 0, 0), engine::Vector3(theme.size - 8, 0, 6), theme.path);
  const float wallHeight = 3;
  b.Block("WallNorth", engine::Vector3(0, 0, half - 0.5f), engine::Vector3(theme.size, wallHeight, 1), theme.wall, RealmLayers::Wall);
  b.Block("WallSouth", engine::Vector3(0, 0, -half + 0.5f), engine::Vector3(theme.size, wallHeight, 1), theme.wall, RealmLayers::Wall);
  b.Block("WallEast", engine::Vector3(half - 0.5f, 0, 0), engine::Vector3(1, wallHeight, theme.size), theme.wall, RealmLayers::Wall);
  b.Block("WallWest", engine::Vector3(-half + 0.5f, 0, 0), engine::Vector3(1, wallHeight, theme.size), theme.wall, RealmLayers::Wall);

  // Props scattered off the paths, the same on every build.
  Lcg rng{Seed(theme.sceneName)};
  for (int i = 0; i < theme.propCount; ++i) {
    float x = rng.Range(-half + 5, half - 5), z = rng.Range(-half + 5, half - 5);
    if (std::fabs(x) < 6) x += x < 0 ? -6 : 6;
    if (std::fabs(z) < 6) z += z < 0 ? -6 : 6;
    const engine::Color colour = theme.props.empty() ? theme.wall : theme.props[static_cast<std::size_t>(i) % theme.props.size()];
    const float h = theme.propHeight * rng.Range(0.6f, 1.4f);
    const std::string name = "Prop" + std::to_string(i);
    if (theme.propShape == Shape::Sphere) {
      b.Block(name + "Stem", engine::Vector3(x, 0, z), engine::Vector3(0.4f, h, 0.4f), theme.wall, RealmLayers::Interactable);
      b.Ball(name, engine::Vector3(x, h + h * 0.4f, z), h * 0.9f, colour);
    } else {
      b.Block(name, engine::Vector3(x, 0, z), engine::Vector3(h * 0.6f, h, h * 0.6f), colour, RealmLayers::Interactable,
              rng.Range(0, 90));
    }
  }
  if (theme.water) b.Water("Water", engine::Vector3(-half * 0.5f, 0, half * 0.35f), theme.size * 0.3f, theme.size * 0.2f, theme.waterColour);
  if (theme.landmarks) theme.landmarks(b);

  auto* surface = level->AddComponent<engine::NavMeshSurface>();
  surface->layerMask = ~(1u << RealmLayers::Player);
  surface->voxelSize = 0.3f;
  // Only the ground layers are walked on (what a realm marks walkable joins them); what cannot be
  // reached from the player's start is dropped.
  surface->walkableLayerMask = (1u << RealmLayers::Ground) | (1u << RealmLayers::Path);

  // Light and atmosphere.
  engine::GameObject* sun = scene.CreateObject("Directional Light", root);
  sun->transform().SetEulerAngles(engine::Vector3(50, -30, 0));
  auto* light = sun->AddComponent<engine::Light>();
  light->SetColor(theme.sun);
  engine::RenderSettings::ambientLight = theme.ambient;
  engine::RenderSettings::fog = theme.fog;
  engine::RenderSettings::fogColor = theme.fogColour;
  engine::RenderSettings::fogStartDistance = 30;
  engine::RenderSettings::fogEndDistance = 120;

  // The player at its start point.
  const engine::Vector3 start(0, 0, -half * 0.5f);
  surface->startPoints = {start};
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
  capsule->SetCenter(engine::Vector3(0, 1, 0));
  capsule->SetRadius(0.4f);
  capsule->SetHeight(2);
  player->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  BuildCharacterRig(scene, *player, CharacterLook{});

  // Cameras: the main camera's brain follows the state-driven rig.
  engine::GameObject* mainCamera = scene.CreateObject("Main Camera", root);
  mainCamera->SetTag("MainCamera");
  auto* camera = mainCamera->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(theme.sky);
  camera->SetFarClipPlane(400);
  mainCamera->AddComponent<engine::CameraBrain>()->defaultBlend = {engine::CameraBlendDefinition::Style::EaseInOut, 1.0f};
  BuildRealmCameraRig(scene, *root, *player);
  AddPlayerRoad(scene, *root, theme.sceneName);
}

}  // namespace OmrikVault
