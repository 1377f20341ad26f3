/*
 * Keeps one set of answers for the whole process, which Install replaces as a whole and the
 * queries read. Each query tests its own function first, so a partly filled set is allowed.
 */
#include "frame/contexts/CalendarPaintingLookup.h"

namespace OmrikVault {
namespace {

CalendarPaintingLookup& Installed() {
  static CalendarPaintingLookup lookup;
  return lookup;
}

}  // namespace

void CalendarPaintingLookup::Install(CalendarPaintingLookup lookup) { Installed() = std::move(lookup); }
// Assigning an empty set also destroys the old functions and whatever they captured.
void CalendarPaintingLookup::Uninstall() { Installed() = CalendarPaintingLookup{}; }

bool CalendarPaintingLookup::IsItChristmasTime() {
  const CalendarPaintingLookup& l = Installed();
  return l.isItChristmasTime && l.isItChristmasTime();
}

bool CalendarPaintingLookup::IsPaintingLocked(int index) {
  const CalendarPaintingLookup& l = Installed();
  return l.isPaintingLocked && l.isPaintingLocked(index);
}

std::string CalendarPaintingLookup::PaintingUnlockDate(int index) {
  const CalendarPaintingLookup& l = Installed();
  return l.paintingUnlockDate ? l.paintingUnlockDate(index) : std::string{};
}

}  // namespace OmrikVault
