/*
 * Turns colliders entering and leaving trigger volumes into popups, return points and an invisible
 * wall, and moves guide particles between points. The activity and storybook points first store
 * the way back in ActivityManager and then set up the play popup, whose Play button later acts on
 * that state. They reach the popup by different routes: the scene's RealmPopupHandler for
 * activities, the popup registry for the storybook. The character point works apart from these and
 * holds its player still while a chosen popup is open.
 */
#include "realms/activities/ActivityTriggerPoint.h"

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/popups/PopupChooser.h"
#include "realms/activities/ActivityManager.h"
#include "realms/activities/PlayMinigamePopUp.h"
#include "realms/contexts/RealmManager.h"
#include "realms/contexts/TriggerChangeRealm.h"
#include "realms/player/BaseCharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/RealmTime.h"

namespace OmrikVault {
namespace {

PlayMinigamePopUp* ScenePlayPopup() {
  RealmPopupHandler* handler = RealmPopupHandler::Get();
  return handler ? handler->PlayPopUp : nullptr;
}

// Gives null when the handler or the registry is absent, or when the loaded popup is of another
// type. Enter and exit both come through here, so Hide relies on LoadPopUp giving the popup that
// was shown.
PlayMinigamePopUp* RegistryPlayPopup() {
  OmrikPopUpHandler* handler = OmrikPopUpHandler::Get();
  GameSpecificPopUps* popups = handler ? handler->GetTitleSpecificPopUps<GameSpecificPopUps>() : nullptr;
  return popups ? dynamic_cast<PlayMinigamePopUp*>(popups->LoadPopUp("PopupPlay")) : nullptr;
}

// The scene name counts only when there is no RealmManager. The context is checked in both cases,
// so a manager that reports another realm still gives true while the context is Hub.
bool InHub() {
  if (RealmManager* realms = RealmManager::Get()) {
    if (realms->CurrentRealm() == RealmID::Hub) return true;
  } else {
    engine::Engine* e = engine::Engine::Current();
    engine::Scene* active = e ? e->activeScene() : nullptr;
    if (active && active->name() == "Hub") return true;
  }
  GameContextManager* contexts = GameContextManager::Get();
  return contexts && contexts->CurrentContextId() == GameContextId::Hub;
}

}  // namespace

void ActivityTriggerPoint::Start() { SetUpParticles(); }

void ActivityTriggerPoint::SetUpParticles() {
  if (_DontLoadParticles || InHub()) return;
  RealmManager* realms = RealmManager::Get();
  if (!realms) return;
  // Children already under the point make way for the realm's particles and icon, so nothing that
  // must last should be parented here.
  for (engine::Transform* child : transform().children()) engine::GameObject::Destroy(&child->gameObject());
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  const std::string path =
      "Particles/" + std::string(engine::EnumName(realms->CurrentRealm())) + std::string(cUnlockedParticlesResourcePath);
  // The path is built from the realm's enum name, so renaming a RealmID value also means renaming
  // its particle template. A missing template trips the assert, but the icon is still set up.
  engine::GameObject* particles = engine::TemplateCatalog::Contains(path) ? e->Instantiate(path, &transform()) : nullptr;
  DebugUtils::AssertMessage(particles != nullptr, "Missing Resources at {0}", path);
  engine::GameObject* icon = e->Instantiate(cIconTemplate, &transform());
  // The particles are scaled child by child and the icon at its root, each relative to its
  // template's own scale: a child at 2 with a factor of 0.5 ends at 1.
  if (_OverrideParticleScale) {
    if (particles)
      for (engine::Transform* child : particles->transform().children())
        child->SetLocalScale(child->localScale() * _ParticleScale);
    if (icon) icon->transform().SetLocalScale(icon->transform().localScale() * _ParticleScale);
  }
  ActivityLocationIcon* location = icon ? icon->GetComponent<ActivityLocationIcon>() : nullptr;
  if (location && location->SpriteRenderer) {
    location->SpriteRenderer->SetSprite(_ActivityIcon);
    engine::Color c = location->SpriteRenderer->color();
    c.a = cAlphaWhenUnlocked;
    location->SpriteRenderer->SetColor(c);
  }
}

void ActivityTriggerPoint::OnTriggerEnter(engine::Collider& other) {
  ActivityManager* activity = ActivityManager::Get();
  if (!activity || !other.gameObject().CompareTag("Player")) return;
  PlayerGlobals* player = PlayerGlobals::Get();
  // Recorded before the popup is looked up, because Play reads CurrentMiniGame from the manager.
  // The exit point is measured from the trigger, while the facing is the player's.
  activity->SetMinigame(_ActivityType, transform().position(), other.gameObject().transform().rotation(),
                        player && player->IsPlayerMounted(), _ReverseExitPoint, _SetExitPointToLeft);
  PlayMinigamePopUp* popup = ScenePlayPopup();
  if (!popup) return;
  popup->Show();
  // Initialize clears the event-realm switch, so SetUpChangeRealm has to come after it.
  popup->Initialize(GameContextId::ParentCorner, true, true);
  if (_ChangeRealm) popup->SetUpChangeRealm();
}

void ActivityTriggerPoint::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || !RealmManager::Get()) return;
  if (PlayMinigamePopUp* popup = ScenePlayPopup()) popup->Hide();
}

void StoryBookTriggerPoint::OnTriggerEnter(engine::Collider& other) {
  // Only the player opens the book, and it comes back where the book was opened.
  if (!other.gameObject().CompareTag("Player")) return;
  mGameContextId = GameContextId::Storybook;
  if (ActivityManager* activity = ActivityManager::Get()) {
    PlayerGlobals* player = PlayerGlobals::Get();
    // SetReturnPoint leaves mount and facing alone, so they are written here. CurrentMiniGame
    // keeps its old value, as the book is opened by context and not as a minigame.
    activity->IsPlayerMounted = player && player->IsPlayerMounted();
    activity->ReturnRotation = other.gameObject().transform().rotation();
    // Outside the volume, as an activity point's return, so the book does not open again at once.
    activity->SetReturnPoint(activity->ExitPoint(transform().position(), false, false));
  }
  PlayMinigamePopUp* popup = RegistryPlayPopup();
  if (!popup) return;
  popup->Show();
  // The false for isMinigame makes Play go straight to the storybook context.
  popup->Initialize(mGameContextId, false, false);
}

void StoryBookTriggerPoint::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (PlayMinigamePopUp* popup = RegistryPlayPopup()) popup->Hide();
}

void CharacterPopupTriggerPoint::Start() {
  Chooser = GetComponent<PopupChooser>();
  ToIgnore = Player ? Player->GetComponent<engine::Collider>() : nullptr;
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  ToggleInvisibleWall(false);
}

void CharacterPopupTriggerPoint::ToggleInvisibleWall(bool toggle) {
  if (InvisibleWall) InvisibleWall->SetEnabled(toggle);
}

// Three outcomes: the chosen character raises the wall, the player's own collider leaves it as it
// is, and other colliders lower it. Without the middle case the player standing in the volume
// would lower the wall again on its next stay call.
void CharacterPopupTriggerPoint::WallRule(engine::Collider& other) {
  if (&other == CharacterToShowPopupTo)
    ToggleInvisibleWall(true);
  else if (&other != ToIgnore)
    ToggleInvisibleWall(false);
}

void CharacterPopupTriggerPoint::OnTriggerEnter(engine::Collider& other) {
  if (!enabled()) return;
  WallRule(other);
  if (&other != CharacterToShowPopupTo || !Player) return;
  Player->DisableMovement();
  // The popup may close after the player object is gone, so the callback holds a handle and checks
  // it instead of keeping the raw pointer. Without a chooser there is no callback, and movement is
  // given back at once.
  engine::Handle<BaseCharacterMoveHandler> player(Player);
  if (Chooser)
    Chooser->ShowChosenPopup([player] {
      if (auto* p = player.Get()) p->EnableMovement();
    });
  else
    Player->EnableMovement();
}

void CharacterPopupTriggerPoint::OnTriggerStay(engine::Collider& other) { WallRule(other); }

void CharacterPopupTriggerPoint::OnTriggerExit(engine::Collider&) { ToggleInvisibleWall(false); }

void ActivityHandler::Start() {
  if (_Particles) mStartPos = _Particles->transform().position();
}

void ActivityHandler::Update() {
  // A path needs a point to go to besides the start.
  if (!_Particles || _Points.size() < 2) return;
  // Until the leg's time is up, each frame covers a quarter of the distance left: 100 units away
  // becomes 75, then 56.25. On the first update both counters are 0, so this branch is skipped and
  // the first target is chosen.
  if (mCounter < mTime) {
    mCounter += FrameDeltaTime();
    const engine::Vector3 at = _Particles->transform().position();
    _Particles->transform().SetPosition(engine::Vector3::Lerp(at, mNewPos, 0.25f));
    return;
  }
  mCounter = 0;
  ++index;
  // With three points the targets run 1, 2, then a jump to the start and 1 again. Point 0 is never
  // a target.
  if (index > static_cast<int>(_Points.size()) - 1) {
    _Particles->transform().SetPosition(mStartPos);
    index = 1;
  }
  engine::Transform* point = _Points[static_cast<std::size_t>(index)];
  mNewPos = point ? point->position() : mStartPos;
  // The leg's time follows from the distance at this moment: 50 units give 0.5 seconds. A distance
  // of 0 moves on to the next point in the following frame.
  mTime = engine::Vector3::Distance(_Particles->transform().position(), mNewPos) / 100;
}

}  // namespace OmrikVault
