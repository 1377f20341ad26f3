#pragma once
// What the hub's painting gallery asks of the December calendar, which sits above the frame:
// whether the calendar is on, and which of its painting rewards are not yet claimed. The realm
// world installs the answers (the app does so as it starts); until then the calendar is off and
// locks nothing. The event realm's earned pictures come through EventRewardPictures.
#include <functional>
#include <string>

namespace OmrikVault {

struct CalendarPaintingLookup {
  std::function<bool()> isItChristmasTime;
  // Whether the k-th painting reward of the calendar is not yet claimed, and its unlock day.
  std::function<bool(int)> isPaintingLocked;
  std::function<std::string(int)> paintingUnlockDate;

  static void Install(CalendarPaintingLookup lookup);
  static void Uninstall();

  static bool IsItChristmasTime();
  // Pictures beyond the calendar's painting rewards, and any picture without an answer, are open.
  static bool IsPaintingLocked(int index);
  static std::string PaintingUnlockDate(int index);
};

}  // namespace OmrikVault
