/*
 * Closes a popup in two steps: a routine begun in Start waits and fires the trigger, then the
 * closing animation's event calls back and the parent object is switched off; without a parent
 * nothing is hidden.
 */
#include "minigames/action/maze/MazeGameAutoClosePopupAfterSeconds.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace MazeGame {

void MazeGameAutoClosePopupAfterSeconds::Start() {
  StartRoutine(CloseAfterSeconds(), "CloseAfterSeconds");
}

engine::Routine MazeGameAutoClosePopupAfterSeconds::CloseAfterSeconds() {
  co_await engine::RealSeconds(SecondsBeforeHiding);
  // Looked up again: the animator may have gone while the routine waited.
  if (engine::Animator* anim = GetComponent<engine::Animator>()) anim->SetTrigger("Close");
}

void MazeGameAutoClosePopupAfterSeconds::OnClosingAnimationFinish() {
  if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

}  // namespace MazeGame
