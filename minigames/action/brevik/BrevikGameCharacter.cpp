/*
 * Holds the moving parts of the Brevik game around its rules: the character's animation and tilt,
 * the skyline's random sprites, the endless background, the progress strip and the sounds. The
 * parts do not call one another; other code drives them through their methods. The background and
 * the drawing sound also advance by themselves in Update, through methods that take the elapsed
 * seconds as an argument. Widgets and sound sources are reached through handles that are tested at
 * each use, so a missing one is skipped.
 */
#include "minigames/action/brevik/BrevikGameCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "minigames/action/shared/ActionInput.h"
#include "minigames/action/shared/ActionSounds.h"
#include "services/audio/GameSFX.h"

namespace OmrikVault {

using engine::Vector3;

// --- character ---

void BrevikGameBrevikController::Run() {
  if (engine::Animator* a = _BrevikAnimator.Get()) a->SetTrigger("Run");
}
void BrevikGameBrevikController::Stop() {
  if (engine::Animator* a = _BrevikAnimator.Get()) a->SetTrigger("Stop");
}
void BrevikGameBrevikController::Surf() {
  if (engine::Animator* a = _BrevikAnimator.Get()) {
    // A Run trigger still waiting could otherwise be taken up after the surf has begun and pull
    // the character out of it.
    a->ResetTrigger("Run");
    a->SetTrigger("Surf");
  }
}

// Degrees from the positive x axis, from -180 to 180: a step from (0, 0) to (1, 1) gives 45, and
// one straight down gives -90.
double BrevikGameBrevikController::GetAngle(Vector3 position, Vector3 nextPosition) {
  return std::atan2(static_cast<double>(nextPosition.y) - position.y, static_cast<double>(nextPosition.x) - position.x) * 180.0 /
         3.14159265358979323846;
}

float BrevikGameBrevikController::Angle() const {
  engine::RectTransform* rt = _BrevikRectTransform.Get();
  if (!rt) return 0;
  float z = rt->transform().localEulerAngles().z;
  // Turns the upper half of the circle into negative angles, so a slight downward tilt stored as
  // 350 reads as -10.
  if (z > 180) z -= 360;
  return z;
}

void BrevikGameBrevikController::SetAngle(float degrees) {
  engine::RectTransform* rt = _BrevikRectTransform.Get();
  if (!rt) return;
  const Vector3 e = rt->transform().localEulerAngles();
  rt->transform().SetLocalEulerAngles(Vector3(e.x, e.y, degrees));
}

void BrevikGameBrevikController::SetRotationWithPoints(Vector3 position, Vector3 nextPosition) {
  // Two equal points have no direction; atan2 would return 0 and snap the character level, so the
  // old angle is kept.
  if (position == nextPosition) return;
  SetAngle(static_cast<float>(GetAngle(position, nextPosition)));
}

void BrevikGameBrevikController::RotateTowardsWithPoints(Vector3 position, Vector3 nextPosition) {
  const float target = static_cast<float>(GetAngle(position, nextPosition));
  // Turns by at most _RotateSpeed times the frame time and takes the shorter way round: from 170
  // to -170 is a turn of 20, not 340.
  SetAngle(engine::Mathf::MoveTowardsAngle(Angle(), target, _RotateSpeed * action::FrameTime()));
}

void BrevikGameBrevikController::ResetRotation() { SetAngle(0); }

// --- skyline ---

void BrevikGameBuildings::Awake() {
  Buildings.assign(_Buildings.begin(), _Buildings.end());
  // The first building's width stands for the whole row.
  if (!_Buildings.empty())
    if (BrevikGameBuilding* first = _Buildings.front().Get())
      if (engine::RectTransform* rt = first->RectTransform.Get()) BuildingWidth = rt->rect().width;
  for (auto& b : _Buildings)
    if (BrevikGameBuilding* building = b.Get()) SetRandomSprite(*building);
}

void BrevikGameBuildings::SetRandomSprite(BrevikGameBuilding& building) {
  if (_BuildingSprites.empty()) return;
  // The pick is used directly as an index, so this relies on the upper bound being exclusive. The
  // empty list has already returned above.
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(_BuildingSprites.size()));
  if (engine::Image* image = building.BuildingImage.Get()) image->SetSprite(_BuildingSprites[static_cast<std::size_t>(pick)]);
}

// --- background ---

void BrevikGameParallaxEffect::Start() {
  Paused = false;
  // Scroll reorders this working copy, and the scene's own list keeps its order.
  parallaxObjects.assign(_ParallaxObjects.begin(), _ParallaxObjects.end());
  if (!parallaxObjects.empty())
    if (engine::RectTransform* first = parallaxObjects.front().Get())
      objectsWidth = first->rect().width * first->transform().localScale().x;
}

void BrevikGameParallaxEffect::Update() {
  if (!Paused) Scroll(action::FrameTime());
}

void BrevikGameParallaxEffect::Scroll(float seconds) {
  for (auto& h : parallaxObjects)
    if (engine::RectTransform* rt = h.Get()) {
      Vector3 p = rt->transform().localPosition();
      p.x -= _ScrollSpeed * seconds;
      rt->transform().SetLocalPosition(p);
    }
  if (parallaxObjects.empty()) return;
  engine::RectTransform* head = parallaxObjects.front().Get();
  // The front of the list is taken to be the leftmost object. With three objects 100 wide, a head
  // at -151 jumps by 300 to 149, right behind the others at -51 and 49. One object at most moves
  // per call.
  if (head && head->transform().localPosition().x < -1.5f * objectsWidth) {
    Vector3 p = head->transform().localPosition();
    p.x += objectsWidth * static_cast<float>(parallaxObjects.size());
    head->transform().SetLocalPosition(p);
    // Moves the node to the back without copying it, so the next object becomes the head to watch.
    parallaxObjects.splice(parallaxObjects.end(), parallaxObjects, parallaxObjects.begin());
  }
}

// --- progress strip ---

namespace {
void SetImageAlpha(engine::Image* image, float a) {
  if (!image) return;
  engine::Color c = image->color();
  c.a = a;
  image->SetColor(c);
}
}  // namespace

// Completing building 2 fades it, hides marker 2 and shows marker 3. After the last marker there
// is no next one, so none is switched on. The two lists are bounded separately and may differ in
// length.
void BrevikGameProgressUI::SetBuildingComplete(int i) {
  if (i < 0) return;
  const auto at = static_cast<std::size_t>(i);
  if (at < _Buildings.size()) SetImageAlpha(_Buildings[at].Get(), _FadeAmount);
  if (at < _BrevikPositions.size())
    if (engine::GameObject* marker = _BrevikPositions[at].Get()) marker->SetActive(false);
  if (at + 1 < _BrevikPositions.size())
    if (engine::GameObject* next = _BrevikPositions[at + 1].Get()) next->SetActive(true);
}

void BrevikGameProgressUI::Reset() {
  for (auto& b : _Buildings) SetImageAlpha(b.Get(), 1);
  for (auto& m : _BrevikPositions)
    if (engine::GameObject* marker = m.Get()) marker->SetActive(false);
  if (!_BrevikPositions.empty())
    if (engine::GameObject* first = _BrevikPositions.front().Get()) first->SetActive(true);
}

// --- sounds ---

void BrevikGameAudio::OnShowGestureStart() {
  // The pattern sound and the surf sound share mAmbientSource. Starting one overwrites the handle
  // without stopping the other, so the matching end call must come before the next start.
  if (ZorbelSpecificAudio* audio = action::TitleAudio(); audio && _PatternShowSfx) mAmbientSource = audio->PlayAmbient(_PatternShowSfx);
}
void BrevikGameAudio::OnShowGestureEnd() {
  if (ZorbelSpecificAudio* audio = action::TitleAudio())
    if (engine::AudioSource* s = mAmbientSource.Get()) audio->StopAmbient(s);
}
void BrevikGameAudio::OnSurfStart() {
  if (ZorbelSpecificAudio* audio = action::TitleAudio(); audio && _SurfSfx) mAmbientSource = audio->PlayAmbient(_SurfSfx);
}
void BrevikGameAudio::OnSurfEnd() { OnShowGestureEnd(); }
void BrevikGameAudio::OnSuccess() {
  if (ZorbelSpecificAudio* audio = action::TitleAudio()) audio->PlayFX(GameSFX::SFX::CONGRATULATIONS);
}

void BrevikGameAudio::OnDraw() {
  ZorbelSpecificAudio* audio = action::TitleAudio();
  // The drawing sound is started once and then kept running; later strokes only raise its volume
  // again, so it does not restart with every call.
  if (!mHasDrawSource && audio && _DrawSfx) {
    mAmbientSourceDraw = audio->PlayAmbient(_DrawSfx);
    mHasDrawSource = true;
  }
  // The volume counts even without a sound device, so the fade runs the same everywhere.
  mGestureDrawVolume = 1;
  if (engine::AudioSource* s = mAmbientSourceDraw.Get()) s->SetVolume(1);
}

void BrevikGameAudio::Update() { FadeDraw(action::FrameTime()); }

void BrevikGameAudio::FadeDraw(float seconds) {
  // Falls from full to silent in one second: a quarter of a second after the last OnDraw the
  // volume is 0.75. Repeated calls while drawing keep it near 1.
  mGestureDrawVolume = std::max(mGestureDrawVolume - seconds, 0.0f);
  if (engine::AudioSource* s = mAmbientSourceDraw.Get()) s->SetVolume(mGestureDrawVolume);
}

// The sources were started through the title audio, not by this component, so both are stopped
// here lest they play on after the game has gone.
void BrevikGameAudio::OnDestroy() {
  if (ZorbelSpecificAudio* audio = action::TitleAudio()) {
    if (engine::AudioSource* s = mAmbientSource.Get()) audio->StopAmbient(s);
    if (engine::AudioSource* s = mAmbientSourceDraw.Get()) audio->StopAmbient(s);
  }
}

}  // namespace OmrikVault
