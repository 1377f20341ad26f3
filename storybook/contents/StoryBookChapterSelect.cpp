/*
 * Shows one chapter of a realm at a time and keeps its index in mCurrentChapter. Initialise loads
 * the preview paths and shows chapter 0; after that OnClickChapter moves the highlight and
 * SetUpChapter redraws the texts and the picture. OnClickRead turns the stored index into a spread
 * for the reader, while OnClickPlay and the realm tabs name a realm to RealmLookup and then change
 * the game context. Texts and Play follow RealmLookup's current realm, with mRealm from Initialise
 * as the fallback.
 */
#include "storybook/contents/StoryBookChapterSelect.h"

#include "engine/core/GameObject.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/contexts/RealmLookup.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"
#include "services/localization/LocalizationManager.h"
#include "storybook/contents/StoryBookContentsDataHandler.h"
#include "storybook/data/StoryBookPictures.h"
#include "storybook/reader/StoryBookBookmarkButton.h"
#include "storybook/reader/StoryBookContinueHandler.h"
#include "storybook/reader/StoryBookManager.h"

namespace OmrikVault {

namespace {

// With no localization manager the tag itself is shown, so the first title would read
// "Chapter_Text 1".
std::string Text(std::string_view tag) {
  LocalizationManager* localization = LocalizationManager::Get();
  return localization ? localization->RequestText(tag) : std::string(tag);
}

}  // namespace

// Indices count from 0 but the text ids from 1: index 2 in Zintobo2 gives
// "zinto2_ChapterText_Chapter3". Realms without a prefix of their own put their enum name in front
// of the generic one.
std::string StoryBookChapterSelect::DescriptionTag(RealmID realm, int chapterIndex) {
  const std::string n = std::to_string(chapterIndex + 1);
  if (realm == RealmID::Zintobo2) return std::string(cZintoboChapterDescription) + n;
  if (realm == RealmID::Sabrae) return std::string(cSabraeChapterDescription) + n;
  return std::string(engine::EnumName(realm)) + std::string(cGenericRealmChapterDescription) + n;
}

// Every state other than Closed counts as open. A missing reader or bookmark counts as closed, so
// clicks still work without them.
bool StoryBookChapterSelect::BookmarkOpen() const {
  StoryBookManager* reader = StoryBookManager::Get();
  return reader && reader->BookMark && reader->BookMark->State() != StoryBookBookmarkButton::BookmarkState::Closed;
}

void StoryBookChapterSelect::Initialise(RealmID realmID) {
  mRealm = realmID;
  mPreviewIconPaths = StoryBookContentsDataHandler::PreviewsOf(realmID);
  for (std::size_t k = 0; k < _Chapters.size(); ++k) {
    engine::Button* button = _Chapters[k];
    if (!button) continue;
    button->SetInteractable(true);
    if (k >= mPreviewIconPaths.size()) button->gameObject().SetActive(false);
    // Chapter 0 is the one shown.
    if (auto* image = button->gameObject().GetComponent<engine::Image>())
      image->SetSprite(k == 0 ? _ActiveChapterSprite : _InactiveChapterSprite);
  }
  mCurrentChapter = 0;
  SetUpChapter(0);
}

// Leaves the button sprites alone: Initialise and OnClickChapter paint the row themselves, and a
// direct call from elsewhere would leave the highlight on the previous chapter.
void StoryBookChapterSelect::SetUpChapter(int chapterIndex) {
  const std::string title = Text(cChapterTitlePrefix) + " " + std::to_string(chapterIndex + 1);
  if (_Title) _Title->SetText(title);
  if (_BannerTitle) _BannerTitle->SetText(title);
  if (_Description) _Description->SetText(Text(DescriptionTag(RealmLookup::CurrentRealm().value_or(mRealm), chapterIndex)));
  // A chapter without a preview (the contents file is missing) keeps the picture it had.
  if (_ChapterPreviewImage && chapterIndex >= 0 && chapterIndex < static_cast<int>(mPreviewIconPaths.size()))
    _ChapterPreviewImage->SetSprite(StoryBookPictures::Load(mPreviewIconPaths[static_cast<std::size_t>(chapterIndex)]));
  mCurrentChapter = chapterIndex;
  if (_ReadButton) _ReadButton->SetActive(true);
}

void StoryBookChapterSelect::OnClickChapter(int chapterIndex) {
  // The shown chapter must stop here: below, its button would first get the active sprite and then
  // the inactive one.
  if (BookmarkOpen() || chapterIndex == mCurrentChapter) return;
  auto show = [this](int k, const engine::SpritePtr& sprite) {
    if (k < 0 || k >= static_cast<int>(_Chapters.size()) || !_Chapters[static_cast<std::size_t>(k)]) return;
    if (auto* image = _Chapters[static_cast<std::size_t>(k)]->gameObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
  };
  show(chapterIndex, _ActiveChapterSprite);
  // The previous button is found through mCurrentChapter, so this has to come before SetUpChapter
  // overwrites it.
  show(mCurrentChapter, _InactiveChapterSprite);
  SetUpChapter(chapterIndex);
}

void StoryBookChapterSelect::OnClickRead() {
  StoryBookManager* reader = StoryBookManager::Get();
  if (!reader || !_Book) return;
  // A turn may start only from a book at rest: no drag, falling page, scripted turn or swipe may
  // be under way.
  if (!_Book->interactable || _Book->isDraggingPage || _Book->tweening || _Book->isPageReleasing || _Book->scriptedTurn ||
      reader->IsSwiping || BookmarkOpen())
    return;
  // Raised before the turn is requested. This method lowers it only when SkipToPage refuses; after
  // an accepted turn it is still up on return. Chapter index 2 asks for spread 5 * 2 + 3 = 13.
  reader->IsSwiping = true;
  // A chapter the book cannot reach turns nothing and must not leave the reader busy.
  if (!reader->SkipToPage(FirstSpreadOf(mCurrentChapter))) {
    reader->IsSwiping = false;
    return;
  }
  if (EventsManager* events = EventsManager::Get(); events && events->GetStoryBookEventsManager())
    events->GetStoryBookEventsManager()->AnalyticsStoryBookChapterFromContents();
}

void StoryBookChapterSelect::OnClickPlay() {
  if (BookmarkOpen()) return;
  // ChangeContext is passed no realm, so the realm has to be named to RealmLookup before the
  // change is requested.
  RealmLookup::EnterRealmAtStart(RealmLookup::CurrentRealm().value_or(mRealm));
  TriggerAnalyticsEvents();
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::Realm, true);
}

void StoryBookChapterSelect::TriggerAnalyticsEvents() { StartRealmAnalytics(RealmLookup::CurrentRealm().value_or(mRealm), true); }

void StoryBookChapterSelect::OnClickChapterButton(RealmID realm) {
  if (realm == RealmLookup::CurrentRealm().value_or(mRealm)) {
    if (StoryBookManager* reader = StoryBookManager::Get(); reader && reader->BookMark) reader->BookMark->Close();
    return;
  }
  RealmLookup::EnterRealmAtStart(realm);
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::Storybook, true);
}

// The title and the bookmark go by way of their parent objects, which takes everything else under
// those parents along. An unset component, or one without a parent, is skipped.
void StoryBookChapterSelect::Hide() {
  auto parentOf = [](engine::Component* c) -> engine::GameObject* {
    if (!c || !c->transform().parent()) return nullptr;
    return &c->transform().parent()->gameObject();
  };
  if (engine::GameObject* title = parentOf(_Title)) title->SetActive(false);
  if (engine::GameObject* bookmark = parentOf(_BookmarkAnimator)) bookmark->SetActive(false);
  if (ChapterSelectionRight) ChapterSelectionRight->SetActive(false);
}

}  // namespace OmrikVault
