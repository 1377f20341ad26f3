// What only the player's collider sets off: the hub's trigger points, the reward spot, and the
// footsteps an ambient area changes; and lists read by index, where an index outside the list
// does nothing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/popups/GamePopUps.h"
#include "frame/popups/PopupTemplates.h"
#include "realms/activities/PlayMinigamePopUp.h"
#include "realms/hub/HubComponents.h"
#include "realms/jukebox/Jukebox.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/FootstepHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/sarandorevent/ClaimManager.h"
#include "realms/world/AmbientAreas.h"
#include "realms/world/HubProps.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

using namespace OmrikVault;
using engine::GameObject;

namespace {

// A hub with popups, a complete player and a walker. The walker has the same kind of collider as
// the player but is given no Player tag and no movement parts, so a trigger that reacts to just
// any collider is caught. Tests call the trigger methods directly instead of moving bodies through
// the physics.
class PlayerOnlyTest : public ::testing::Test {
 protected:
  PlayerOnlyTest() {
    // The catalogue is static: it is emptied before registering, and again in the destructor, so
    // that no test sees another's scenes.
    engine::SceneCatalog::Clear();
    RegisterRealmScenes();
    engine::Scene& scene = engine.CreateScene("Hub");
    GameObject* canvas = scene.CreateObject("PopupCanvas");
    canvas->AddComponent<GameSpecificPopUps>();
    canvas->AddComponent<OmrikPopUpHandler>();
    GameObject* playerRoot = scene.CreateObject("PlayerRoot");
    player = scene.CreateObject("Player", playerRoot);
    player->SetTag("Player");
    player->AddComponent<engine::NavMeshAgent>();
    player->AddComponent<CharacterMoveHandler>();
    footsteps = player->AddComponent<FootstepHandler>();
    playerCollider = player->AddComponent<engine::SphereCollider>();
    // Comes last among the player's parts, when the child already has the components it may look
    // for.
    playerRoot->AddComponent<PlayerGlobals>();
    walker = scene.CreateObject("Walker")->AddComponent<engine::SphereCollider>();
    engine.Step();
  }
  ~PlayerOnlyTest() override { engine::SceneCatalog::Clear(); }

  GameSpecificPopUps* Popups() { return TitlePopups(); }

  engine::Engine engine;
  GameObject* player = nullptr;
  FootstepHandler* footsteps = nullptr;
  engine::SphereCollider* playerCollider = nullptr;
  engine::SphereCollider* walker = nullptr;
};

TEST_F(PlayerOnlyTest, AWalkerOpensNeitherTheHubsPlayPopupNorTheRewardOffer) {
  auto* point = GameObject::Create("JukeBoxTrigger")->AddComponent<HubTriggerPoint>();
  point->_GameContextId = GameContextId::JukeBox;
  auto* spot = GameObject::Create("DailyRewardSpot")->AddComponent<ClaimManager>();
  engine.Step();
  point->OnTriggerEnter(*walker);
  spot->OnTriggerEnter(*walker);
  ASSERT_NE(Popups(), nullptr);
  // Asked before any LoadPopUp call below, since loading the popup in the test itself would make
  // this check meaningless.
  EXPECT_FALSE(Popups()->IsLoaded("PopupPlay"));
  EXPECT_FALSE(Popups()->IsLoaded("PopupClaimDailyReward"));

  point->OnTriggerEnter(*playerCollider);
  // Getting the popup does not show that the trigger opened it; the IsOpen check below does.
  auto* play = dynamic_cast<PlayMinigamePopUp*>(Popups()->LoadPopUp("PopupPlay"));
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->IsOpen());
  spot->OnTriggerEnter(*playerCollider);
  auto* offer = dynamic_cast<ClaimRewardPopUp*>(Popups()->LoadPopUp("PopupClaimDailyReward"));
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->IsOpen());
  // The offer must point back to the spot that opened it.
  EXPECT_EQ(offer->ClaimManager, spot);
}

TEST_F(PlayerOnlyTest, AnAmbientAreaChangesThePlayersFootstepsOnlyForThePlayersCollider) {
  auto* area = GameObject::Create("Cave")->AddComponent<AmbientArea>();
  area->FootstepType = GameSFX::Footstep::Snow;
  area->ExitFootstep = GameSFX::Footstep::Village;
  engine.Step();
  // Castle is set neither by the area's entry nor by its exit, so any reaction to the walker would
  // be visible.
  footsteps->SetCurrentFootstepType(GameSFX::Footstep::Castle);
  area->OnTriggerEnter(*walker);
  area->OnTriggerExit(*walker);
  EXPECT_EQ(footsteps->CurrentFootstepType(), GameSFX::Footstep::Castle);
  area->OnTriggerEnter(*playerCollider);
  EXPECT_EQ(footsteps->CurrentFootstepType(), GameSFX::Footstep::Snow);
  area->FootstepType = GameSFX::Footstep::None;  // no change on entry, the exit still sets its own
  area->OnTriggerExit(*playerCollider);
  // The exit above has set Village. Entering with None must leave that in place, not overwrite it
  // with None.
  area->OnTriggerEnter(*playerCollider);
  EXPECT_EQ(footsteps->CurrentFootstepType(), GameSFX::Footstep::Village);
}

// Scene data may hold lists shorter than the index that reads them. Each block sets up such a
// list, makes the call and then checks that the old value is still there; where a valid index
// exists, it is tried as well, to show that the component does work.
TEST_F(PlayerOnlyTest, IndicesOutsideTheirListsDoNothing) {
  auto* sound = GameObject::Create("Windmill")->AddComponent<AnimationSoundTrigger>();
  sound->NewEvent(3);  // no clips, and no audio controller: the warning only
  auto* swap = GameObject::Create("Sign")->AddComponent<HubInteractMaterialSwap>();
  auto* renderer = swap->gameObject().AddComponent<engine::MeshRenderer>();
  auto keep = engine::Material::Create("Keep");
  renderer->SetSharedMaterial(keep);
  swap->_MeshRenderer = renderer;
  swap->_MaterialsToSwap = {engine::Material::Create("Other")};
  // The list has one entry, so 0 is the sole valid index: -1 lies before it, 1 is the first past
  // the end and 7 is far past it.
  for (int index : {-1, 1, 7}) swap->ChangeMaterial(index);
  EXPECT_EQ(renderer->sharedMaterial(), keep);
  swap->ChangeMaterial(0);
  EXPECT_NE(renderer->sharedMaterial(), keep);

  auto* prop = GameObject::Create("Blocks")->AddComponent<HubObjectInteract>();
  // No sounds have been assigned, so index 2 has nothing to play.
  prop->SoundEvent(2);
  auto* gramophone = GameObject::Create("Gramophone")->AddComponent<GramophoneTapManager>();
  gramophone->_Notes = gramophone->gameObject().AddComponent<engine::ParticleSystem>();
  gramophone->_NotesColours = {engine::Color::white};  // shorter than the four tracks
  engine.Step();
  // Four presses go once round the tracks and back to 3. With a single colour in the list most
  // presses find none for their track, and the track must advance regardless.
  for (int i = 0; i < 4; ++i) gramophone->OnMouseDown();
  EXPECT_EQ(gramophone->NextMusic(), 3);

  // The walls' lists shorter than the renderers: the renderers without an entry keep theirs.
  auto* wallA = GameObject::Create("WallA")->AddComponent<engine::MeshRenderer>();
  auto* wallB = GameObject::Create("WallB")->AddComponent<engine::MeshRenderer>();
  wallA->SetSharedMaterial(keep);
  wallB->SetSharedMaterial(keep);
  auto* fade = GameObject::Create("EventRoom")->AddComponent<HubEventWallFade>();
  fade->_MeshRenderers = {wallA, wallB};
  // One material for two renderers: index 0 is swapped, while index 1 has no entry and is left
  // alone.
  fade->_TransparentMats = {engine::Material::Create("SeeThrough")};
  fade->StartFadeOut();
  EXPECT_NE(wallA->sharedMaterial(), keep);
  EXPECT_EQ(wallB->sharedMaterial(), keep);

  // A television with nothing to play, and a carousel with no cards or a first card past its end.
  auto* tv = GameObject::Create("TV")->AddComponent<HubTvController>();
  // With no clips and no addresses the count is zero, so the index cannot be wrapped by a
  // remainder and has to stay at 0.
  tv->OnClickNext();
  EXPECT_EQ(tv->videoIndex, 0);
  engine::RectTransform* view = engine::RectTransform::CreateObject("ScrollView");
  // The content has no children, which makes the carousel empty; a first card of 4 is then out of
  // range and the active card falls back to 0.
  view->gameObject().AddComponent<engine::ScrollRect>()->SetContent(engine::RectTransform::CreateObject("Content", view));
  auto* carousel = view->gameObject().AddComponent<ScrollViewSnap>();
  carousel->_FirstActiveElement = 4;
  engine.Step();
  EXPECT_EQ(carousel->ActiveElement, 0);

  // A guide particle whose agent is set to no speed: the sound stays at rest.
  GameObject* guide = GameObject::Create("Guide");
  auto* trail = guide->AddComponent<HubParticleTrail>();
  trail->_NavMeshAgent = guide->AddComponent<engine::NavMeshAgent>();
  // Set before the first frame, so that the trail never runs with a usable speed.
  trail->_NavMeshAgent->SetSpeed(0);
  trail->_AudioSource = guide->AddComponent<engine::AudioSource>();
  engine.StepFrames(2);
  // NaN equals nothing, so these two checks would also fail if a division by the zero speed
  // reached the sound.
  EXPECT_FLOAT_EQ(trail->_AudioSource->volume(), trail->_MinimumVolume);
  EXPECT_FLOAT_EQ(trail->_AudioSource->pitch(), trail->_MinimumPitch);
}

}  // namespace
