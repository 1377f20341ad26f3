#pragma once
// The other contents design: every chapter listed at once over two pages. Entry k of page _Page
// shows chapter _Page x (entries per page) + k with its preview, and, by the save's progress, can
// be read (below the chapter reached), is in progress (the chapter reached: its spreads read so
// far ticked, Play shown) or is not reached yet; entries past the book's chapters are hidden.
#include <vector>

#include "base/RealmID.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "storybook/book/Quiremo.h"

namespace OmrikVault {

class StoryBookIndexChapter : public engine::Component {
 public:
  enum class UnlockStatus { Unlocked = 0, InProgress = 1, NotInProgress = 2 };
  static constexpr float cUnreachedAlpha = 0.4f;
  static constexpr float cLockedIconAlpha = 0.5f;

  Quiremo* _Quiremo = nullptr;
  engine::Image* Icon = nullptr;
  // One tick per spread of the chapter.
  std::vector<engine::Image*> ProgressIcons;
  engine::Button* PlayButton = nullptr;
  engine::Button* ReadButton = nullptr;
  int Chapter = 0;
  bool mIsNotInteractable = false;

  void Initialise(UnlockStatus unlockStatus, int chapter, int progress);
  // Every child goes.
  void Hide();
  void OnClickRead();
  void OnClickPlay();
  void TriggerAnalyticsEvents();
  // Read answers again once the book is back on its contents.
  void Update() override;

 private:
  bool mReadListening = false, mPlayListening = false;
};

class StoryBookIndexPage : public engine::Component {
 public:
  int _Page = 0;
  std::vector<StoryBookIndexChapter*> _StoryBookIndexChapters;

  void SetUpPage(RealmID realmID);
  void SetUpImages(RealmID realmID);
  void SetUpUnlockStatus(RealmID realmID);
  // The chapters of the realm's book, from its page count: pages / 10, one more when two or more
  // sides are left over.
  static int NumberOfChapters(RealmID realmID);
};

}  // namespace OmrikVault
