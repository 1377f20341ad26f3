#include "realms/hub/HubPlaces.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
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
    player->playOnAwake = false;
    auto* controller = tv->AddComponent<HubTvController>();
    controller->_VideoPlayer = player;
    controller->_Videos = {std::make_shared<engine::VideoClip>("Videos/HubTv_Blocks"),
                           std::make_shared<engine::VideoClip>("Videos/HubTv_Bubbles")};
    controller->_Urls = {"https://videos.zorbel.example/school/songs.webm"};
    engine::GameObject* noInternet = scene.CreateObject("NoInternetPopup", &tv->transform());
    noInternet->SetActive(false);
    controller->_NoInternetPopup = noInternet;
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
