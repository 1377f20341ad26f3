#pragma once
// Page counts of every book, shared with the main menu and the save's unlock-all operation: the
// scene lists the page sides of each realm's book and of each downloadable title, and waking
// derives a chapter count per realm book (pages / 10 + 1, always; the reader counts its own
// chapters, which for 90 or 91 sides is one fewer). The tables are built once and never change.
#include <map>
#include <vector>

#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "base/StoryBookID.h"

namespace OmrikVault {

class StoryBookProgressManager : public OmrikSingleton<StoryBookProgressManager> {
 public:
  struct RealmStoryBookData {
    ::RealmID RealmID = ::RealmID::Hub;
    int NumberOfPages = 0;
  };
  struct StandaloneStoryBookData {
    StoryBookID StorybookID{};
    int NumberOfPages = 0;
  };

  // --- scene-set (one row per book; a second row for the same key is ignored) ---
  std::vector<RealmStoryBookData> _RealmStoryBookPageInfo;
  std::vector<StandaloneStoryBookData> _StandaloneStoryBookPageInfo;

  // --- built on waking ---
  std::map<RealmID, int> RealmBookNumberOfChapters;
  std::map<RealmID, int> RealmBookNumberOfPages;
  std::map<StoryBookID, int> StandaloneBookNumberOfPages;

  void Awake() override;

  // The page sides of the realm's book; 0 for a realm without a row.
  int GetRealmBookNumberOfPages(RealmID realm) const;

  // Authoring: appends a row, with the page count of its layout resource, for every title that
  // has none and whose layout loads (a title that does not ship gets no row).
  void DebugAddPageCount();

  static int ChaptersOf(int numberOfPages) { return numberOfPages / 10 + 1; }
};

}  // namespace OmrikVault
