/*
 * Starts and ends climbs from trigger volumes and animator states. Walking into a trigger point
 * passes its climb, its positions and a sound callback to the animation handler of whatever
 * entered; leaving it, or its helper volume, reports the trigger point's transform to that
 * handler. The state behaviours reach the handler through PlayerGlobals instead.
 */
#include "realms/player/ClimbTriggerPoint.h"

#include "engine/physics/Collider.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/WorldWrap.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {

void CharacterAnimationClimbTriggerSound::PlayClip() {
  AudioController* audio = AudioController::Get();
  if (!audio || !_AudioClip) return;
  if (auto* title = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) title->PlayClip(_AudioClip, 1);
}

void CharacterAnimationClimbTriggerPoint::Start() { mSound = GetComponent<CharacterAnimationClimbTriggerSound>(); }

void CharacterAnimationClimbTriggerPoint::OnTriggerEnter(engine::Collider& other) {
  // While a world wrap is warping, being moved into the volume must not start a climb.
  if (WorldWrap* wrap = WorldWrap::Get(); wrap && wrap->IsWarping) return;
  auto* handler = other.gameObject().GetComponent<CharacterAnimationHandler>();
  if (!handler) return;
  // The callback holds a handle and looks the sound up when it runs, so a component gone by then
  // means a silent climb.
  engine::Handle<CharacterAnimationClimbTriggerSound> sound(mSound);
  auto onAnimate = [sound] {
    if (auto* s = sound.Get()) s->PlayClip();
  };
  // The circle lists are passed on only for a climb without an end position; with one, both go
  // over empty.
  if (_ClimbEndPosition)
    handler->TriggerClimbAnimation(_ClimbAnimation, &transform(), _ClimbStartPosition, _ClimbEndPosition, {}, {}, onAnimate);
  else
    handler->TriggerClimbAnimation(_ClimbAnimation, &transform(), _ClimbStartPosition, nullptr,
                                   _InteractionCircleToDisableOnClimb, _InteractionCircleToEnableAfterClimb, onAnimate);
}

void CharacterAnimationClimbTriggerPoint::OnTriggerExit(engine::Collider& other) {
  if (auto* handler = other.gameObject().GetComponent<CharacterAnimationHandler>()) handler->ExitClimbTrigger(&transform());
}

void CharacterAnimationClimbTriggerPointHelper::OnTriggerExit(engine::Collider& other) {
  if (auto* handler = other.gameObject().GetComponent<CharacterAnimationHandler>()) handler->ExitClimbTrigger(_TriggerPoint);
}

void OnChangeLeftClimbKestrowAnimState::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (PlayerGlobals* player = PlayerGlobals::Get(); player && player->AnimationHandler)
    player->AnimationHandler->EndofClimbAnimation();
}

void OnFinishPlayerAnimState::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (PlayerGlobals* player = PlayerGlobals::Get(); player && player->AnimationHandler)
    player->AnimationHandler->AnimationInProgress = false;
}

}  // namespace OmrikVault
