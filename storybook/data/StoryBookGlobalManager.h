#pragma once
// The long-lived storybook manager among the global managers: the main menu tells the reader
// here which downloadable book to open, and the reader and the main menu share a few values.
//
// Hand-over: the main menu sets the current realm to Hub, calls ShowNonRealmStoryBook and changes
// to the Storybook context; the reader's start component reads NonRealmStoryBookInProgress (true:
// open CurrentStoryBookID; false: open the current realm's book and set
// RealmStoryBookInProgress); the main menu clears whichever is set when it starts after the
// reader. HelperHandShown is never reset during a run and is not saved.
#include <memory>
#include <vector>

#include "base/OmrikSingleton.h"
#include "base/StoryBookID.h"
#include "engine/render/Sprite.h"

namespace OmrikVault {

class StoryBookGlobalManager : public OmrikSingleton<StoryBookGlobalManager> {
 public:
  struct StoryBookLogo {
    engine::SpritePtr logo;
    std::vector<StoryBookID> storyBookIds;
  };

  bool RealmStoryBookInProgress = false;
  bool NonRealmStoryBookInProgress = false;
  StoryBookID CurrentStoryBookID{};
  bool HelperHandShown = false;
  std::vector<StoryBookID> ActiveStoryBookCollection;
  std::vector<StoryBookID> NewBooks;
  engine::SpritePtr DefaultLogo;
  std::vector<StoryBookLogo> StoryBookLogosDefinition;

  // Marks the downloadable book to open; the caller then changes to the Storybook context.
  void ShowNonRealmStoryBook(StoryBookID id) {
    NonRealmStoryBookInProgress = true;
    CurrentStoryBookID = id;
  }

  // The logo of the first row, in order, that lists the title; DefaultLogo without one.
  const engine::SpritePtr& GetLogo(StoryBookID id) const {
    for (const StoryBookLogo& row : StoryBookLogosDefinition)
      for (StoryBookID listed : row.storyBookIds)
        if (listed == id) return row.logo;
    return DefaultLogo;
  }
};

}  // namespace OmrikVault
