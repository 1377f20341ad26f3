/*
 * Opens a book when the reader scene starts, or returns to the main menu when the chosen one has
 * no data. Both start components map their rows by realm and share OpenRealmBook, passing a
 * callback that fills their own kind of contents. Only the first also looks at the global manager,
 * whose flag sends it down the branch for downloadable titles.
 */
#include "storybook/reader/StoryBookInitialisationHandler.h"

#include <functional>

#include "base/DebugUtils.h"
#include "engine/ui/Image.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/contexts/RealmLookup.h"
#include "services/downloads/AssetBundleDownloader.h"
#include "storybook/data/StoryBookGlobalManager.h"
#include "storybook/contents/StoryBookChapterSelect.h"
#include "storybook/contents/StoryBookIndexPage.h"
#include "storybook/reader/StoryBookManager.h"

namespace OmrikVault {

RealmID StoryBookInitialisationHandler::ReaderRealm() { return RealmLookup::CurrentRealm().value_or(RealmID::Sabrae); }

// The values are addresses of elements inside `rows`, not copies. The vector must outlive the map
// and must not grow or be reassigned while the map is in use, or the pointers dangle.
std::map<RealmID, const StoryBookData*> StoryBookInitialisationHandler::MapRows(const std::vector<StoryBookRealmData>& rows) {
  std::map<RealmID, const StoryBookData*> map;
  for (const StoryBookRealmData& row : rows) map.try_emplace(row.RealmId, &row.Data);
  return map;
}

// The text goes in as an argument and not as the format string, so braces in it are not read as
// placeholders.
void StoryBookInitialisationHandler::GiveUp(const std::string& why) {
  DebugUtils::LogError("{0}", why);
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::MainMenu, true);
}

void StoryBookInitialisationHandler::ShowContents(Quiremo& book, const StoryBookContentsPictures& contents) {
  // A missing page, picture or Image component leaves that side as it is, so either picture may be
  // left unset.
  auto show = [](engine::RectTransform* page, const engine::SpritePtr& sprite) {
    if (!page || !sprite) return;
    if (auto* image = page->gameObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
  };
  // The spread lies across two papers, the back of one and the front of the next, so a book with
  // fewer than two is left alone.
  if (book.Pages.size() >= 2) {
    show(book.Pages[0].Back, contents.left);
    show(book.Pages[1].Front, contents.right);
  }
}

namespace {

// Returns whether a book was opened. A missing reader or book object ends it quietly, while a
// realm without a row goes through GiveUp.
bool OpenRealmBook(Quiremo* book, const std::map<RealmID, const StoryBookData*>& rows, const StoryBookContentsPictures& contents,
                   const std::function<void(RealmID)>& setUpContents) {
  StoryBookManager* reader = StoryBookManager::Get();
  if (!reader || !book) return false;
  const RealmID realm = StoryBookInitialisationHandler::ReaderRealm();
  auto row = rows.find(realm);
  if (row == rows.end() || !row->second) {
    StoryBookInitialisationHandler::GiveUp("No storybook for the realm " + std::string(engine::EnumName(realm)));
    return false;
  }
  // Reached only once a row is found, so no contents are set up for a realm without a book.
  setUpContents(realm);
  reader->InitialiseBook(*row->second, realm);
  // Comes after InitialiseBook, so that the contents pictures are the last ones this function puts
  // on those two sides.
  StoryBookInitialisationHandler::ShowContents(*book, contents);
  book->RealmId = realm;
  return true;
}

}  // namespace

void StoryBookInitialisationHandler::Start() {
  StoryBookGlobalManager* global = StoryBookGlobalManager::Get();
  StoryBookManager* reader = StoryBookManager::Get();
  if (global && global->NonRealmStoryBookInProgress) {
    if (_StoryBookChapterSelect) _StoryBookChapterSelect->Hide();
    const StoryBookID id = global->CurrentStoryBookID;
    // May stay null, as it does without a downloader. The book is then still opened from its
    // layout; only a missing layout makes the reader give up.
    std::shared_ptr<engine::Bundle> bundle;
    if (AssetBundleDownloader* downloader = AssetBundleDownloader::Get()) bundle = downloader->GetAssetBundle(id);
    std::optional<StoryBookAssetBundleData> data = StoryBookResources::LoadLayout(id);
    if (!data) {
      GiveUp("No layout for the storybook " + std::string(engine::EnumName(id)));
      return;
    }
    if (reader) reader->InitialiseBook(*data, std::move(bundle));
    return;
  }
  // Set before the row is looked up, so the flag is also on when the realm turns out to have no
  // book.
  if (global) global->RealmStoryBookInProgress = true;
  mRealmData = MapRows(RealmData);
  // The callback runs before OpenRealmBook returns. The result can be ignored because nothing
  // follows that depends on it.
  OpenRealmBook(_Quiremo, mRealmData, _Contents, [this](RealmID realm) {
    if (_StoryBookChapterSelect) _StoryBookChapterSelect->Initialise(realm);
  });
}

void StoryBookSelectRealmHandler::Start() {
  // Filled before the call below, which looks the current realm up in it.
  mRealmData = StoryBookInitialisationHandler::MapRows(RealmData);
  OpenRealmBook(_Quiremo, mRealmData, _Contents, [this](RealmID realm) {
    // Both pages get the same realm; their _Page values tell them apart. With four entries a page,
    // page 0 starts at chapter 0 and page 1 at chapter 4.
    for (StoryBookIndexPage* page : {_StoryBookIndexPageLeft, _StoryBookIndexPageRight})
      if (page) page->SetUpPage(realm);
  });
}

}  // namespace OmrikVault
