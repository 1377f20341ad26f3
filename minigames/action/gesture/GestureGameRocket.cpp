/*
 * Poses the rocket each frame from the animator's current state, with heights measured from the
 * local y that Start records.
 */
#include "minigames/action/gesture/GestureGameRocket.h"

#include "engine/ui/Image.h"

namespace OmrikVault {

void GestureGameRocket::Start() { mRestY = transform().localPosition().y; }

void GestureGameRocket::LateUpdate() {
  engine::Animator* animator = Animator.Get();
  if (!animator) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
  float rise = 0, alpha = 1;
  if (state.IsName("Launch")) {
    // Clamping u keeps the rise within RiseHeight and alpha from going below 0. Halfway, u = 0.5
    // gives a rise of 420 * 0.25 = 105 and an alpha of 0.5.
    const float u = state.normalizedTime < 1 ? state.normalizedTime : 1.0f;
    rise = RiseHeight * u * u;  // it speeds up as it goes
    alpha = 1 - u;
  } else if (state.IsName("Gone")) {
    // The rise stays 0 here, so the rocket is already back at its rest height while invisible, and
    // returning to "Idle" just makes it show again.
    alpha = 0;
  }
  engine::Vector3 at = transform().localPosition();
  at.y = mRestY + rise;
  transform().SetLocalPosition(at);
  if (engine::Image* image = GetComponent<engine::Image>()) {
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
  }
}

}  // namespace OmrikVault
