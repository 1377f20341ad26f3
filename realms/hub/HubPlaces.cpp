#include "realms/hub/HubPlaces.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "realms/hub/HubComponents.h"
#include "realms/jukebox/Jukebox.h"
#include "realms/world/AmbientAreas.h"
#include "realms/world/HubProps.h"
#include "realms/world/Inhabitants.h"

namespace OmrikVault {
namespace {
using C = engine::Color;
using V = engine::Vector3;
}  // namespace

void AddHubPlaces(LevelBuilder& b) {
  engine::Scene& scene = b.scene();
  // The trigger point of the jukebox, on the path east of the start.
  engine::GameObject* jukebox = AddVolume(b, "JukeBoxTrigger", V(8, 0, -22), V(4, 3, 4));
  jukebox->AddComponent<HubTriggerPoint>()->_GameContextId = GameContextId::JukeBox;
  b.Part("JukeBoxMarker", Shape::Cylinder, V(8, 0.05f, -22), V(3.6f, 0.1f, 3.6f), C(0.95f, 0.75f, 0.2f));
  engine::GameObject* realms = AddVolume(b, "RealmSelectTrigger", V(-8, 0, -22), V(4, 3, 4));
  realms->AddComponent<HubTriggerPoint>()->_GameContextId = GameContextId::RealmSelect;
  b.Part("RealmSelectMarker", Shape::Cylinder, V(-8, 0.05f, -22), V(3.6f, 0.1f, 3.6f), C(0.4f, 0.7f, 0.95f));

  // The camera manager and the school's door of the first visit.
  scene.CreateObject("RigcamHubManager", &b.level())->AddComponent<RigcamHubManager>();
  engine::GameObject* door = b.Part("SchoolDoor", Shape::RoundedBox, V(0, 0, 15.4f), V(3, 4, 0.3f), C(0.5f, 0.3f, 0.2f));
  auto* doorCamera = scene.CreateObject("HubCameraController", &b.level())->AddComponent<HubCameraController>();
  if (door) doorCamera->_DoorAnimator = door->GetComponent<engine::Animator>();

  // The television by the playground, with the school's clips and one streamed address.
  engine::GameObject* tv = b.Solid("Television", Shape::RoundedBox, V(-14, 0, -4), V(4, 3, 0.6f), C(0.15f, 0.15f, 0.18f),
                                   RealmLayers::Wall);
  if (tv) {
    auto* player = tv->AddComponent<engine::VideoPlayer>();
    // The picture: a screen on the set's front, showing the first clip from the start.
    if (engine::GameObject* screen = b.Part("TvScreen", Shape::Cube, V(-14, 1.55f, -4.35f), V(3.4f, 2.2f, 0.05f), C(1, 1, 1)))
      if (auto* renderer = screen->GetComponentInChildren<engine::MeshRenderer>()) {
        auto material = engine::Material::Create("TvScreen", "Unlit/Texture");
        renderer->SetSharedMaterial(material);
        player->targetMaterial = material;
      }
    auto* controller = tv->AddComponent<HubTvController>();
    controller->_VideoPlayer = player;
    controller->_Videos = {std::make_shared<engine::VideoClip>("Videos/HubTv_Blocks"),
                           std::make_shared<engine::VideoClip>("Videos/HubTv_Bubbles")};
    controller->_Urls = {"https://videos.zorbel.example/school/songs.webm"};
    engine::GameObject* noInternet = scene.CreateObject("NoInternetPopup", &tv->transform());
    noInternet->SetActive(false);
    controller->_NoInternetPopup = noInternet;
    player->SetClip(controller->_Videos.front());
  }

  // The gramophone: each press plays the next of four tracks.
  if (engine::GameObject* gramophone = b.Solid("Gramophone", Shape::Cylinder, V(6, 0, -8), V(1.4f, 1.6f, 1.4f),
                                               C(0.7f, 0.45f, 0.2f), 0)) {
    auto* tap = gramophone->AddComponent<GramophoneTapManager>();
    tap->_NotesColours = {C(1, 1, 1), C(0.9f, 0.3f, 0.3f), C(0.3f, 0.8f, 0.4f), C(0.3f, 0.5f, 0.95f), C(0.95f, 0.8f, 0.2f)};
    tap->_NotesTwoColours = tap->_NotesColours;
  }

  // The tappable props on the "Interactable" layer, reached by the tap ray-cast.
  scene.CreateObject("RealmObjectInteractionHandler", &b.level())->AddComponent<RealmObjectInteractionHandler>();
  struct Prop {
    const char* name;
    Shape shape;
    V base, size;
    C colour;
  };
  const Prop props[] = {
      {"Blocks", Shape::RoundedBox, V(-4, 0, -10), V(1.5f, 1.5f, 1.5f), C(0.95f, 0.35f, 0.3f)},
      {"Broom", Shape::Cylinder, V(-18, 0, 12), V(0.3f, 3, 0.3f), C(0.75f, 0.6f, 0.35f)},
      {"Wheel", Shape::Cylinder, V(18, 0, -6), V(2.4f, 0.4f, 2.4f), C(0.3f, 0.3f, 0.35f)},
      {"Telescope", Shape::Cylinder, V(-24, 0, -12), V(0.6f, 3.2f, 0.6f), C(0.8f, 0.75f, 0.3f)},
      {"Globe", Shape::Sphere, V(-30, 0, 4), V(1.8f, 1.8f, 1.8f), C(0.3f, 0.6f, 0.9f)},
  };
  for (const Prop& p : props)
    if (engine::GameObject* go = b.Solid(p.name, p.shape, p.base, p.size, p.colour, RealmLayers::Interactable))
      go->AddComponent<HubObjectInteract>()->_Cooldown = 3;
  // The Christmas room's walls turn see-through while the player is inside, so that the room's
  // camera sees the child.
  {
    engine::GameObject* inside = AddVolume(b, "ChristmasRoomInside", V(-61, 0, 11), V(28, 4, 28));
    auto* fade = inside->AddComponent<HubEventWallFade>();
    fade->_MinTransparency = 0.35f;
    fade->_FadeTime = 0.8f;
    for (const char* wall : {"ChristmasRoomBack", "ChristmasRoomWest", "ChristmasRoomEast"})
      if (engine::Transform* w = b.level().transform().Find(wall))
        if (auto* renderer = w->gameObject().GetComponentInChildren<engine::MeshRenderer>()) {
          fade->_MeshRenderers.push_back(renderer);
          fade->_OpaqueMats.push_back(renderer->sharedMaterial());
          auto seeThrough = std::make_shared<engine::Material>(*renderer->sharedMaterial());
          seeThrough->SetName("ChristmasRoomWall (see-through)");
          seeThrough->SetRenderQueue(engine::Material::kTransparentQueue);
          fade->_TransparentMats.push_back(seeThrough);
        }
  }

  // The guide particle by the school door: a glowing spark on a navigation agent, circling while
  // it waits, its hum rising with its speed.
  {
    engine::GameObject* guide = scene.CreateObject("GuideParticle", &b.level());
    guide->transform().SetPosition(V(3, 0, 10));
    auto* agent = guide->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(3);
    engine::GameObject* spark = b.Part("GuideSpark", Shape::Sphere, V(4.5f, 1.6f, 10), V(0.5f, 0.5f, 0.5f), C(1, 0.9f, 0.45f));
    if (spark) spark->transform().SetParent(&guide->transform(), true);
    auto* trail = (spark ? spark : guide)->AddComponent<HubParticleTrail>();
    trail->_NavMeshAgent = agent;
    trail->_AudioSource = (spark ? spark : guide)->AddComponent<engine::AudioSource>();
    trail->_AudioSource->SetLoop(true);
    trail->_AudioSource->SetSpatialBlend(1);
    trail->_RotateSpeed = 60;
    trail->_MinimumPitch = 0.9f;
    trail->_MaximumPitch = 1.3f;
    // Its two hums, a low one at rest and a brighter one on the move: one-second sine loops.
    auto hum = [](const char* name, float hz) {
      std::vector<float> samples(48000);
      for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / 48000.0f) +
                     0.08f * std::sin(2.0f * 3.14159265f * 2 * hz * static_cast<float>(i) / 48000.0f);
      return engine::AudioClip::FromSamples(name, 1, 48000, std::move(samples));
    };
    trail->_IdleAudioClip = hum("SFX_ParticleLoopIdle", 220);
    trail->_MoveAudioClip = hum("SFX_ParticleLoop", 330);
  }

  // Candles in the Christmas room: a press lights them and blows them out.
  if (engine::GameObject* candles = b.Solid("Candles", Shape::Cylinder, V(-56, 0, 20), V(0.5f, 1.2f, 0.5f), C(0.95f, 0.95f, 0.85f), 0)) {
    auto* candle = candles->AddComponent<HubInteractWithCandle>();
    for (int i = 0; i < 3; ++i)
      if (engine::GameObject* flame = b.Part("CandleFlame" + std::to_string(i), Shape::Sphere,
                                             V(-56.4f + 0.4f * static_cast<float>(i), 1.45f, 20), V(0.2f, 0.35f, 0.2f), C(1, 0.7f, 0.2f)))
        candle->PlexonsToToggle.push_back(flame);
  }
}

}  // namespace OmrikVault
