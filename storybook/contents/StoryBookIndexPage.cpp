/*
 * Fills one page of chapter entries from the preview table and the player's save, and answers each
 * entry's Read and Play. SetUpPage sets the pictures and then the states; both count chapters as
 * _Page times the entries per page plus the position, so consecutive pages continue the numbering.
 * SetUpUnlockStatus chooses a state for each entry and the entry's Initialise turns it into
 * visible buttons, ticks and icon alpha. Read locks its button until Update finds the book on its
 * first page again.
 */
#include "storybook/contents/StoryBookIndexPage.h"

#include "engine/core/GameObject.h"
#include "frame/UiExtensions.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/save/UserSaveDataManager.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"
#include "storybook/contents/StoryBookChapterSelect.h"
#include "storybook/contents/StoryBookContentsDataHandler.h"
#include "storybook/data/StoryBookPictures.h"
#include "storybook/data/StoryBookProgressManager.h"
#include "storybook/reader/StoryBookContinueHandler.h"
#include "storybook/reader/StoryBookManager.h"

namespace OmrikVault {

// May run again on the same entry, for instance when the page is set up for another realm. Only
// the InProgress state uses progress.
void StoryBookIndexChapter::Initialise(UnlockStatus unlockStatus, int chapter, int progress) {
  Chapter = chapter;
  auto show = [](engine::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
  };
  auto hideTicks = [&] {
    for (engine::Image* tick : ProgressIcons) show(tick, false);
  };
  switch (unlockStatus) {
    case UnlockStatus::Unlocked:
      hideTicks();
      show(ReadButton, true);
      // The flag keeps a repeated Initialise from adding a second listener, which would make one
      // click run OnClickRead twice. The listener reaches the entry through a Handle and does
      // nothing when that gives null.
      if (ReadButton && !mReadListening) {
        ReadButton->onClick.AddListener([self = engine::Handle<StoryBookIndexChapter>(this)] {
          if (StoryBookIndexChapter* entry = self.Get()) entry->OnClickRead();
        });
        mReadListening = true;
      }
      show(PlayButton, false);
      break;
    case UnlockStatus::InProgress:
      // The spreads read so far keep their ticks; the rest are faint and empty.
      for (std::size_t k = progress < 0 ? 0 : static_cast<std::size_t>(progress); k < ProgressIcons.size(); ++k) {
        // With progress 3 and 5 icons, only icons 3 and 4 are changed here. A negative progress
        // starts at 0, because cast to size_t it would become a huge index and the loop would
        // touch nothing.
        engine::Image* tick = ProgressIcons[k];
        if (!tick) continue;
        ImageExtensions::SetAlpha(*tick, cUnreachedAlpha);
        if (!tick->transform().children().empty()) tick->transform().children().front()->gameObject().SetActive(false);
      }
      show(ReadButton, false);
      show(PlayButton, true);
      if (PlayButton && !mPlayListening) {
        PlayButton->onClick.AddListener([self = engine::Handle<StoryBookIndexChapter>(this)] {
          if (StoryBookIndexChapter* entry = self.Get()) entry->OnClickPlay();
        });
        mPlayListening = true;
      }
      if (Icon) ImageExtensions::SetAlpha(*Icon, cLockedIconAlpha);
      break;
    case UnlockStatus::NotInProgress:
      hideTicks();
      show(ReadButton, false);
      show(PlayButton, false);
      if (Icon) ImageExtensions::SetAlpha(*Icon, cLockedIconAlpha);
      break;
  }
}

// Switches off the children only; the entry's own object is left as it is.
void StoryBookIndexChapter::Hide() {
  for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
}

void StoryBookIndexChapter::OnClickRead() {
  StoryBookManager* reader = StoryBookManager::Get();
  if (!reader) return;
  if (ReadButton) ReadButton->SetInteractable(false);
  // Tells Update that the button waits to be enabled again once the book is back at its start.
  mIsNotInteractable = true;
  reader->SkipToPage(StoryBookChapterSelect::FirstSpreadOf(Chapter));
  if (EventsManager* events = EventsManager::Get(); events && events->GetStoryBookEventsManager())
    events->GetStoryBookEventsManager()->AnalyticsStoryBookChapterFromContents();
}

void StoryBookIndexChapter::Update() {
  // The flag is tested first, so an entry whose Read was not pressed does no work per frame.
  if (!mIsNotInteractable || !_Quiremo || !_Quiremo->IsFirstPage()) return;
  if (ReadButton) ReadButton->SetInteractable(true);
  mIsNotInteractable = false;
}

void StoryBookIndexChapter::OnClickPlay() {
  // The realm of the book on screen wins over the current realm; Sabrae is the last resort when
  // neither is known.
  const RealmID realm = _Quiremo ? _Quiremo->RealmId : RealmLookup::CurrentRealm().value_or(RealmID::Sabrae);
  RealmLookup::EnterRealmAtStart(realm);
  TriggerAnalyticsEvents();
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::Realm, true);
}

void StoryBookIndexChapter::TriggerAnalyticsEvents() {
  const RealmID realm = _Quiremo ? _Quiremo->RealmId : RealmLookup::CurrentRealm().value_or(RealmID::Sabrae);
  // The index times only Sabrae's and Ulvenne's screens.
  if (realm == RealmID::Sabrae || realm == RealmID::Ulvenne) {
    StartRealmAnalytics(realm, false);
  } else if (EventsManager* events = EventsManager::Get(); events && events->GetRealmsEventsManager()) {
    events->GetRealmsEventsManager()->AnalyticsRealmSessions(realm);
  }
}

int StoryBookIndexPage::NumberOfChapters(RealmID realmID) {
  StoryBookProgressManager* counts = StoryBookProgressManager::Get();
  const int total = counts ? counts->GetRealmBookNumberOfPages(realmID) : 0;
  // Ten pages make a chapter, and a remainder counts as one more only from 2 pages up: 21 pages
  // give 2 chapters, 22 give 3. With no progress manager the total is 0, so there are no chapters.
  return total % 10 >= 2 ? total / 10 + 1 : total / 10;
}

void StoryBookIndexPage::SetUpPage(RealmID realmID) {
  SetUpImages(realmID);
  SetUpUnlockStatus(realmID);
}

void StoryBookIndexPage::SetUpImages(RealmID realmID) {
  const std::vector<std::string> paths = StoryBookContentsDataHandler::PreviewsOf(realmID);
  // On _Page 1 with 4 entries the first path is number 4, so the entries take paths 4 to 7.
  // Entries past the end of the list keep the picture they have.
  const std::size_t first = static_cast<std::size_t>(_Page) * _StoryBookIndexChapters.size();
  for (std::size_t k = 0; k < _StoryBookIndexChapters.size(); ++k) {
    StoryBookIndexChapter* entry = _StoryBookIndexChapters[k];
    if (!entry || !entry->Icon || first + k >= paths.size()) continue;
    entry->Icon->SetSprite(StoryBookPictures::Load(paths[first + k]));
  }
}

void StoryBookIndexPage::SetUpUnlockStatus(RealmID realmID) {
  const int count = static_cast<int>(_StoryBookIndexChapters.size());
  UserSaveDataManager* save = UserSaveDataManager::Get();
  // Without a save every entry is shown as unlocked under the chapter number it already holds, and
  // none is hidden.
  if (!save) {
    for (StoryBookIndexChapter* entry : _StoryBookIndexChapters)
      if (entry) entry->Initialise(StoryBookIndexChapter::UnlockStatus::Unlocked, entry->Chapter, 0);
    return;
  }
  const StoryBookProgress& progress = save->UserSaveData().StoryBookProgress;
  const int* chaptersUnlocked = progress.ChaptersUnlocked.Find(realmID);
  const int* pagesUnlocked = progress.PagesUnlocked.Find(realmID);
  // A realm missing from the save counts as not started.
  const int a = chaptersUnlocked ? *chaptersUnlocked : 0;
  const int chapters = NumberOfChapters(realmID);
  for (int k = 0; k < count; ++k) {
    StoryBookIndexChapter* entry = _StoryBookIndexChapters[static_cast<std::size_t>(k)];
    if (!entry) continue;
    const int chapter = _Page * count + k;
    // This test comes first because the save may have unlocked every chapter: with 3 chapters and
    // a = 3, entry 3 would otherwise appear as in progress. With 4 chapters and a = 2 on the first
    // page, entries 0 and 1 are unlocked, 2 is in progress, 3 is not started and later ones are
    // hidden.
    if (chapter >= chapters) entry->Hide();
    else if (chapter < a) entry->Initialise(StoryBookIndexChapter::UnlockStatus::Unlocked, chapter, 0);
    else if (chapter == a) entry->Initialise(StoryBookIndexChapter::UnlockStatus::InProgress, chapter, pagesUnlocked ? *pagesUnlocked : 0);
    else entry->Initialise(StoryBookIndexChapter::UnlockStatus::NotInProgress, chapter, 0);
  }
}

}  // namespace OmrikVault
