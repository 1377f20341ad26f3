// The realms' small world objects, each on its own: snow, the jukebox carousel, the gramophone,
// props, and the characters' wandering, pressing and doors.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "realms/characters/Npc.h"
#include "realms/jukebox/Jukebox.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/AmbientAreas.h"
#include "realms/world/HubProps.h"

using namespace OmrikVault;
using engine::GameObject;
using engine::Vector3;

namespace {

// A world with the player under its root and a walker that has a collider but is given no Player
// tag. Tests add the one object they examine, step once so that it starts, and then call its
// trigger or mouse methods directly.
class RealmObjectsTest : public ::testing::Test {
 protected:
  RealmObjectsTest() {
    engine.CreateScene("World");
    playerRoot = GameObject::Create("PlayerRoot");
    player = GameObject::Create("Player", &playerRoot->transform());
    player->SetTag("Player");
    player->AddComponent<engine::NavMeshAgent>();
    player->AddComponent<CharacterMoveHandler>();
    playerCollider = player->AddComponent<engine::SphereCollider>();
    playerRoot->AddComponent<PlayerGlobals>();
    walker = GameObject::Create("Walker")->AddComponent<engine::SphereCollider>();
    engine.Step();
  }
  // The fog settings are static, so a test that changes them must not leave them to the next.
  ~RealmObjectsTest() override { engine::RenderSettings::Reset(); }

  engine::Engine engine;
  GameObject* playerRoot = nullptr;
  GameObject* player = nullptr;
  engine::SphereCollider* playerCollider = nullptr;
  engine::SphereCollider* walker = nullptr;
};

TEST_F(RealmObjectsTest, SnowLeftAfterAThirdOfASecondFadesBackAndAWalkerPullsNoFog) {
  // This is the distance the fog closes in to. It is set before the component starts, and the fade
  // runs towards it from 500.
  engine::RenderSettings::fogEndDistance = 60;
  auto* snow = GameObject::Create("Snow")->AddComponent<SnowArea>();
  engine.Step();
  snow->OnTriggerEnter(*walker);
  engine.StepSeconds(0.5);
  EXPECT_FALSE(engine::RenderSettings::fog);

  snow->OnTriggerEnter(*playerCollider);
  EXPECT_TRUE(engine::RenderSettings::fog);
  engine.StepSeconds(0.3);
  // The fade takes one second, so after 0.3 it should stand at 500 - 440 x 0.3 = 368. The
  // tolerance of 15 is about what the distance covers in a thirtieth of a second, which allows for
  // a frame more or less.
  EXPECT_NEAR(engine::RenderSettings::fogEndDistance, 500 + (60 - 500) * 0.3f, 15);
  // Fading back takes as long as the fade in had lasted, here about 0.3 seconds: fog is still on
  // after 0.25 and off after 0.35. A fade out that began from the full effect would still be
  // running then.
  snow->OnTriggerExit(*playerCollider);
  engine.StepSeconds(0.25);
  EXPECT_TRUE(engine::RenderSettings::fog) << "still fading out from where it stood";
  engine.StepSeconds(0.1);
  EXPECT_FALSE(engine::RenderSettings::fog);
  EXPECT_FALSE(snow->ShowingFog());
}

// Four cards of the default size; the carousel opens on card 2.
class CarouselTest : public RealmObjectsTest {
 protected:
  CarouselTest() {
    engine::RectTransform* view = engine::RectTransform::CreateObject("ScrollView");
    engine::RectTransform* content = engine::RectTransform::CreateObject("Content", view);
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    // Without limits the scroll view does not pull the content back, so the carousel alone decides
    // its position.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    for (int i = 0; i < 4; ++i) {
      engine::RectTransform* card = engine::RectTransform::CreateObject("Card" + std::to_string(i), content);
      auto* track = card->gameObject().AddComponent<SoundTrackHandler>();
      track->_Index = i;
      cards.push_back(track);
    }
    carousel = view->gameObject().AddComponent<ScrollViewSnap>();
    // Set before the first step, because the carousel places its content when it starts.
    carousel->_FirstActiveElement = 2;
    engine.Step();
  }
  // Builds a finished swipe from a fixed start point and hands it to the carousel without a
  // gesture recogniser. Negative dx is a swipe to the left.
  void Swipe(float dx, float dy) {
    SwipeParameters p;
    p.StartPosition = engine::Vector2(500, 400);
    p.EndPosition = engine::Vector2(500 + dx, 400 + dy);
    carousel->OnSwipe(nullptr, SwipeGestureEventArgs(p));
  }
  // The content moves left as the card number rises, by 550 for each card: 0 for card 0, -1100 for
  // card 2 and -1650 for card 3.
  float ContentX() const { return carousel->Content()->localPosition().x; }

  ScrollViewSnap* carousel = nullptr;
  std::vector<SoundTrackHandler*> cards;
};

TEST_F(CarouselTest, SwipesMoveOneCardUntilAnEndAndInputDuringAMoveIsDropped) {
  EXPECT_FLOAT_EQ(ContentX(), -1100);
  // Equal distances along both axes give no clear direction, so nothing moves.
  Swipe(-300, -300);  // a diagonal
  EXPECT_FALSE(carousel->IsLerping());
  Swipe(-300, 0);  // left: the next card
  EXPECT_EQ(carousel->ActiveElement, 3);
  // The active card changes as soon as a move begins, so an accepted swipe or press here would
  // already show in ActiveElement. Both are dropped, not kept for later.
  Swipe(-300, 0);  // during the move
  engine::PointerEventData none(nullptr);
  cards[0]->OnPointerDown(none);
  EXPECT_EQ(carousel->ActiveElement, 3);
  // Long enough for a move to finish, after which input counts again.
  engine.StepSeconds(0.6);
  EXPECT_FALSE(carousel->IsLerping());
  EXPECT_FLOAT_EQ(ContentX(), -1650);
  Swipe(-300, 0);  // past the last card
  EXPECT_FALSE(carousel->IsLerping());
  cards[0]->OnPointerDown(none);  // three places away: straight there in one move
  engine.StepSeconds(0.6);
  EXPECT_EQ(carousel->ActiveElement, 0);
  EXPECT_FLOAT_EQ(ContentX(), 0);
  // There is no card before the first, and the list does not wrap.
  Swipe(300, 0);  // right on the first card
  EXPECT_FALSE(carousel->IsLerping());
}

TEST_F(RealmObjectsTest, TheGramophoneStepsThroughFourTracksFromForest) {
  auto* gramophone = GameObject::Create("Gramophone")->AddComponent<GramophoneTapManager>();
  engine.Step();
  std::vector<int> played;
  for (int i = 0; i < 5; ++i) {
    // Read before the press, so the list shows what each press is about to play. The numbers run
    // from 2 to 5 and start at 3; after 5 comes 2, not 0.
    played.push_back(gramophone->NextMusic());
    gramophone->OnMouseDown();
  }
  EXPECT_EQ(played, (std::vector<int>{3, 4, 5, 2, 3}));
}

TEST_F(RealmObjectsTest, APropWaitsOutItsCooldownAndCandlesWithoutAFirstFlameIgnoreTaps) {
  GameObject* blocks = GameObject::Create("Blocks");
  auto* renderer = blocks->AddComponent<engine::MeshRenderer>();
  auto plain = engine::Material::Create("Plain"), after = engine::Material::Create("After");
  renderer->SetSharedMaterial(plain);
  auto* prop = blocks->AddComponent<HubObjectInteract>();
  prop->_MeshRenderer = renderer;
  prop->_AfterInteractMaterial = after;
  engine.Step();
  // The cooldown starts with the object, so the first tap is refused although nobody has used the
  // prop yet.
  prop->OnMouseDown();
  EXPECT_EQ(renderer->sharedMaterial(), plain) << "not usable before its cooldown has passed once";
  // Just past the five seconds of the cooldown.
  engine.StepSeconds(5.1);
  prop->OnMouseDown();
  EXPECT_EQ(renderer->sharedMaterial(), after);
  renderer->SetSharedMaterial(plain);
  engine.StepSeconds(2);
  // The accepted tap has started the cooldown again and only two seconds have gone. The plain
  // material was put back by hand so that a second swap would be seen.
  prop->OnInteract();
  EXPECT_EQ(renderer->sharedMaterial(), plain) << "a second tap within the cooldown";

  GameObject* flame = GameObject::Create("Flame");
  auto* candles = GameObject::Create("Candles")->AddComponent<HubInteractWithCandle>();
  // The first entry decides for the whole list: when it is null the tap does nothing, even to the
  // valid flame behind it.
  candles->PlexonsToToggle = {nullptr, flame};
  candles->OnMouseDown();
  EXPECT_TRUE(flame->activeSelf());
  candles->PlexonsToToggle = {flame};
  candles->OnMouseDown();
  EXPECT_FALSE(flame->activeSelf());
}

TEST_F(RealmObjectsTest, LeavingTheEventRoomEarlyFadesBackFromTheCurrentAlpha) {
  auto* wall = GameObject::Create("Wall")->AddComponent<engine::MeshRenderer>();
  auto opaque = engine::Material::Create("Opaque"), seeThrough = engine::Material::Create("SeeThrough");
  // Two slots on one renderer, because a fade that swapped just the first would leave part of the
  // wall opaque.
  wall->SetSharedMaterials({opaque, opaque});
  auto* fade = GameObject::Create("EventRoom")->AddComponent<HubEventWallFade>();
  fade->_MeshRenderers = {wall};
  fade->_TransparentMats = {seeThrough};
  fade->_OpaqueMats = {opaque};
  fade->_MinTransparency = 0.3f;
  engine.Step();
  fade->OnTriggerEnter(*walker);
  EXPECT_FALSE(fade->IsFading()) << "only the player opens the walls";
  fade->OnTriggerEnter(*playerCollider);
  EXPECT_EQ(wall->sharedMaterialAt(1), seeThrough);
  // Alpha falls by one a second, so 0.4 seconds bring it from 1 to about 0.6, still above the
  // minimum of 0.3.
  engine.StepSeconds(0.4);
  const float reached = fade->CurrentAlpha();
  EXPECT_NEAR(reached, 0.6f, 0.05f);
  fade->OnTriggerExit(*playerCollider);
  engine.Step();
  // One frame after leaving, alpha is slightly higher than where it stood. A fade back from the
  // minimum would be lower, and a jump to opaque would be higher than the second limit.
  EXPECT_GT(fade->CurrentAlpha(), reached);
  EXPECT_LT(fade->CurrentAlpha(), reached + 0.05f);
  engine.StepSeconds(0.5);
  // About 0.6 + 0.5 would pass 1, so alpha is held at 1, and the opaque materials return to both
  // slots.
  EXPECT_FLOAT_EQ(fade->CurrentAlpha(), 1);
  EXPECT_EQ(wall->sharedMaterialAt(0), opaque);
  EXPECT_EQ(wall->sharedMaterialAt(1), opaque);
}

TEST_F(RealmObjectsTest, AWandererAvoidsThePlayerNearerThanTwelveOnly) {
  struct Case {
    float distance;
    bool avoids;
  };
  // The limit itself does not count: at 12 the wanderer carries on, at 11.9 it avoids the player.
  for (const Case c : {Case{12, false}, Case{11.9f, true}}) {
    auto* npc = GameObject::Create("Wanderer")->AddComponent<NpcMoveHandler>();
    // A long first wait keeps it from setting off by itself, which leaves the player's distance as
    // the one cause.
    npc->_InitialTimeBeforeWalk = 100;
    player->transform().SetPosition(Vector3(c.distance, 0, 0));
    engine.Step();  // without an agent it arrives at once, so only this frame shows the rule
    EXPECT_EQ(npc->IsAvoiding(), c.avoids) << c.distance;
    // Removed so that the next case has a single wanderer at the origin.
    GameObject::Destroy(&npc->gameObject());
  }
}

TEST_F(RealmObjectsTest, AFarPressWaitsUntilThePlayerWalksWithinTen) {
  GameObject* grimmal = GameObject::Create("Grimmal");
  auto controller = std::make_shared<engine::AnimatorController>("Npc");
  // Each of these flags counts as one variant of the interaction.
  controller->AddBool("Interaction");
  controller->AddBool("Interaction1");
  auto* animator = grimmal->AddComponent<engine::Animator>(controller);
  auto* point = grimmal->AddComponent<NpcInteractionPoint>();
  // At 30 the player is well outside the range of 10, so the press is remembered and no animation
  // starts.
  player->transform().SetPosition(Vector3(30, 0, 0));
  engine.Step();
  EXPECT_EQ(point->VariantCount(), 2);
  point->OnMouseDown();
  engine.StepFrames(5);
  EXPECT_TRUE(point->IsPressed());
  // Either variant may be chosen, so both flags are looked at here and again below.
  EXPECT_FALSE(animator->GetBool("Interaction") || animator->GetBool("Interaction1"));
  player->transform().SetPosition(Vector3(9, 0, 0));
  engine.Step();
  // Starting the interaction uses up the press, so it does not fire a second time.
  EXPECT_FALSE(point->IsPressed());
  EXPECT_TRUE(animator->GetBool("Interaction") || animator->GetBool("Interaction1"));
}

TEST_F(RealmObjectsTest, AWalkerThroughADoorIsReplacedAtTheDoorAfterTheDelay) {
  engine::TemplateCatalog::Register("Test/Walker", [](GameObject& root) {
    auto* move = root.AddComponent<NpcMoveHandler>();
    // Equal limits turn the random wait into exactly two seconds.
    move->_MinWaitTime = 2;
    move->_MaxWaitTime = 2;
    move->_InitialTimeBeforeWalk = 100;
  });
  // Far enough away that the walkers do not react to the player.
  player->transform().SetPosition(Vector3(500, 0, 500));
  auto* spawner = GameObject::Create("NpcSpawner")->AddComponent<NpcSpawner>();
  spawner->_NetUserPrefabs = {"Test/Walker"};
  spawner->_NumberOfNpcs = 1;
  GameObject* door = GameObject::Create("BuildingDoor");
  door->SetTag("BuildingDoor");
  door->transform().SetPosition(Vector3(10, 0, 20));
  auto* doorCollider = door->AddComponent<engine::BoxCollider>();
  engine.Step();
  ASSERT_EQ(spawner->transform().childCount(), 1);
  auto* first = spawner->transform().GetChild(0)->gameObject().GetComponent<NpcMoveHandler>();
  first->OnTriggerEnter(*doorCollider);
  // The door is switched off at once, which also takes its collider out of use while the walker
  // goes in.
  EXPECT_FALSE(door->activeSelf());
  // The first walker is destroyed here, so its pointer must not be used any further.
  engine.StepFrames(3);  // walks in and is gone
  EXPECT_EQ(spawner->transform().childCount(), 0);
  // With the three frames above this is just short of the two seconds; the next 0.2 go past them.
  engine.StepSeconds(1.9);
  EXPECT_EQ(spawner->transform().childCount(), 0);
  engine.StepSeconds(0.2);
  ASSERT_EQ(spawner->transform().childCount(), 1);
  const Vector3 at = spawner->transform().GetChild(0)->position();
  // The replacement appears three below the door and three in front of it along z: from (10, 0,
  // 20) to (10, -3, 17).
  EXPECT_NEAR(at.x, 10, 1e-4f);
  EXPECT_NEAR(at.y, -3, 1e-4f);
  EXPECT_NEAR(at.z, 17, 1e-4f);
  // The door stays off for about five seconds after the replacement has appeared: some 6.95
  // seconds after the walker entered it is still off, at 7.25 it is back.
  engine.StepSeconds(4.8);
  EXPECT_FALSE(door->activeSelf());
  engine.StepSeconds(0.3);
  EXPECT_TRUE(door->activeSelf());
}

}  // namespace

namespace {

// A configurable character whose player animation is its own name's and whose own is "Specific"
// with no entry for this player: it falls back to one of its "RndInteraction" flags.
TEST_F(RealmObjectsTest, AConfigurableInteractionIgnoresPressesWhileBusyAndFallsBackToARandomFlag) {
  GameObject* hoska = GameObject::Create("Hoska");
  auto controller = std::make_shared<engine::AnimatorController>("Npc");
  // There is one flag with the random prefix, which makes the pick predictable; Walk lacks the
  // prefix and must not be picked.
  controller->AddBool("RndInteractionWave");
  controller->AddBool("Walk");
  auto* animator = hoska->AddComponent<engine::Animator>(controller);
  auto* handler = hoska->AddComponent<NpcInteractionAnimationHandler>();
  handler->_NpcAnimState = NpcInteractionAnimationHandler::NpcAnimState::Specific;
  // The list names somebody other than the player, so the search finds no match and the fallback
  // is used.
  handler->_NpcInteractionWithSpecificPlayer = {GameObject::Create("SomeoneElse")};
  handler->_InteractionTime = 2;
  // Near enough for the press to take effect in the next frame without any walking.
  player->transform().SetPosition(Vector3(3, 0, 0));
  engine.Step();
  handler->OnMouseDown();
  engine.Step();
  EXPECT_TRUE(handler->IsBusy());
  // The player's flag is built from the character's object name followed by Interaction.
  EXPECT_EQ(handler->PlayerFlag(), "HoskaInteraction");
  EXPECT_EQ(handler->NpcFlag(), "RndInteractionWave");
  EXPECT_TRUE(animator->GetBool("RndInteractionWave"));
  handler->OnMouseDown();  // during the interaction: ignored
  EXPECT_FALSE(handler->IsPressed());
  engine.StepSeconds(2.1);
  EXPECT_FALSE(handler->IsBusy()) << "it ends once, after its time";
  // A press that had been stored instead of ignored would come up again in this second.
  engine.StepSeconds(1);
  EXPECT_FALSE(handler->IsPressed());
}

}  // namespace

namespace {

// The factor is 1 - d / 10, where d is the distance on the ground and 10 is half the box's width
// along x. It is not held at zero: at x = 15 it gives 1 - 1.5 = -0.5, so callers must expect
// negative values.
TEST_F(RealmObjectsTest, TheAmbientDistanceIsOneAtTheCentreZeroAtTheEdgeAlongXAndBelowBeyond) {
  GameObject* volume = GameObject::Create("Cave");
  auto* box = volume->AddComponent<engine::BoxCollider>();
  box->SetSize(Vector3(20, 4, 12));
  struct Case {
    Vector3 at;
    float t;
  };
  // Height is left out, so (0, 5, 0) still gives 1. The depth of the box is not used either: z =
  // 10 gives 0 although the box ends at 6. For (6, 0, 8) the distance is 10, which shows that it
  // is measured in a straight line and not per axis.
  const Case cases[] = {{{0, 5, 0}, 1}, {{10, 0, 0}, 0}, {{0, 0, 10}, 0}, {{15, 0, 0}, -0.5f}, {{6, 0, 8}, 0}};
  for (const Case& c : cases) {
    player->transform().SetPosition(c.at);
    EXPECT_NEAR(DistanceFactor(*box, *playerCollider), c.t, 1e-4f) << c.at.x << ", " << c.at.z;
  }
}

}  // namespace
