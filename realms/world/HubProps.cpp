/*
 * Runs the hub's props from three sources: taps, animation events and the frame update. Each
 * component keeps its own small state (a timer, a flag, a clip index or an alpha) and works on
 * animators, renderers, materials and audio sources held as public fields, testing them for null
 * before use. The clocks advance by the engine's frame time, and the waits and text fades run as
 * routines. Tap sounds go either to the prop's own source or to the title's audio handler, which
 * is looked up anew for each sound.
 */
#include "realms/world/HubProps.h"

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Layers.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {
namespace {

// Gives 0 when no engine is current, so cooldowns and fades stand still instead of failing.
float DeltaTime() {
  const engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

// "_BaseColor" white with that alpha, and the alpha of the colour the renderer draws ("_Color"),
// whose own tint stays: the walls keep their colour as they turn see-through.
void SetAlpha(const engine::MaterialPtr& m, float alpha) {
  if (!m) return;
  m->SetColor("_BaseColor", engine::Color(1, 1, 1, alpha));
  engine::Color drawn = m->color();
  drawn.a = alpha;
  m->SetColor(drawn);
}

// Null without an audio controller, so callers test the result and the prop still reacts, only
// silently.
ZorbelSpecificAudio* TitleAudio() {
  AudioController* audio = AudioController::Get();
  return audio ? audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>() : nullptr;
}

}  // namespace

// --- tappable props ---

void HubObjectInteract::Start() {
  // Only empty fields are filled in, so references assigned beforehand win over the search.
  if (!_Animator) _Animator = GetComponent<engine::Animator>();
  if (!_ParticleSystem) _ParticleSystem = gameObject().GetComponentInChildren<engine::ParticleSystem>();
  // On the "Interactable" layer taps come through OnInteract, so OnMouseDown is turned off there
  // and one tap cannot count twice. A negative index means the layer does not exist, and the mouse
  // path stays on.
  const int interactable = engine::Layers::NameToLayer("Interactable");
  dontUseMouseDown = interactable >= 0 && gameObject().layer() == interactable;
}

void HubObjectInteract::Update() { mTimer += DeltaTime(); }

void HubObjectInteract::OnMouseDown() {
  // The timer starts at 0 and must pass the cooldown: with 5 seconds, a tap at 4.9 or at exactly 5
  // is dropped, and so is one in the prop's first 5 seconds.
  if (dontUseMouseDown || mTimer <= _Cooldown) return;
  mTimer = 0;
  Interact();
}

void HubObjectInteract::OnInteract() {
  if (mTimer <= _Cooldown) return;
  mTimer = 0;
  Interact();
}

// Does not look at the cooldown or reset it; both tap paths do that before calling. Each effect is
// optional and independent of the others.
void HubObjectInteract::Interact() {
  if (_Animator) _Animator->SetTrigger("Play");
  if (_ParticleSystem) _ParticleSystem->Play();
  if (_MeshRenderer && _AfterInteractMaterial) _MeshRenderer->SetSharedMaterial(_AfterInteractMaterial);
}

void HubObjectInteract::SoundEvent(int index) {
  if (index < 0 || index >= static_cast<int>(_AudioClips.size())) return;
  if (ZorbelSpecificAudio* audio = TitleAudio()) audio->PlayClip(_AudioClips[static_cast<std::size_t>(index)], 1);
}

void HubObjectInteract::OnDestroy() {
  if (_AfterInteractMaterial) _AfterInteractMaterial->SetFloat("_SineMulti", shaderSineMultiplier);
}

// --- idle-animated props ---

void HubInteractWithObject::Start() {
  mTimeBetweenAnim = engine::Random::Shared().Range(m_minAnimationTime, m_maxAnimationTime);
  mCounter = 0;
}

// The counter rests while an animation runs and restarts from 0 in ResetAnimator. With a drawn gap
// of 6 seconds and the wait of 2, the next start comes about 8 seconds after the last.
void HubInteractWithObject::Update() {
  if (mIsAnimating) return;
  if (mCounter < mTimeBetweenAnim) {
    mCounter += DeltaTime();
    return;
  }
  TriggerAnim();
  mTimeBetweenAnim = engine::Random::Shared().Range(m_minAnimationTime, m_maxAnimationTime);
}

void HubInteractWithObject::TriggerAnim() {
  if (_Animator) _Animator->SetTrigger("Play");
  mIsAnimating = true;
  StartRoutine(ResetAnimator(), "ResetAnimator");
  if (_AudioSource) _AudioSource->PlayDelayed(_AudioDelay);
}

// Clears a "Play" trigger the animator has not used up, so it cannot fire late, then lets Update
// count again.
engine::Routine HubInteractWithObject::ResetAnimator() {
  co_await engine::Seconds(cWaitForAnimation);
  if (_Animator) _Animator->ResetTrigger("Play");
  mIsAnimating = false;
  mCounter = 0;
}

// --- candles ---

void HubInteractWithCandle::OnMouseDown() {
  if (PlexonsToToggle.empty() || !PlexonsToToggle.front()) return;
  // The first flame decides for the whole list, and is read before the loop changes it. If the
  // first is lit and the second dark, both end up dark, so a mixed set falls into step at the
  // first tap.
  const bool lit = PlexonsToToggle.front()->activeInHierarchy();
  for (engine::GameObject* flame : PlexonsToToggle)
    if (flame) flame->SetActive(!lit);
  if (ZorbelSpecificAudio* audio = TitleAudio()) {
    const engine::AudioClipPtr& clip = lit ? _CandleOffClip : _CandleOnClip;
    if (clip) audio->PlayClip(clip, 1);
  }
}

// --- the clip-stepping prop ---

void HubGramaphoneTrigger::OnMouseDown() {
  if (_AudioClips.empty() || !_AudioSource) return;
  _AudioSource->SetClip(_AudioClips[static_cast<std::size_t>(mClipIndex)]);
  _AudioSource->Play();
  // Moves on after playing, so the index names the clip for the next tap: three clips play as 0,
  // 1, 2, 0. The empty test above also keeps this from dividing by zero.
  mClipIndex = (mClipIndex + 1) % static_cast<int>(_AudioClips.size());
}

// --- material swaps and the blackboard ---

void HubInteractMaterialSwap::ChangeMaterial(int index) {
  if (!_MeshRenderer || index < 0 || index >= static_cast<int>(_MaterialsToSwap.size())) return;
  _MeshRenderer->SetSharedMaterial(_MaterialsToSwap[static_cast<std::size_t>(index)]);
}

void HubBlackboardTextFade::FadeInText() { StartRoutine(FadeText(0, 1, _FadeInTime), "FadeText"); }
void HubBlackboardTextFade::FadeOutText() { StartRoutine(FadeText(1, 0, _FadeOutTime), "FadeText"); }

// Time is added before the write, so the last pass has t at or beyond fadeTime. With fadeTime 0
// the loop is skipped and nothing is divided by zero.
engine::Routine HubBlackboardTextFade::FadeText(float startPoint, float endPoint, float fadeTime) {
  float t = 0;
  while (t < fadeTime) {
    t += DeltaTime();
    if (_TextMaterial) _TextMaterial->SetFloat("_Lerp", engine::Mathf::Lerp(startPoint, endPoint, t / fadeTime));
    co_await engine::NextFrame();
  }
}

// --- the event room's walls ---

void HubEventWallFade::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) StartFadeOut();
}

void HubEventWallFade::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) StartFadeIn();
}

void HubEventWallFade::SwapMaterials(const std::vector<engine::MaterialPtr>& materials) {
  for (std::size_t i = 0; i < _MeshRenderers.size() && i < materials.size(); ++i) {
    engine::Renderer* renderer = _MeshRenderers[i];
    if (!renderer) continue;
    // A renderer with three slots gets the same material three times, so no slot keeps its old
    // one.
    renderer->SetSharedMaterials(std::vector<engine::MaterialPtr>(static_cast<std::size_t>(renderer->materialSlotCount()), materials[i]));
  }
}

// Swaps materials first, since only the transparent set is faded. The alpha is not reset, so a
// player who turns back halfway through a fade-in sees it reverse from where it stands.
void HubEventWallFade::StartFadeOut() {
  mFadeWallsOut = true;
  mIsFading = true;
  SwapMaterials(_TransparentMats);
}

// The transparent set stays on until EndFadeIn; swapping to the opaque one here would make the
// walls solid at once.
void HubEventWallFade::StartFadeIn() {
  mFadeWallsOut = false;
  mIsFading = true;
}

void HubEventWallFade::EndFadeOut() { mIsFading = false; }

void HubEventWallFade::EndFadeIn() {
  mIsFading = false;
  mCurrentAlpha = 1;
  SwapMaterials(_OpaqueMats);
}

void HubEventWallFade::Update() {
  if (!mIsFading) return;
  // _FadeTime is the time for a full change of 1, so going from 1 to 0.3 with a time of 2 takes
  // 1.4 seconds. A time of 0 becomes a tiny one, and the fade ends in about a frame.
  const float step = DeltaTime() / (_FadeTime > 0 ? _FadeTime : 0.0001f);
  if (mFadeWallsOut) {
    mCurrentAlpha -= step;
    if (mCurrentAlpha < _MinTransparency) {
      mCurrentAlpha = _MinTransparency;
      EndFadeOut();
    }
  } else {
    mCurrentAlpha += step;
    if (mCurrentAlpha > 1) EndFadeIn();
  }
  // Runs after the limits are applied, so the end value is written too. After a finished fade-in
  // that is 1, which leaves the transparent set ready to replace the opaque one without a jump.
  for (const engine::MaterialPtr& m : _TransparentMats) SetAlpha(m, mCurrentAlpha);
}

// Restores full alpha, so a fade cut short does not stay on materials that others may still hold.
void HubEventWallFade::OnDestroy() {
  for (const engine::MaterialPtr& m : _TransparentMats) SetAlpha(m, 1);
}

// --- the guide particle ---

void HubParticleTrail::Start() {
  DebugUtils::AssertMessage(_NavMeshAgent != nullptr, "HubParticleTrail.NavMeshAgent is null");
  DebugUtils::AssertMessage(_AudioSource != nullptr, "HubParticleTrail.AudioSource is null");
}

void HubParticleTrail::Update() {
  if (!_NavMeshAgent) return;
  const float v = _NavMeshAgent->velocity().magnitude();
  const float s = _NavMeshAgent->speed();
  // Nearly at rest, the particle circles its parent, or the world's origin without one. Offset and
  // rotation get the same turn, so it keeps its side to the pivot; 90 degrees a second over 0.02
  // seconds is 1.8 degrees.
  if (v < 0.1f) {
    const engine::Vector3 pivot = transform().parent() ? transform().parent()->position() : engine::Vector3(0, 0, 0);
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(_RotateSpeed * DeltaTime(), engine::Vector3(0, 1, 0));
    transform().SetPosition(pivot + turn * (transform().position() - pivot));
    transform().SetRotation(turn * transform().rotation());
  }
  // An agent configured to stand still has no speed to compare with: the sound stays at rest.
  const float ratio = s != 0 ? v / s : 0.0f;
  if (!_AudioSource) return;
  // At half speed with a minimum of 0.4 the volume is 0.4 + 0.6 * 0.5 = 0.7.
  _AudioSource->SetVolume(_MinimumVolume + (1 - _MinimumVolume) * ratio);
  _AudioSource->SetPitch(_MinimumPitch + (_MaximumPitch - _MinimumPitch) * ratio);
  AudioController* audio = AudioController::Get();
  if (!audio) return;
  const engine::AudioClipPtr& current = _AudioSource->clip();
  // The playing clip is recognised by name, so the two assigned clips must carry these names;
  // otherwise the swap below would restart the sound every frame. Idle needs a speed of exactly 0,
  // so a slow drift below 0.1 circles with the moving loop.
  const std::string_view want = v == 0 ? "SFX_ParticleLoopIdle" : "SFX_ParticleLoop";
  if (current && current->name() == want) return;
  const engine::AudioClipPtr& next = v == 0 ? _IdleAudioClip : _MoveAudioClip;
  if (!next) return;  // nothing to swap to
  audio->FadeOutSFX(_AudioSource, false);
  _AudioSource->SetClip(next);
  _AudioSource->Play();
  audio->FadeInSFX(_AudioSource);
}

}  // namespace OmrikVault
