#pragma once
// The contents spread of a realm book, one chapter at a time: a row of chapter buttons (one per
// preview picture of the realm), the chapter's title, description and preview, Read (one page turn
// to the chapter's first spread), Play (into the realm at its start) and the bookmark's realm tabs
// (the current realm's closes the bookmark, another's reopens the reader on that realm's book).
#include <string>
#include <string_view>
#include <vector>

#include "base/RealmID.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "storybook/book/Quiremo.h"

namespace OmrikVault {

class StoryBookChapterSelect : public engine::Component {
 public:
  static constexpr std::string_view cChapterTitlePrefix = "Chapter_Text";
  static constexpr std::string_view cSabraeChapterDescription = "Quenmoor_ChapterText_Chapter";
  static constexpr std::string_view cZintoboChapterDescription = "zinto2_ChapterText_Chapter";
  static constexpr std::string_view cGenericRealmChapterDescription = "_ChapterText_Chapter";

  // --- scene-set ---
  Quiremo* _Book = nullptr;
  engine::GameObject* ChapterSelectionRight = nullptr;
  engine::RichTextLabel* _Title = nullptr;
  engine::RichTextLabel* _BannerTitle = nullptr;
  engine::RichTextLabel* _Description = nullptr;
  std::vector<engine::Button*> _Chapters;
  engine::Image* _ChapterPreviewImage = nullptr;
  engine::SpritePtr _ActiveChapterSprite;
  engine::SpritePtr _InactiveChapterSprite;
  engine::GameObject* _ReadButton = nullptr;
  engine::Animator* _BookmarkAnimator = nullptr;

  // --- state ---
  int mCurrentChapter = 0;
  std::vector<std::string> mPreviewIconPaths;

  // The realm's previews: as many chapter buttons stand as there are pictures; chapter 0 shown.
  void Initialise(RealmID realmID);
  void SetUpChapter(int chapterIndex);
  // A downloadable book has no contents spread: the title, the bookmark and the right side go.
  void Hide();

  void OnClickChapter(int chapterIndex);
  void OnClickRead();
  void OnClickPlay();
  void OnClickChapterButton(RealmID realm);
  void TriggerAnalyticsEvents();

  // The text id of a chapter's description in a realm.
  static std::string DescriptionTag(RealmID realm, int chapterIndex);
  // The spread a chapter starts on: 2 for the first, else chapter * 5 + 3.
  static int FirstSpreadOf(int chapterIndex) { return chapterIndex == 0 ? 2 : 5 * chapterIndex + 3; }

 private:
  RealmID mRealm = RealmID::Sabrae;
  bool BookmarkOpen() const;
};

}  // namespace OmrikVault
