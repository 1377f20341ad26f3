#pragma once
// What the main page shows, worked out before any object is made: the order of the shelves, the
// number of covers a row holds and the sections the realm row and each shelf fill.
//
// A row holds BooksPerRow slots. Items beyond one row continue in copies of the section placed
// right after it: the realm row's copies are named after it with "_ " and "2" appended once per
// copy (X, X_ 2, X_ 2_ 2); a shelf's copies keep its name and hide its banner, so that only the
// first row shows the title. An item whose cover is missing is left out of its row without
// padding; slots past the last item are empty.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/RealmID.h"
#include "frontend/mainmenu/MainMenuLayoutData.h"

namespace OmrikVault {

// 4 when width / height is above 1.35, else 3.
int BooksPerRow(int screenWidth, int screenHeight);

// The shelves in display order. With an empty order text or useLocalLayout: the featured shelf
// (when any) and then the layout's shelves from last to first. Otherwise each comma-separated
// piece that contains the featured id selects the featured shelf, else every layout shelf whose
// id it contains, in layout order. Each shelf is shown once, at its first mention, and an empty
// id matches no piece. When no piece selects anything, the local order without the featured shelf.
std::vector<MenuSection> OrderLayoutData(const std::vector<MenuSection>& sections, const MenuSection* featured,
                                         std::string_view orderText, bool useLocalLayout);

// Reads the remote order value and calls the form above.
std::vector<MenuSection> OrderLayoutData(const std::vector<MenuSection>& sections, const MenuSection* featured,
                                         bool useLocalLayout);

template <class Id>
struct PlannedSection {
  std::string name;
  bool bannerShown = true;
  bool continuation = false;
  // Filled slots hold an id; empty slots hold nothing.
  std::vector<std::optional<Id>> slots;
};

template <class Id>
std::vector<PlannedSection<Id>> PlanRows(std::string_view sectionName, const std::vector<Id>& items, int perRow,
                                         const std::function<bool(Id)>& hasCover, bool realmForm) {
  std::vector<PlannedSection<Id>> out;
  std::string name(sectionName);
  std::size_t start = 0;
  do {
    PlannedSection<Id> section;
    section.name = name;
    section.continuation = !out.empty();
    section.bannerShown = realmForm || out.empty();
    for (int i = 0; i < perRow; ++i) {
      const std::size_t index = start + static_cast<std::size_t>(i);
      if (index < items.size()) {
        if (!hasCover || hasCover(items[index])) section.slots.emplace_back(items[index]);
      } else {
        section.slots.emplace_back(std::nullopt);
      }
    }
    out.push_back(std::move(section));
    start += static_cast<std::size_t>(perRow);
    if (realmForm) name += "_ 2";
  } while (perRow > 0 && start < items.size());
  return out;
}

// Scrolling to a shelf: the content's target y puts the section's middle at the top, and the
// scroll eases there in one second, t running from 0 by frame time and clamped to [0, 1].
float ScrollTargetFor(float sectionHeight, float sectionLocalY);
float ScrollPosition(float start, float target, float t);

// The lit page dot for a vertical normalised position (1 at the top): the first dot at the top,
// the last at the bottom; -1 when there are no dots.
int LitPageDot(float verticalNormalizedPosition, int dotCount);

// The books of a shelf that are offered now, in the shelf's order, duplicates kept.
std::vector<StoryBookID> BooksOnOffer(const MenuSection& shelf, const std::vector<StoryBookID>& allStoryBooks);

}  // namespace OmrikVault
