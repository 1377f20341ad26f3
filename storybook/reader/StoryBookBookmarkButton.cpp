/*
 * Runs the bookmark as a two-state toggle: a press starts the tab's pause, then fires the animator
 * trigger, records the new state and plays the page-turn sound. The state changes without waiting
 * for the animation, so State() already gives the new value while the bookmark is still moving.
 */
#include "storybook/reader/StoryBookBookmarkButton.h"

#include <string>

#include "base/DebugUtils.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {

namespace {

void PlayPageTurn() {
  if (AudioController* controller = AudioController::Get())
    if (auto* audio = controller->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) audio->PlayFX(GameSFX::SFX::PAGETURN);
}

}  // namespace

void StoryBookBookmarkButton::SetState(BookmarkState state) {
  mState = state;
  DebugUtils::Log(MessageFilter::Game, "State: " + std::string(engine::EnumName(state)));
}

void StoryBookBookmarkButton::Turn(const char* trigger, BookmarkState next) {
  if (_BookmarkAnimator) _BookmarkAnimator->SetTrigger(trigger);
  SetState(next);
  PlayPageTurn();
}

void StoryBookBookmarkButton::OnPointerDown(engine::PointerEventData&) {
  // The button's interactable flag is the lock that DisableButton holds during its pause. Without
  // a Button there is nothing to hold, and every press counts.
  if (Button && !Button->interactable()) return;
  if (mState == BookmarkState::Closed) {
    StartRoutine(DisableButton(cOpenPause), "DisableButton");
    Turn("Open", BookmarkState::Open);
  } else {
    StartRoutine(DisableButton(cClosePause), "DisableButton");
    Turn("Close", BookmarkState::Closed);
  }
}

// The state test makes a call on a closed bookmark do nothing: no trigger, no log line, no sound.
void StoryBookBookmarkButton::Close() {
  if (mState == BookmarkState::Open) Turn("Close", BookmarkState::Closed);
}

engine::Routine StoryBookBookmarkButton::DisableButton(float duration) {
  if (Button) Button->SetInteractable(false);
  co_await engine::Seconds(duration);
  if (Button) Button->SetInteractable(true);
}

}  // namespace OmrikVault
