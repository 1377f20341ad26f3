/*
 * Carries one eased motion at a time: ValueTo overwrites the stored request and switches the
 * component on, then Update feeds frame time to Step until the duration is used up.
 */
#include "storybook/book/Tween.h"

#include "engine/core/Engine.h"

namespace OmrikVault {

engine::Vector3 Tween::ValueTo(engine::GameObject& host, const engine::Vector3& from, const engine::Vector3& to,
                               float duration, std::function<void(const engine::Vector3&)> update,
                               std::function<void()> finish) {
  Tween* tween = host.GetComponent<Tween>();
  if (!tween) tween = host.AddComponent<Tween>();
  tween->from = from;
  tween->to = to;
  tween->duration = duration;
  tween->update = std::move(update);
  tween->finish = std::move(finish);
  tween->elapsedtime = 0;
  tween->working = true;
  tween->SetEnabled(true);
  return engine::Vector3::zero;
}

engine::Vector3 Tween::QuadOut(const engine::Vector3& start, const engine::Vector3& end, float duration,
                               float elapsedTime) {
  // A zero duration ends here for any elapsed time from 0 up, so the division below never sees it.
  if (elapsedTime >= duration) return end;
  const float t = elapsedTime / duration;
  // Halfway, t = 0.5 gives t (t - 2) = -0.75, so a move from 0 to 10 already stands at 7.5.
  return start - (end - start) * (t * (t - 2.0f));
}

void Tween::Update() {
  engine::Engine* e = engine::Engine::Current();
  Step(e ? e->time().deltaTime : 0.0f);
}

void Tween::Step(float dt) {
  if (!working) return;
  elapsedtime += dt;
  const engine::Vector3 value = QuadOut(from, to, duration, elapsedtime);
  if (update) update(value);
  if (elapsedtime >= duration) {
    // Switched off before the finish runs; done afterwards, it would stop a motion the finish had
    // just started.
    working = false;
    SetEnabled(false);
    // The finish may start the next motion on this same component: run a copy.
    std::function<void()> done = std::move(finish);
    finish = nullptr;
    if (done) done();
  }
}

}  // namespace OmrikVault
