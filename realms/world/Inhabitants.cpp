/*
 * Assembles inhabitants and places from engine components, leaving their behaviour to the
 * components it attaches. Crowd walkers are made in two steps: RegisterInhabitantTemplates stores
 * their materials and builders under names, and AddCrowd gives a spawner those same names with a
 * ground box and tagged doors. Named characters are built directly in the level, as are the
 * trigger volumes. AddVolume is the common base for ambient areas, crowd ground and doors, so a
 * change to it reaches all three.
 */
#include "realms/world/Inhabitants.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Layers.h"
#include "realms/characters/Npc.h"
#include "realms/world/AmbientAreas.h"
#include "realms/world/RealmSceneList.h"

namespace OmrikVault {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// These names are both the keys in the template catalog and the spawner's prefab list, so the two
// uses must stay the same.
constexpr std::string_view kManTemplate = "NetUsers/NetUserMan";
constexpr std::string_view kWomanTemplate = "NetUsers/NetUserWoman";

// The six looks of the crowd: three shirts for the men, three dresses for the women.
const Color kManLooks[] = {Color(0.25f, 0.45f, 0.8f), Color(0.3f, 0.65f, 0.35f), Color(0.85f, 0.55f, 0.2f)};
const Color kWomanLooks[] = {Color(0.85f, 0.3f, 0.5f), Color(0.55f, 0.35f, 0.75f), Color(0.95f, 0.75f, 0.25f)};

// Fills an object the catalog supplies, which must already belong to a scene because the rig is
// built in root.scene(). The rig comes before the look component, which is attached to the
// renderer found under its "Body" part.
void BuildWalker(GameObject& root, bool man) {
  root.SetName(man ? "NetUserMan" : "NetUserWoman");
  auto* agent = root.AddComponent<engine::NavMeshAgent>();
  agent->SetSpeed(2.5f);
  agent->SetAcceleration(8);
  agent->SetAngularSpeed(240);
  agent->SetRadius(0.4f);
  auto* sense = root.AddComponent<engine::SphereCollider>();
  // A trigger notices contacts without blocking anyone. With its centre 1 up and a radius of 0.6
  // it spans heights 0.4 to 1.6 above the root.
  sense->SetIsTrigger(true);
  sense->SetCenter(Vector3(0, 1, 0));
  sense->SetRadius(0.6f);
  // Kinematic, so forces and collisions do not push the walker off the path its agent steers.
  root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  CharacterLook look;
  // Each walker is built with the first look of its kind; the component added at the end is the
  // one tied to the registered materials.
  look.body = man ? kManLooks[0] : kWomanLooks[0];
  look.scale = man ? 1.0f : 0.95f;
  GameObject* rig = BuildCharacterRig(*root.scene(), root, look);
  root.AddComponent<NetUser>();
  auto* move = root.AddComponent<NpcMoveHandler>();
  move->RandomStartPosition = true;
  move->_MinSpeed = 2;
  move->_MaxSpeed = 3;
  move->SetEnabled(false);  // the spawner switches it on with the walking area set
  // The look goes on the body's renderer.
  if (rig)
    if (engine::Transform* body = rig->transform().Find("Body"))
      if (auto* renderer = body->gameObject().GetComponentInChildren<engine::MeshRenderer>())
        renderer->gameObject().AddComponent<NpcChangeTexture>()->_IsMan = man;
}

}  // namespace

// Must run before a walker is created from either template name. The builders run later, once for
// each object made, while the materials are created here and shared through the registry.
void RegisterInhabitantTemplates() {
  // The count must match both look arrays, which hold three colours each. Index 1, for example,
  // registers "netUserMan_1" and "netUserWoman_1" behind the path prefix NpcChangeTexture defines.
  for (int i = 0; i < 3; ++i) {
    auto man = engine::Material::Create("netUserMan_" + std::to_string(i));
    man->SetColor(kManLooks[i]);
    NpcChangeTexture::RegisterMaterial(std::string(NpcChangeTexture::cPath) + "netUserMan_" + std::to_string(i), man);
    auto woman = engine::Material::Create("netUserWoman_" + std::to_string(i));
    woman->SetColor(kWomanLooks[i]);
    NpcChangeTexture::RegisterMaterial(std::string(NpcChangeTexture::cPath) + "netUserWoman_" + std::to_string(i), woman);
  }
  engine::TemplateCatalog::Register(kManTemplate, [](GameObject& root) { BuildWalker(root, true); });
  engine::TemplateCatalog::Register(kWomanTemplate, [](GameObject& root) { BuildWalker(root, false); });
}

engine::GameObject* AddVolume(LevelBuilder& b, std::string_view name, Vector3 base, Vector3 size) {
  GameObject* go = b.scene().CreateObject(name, &b.level());
  go->transform().SetPosition(base);
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  // Raises the box by half its height so that it stands on the base: a height of 3 puts the centre
  // at 1.5 and covers 0 to 3.
  box->SetCenter(Vector3(0, size.y * 0.5f, 0));
  box->SetSize(size);
  // Keeps the volume out of ray-casts that skip this layer, so a large area does not catch presses
  // meant for things inside it.
  go->SetLayer(engine::Layers::IgnoreRaycast);
  return go;
}

engine::GameObject* AddNamedCharacter(LevelBuilder& b, std::string_view name, Vector3 base, const CharacterLook& look,
                                      RealmsEventsManager::InteractionPoints point, engine::BoxCollider* area,
                                      bool configurable) {
  GameObject* go = b.scene().CreateObject(name, &b.level());
  go->transform().SetPosition(base);
  go->transform().SetEulerAngles(Vector3(0, 180, 0));
  // A solid collider, not a trigger, which gives a press something to hit. At scale 1 its height
  // of 2.2 around a centre 1 up reaches from -0.1 to 2.1.
  auto* body = go->AddComponent<engine::CapsuleCollider>();
  body->SetCenter(Vector3(0, 1, 0));
  body->SetRadius(0.6f * look.scale);
  body->SetHeight(2.2f * look.scale);
  BuildCharacterRig(b.scene(), *go, look);
  // Only a character with an area gets an agent and a move handler; without one it stays where it
  // was placed. The handler stays enabled here, unlike the crowd's, because its area is already
  // known.
  if (area) {
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(1.5f);
    agent->SetAcceleration(6);
    agent->SetAngularSpeed(180);
    auto* move = go->AddComponent<NpcMoveHandler>();
    move->MoveArea = area;
    move->_MinWaitTime = 4;
    move->_MaxWaitTime = 9;
  }
  // Exactly one of the two interaction components is added, and either way it carries the point
  // that identifies this character.
  if (configurable) {
    auto* handler = go->AddComponent<NpcInteractionAnimationHandler>();
    handler->_InteractionPoint = point;
    handler->_PlayerAnimState = NpcInteractionAnimationHandler::PlayerAnimState::Random;
    handler->_NpcAnimState = NpcInteractionAnimationHandler::NpcAnimState::Random;
  } else {
    go->AddComponent<NpcInteractionPoint>()->_InteractionPoint = point;
  }
  return go;
}

engine::GameObject* AddAmbientArea(LevelBuilder& b, std::string_view name, Vector3 base, Vector3 size, std::string_view loop,
                                   GameSFX::Footstep inside, GameSFX::Footstep outside) {
  GameObject* go = AddVolume(b, name, base, size);
  auto* area = go->AddComponent<AmbientArea>();
  // An empty loop name leaves the clip unset, and the area still sets its footstep surfaces.
  if (!loop.empty()) area->_AudioClip = engine::AudioClip::LoadResource("Audio/Ambient/" + std::string(loop), engine::AudioClipLoadType::DecompressOnLoad);
  // Rises in a straight line from 0.15 to 1, so halfway along it gives 0.575 and at the low end
  // the loop is faint but not silent.
  area->_AudioCurve = engine::AnimationCurve::Linear(0, 0.15f, 1, 1);
  area->FootstepType = inside;
  area->ExitFootstep = outside;
  return go;
}

// The centre is passed on as the volume's base, so the ground box rises from that height instead
// of reaching below it. The object returned is the spawner's, not the ground's.
engine::GameObject* AddCrowd(LevelBuilder& b, Vector3 centre, Vector3 size, int walkers, std::initializer_list<Vector3> doors) {
  GameObject* ground = AddVolume(b, "CrowdGround", centre, size);
  GameObject* spawnerObject = b.scene().CreateObject("NpcSpawner", &b.level());
  auto* spawner = spawnerObject->AddComponent<NpcSpawner>();
  spawner->_Ground = ground->GetComponent<engine::BoxCollider>();
  spawner->_NetUserPrefabs = {std::string(kManTemplate), std::string(kWomanTemplate)};
  spawner->_NumberOfNpcs = walkers;
  int i = 0;
  for (const Vector3& at : doors) {
    // Doors are numbered from 0 in list order, and each box, 2 wide, 3 high and 1 deep, stands on
    // its point. The tag marks them all alike, whatever their number; an empty list simply makes
    // none.
    GameObject* door = AddVolume(b, "BuildingDoor" + std::to_string(i++), at, Vector3(2, 3, 1));
    door->SetTag("BuildingDoor");
  }
  return spawnerObject;
}

}  // namespace OmrikVault
