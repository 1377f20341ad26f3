#pragma once
// The bookmark tab: a pointer down opens or closes the animated bookmark. While it is open the
// book, swipes, zoom and chapter buttons ignore the child. Opening keeps the tab from answering
// for 1 s, closing for 1.75 s; Close() (the back button, the current realm's tab) closes without
// that pause.
#include "engine/anim/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"

namespace OmrikVault {

class StoryBookBookmarkButton : public engine::Component, public engine::IPointerDownHandler {
 public:
  enum class BookmarkState { Closed = 0, Open = 1 };
  static constexpr float cOpenPause = 1.0f;
  static constexpr float cClosePause = 1.75f;

  engine::Animator* _BookmarkAnimator = nullptr;
  engine::Button* Button = nullptr;

  BookmarkState State() const { return mState; }
  // Logs "State: " and the state's name.
  void SetState(BookmarkState state);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void Close();
  engine::Routine DisableButton(float duration);

 private:
  void Turn(const char* trigger, BookmarkState next);
  BookmarkState mState = BookmarkState::Closed;
};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::StoryBookBookmarkButton::BookmarkState> {
  using S = OmrikVault::StoryBookBookmarkButton::BookmarkState;
  static constexpr engine::EnumEntry<S> kEntries[] = {{S::Closed, "Closed"}, {S::Open, "Open"}};
};
