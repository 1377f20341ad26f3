/*
 * Passes questions to one shared set of callbacks and turns a missing callback into an empty list,
 * an empty string or false. Callbacks are tested one by one, so a partly filled set works.
 */
#include "frame/contexts/PaintingRewardLookup.h"

namespace OmrikVault {
namespace {

PaintingRewardLookup& Installed() {
  static PaintingRewardLookup lookup;
  return lookup;
}

}  // namespace

void PaintingRewardLookup::Install(PaintingRewardLookup lookup) { Installed() = std::move(lookup); }
void PaintingRewardLookup::Uninstall() { Installed() = PaintingRewardLookup{}; }

// Judged by collectedEventPictures alone: a set with just isItChristmasTime filled gives false
// here, while a source with nothing collected yet gives true.
bool PaintingRewardLookup::HasEventRewards() { return static_cast<bool>(Installed().collectedEventPictures); }

std::vector<std::string> PaintingRewardLookup::CollectedEventPictures() {
  const PaintingRewardLookup& l = Installed();
  return l.collectedEventPictures ? l.collectedEventPictures() : std::vector<std::string>{};
}

std::vector<std::string> PaintingRewardLookup::ComingSoonPictureDays() {
  const PaintingRewardLookup& l = Installed();
  return l.comingSoonPictureDays ? l.comingSoonPictureDays() : std::vector<std::string>{};
}

bool PaintingRewardLookup::IsItChristmasTime() {
  const PaintingRewardLookup& l = Installed();
  return l.isItChristmasTime && l.isItChristmasTime();
}

bool PaintingRewardLookup::IsPaintingLocked(int index) {
  const PaintingRewardLookup& l = Installed();
  // index is handed on unchecked, so the callback must cope with one past its rewards.
  return l.isPaintingLocked && l.isPaintingLocked(index);
}

std::string PaintingRewardLookup::PaintingUnlockDate(int index) {
  const PaintingRewardLookup& l = Installed();
  return l.paintingUnlockDate ? l.paintingUnlockDate(index) : std::string{};
}

}  // namespace OmrikVault
