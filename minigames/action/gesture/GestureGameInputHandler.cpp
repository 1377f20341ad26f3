/*
 * Polls the pointer once a frame and turns a press or a release into StartDrawAttempt or
 * EndDrawAttempt, which only flip the flag that lets the manager's Update follow the trace.
 */
#include "minigames/action/gesture/GestureGameInputHandler.h"

#include "engine/input/Input.h"
#include "minigames/action/gesture/GestureGameManager.h"

namespace OmrikVault {

void GestureGameInputHandler::Update() {
  GestureGameManager* manager = _GestureGameManager.Get();
  if (!manager) return;
  const bool attempting = manager->CurrentState() == GestureGameState::AttemptingPattern;
  bool began = false, ended = false;
  if (engine::Input::touchCount() == 1) {
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    began = phase == engine::TouchPhase::Began;
    ended = phase == engine::TouchPhase::Ended;
  } else {
    began = engine::Input::GetMouseButtonDown(0);
    ended = engine::Input::GetMouseButtonUp(0);
  }
  if (!attempting) return;
  // A quick mouse click can set both flags in one frame; the end goes last, so the attempt is left
  // off.
  if (began) manager->StartDrawAttempt();
  if (ended) manager->EndDrawAttempt();
}

}  // namespace OmrikVault
