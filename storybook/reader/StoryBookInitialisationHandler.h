#pragma once
// The reader scene's start component: opens the downloadable book handed over by the main menu
// (StoryBookGlobalManager::NonRealmStoryBookInProgress), else the current realm's book (Sabrae
// without a realm manager), marking RealmStoryBookInProgress. A realm without a book row, or a
// title without a layout, logs one error naming it and goes back to the main menu.
//
// StoryBookSelectRealmHandler is the start component of a scene with two index pages: the same
// realm choice, without the downloadable branch and without the flag.
#include <map>
#include <vector>

#include "base/RealmID.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "storybook/book/Quiremo.h"
#include "storybook/data/StoryBookData.h"

namespace OmrikVault {

struct StoryBookRealmData {
  RealmID RealmId = RealmID::Hub;
  StoryBookData Data;
};

// What stands on the contents spread (papers 0 and 1) of a realm book.
struct StoryBookContentsPictures {
  engine::SpritePtr left;
  engine::SpritePtr right;
};

class StoryBookChapterSelect;
class StoryBookContinueHandler;
class StoryBookIndexPage;

class StoryBookInitialisationHandler : public engine::Component {
 public:
  StoryBookChapterSelect* _StoryBookChapterSelect = nullptr;
  StoryBookContinueHandler* _StoryBookContinueHandler = nullptr;
  Quiremo* _Quiremo = nullptr;
  std::vector<StoryBookRealmData> RealmData;
  std::map<RealmID, const StoryBookData*> mRealmData;
  StoryBookContentsPictures _Contents;

  void Start() override;

  // The realm the reader opens: the current one, else Sabrae.
  static RealmID ReaderRealm();
  // The rows by realm, the first row of a realm winning.
  static std::map<RealmID, const StoryBookData*> MapRows(const std::vector<StoryBookRealmData>& rows);
  // One error line and back to the main menu.
  static void GiveUp(const std::string& why);
  // The contents spread's pictures on paper 0's back and paper 1's front.
  static void ShowContents(Quiremo& book, const StoryBookContentsPictures& contents);
};

class StoryBookSelectRealmHandler : public engine::Component {
 public:
  StoryBookIndexPage* _StoryBookIndexPageLeft = nullptr;
  StoryBookIndexPage* _StoryBookIndexPageRight = nullptr;
  Quiremo* _Quiremo = nullptr;
  std::vector<StoryBookRealmData> RealmData;
  std::map<RealmID, const StoryBookData*> mRealmData;
  StoryBookContentsPictures _Contents;

  void Start() override;
};

}  // namespace OmrikVault
