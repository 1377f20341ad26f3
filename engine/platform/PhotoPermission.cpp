/*
 * Simulates the photo permission prompt with one process-wide state and a preset answer. Request
 * reports that answer through an operation, which completes on a later frame when an engine runs
 * and before the return when none does.
 */
#include "engine/platform/PhotoPermission.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct PermissionState {
  PermissionStatus status = PermissionStatus::NotDetermined;
  // What the next prompt will reply; status takes it over only when a request completes.
  PermissionStatus answer = PermissionStatus::Granted;
  int prompts = 0;
};

PermissionState& State() {
  static PermissionState state;
  return state;
}


}  // namespace

PermissionStatus PhotoPermission::Status() { return State().status; }

bool PhotoPermission::IsGranted() {
  const PermissionState& s = State();
  // While nothing has been decided, the preset answer counts, so this can be true although
  // Status() is still NotDetermined.
  const PermissionStatus held = s.status == PermissionStatus::NotDetermined ? s.answer : s.status;
  return held == PermissionStatus::Granted;
}

PermissionOperationPtr PhotoPermission::Request() {
  PermissionState& s = State();
  auto op = std::make_shared<PermissionOperation>();
  if (s.status == PermissionStatus::DeniedForever) {
    op->status_ = s.status;
    op->Complete();
    return op;
  }
  ++s.prompts;
  // Copied now, so a later SetAnswer does not change a prompt already pending.
  const PermissionStatus answer = s.answer;
  Engine* engine = Engine::Current();
  if (!engine) {
    s.status = op->status_ = answer;
    op->Complete();
    return op;
  }
  // The prompt answers in the input phase of the next frame; the hook removes itself.
  auto hookId = std::make_shared<int>(0);
  const std::int64_t asked = engine->time().frameCount;
  *hookId = engine->AddPhaseHook(FramePhase::Input, [op, answer, asked, hookId] {
    Engine* e = Engine::Current();
    // Asked in frame 41, the hook ignores any call still in frame 41 and answers from 42 on.
    if (!e || e->time().frameCount <= asked) return;
    e->RemovePhaseHook(*hookId);
    State().status = op->status_ = answer;
    op->Complete();
  });
  return op;
}

void PhotoPermission::SetAnswer(PermissionStatus answer) {
  PermissionState& s = State();
  // NotDetermined is no reply a prompt can give, so it is ignored.
  if (answer == PermissionStatus::NotDetermined) return;
  s.answer = answer;
  // "Don't ask again" lifted in the device's settings: the next request prompts again.
  if (s.status == PermissionStatus::DeniedForever && answer != PermissionStatus::DeniedForever)
    s.status = PermissionStatus::NotDetermined;
}

int PhotoPermission::PromptCount() { return State().prompts; }

void PhotoPermission::Reset() { State() = {}; }

}  // namespace engine
