#pragma once
// What the painting gallery asks of the reward services, which sit above the frame: the event
// realm's pictures collected as daily rewards and the days of those still to come, and the
// December calendar's lock on the hub's pictures. The realm world installs the answers (the app
// does so as it starts); until then every question answers "none", and the galleries are plain:
// no event pictures, no tiles to come, no calendar lock.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace OmrikVault {

struct PaintingRewardLookup {
  // The event realm's collected pictures in the order collected, as paths below the pictures'
  // folder ("SarandorEvent/<picture>").
  std::function<std::vector<std::string>()> collectedEventPictures;
  // The day texts of the picture rewards not yet collected, in reward-table order.
  std::function<std::vector<std::string>()> comingSoonPictureDays;
  // Whether the December calendar is on now.
  std::function<bool()> isItChristmasTime;
  // Whether the k-th painting reward of the calendar is not yet claimed, and its unlock day.
  std::function<bool(int)> isPaintingLocked;
  std::function<std::string(int)> paintingUnlockDate;

  static void Install(PaintingRewardLookup lookup);
  static void Uninstall();
  // Whether anything answers at all (the event realm's source exists).
  static bool HasEventRewards();

  static std::vector<std::string> CollectedEventPictures();
  static std::vector<std::string> ComingSoonPictureDays();
  static bool IsItChristmasTime();
  // Pictures beyond the calendar's painting rewards, and any picture without an answer, are open.
  static bool IsPaintingLocked(int index);
  static std::string PaintingUnlockDate(int index);
};

}  // namespace OmrikVault
