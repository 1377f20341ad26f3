/*
 * Owns the running UI effects in Anims and steps them from a hook in the engine's animation phase.
 * Play methods build an effect and pass it to Add; Stop methods look effects up by type and target
 * and go through Remove. StepEffects calls Update and then Complete on each effect, and a callback
 * run there may call back into this class. While walking_ is set, entries are therefore only
 * marked with removed_, and they are erased when the walk ends.
 */
#include "frame/anim/OmrikUIAnimator.h"

#include <memory>

#include "engine/core/Engine.h"
#include "base/DebugUtils.h"
#include "frame/anim/OmrikUIAnimationEffectAlpha.h"
#include "frame/anim/OmrikUIAnimationEffectBounce.h"
#include "frame/anim/OmrikUIAnimationEffectBurstIn.h"
#include "frame/anim/OmrikUIAnimationEffectIntermittentPulse.h"
#include "frame/anim/OmrikUIAnimationEffectIntermittentVerticalStretch.h"
#include "frame/anim/OmrikUIAnimationEffectPopIn.h"
#include "frame/anim/OmrikUIAnimationEffectPopOut.h"
#include "frame/anim/OmrikUIAnimationEffectSmoothTransition.h"
#include "frame/anim/OmrikUIAnimationEffectCountedPulses.h"
#include "frame/anim/OmrikUIAnimationEffectSwipe.h"
#include "frame/anim/OmrikUIAnimationEffectWiggle.h"

namespace OmrikVault {
namespace {
// The animation-phase hook is added once per engine and never removed, so that destroying the
// animator (even from one of its own callbacks) never touches the engine's hook list. The hook
// owns a token; the weak copy here expires with the engine, so a later engine gets its own hook.
engine::Engine* gHookedEngine = nullptr;
std::weak_ptr<int> gHookToken;

void EnsureFrameHook() {
  engine::Engine* e = engine::Engine::Current();
  // The address alone is not enough, since a new engine may be allocated where an old one was; the
  // expired token tells them apart. With no current engine, nothing is hooked.
  if (!e || (gHookedEngine == e && !gHookToken.expired())) return;
  auto token = std::make_shared<int>(0);
  // The lambda's copy is the one that keeps the token alive once this function returns.
  e->AddPhaseHook(engine::FramePhase::Animation, [token] {
    // Looks the animator up in each frame instead of capturing it, so the hook can serve a later
    // animator too. While the animator is inactive or disabled no effect is stepped, and the
    // effects' timers stand still.
    OmrikUIAnimator* animator = OmrikUIAnimator::Get();
    if (animator && !animator->IsDestroyed() && animator->isActiveAndEnabled()) animator->StepEffects();
  });
  gHookedEngine = e;
  gHookToken = token;
}
}  // namespace

// A later animator on the same engine also comes through here but adds no second hook, which would
// step the effects twice in a frame.
void OmrikUIAnimator::Awake() {
  OmrikSingleton<OmrikUIAnimator>::Awake();
  EnsureFrameHook();
}

// Takes ownership of the effect; an empty OnFinish leaves its callback unset. This may run inside
// a callback: the vector can then reallocate, but the effects stay where they are on the heap, so
// the walk's pointer to the current one still holds.
void OmrikUIAnimator::Add(std::unique_ptr<OmrikUIAnimationEffectBase> effect, Action OnFinish) {
  if (OnFinish) effect->SetCallback(std::move(OnFinish));
  Anims.push_back(std::move(effect));
}

// The effect is built during this call, so it starts from the scale the object has now, not from
// its scale at the first step.
void OmrikUIAnimator::PlayPopInAnim(engine::Transform* UIObject, float length, const engine::Vector3& targetScale,
                                    Action OnFinish) {
  Add(std::make_unique<OmrikUIAnimationEffectPopIn>(UIObject, length, targetScale), std::move(OnFinish));
}

void OmrikUIAnimator::PlayPopOutAnim(engine::Transform* UIObject, float length, const engine::Vector3& targetScale,
                                     Action OnFinish) {
  Add(std::make_unique<OmrikUIAnimationEffectPopOut>(UIObject, length, targetScale), std::move(OnFinish));
}

void OmrikUIAnimator::PlayAlphaAnim(engine::Transform* UIObject, float length, float target, Action OnFinish) {
  Add(std::make_unique<OmrikUIAnimationEffectAlpha>(UIObject, length, target), std::move(OnFinish));
}

void OmrikUIAnimator::PlayBounceAnim(engine::Transform* UIObject, float length, float speed, float amplitude,
                                     Action OnFinish) {
  Add(std::make_unique<OmrikUIAnimationEffectBounce>(UIObject, length, speed, amplitude), std::move(OnFinish));
}

void OmrikUIAnimator::PlayBurstIn(engine::Transform* UIObject, float length, const engine::Vector3& target,
                                  Action OnFinish) {
  Add(std::make_unique<OmrikUIAnimationEffectBurstIn>(UIObject, length, target), std::move(OnFinish));
}

void OmrikUIAnimator::PlaySmoothTransition(engine::Transform* UIObject, float length, const engine::Vector3& target,
                                           Action OnFinish, eEaseType easeType) {
  Add(std::make_unique<OmrikUIAnimationEffectSmoothTransition>(UIObject, length, target, easeType),
      std::move(OnFinish));
}

void OmrikUIAnimator::PlaySpecificTranslations(engine::Transform* obj, float animLength, const engine::Vector3& target,
                                               int numberOfMovement, Action OnFinish) {
  Add(std::make_unique<OmrikUIAnimationEffectSwipe>(obj, animLength, target, numberOfMovement), std::move(OnFinish));
}

void OmrikUIAnimator::PlayMoveOffscreenAnim(engine::Transform* UIObject,
                                            OmrikUIAnimationEffectMoveOffscreen::UIMoveDirection direction,
                                            float length, eEaseType ease, Action OnFinish) {
  Add(std::make_unique<OmrikUIAnimationEffectMoveOffscreen>(UIObject, direction, length, ease), std::move(OnFinish));
}

// Takes no callback, because this effect's Complete() only reports whether the target is gone and
// would not run one.
void OmrikUIAnimator::PlayIntermittentPulse(engine::Transform* UIObject, float startingScale, float pulseLength,
                                            float timeBetweenPulses) {
  Add(std::make_unique<OmrikUIAnimationEffectIntermittentPulse>(UIObject, startingScale, pulseLength,
                                                                timeBetweenPulses),
      nullptr);
}

void OmrikUIAnimator::PlayIntermittentVerticalStretch(engine::RectTransform* UIObject, float stretchLength,
                                                      float timeBetweenStretches) {
  Add(std::make_unique<OmrikUIAnimationEffectIntermittentVerticalStretch>(UIObject, stretchLength,
                                                                          timeBetweenStretches),
      nullptr);
}

// A pulse takes 0.4 s up and 0.4 s down, so 3 pulses last about 2.4 s plus the closing steps.
void OmrikUIAnimator::PlaySpecificPulses(engine::Transform* UIObject, float startingScale, int numberOfPulses) {
  Add(std::make_unique<OmrikUIAnimationEffectSpecificPulses>(UIObject, startingScale, numberOfPulses), nullptr);
}

void OmrikUIAnimator::PlayWiggle(engine::Transform* UIObject, float wiggleLength, float timeBetweenWiggles,
                                 int numWiggles, float distanceToRotate) {
  Add(std::make_unique<OmrikUIAnimationEffectWiggle>(UIObject, wiggleLength, timeBetweenWiggles, numWiggles,
                                                     distanceToRotate),
      nullptr);
}

// Does not call Complete(), which is where an effect's callback is run. Outside the walk the
// effect is destroyed at once and later entries move down by one, so a caller must not use its old
// pointer or go on forwards from this index.
void OmrikUIAnimator::Remove(std::size_t index) {
  // During the walk the entry stays in place (the walk goes by index and one of its effects may
  // be calling back right now) and is dropped when the walk ends.
  if (walking_)
    Anims[index]->removed_ = true;
  else
    Anims.erase(Anims.begin() + static_cast<std::ptrdiff_t>(index));
}

// Anims keeps the order of adding, so among several matches on one object the oldest is removed
// and the others run on. Without a match nothing changes.
template <class T>
void OmrikUIAnimator::StopFirst(engine::Transform* UIObject) {
  for (std::size_t i = 0; i < Anims.size(); ++i) {
    OmrikUIAnimationEffectBase* e = Anims[i].get();
    // Marked entries are passed over, so two stops in one callback remove two effects instead of
    // marking the same one twice.
    if (e->removed_ || !dynamic_cast<T*>(e) || !e->Targets(UIObject)) continue;
    Remove(i);
    return;
  }
}

void OmrikUIAnimator::StopPulse(engine::Transform* UIObject) { StopFirst<OmrikUIAnimationEffectIntermittentPulse>(UIObject); }

void OmrikUIAnimator::StopBounce(engine::Transform* UIObject) { StopFirst<OmrikUIAnimationEffectBounce>(UIObject); }

// Matches smooth transitions only; a burst-in or an offscreen move on the same object keeps
// running.
void OmrikUIAnimator::StopTransition(engine::Transform* UIObject) {
  StopFirst<OmrikUIAnimationEffectSmoothTransition>(UIObject);
}

// Removes all matches, where the other stops take one. Going from the end keeps the indexes still
// to be visited valid when Remove erases an entry.
void OmrikUIAnimator::StopWiggle(engine::Transform* UIObject) {
  for (std::size_t i = Anims.size(); i-- > 0;) {
    OmrikUIAnimationEffectBase* e = Anims[i].get();
    if (!e->removed_ && dynamic_cast<OmrikUIAnimationEffectWiggle*>(e) && e->Targets(UIObject)) Remove(i);
  }
}

// During a walk, stopped and finished effects are still in the list, so its size alone would count
// too many.
int OmrikUIAnimator::RunningCount() const {
  int n = 0;
  for (const auto& e : Anims)
    if (!e->removed_) ++n;
  return n;
}

void OmrikUIAnimator::StepEffects() {
  // A callback that led back here would otherwise start a second walk, whose final erase would
  // shift entries under the first.
  if (walking_) return;
  // Reads as null once this animator is destroyed. It lives on the stack, so it can still be asked
  // after a callback, when touching a member might not be possible.
  const engine::Handle<OmrikUIAnimator> self(this);
  walking_ = true;
  // Effects appended during the walk sit past its starting end and wait for the next frame.
  for (std::size_t i = Anims.size(); i-- > 0;) {
    OmrikUIAnimationEffectBase* e = Anims[i].get();
    if (e->removed_) continue;
    bool complete = false;
    try {
      // Update comes first, so an effect that ends in this step is seen by Complete() and calls
      // back in the same frame.
      e->Update();
      complete = e->Complete();
    } catch (const std::exception& error) {
      // A throwing callback ends its own effect, logged once; the other effects and later frames
      // go on.
      if (!self.Get()) return;
      DebugUtils::LogError("OmrikUIAnimator: an animation's callback failed ({0}); that animation is stopped",
                           error.what());
      // Treated as finished, so the effect is marked below and its callback is not tried again in
      // the next frame.
      complete = true;
    } catch (...) {
      if (!self.Get()) return;
      DebugUtils::LogError("OmrikUIAnimator: an animation's callback failed; that animation is stopped");
      complete = true;
    }
    // A callback may have destroyed the animator, and the effects with it.
    if (!self.Get()) return;
    // Only marked here, since an erase would move entries while the loop still goes by index.
    if (complete) e->removed_ = true;
  }
  // The returns inside the loop skip this line because the animator, and walking_ with it, is gone
  // by then.
  walking_ = false;
  // One pass drops the effects that finished, threw or were stopped during the walk, and keeps the
  // rest in the order that StopFirst relies on.
  std::erase_if(Anims, [](const std::unique_ptr<OmrikUIAnimationEffectBase>& e) { return e->removed_; });
}

}  // namespace OmrikVault
