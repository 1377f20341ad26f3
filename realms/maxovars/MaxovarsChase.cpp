/*
 * Moves a figure between teleport points in answer to taps. Start hides the points it collects and
 * shows the first; a tap that counts hides that point and calls back into the controller, which
 * draws another index and runs TeleportAnimation. The routine shows the new point only at its end,
 * so the figure has arrived before it can be tapped there. teleportIndex changes as soon as the
 * draw is made, while currentPoint follows when the new point is shown.
 */
#include "realms/maxovars/MaxovarsChase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {
namespace {
// Looked up at each use instead of being stored; null when there is no player, which callers must
// check.
CharacterMoveHandler* PlayerMove() {
  PlayerGlobals* player = PlayerGlobals::Get();
  return player ? player->MoveHandler : nullptr;
}
}  // namespace

// --- a point ---

void MaxovarsTobboTobboTeleportPoint::Initialise(std::function<void()> onClickTeleportPoint, float minDistance) {
  OnClick = std::move(onClickTeleportPoint);
  minDistanceFromPlayer = minDistance;
  gameObject().SetActive(false);
}

void MaxovarsTobboTobboTeleportPoint::EnableTeleportPoint() {
  gameObject().SetActive(true);
  // Forgets a tap kept from an earlier showing, which would otherwise set the point off unasked.
  shouldInteract = false;
}

// Compares squares to avoid a root: with a limit of 3, a distance of 2.9 gives 8.41 against 9 and
// passes, while exactly 3 does not. Without a player nothing is close enough.
bool MaxovarsTobboTobboTeleportPoint::IsCloseEnoughtoInteract() const {
  CharacterMoveHandler* move = PlayerMove();
  if (!move) return false;
  return (move->transform().position() - transform().position()).sqrMagnitude() <
         minDistanceFromPlayer * minDistanceFromPlayer;
}

void MaxovarsTobboTobboTeleportPoint::OnMouseUpAsButton() {
  if (IsCloseEnoughtoInteract()) {
    if (CharacterMoveHandler* move = PlayerMove()) move->Stop();
    Interact();
  } else {
    shouldInteract = true;
  }
}

void MaxovarsTobboTobboTeleportPoint::Update() {
  if (!shouldInteract || !IsCloseEnoughtoInteract()) return;
  // Cleared before acting, so one kept tap leads to one Interact.
  shouldInteract = false;
  if (CharacterMoveHandler* move = PlayerMove()) move->Stop();
  Interact();
}

// Hidden first, so that a chase with nowhere else to go can show it again at once.
void MaxovarsTobboTobboTeleportPoint::Interact() {
  gameObject().SetActive(false);
  if (OnClick) OnClick();
}

// --- the controller ---

void MaxovarsTobboTobboTeleportController::Start() {
  // Children inactive at this moment are left out. Collecting has to finish before Initialise,
  // which deactivates the points.
  teleportPoints.clear();
  for (engine::Transform* child : transform().children())
    if (child->gameObject().activeSelf())
      if (auto* point = child->gameObject().GetComponent<MaxovarsTobboTobboTeleportPoint>()) teleportPoints.push_back(point);
  // The callback holds this controller's address, so the controller must outlive the points' taps.
  for (MaxovarsTobboTobboTeleportPoint* point : teleportPoints)
    point->Initialise([this] { OnClickTeleportPoint(); }, _MinDistanceFromPlayer);
  if (teleportPoints.empty()) return;
  teleportIndex = 0;
  currentPoint = teleportPoints.front();
  currentPoint->EnableTeleportPoint();
}

// Draws from one index fewer and steps over the current one: with count 4 and current 1, picks 0,
// 1, 2 become 0, 2, 3, each equally likely. Below two there is no alternative and current comes
// back.
int MaxovarsTobboTobboTeleportController::RandomIndexExcludingCurrent(int count, int current) {
  if (count < 2) return current;
  const int pick = engine::Random::Shared().Range(0, count - 1);
  return pick >= current ? pick + 1 : pick;
}

void MaxovarsTobboTobboTeleportController::OnClickTeleportPoint() {
  // One point has nowhere else to go: it stays where it is, shown again.
  if (teleportPoints.size() < 2) {
    if (currentPoint) currentPoint->EnableTeleportPoint();
    return;
  }
  teleportIndex = RandomIndexExcludingCurrent(static_cast<int>(teleportPoints.size()), teleportIndex);
  TeleportToPoint(teleportPoints[static_cast<std::size_t>(teleportIndex)]);
}

void MaxovarsTobboTobboTeleportController::TeleportToPoint(MaxovarsTobboTobboTeleportPoint* point) {
  if (point) StartRoutine(TeleportAnimation(point), "TeleportAnimation");
}

engine::Routine MaxovarsTobboTobboTeleportController::TeleportAnimation(MaxovarsTobboTobboTeleportPoint* point) {
  // The point may be destroyed during the waits, so it is looked up through the handle after them.
  const engine::Handle<MaxovarsTobboTobboTeleportPoint> target(point);
  // currentPoint is still the old place here, so the camera shows the figure vanishing.
  if (_TobboTobboCam && currentPoint) _TobboTobboCam->SetFollow(&currentPoint->gameObject());
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) cameras->SetCameraTrigger("TobboTobboCamera");
  co_await engine::Seconds(_DelayBeforeStartTeleport);
  if (_TobboTobboAnimator) _TobboTobboAnimator->SetTrigger("Teleport");
  if (_TeleportParticlesRoot && _TobboTobboRootTransform)
    _TeleportParticlesRoot->SetPosition(_TobboTobboRootTransform->position());
  for (engine::ParticleSystem* particles : _TeleportParticles)
    if (particles) particles->Play();
  co_await engine::Seconds(_DelayBeforeSoundEffect);
  if (AudioController* audio = AudioController::Get())
    if (auto* title = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) title->PlayClip(_TeleportSoundClip, 1);
  // Subtracts the time already waited, so the move comes _DelayBeforeTeleport after the animation
  // began: 0.3 s, then 0.7 s by default.
  co_await engine::Seconds(_DelayBeforeTeleport - _DelayBeforeSoundEffect);
  MaxovarsTobboTobboTeleportPoint* next = target.Get();
  if (!next) co_return;
  if (_TobboTobboRootTransform) _TobboTobboRootTransform->SetPosition(next->transform().position());
  co_await engine::Seconds(_DelayBeforeReenable);
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) cameras->EndCameraTrigger("TobboTobboCamera");
  // By default the next point can be tapped 2.5 s after the last one was used.
  if ((next = target.Get())) {
    next->EnableTeleportPoint();
    currentPoint = next;
  }
}

}  // namespace OmrikVault
