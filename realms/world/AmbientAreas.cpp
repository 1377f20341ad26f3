/*
 * Trigger callbacks turn the player's position into fog, walking speed, footsteps and sound, while
 * the frame updates advance fades, spins and texture offsets. Entering a volume records what is
 * needed, staying inside turns DistanceFactor into a loudness through a curve, and leaving undoes
 * the effect or starts its fade. Sound requests go through AudioController and the title's own
 * handler, and either may be absent, so callers check for null. Fog lives in the global
 * RenderSettings, which is why SnowArea notes the scene's fog distance in Start, before it changes
 * it.
 */
#include "realms/world/AmbientAreas.h"

#include <cmath>

#include "base/DebugUtils.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Layers.h"
#include "frame/UiExtensions.h"
#include "realms/player/BaseCharacterMoveHandler.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/FootstepHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/HubProps.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {
namespace {

// With no engine running the step is zero, so the timers here stand still.
float DeltaTime() {
  const engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

ZorbelSpecificAudio* TitleAudio() {
  AudioController* audio = AudioController::Get();
  return audio ? audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>() : nullptr;
}

bool IsPlayer(const engine::Collider& c) { return c.gameObject().CompareTag("Player"); }

}  // namespace

// Half the width along x serves as the radius in all directions. With extents.x = 10 and the
// player 4 away in x and 3 in z, the distance is 5 and the result 0.5. The result is not clamped:
// in the corner of a square volume it falls to about -0.41, so the loudness curves must cope with
// negative input. A volume without width gives 0.
float DistanceFactor(const engine::Collider& volume, const engine::Collider& player) {
  const engine::Bounds a = volume.bounds(), b = player.bounds();
  const float dx = a.center.x - b.center.x, dz = a.center.z - b.center.z;
  const float half = a.extents.x;
  if (half <= 0) return 0;
  return 1 - std::sqrt(dx * dx + dz * dz) / half;
}

// --- snow ---

void SnowArea::Start() { mFogEndDistance = engine::RenderSettings::fogEndDistance; }

void SnowArea::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) StartSnowWalk(other);
}

void SnowArea::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other)) EndSnowWalk(other);
}

// Keeps both handlers for EndSnowWalk. The move handler is looked for upwards first and then among
// the children, so it is found on either side of the collider; a missing handler skips its part
// and the fog still comes in.
void SnowArea::StartSnowWalk(engine::Collider& other) {
  mAnimHandler = other.gameObject().GetComponentInChildren<CharacterAnimationHandler>();
  mMoveHandler = other.gameObject().GetComponentInParent<BaseCharacterMoveHandler>();
  if (!mMoveHandler) mMoveHandler = other.gameObject().GetComponentInChildren<BaseCharacterMoveHandler>();
  if (mAnimHandler) {
    mAnimHandler->StartSpecialIdleAnim(cIdleAnimationName);
    mAnimHandler->StartSpecialWalkAnim(cAnimationName);
  }
  if (mMoveHandler) mMoveHandler->ChangeWalkSpeed(MoveSpeed);
  engine::RenderSettings::fog = true;
  mShowFog = true;
  mFogModifier = 1;
}

// Works on the handlers stored on entry, not on the collider passed in. mShowFog stays set on
// purpose: UpdateFog has to keep running to fade the fog out and then clears the flag itself.
void SnowArea::EndSnowWalk(engine::Collider&) {
  if (mAnimHandler) {
    mAnimHandler->EndSpecialWalkAnim(cAnimationName);
    mAnimHandler->EndSpecialIdleAnim();
  }
  if (mMoveHandler) mMoveHandler->ResetWalkSpeed();
  mFogModifier = 0;
}

void SnowArea::Update() {
  if (mShowFog) UpdateFog();
}

void SnowArea::UpdateFog() {
  const float fade = _FogFadeTime > 0 ? _FogFadeTime : 0.0001f;
  // A modifier of 1 gives a step of +1 and 0 gives -1, so one timer runs both ways. Leaving
  // halfway through the fade turns it round from where it stands, without a jump.
  mTimer = engine::Mathf::Clamp(mTimer + DeltaTime() * static_cast<float>(2 * mFogModifier - 1), 0.0f, fade);
  // With an initial distance of 500, a scene distance of 60 and a quarter of the fade done, the
  // fog ends at 390.
  engine::RenderSettings::fogEndDistance = engine::Mathf::Lerp(_FogInitialEndDistance, mFogEndDistance, mTimer / fade);
  // At zero the fade out is complete: fog goes off globally and Update rests until the next entry.
  if (mTimer <= 0) {
    mShowFog = false;
    engine::RenderSettings::fog = false;
  }
}

// --- footprints ---

void SnowFootprint::Start() {
  if (_MeshRenderer) mMaterial = &_MeshRenderer->material();
}

void SnowFootprint::Update() {
  mTimer += DeltaTime();
  // Stands in for a zero or negative fade time, which could not be divided by.
  const float fade = _FadeTime > 0 ? _FadeTime : 0.0001f;
  if (mMaterial) {
    // "_BaseColor" as the footprint's shader reads it, and the alpha of the colour drawn.
    const float alpha = _AlphaCurve.Evaluate(mTimer / fade);
    mMaterial->SetColor("_BaseColor", engine::Color(1, 1, 1, alpha));
    engine::Color drawn = mMaterial->color();
    drawn.a = alpha;
    mMaterial->SetColor(drawn);
  }
  // Removes the whole object, not just this component, on the first frame past the fade time.
  if (mTimer > _FadeTime) engine::GameObject::Destroy(&gameObject());
}

// --- ambient areas ---

void AmbientArea::Start() { mCollider = GetComponent<engine::Collider>(); }

void AmbientArea::SetFootstep(engine::Collider& other, GameSFX::Footstep type) {
  // A character with footsteps of its own changes its own; the player's handler changes only
  // for the player's collider.
  FootstepHandler* handler = other.gameObject().GetComponentInChildren<FootstepHandler>();
  if (!handler && IsPlayer(other))
    if (PlayerGlobals* player = PlayerGlobals::Get()) handler = player->Footsteps;
  if (handler) handler->SetCurrentFootstepType(type);
}

void AmbientArea::OnTriggerEnter(engine::Collider& other) {
  // The mSource test keeps a repeated entry from starting a second source and losing the pointer
  // to the first, which StopAmbientAudio needs.
  if (IsPlayer(other) && AudioController::Get() && !mSource)
    if (ZorbelSpecificAudio* audio = TitleAudio()) mSource = audio->PlayAmbient(_AudioClip);
  // Not limited to the player: any collider with a FootstepHandler below it changes its own steps.
  // None leaves them alone on entry, yet leaving the volume still sets ExitFootstep.
  if (FootstepType != GameSFX::Footstep::None) SetFootstep(other, FootstepType);
}

void AmbientArea::OnTriggerStay(engine::Collider& other) {
  AudioController* audio = AudioController::Get();
  if (!IsPlayer(other) || !audio || !mCollider) return;
  const float v = _AudioCurve.Evaluate(DistanceFactor(*mCollider, other));
  if (mSource) audio->SetMusicSourceVolume(mSource, v);
  // A zero in either limit turns the filter sweep off. With limits of 500 and 4500 and a curve
  // value of 0.5 the cutoff is 2500; curve values outside 0 to 1 go past the limits.
  if (LowPassMin != 0 && LowPassMax != 0) audio->SetLowPassFrequency(LowPassMin + v * (LowPassMax - LowPassMin));
}

void AmbientArea::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other)) StopAmbientAudio();
  SetFootstep(other, ExitFootstep);
}

// Drops mSource even when the title handler is gone, so a later entry can start afresh. The
// low-pass filter is reset whether or not this area changed it.
void AmbientArea::StopAmbientAudio() {
  AudioController* audio = AudioController::Get();
  if (!audio) return;
  if (mSource)
    if (ZorbelSpecificAudio* title = TitleAudio()) title->StopAmbient(mSource);
  mSource = nullptr;
  audio->SetLowPassFrequency(DEFAULT_LOW_PAST_FREQUENCY);
}

// At the app's end the sound system may already be gone, and the controller's mixer with it:
// there is nothing left to fade or reset then.
void AmbientArea::OnDestroy() {
  if (engine::AudioSystem::Current()) StopAmbientAudio();
}

// --- animation sounds ---

void AnimationSoundTrigger::Start() {
  mCollider = GetComponent<engine::SphereCollider>();
  // Moves the object and its whole subtree off the layer that the tap ray in
  // RealmObjectInteractionHandler tests, so the listening sphere does not catch taps. Without a
  // sphere the layers stay as they are and NewEvent plays at full volume.
  if (mCollider) SetLayerRecursively(gameObject(), engine::Layers::IgnoreRaycast);
}

void AnimationSoundTrigger::SetLayerRecursively(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (engine::Transform* child : object.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}

void AnimationSoundTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other) || !AudioController::Get()) return;
  // Silent until OnTriggerStay measures the distance; otherwise an event in between would play at
  // the last visit's volume.
  mVolume = 0;
  mPlaySound = true;
}

void AnimationSoundTrigger::OnTriggerStay(engine::Collider& other) {
  if (IsPlayer(other) && mCollider) mVolume = _AudioCurve.Evaluate(DistanceFactor(*mCollider, other));
}

void AnimationSoundTrigger::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other)) mPlaySound = false;
}

void AnimationSoundTrigger::NewEvent(int clipIndex) {
  if (!AudioController::Get()) {
    DebugUtils::LogWarning("AudioController.Get = null ");
    return;
  }
  if (clipIndex < 0 || clipIndex >= static_cast<int>(_SoundClips.size())) return;
  ZorbelSpecificAudio* audio = TitleAudio();
  if (!audio) return;
  const engine::AudioClipPtr& clip = _SoundClips[static_cast<std::size_t>(clipIndex)];
  if (_AlwaysPlay || !mCollider)
    audio->PlayClip(clip, 1);
  else if (mPlaySound)
    audio->PlayClip(clip, mVolume);
}

// --- music, spinning, scrolling ---

void ChangeMusicTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  if (ZorbelSpecificAudio* audio = TitleAudio()) audio->PlayMusic(_ChangedAudio);
}

// TurnSpeed is a step per frame, unlike UVScroll's rate, which is per second.
void Turntable::Update() { transform().Rotate(TurnSpeed); }

void UVScroll::LateUpdate() {
  uvOffset = uvOffset + uvAnimationRate * DeltaTime();
  if (auto* renderer = GetComponent<engine::Renderer>()) renderer->material().SetTextureOffset(textureName, uvOffset);
}

// --- taps on interactable props ---

void RealmObjectInteractionHandler::Start() { mCamera = engine::Camera::main(); }

void RealmObjectInteractionHandler::Update() {
  if (!engine::Input::GetMouseButtonDown(0) || UiMouseUtils::IsPointerOverUIElement()) return;
  // Tries again here in case no main camera existed at Start.
  if (!mCamera) mCamera = engine::Camera::main();
  if (!mCamera) return;
  const engine::Vector3 mouse = engine::Input::mousePosition();
  const engine::Ray ray = mCamera->ScreenPointToRay(engine::Vector2(mouse.x, mouse.y));
  engine::RaycastHit hit;
  const int interactable = engine::Layers::NameToLayer("Interactable");
  // Has to come before the shift below, since shifting by a negative count is undefined.
  if (interactable < 0) return;
  // The mask holds just this one layer, so objects on other layers neither receive the tap nor
  // block it.
  if (!engine::Physics::Raycast(ray, hit, engine::Mathf::Infinity, 1 << interactable)) return;
  if (auto* prop = hit.collider->gameObject().GetComponent<HubObjectInteract>()) prop->OnInteract();
}

}  // namespace OmrikVault
