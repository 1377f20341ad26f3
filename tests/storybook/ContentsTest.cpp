// The contents spread: the chapter select (buttons per preview, the chapter shown, Read's one
// turn and its refusals, Play and the realm tabs handing over to the realm), the index design's
// entry states from the save's progress, and the contents table that both read.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BookWorld.h"
#include "engine/core/GameObject.h"
#include "frame/contexts/RealmLookup.h"
#include "storybook/book/AutoFlip.h"
#include "storybook/contents/StoryBookChapterSelect.h"
#include "storybook/contents/StoryBookContentsDataHandler.h"
#include "storybook/contents/StoryBookIndexPage.h"
#include "storybook/reader/StoryBookBookmarkButton.h"
#include "storybook/reader/StoryBookContinueHandler.h"
#include "engine/io/Resources.h"

using namespace OmrikVault;

namespace {

// Frames per second used for the waiting limits: 10 * 60 allows 600 steps, ten seconds of play.
constexpr int kFps = 60;

// The realm hand-over the chapter select and Play ask the realm world for, recorded.
class RecordedRealm {
 public:
  // The callbacks hold `this`, so the lookup must not outlive the object; the destructor
  // uninstalls it. Entering a realm also makes it the current one, which the checks on the realm
  // tabs rely on.
  RecordedRealm() {
    RealmLookup lookup;
    lookup.currentRealm = [this] { return current; };
    lookup.enterRealmAtStart = [this](RealmID realm) {
      entered.push_back(realm);
      current = realm;
    };
    RealmLookup::Install(std::move(lookup));
  }
  ~RecordedRealm() { RealmLookup::Uninstall(); }
  std::optional<RealmID> current = RealmID::Sabrae;
  std::vector<RealmID> entered;
};

class ChapterSelect : public booktest::BookWorld {
 protected:
  // Sets up the contents and the book for one realm. The current realm is set before the select is
  // initialised, and the book's own realm is stored separately, so a test can later make the two
  // differ.
  void Open(RealmID realm, int sides) {
    realms.current = realm;
    select().Initialise(realm);
    reader().InitialiseBook(booktest::RealmBook(sides), realm);
    book().RealmId = realm;
    reader().AnimatePreview = false;
  }
  StoryBookChapterSelect& select() { return *parts.chapterSelect; }
  int ActiveButtons() {
    int n = 0;
    for (engine::Button* b : select()._Chapters) n += b->gameObject().activeSelf();
    return n;
  }
  const engine::SpritePtr& ButtonSprite(int k) {
    return select()._Chapters[static_cast<std::size_t>(k)]->gameObject().GetComponent<engine::Image>()->sprite();
  }
  // Waits for both the scripted turn and the closing movement. The limit of 600 frames makes a
  // turn that never ends fail the next check instead of hanging the test.
  void StepUntilIdle() {
    for (int f = 0; f < 10 * kFps && (book().scriptedTurn || book().tweening); ++f) engine.Step();
  }
  // A member of the derived fixture, so the lookup is installed after BookWorld has loaded the
  // scene and run two frames, and uninstalled before the scene is torn down.
  RecordedRealm realms;
};

TEST_F(ChapterSelect, ShowsAButtonPerPreviewAndTheFirstChapter) {
  struct Case {
    RealmID realm;
    int sides, buttons;
  };
  // The button counts follow the chapter rule: 96 and 68 sides have a remainder and give 9 + 1 and
  // 6 + 1, while 30 and 20 divide evenly into 3 and 2.
  for (const Case c : {Case{RealmID::Sabrae, 96, 10}, Case{RealmID::Ulvenne, 68, 7}, Case{RealmID::Zintobo2, 30, 3},
                       Case{RealmID::Kestrow4, 20, 2}}) {
    SCOPED_TRACE(engine::EnumName(c.realm));
    Open(c.realm, c.sides);
    EXPECT_EQ(ActiveButtons(), c.buttons);
    EXPECT_EQ(select().mCurrentChapter, 0);
    EXPECT_EQ(select()._Title->text(), "Chapter_Text 1") << "no text tables here: the id shows";
    EXPECT_EQ(select()._BannerTitle->text(), select()._Title->text());
    EXPECT_EQ(select()._Description->text(), StoryBookChapterSelect::DescriptionTag(c.realm, 0));
    // Asserted because the next line reads the sprite's name through the pointer.
    ASSERT_NE(select()._ChapterPreviewImage->sprite(), nullptr);
    EXPECT_EQ(select()._ChapterPreviewImage->sprite()->name(), "Chapter_00");
    EXPECT_EQ(ButtonSprite(0), select()._ActiveChapterSprite);
    // Switches every button back on, so the next realm's smaller count has to come from its own
    // Initialise and not from buttons hidden here.
    for (engine::Button* b : select()._Chapters) b->gameObject().SetActive(true);
  }
}

// The chapter index counts from 0 and the tag from 1, so index 2 gives Chapter3. Two realms have
// prefixes that differ from their enum names; the others checked use the name unchanged.
TEST(ChapterDescriptions, SabraeAndZintoboHaveTheirOwnTagsAndEveryOtherRealmItsName) {
  struct Case {
    RealmID realm;
    const char* tag;
  };
  for (const Case c : {Case{RealmID::Sabrae, "Quenmoor_ChapterText_Chapter3"}, Case{RealmID::Zintobo2, "zinto2_ChapterText_Chapter3"},
                       Case{RealmID::Ulvenne, "Ulvenne_ChapterText_Chapter3"}, Case{RealmID::Orvessa, "Orvessa_ChapterText_Chapter3"}})
    EXPECT_EQ(StoryBookChapterSelect::DescriptionTag(c.realm, 2), c.tag);
}

TEST_F(ChapterSelect, ChoosingAnotherChapterSwapsTheButtonPicturesAndTheSameOrAnOpenBookmarkDoesNothing) {
  Open(RealmID::Sabrae, 96);
  // Chapter 0 is already the current one, so this click must leave its button picture as it is.
  select().OnClickChapter(0);
  EXPECT_EQ(ButtonSprite(0), select()._ActiveChapterSprite);
  select().OnClickChapter(3);
  EXPECT_EQ(select().mCurrentChapter, 3);
  EXPECT_EQ(ButtonSprite(3), select()._ActiveChapterSprite);
  EXPECT_EQ(ButtonSprite(0), select()._InactiveChapterSprite);
  EXPECT_EQ(select()._Title->text(), "Chapter_Text 4");
  EXPECT_EQ(select()._ChapterPreviewImage->sprite()->name(), "Chapter_03");
  // With the bookmark open, the click on chapter 5 must leave chapter 3 selected.
  reader().BookMark->SetState(StoryBookBookmarkButton::BookmarkState::Open);
  select().OnClickChapter(5);
  EXPECT_EQ(select().mCurrentChapter, 3);
}

TEST_F(ChapterSelect, ReadTurnsOnceToTheChaptersFirstSpread) {
  struct Case {
    int chapter, spread;
  };
  // The later chapters fit five spreads each plus 3: 3 * 5 + 3 = 18 and 9 * 5 + 3 = 48. The first
  // opens on 2, straight after the contents.
  for (const Case c : {Case{3, 18}, Case{0, 2}, Case{9, 48}}) {
    SCOPED_TRACE("chapter " + std::to_string(c.chapter));
    Open(RealmID::Sabrae, 96);
    // Every case starts from the contents, since the one before left the book on its target
    // spread.
    book().SetCurrentPaper(1);
    select().OnClickChapter(c.chapter);
    select().OnClickRead();
    // Read holds this flag for the length of the turn, and it must be released when the book
    // rests.
    EXPECT_TRUE(reader().IsSwiping);
    EXPECT_TRUE(book().scriptedTurn) << "one turn under way";
    StepUntilIdle();
    EXPECT_EQ(book().currentPaper, c.spread);
    EXPECT_FALSE(reader().IsSwiping);
  }
}

TEST_F(ChapterSelect, ReadRefusesWhileTheBookIsBusyAndAChapterPastTheEndLeavesNothingSet) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  // Each row sets a single blocking condition, so a refusal can be traced to that condition alone.
  const Case cases[] = {
      {"the bookmark is open", [this] { reader().BookMark->SetState(StoryBookBookmarkButton::BookmarkState::Open); }},
      {"a swipe turn runs", [this] { reader().IsSwiping = true; }},
      {"a finger drags a page", [this] { book().isDraggingPage = true; }},
      {"the book ignores the pointer", [this] { book().interactable = false; }},
  };
  Open(RealmID::Sabrae, 96);
  // Chosen before the rows run, because an open bookmark would refuse the choice as well.
  select().OnClickChapter(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    book().SetCurrentPaper(1);
    c.arrange();
    // Taken after the arrangement, because the swipe row sets the flag itself. The check is that
    // Read leaves it unchanged, not that it is false.
    const bool swiping = reader().IsSwiping;
    select().OnClickRead();
    EXPECT_FALSE(book().scriptedTurn);
    EXPECT_EQ(reader().IsSwiping, swiping) << "a refused Read sets nothing";
    // Clears the conditions of all rows, whichever one was set, so that none carries over into the
    // next.
    reader().BookMark->SetState(StoryBookBookmarkButton::BookmarkState::Closed);
    reader().IsSwiping = book().isDraggingPage = false;
    book().interactable = true;
  }
  // A 20-side book ends on spread 12: the fourth chapter's spread 18 is not in it.
  Open(RealmID::Kestrow4, 20);
  book().SetCurrentPaper(1);
  // Set directly because a 20-side book has just two chapters and shows no button for this one.
  select().mCurrentChapter = 3;
  select().OnClickRead();
  EXPECT_FALSE(book().scriptedTurn);
  EXPECT_FALSE(reader().IsSwiping) << "a stuck flag would refuse every later swipe";
  EXPECT_EQ(book().currentPaper, 1);
}

TEST_F(ChapterSelect, PlayAndTheRealmTabsHandOverToTheRealmAtItsStart) {
  Open(RealmID::Sabrae, 96);
  select().OnClickPlay();
  EXPECT_EQ(realms.entered, std::vector<RealmID>{RealmID::Sabrae});
  reader().BookMark->SetState(StoryBookBookmarkButton::BookmarkState::Open);
  // The list still holds the one entry from the first click, so a second hand-over would show as a
  // size of 2.
  select().OnClickPlay();
  EXPECT_EQ(realms.entered.size(), 1u) << "nothing while the bookmark is open";
  // Play has left Sabrae as the current realm, so its tab closes the bookmark without a hand-over.
  // The tab of another realm enters that realm instead.
  select().OnClickChapterButton(RealmID::Sabrae);
  EXPECT_EQ(reader().BookMark->State(), StoryBookBookmarkButton::BookmarkState::Closed) << "the current realm's tab closes it";
  EXPECT_EQ(realms.entered.size(), 1u);
  select().OnClickChapterButton(RealmID::Orvessa);
  EXPECT_EQ(realms.entered.back(), RealmID::Orvessa);
}

TEST_F(ChapterSelect, ADownloadableBookHidesTheTitleTheBookmarkAndTheRightSide) {
  select().Hide();
  // Title and bookmark are hidden through their parent objects, so it is the parents' switches
  // that are checked.
  EXPECT_FALSE(select()._Title->transform().parent()->gameObject().activeSelf());
  EXPECT_FALSE(select()._BookmarkAnimator->transform().parent()->gameObject().activeSelf());
  EXPECT_FALSE(select().ChapterSelectionRight->activeSelf());
  EXPECT_TRUE(book().gameObject().activeSelf()) << "the book itself stays";
}

TEST_F(ChapterSelect, PlayStandsOnlyOnARealmBooksRestingEndSpreadAndEntersTheBooksRealm) {
  Open(RealmID::Zintobo2, 30);
  // Changed after Open, so that the current realm and the book's realm differ and the last check
  // can tell which one Play uses.
  realms.current = RealmID::Hub;
  StoryBookContinueHandler& handler = *parts.continueHandler;
  engine::GameObject& play = *handler._PlayButton;
  // 30 sides end on spread 30 / 2 + 2 = 17. Paper 16 is one short of it, so the button must still
  // be hidden there.
  for (const auto& [paper, shown] : {std::pair{16, false}, std::pair{17, true}}) {
    book().SetCurrentPaper(paper);
    // The button follows the book's position once per frame, so a step is needed before looking.
    engine.Step();
    EXPECT_EQ(play.activeSelf(), shown) << "paper " << paper;
  }
  handler.OnClickPlay();
  EXPECT_EQ(realms.entered, std::vector<RealmID>{RealmID::Zintobo2}) << "the book's realm, not the current one";
}

// Runs the scene with the index design in place of the chapter select. The rows are page counts
// for the progress manager, from which the number of chapters is derived: 96 sides give 10.
class IndexPages : public booktest::BookWorld {
 protected:
  IndexPages()
      : BookWorld(false, StoryBookScene::Contents::IndexPages,
                  {{RealmID::Sabrae, 96}, {RealmID::Ulvenne, 68}, {RealmID::Zintobo2, 30}, {RealmID::Kestrow4, 20}}) {}
  // Joins the entries of all index pages in page order, so the position in the list is also the
  // chapter index.
  std::vector<StoryBookIndexChapter*> Entries() {
    std::vector<StoryBookIndexChapter*> all;
    for (StoryBookIndexPage* page : parts.indexPages)
      for (StoryBookIndexChapter* entry : page->_StoryBookIndexChapters) all.push_back(entry);
    return all;
  }
  static bool Shown(engine::Component* c) { return c->gameObject().activeSelf(); }
  // A tick counts as full when it is shown, fully opaque and has its first child switched on. The
  // tests run in that order, so the child is read only for a tick that passed the other two.
  static int FullTicks(StoryBookIndexChapter& entry) {
    int n = 0;
    for (engine::Image* tick : entry.ProgressIcons)
      n += Shown(tick) && tick->color().a > 0.99f && tick->transform().children().front()->gameObject().activeSelf();
    return n;
  }
};

TEST_F(IndexPages, EntriesFollowTheSavesProgressAndTheBooksChapters) {
  // Taken by reference, so the values written below go into the save itself. With 3 chapters and 2
  // pages unlocked, chapters 0 to 2 offer Read, chapter 3 offers Play with two full ticks, and the
  // rest offer neither.
  StoryBookProgress& progress = save->UserSaveData().StoryBookProgress;
  *progress.ChaptersUnlocked.Find(RealmID::Sabrae) = 3;
  *progress.PagesUnlocked.Find(RealmID::Sabrae) = 2;
  // Called after the save is changed, since the pages take up the progress when they are set up.
  for (StoryBookIndexPage* page : parts.indexPages) page->SetUpPage(RealmID::Sabrae);
  std::vector<StoryBookIndexChapter*> entries = Entries();
  ASSERT_EQ(entries.size(), 10u);
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE("chapter " + std::to_string(k));
    StoryBookIndexChapter& e = *entries[static_cast<std::size_t>(k)];
    EXPECT_EQ(e.Chapter, k);
    EXPECT_EQ(Shown(e.ReadButton), k < 3);
    EXPECT_EQ(Shown(e.PlayButton), k == 3);
    EXPECT_EQ(FullTicks(e), k == 3 ? 2 : 0);
    // Finished chapters have an opaque icon; the one in progress is as faint as the locked ones.
    EXPECT_NEAR(e.Icon->color().a, k < 3 ? 1.0f : 0.5f, 0.01f);
    ASSERT_NE(e.Icon->sprite(), nullptr);
    EXPECT_EQ(e.Icon->sprite()->name(), "Chapter_" + std::string(k < 10 ? "0" : "") + std::to_string(k));
  }
  StoryBookIndexChapter& inProgress = *entries[3];
  // Starts at 2 because the first two ticks stand for the two unlocked pages; the remaining ones
  // must be faded.
  for (std::size_t t = 2; t < inProgress.ProgressIcons.size(); ++t)
    EXPECT_NEAR(inProgress.ProgressIcons[t]->color().a, StoryBookIndexChapter::cUnreachedAlpha, 0.01f);
}

TEST_F(IndexPages, EntriesPastTheBooksChaptersAreHiddenForEveryRealmWithABook) {
  struct Case {
    RealmID realm;
    int chapters;
  };
  // 68 sides give 7 chapters, 30 give 3 and 20 give 2. Pavrel has no row of page counts, so it has
  // no chapters and every entry is hidden.
  for (const Case c : {Case{RealmID::Ulvenne, 7}, Case{RealmID::Zintobo2, 3}, Case{RealmID::Kestrow4, 2}, Case{RealmID::Pavrel, 0}}) {
    SCOPED_TRACE(engine::EnumName(c.realm));
    EXPECT_EQ(StoryBookIndexPage::NumberOfChapters(c.realm), c.chapters);
    for (StoryBookIndexPage* page : parts.indexPages) page->SetUpUnlockStatus(c.realm);
    int visible = 0;
    for (StoryBookIndexChapter* e : Entries()) visible += Shown(e->Icon);
    EXPECT_EQ(visible, c.chapters);
    // Shows all parts again, so that entries hidden for this realm cannot pass as hidden by the
    // next one.
    for (StoryBookIndexChapter* e : Entries())
      for (engine::Transform* child : e->transform().children()) child->gameObject().SetActive(true);
  }
}

TEST_F(IndexPages, ReadJumpsToTheChapterAndAnswersAgainOnceTheBookIsBackOnItsContents) {
  reader().InitialiseBook(booktest::RealmBook(96), RealmID::Sabrae);
  reader().AnimatePreview = false;
  // The list is a temporary, but its pointers lead to components in the scene, so the reference
  // stays valid after the list is gone.
  StoryBookIndexChapter& entry = *Entries()[3];
  entry.Initialise(StoryBookIndexChapter::UnlockStatus::Unlocked, 3, 0);
  entry.ReadButton->onClick.Invoke();
  // Read is switched off at once, so a second press cannot start another jump during the turn.
  EXPECT_FALSE(entry.ReadButton->interactable());
  for (int f = 0; f < 10 * kFps && book().scriptedTurn; ++f) engine.Step();
  EXPECT_EQ(book().currentPaper, 18);
  // Arriving at the chapter is not enough to switch Read on again; that waits for the return to
  // the contents.
  EXPECT_FALSE(entry.ReadButton->interactable());
  book().SetCurrentPaper(1);
  // The entry notices the return during a frame, not in SetCurrentPaper itself.
  engine.Step();
  EXPECT_TRUE(entry.ReadButton->interactable());
}

// Compares the shipped contents table with the shipped books, so adding a side or a preview to one
// without the other fails here.
TEST(StoryBookContents, EveryRealmBookHasAPreviewPerChapterItsContentsCanOpen) {
  std::optional<StoryBookContents> contents = StoryBookContentsDataHandler::Load();
  ASSERT_TRUE(contents.has_value());
  for (RealmID realm : {RealmID::Sabrae, RealmID::Ulvenne, RealmID::Zintobo2, RealmID::Kestrow4, RealmID::Maxovars,
                        RealmID::Ulvenne2, RealmID::Sarandor, RealmID::Orvessa, RealmID::Zamirel}) {
    SCOPED_TRACE(engine::EnumName(realm));
    std::optional<StoryBookData> book = StoryBookResources::LoadRealmBook(realm);
    ASSERT_TRUE(book.has_value());
    const int sides = static_cast<int>(book->Pages.size());
    const std::vector<std::string>* previews = contents->Find(realm);
    ASSERT_NE(previews, nullptr);
    // The same chapter rule as in the reader: 96 sides leave 6 and need 10 previews, 30 leave
    // nothing and need 3. A single left-over side adds no chapter.
    ASSERT_EQ(static_cast<int>(previews->size()), sides % 10 >= 2 ? sides / 10 + 1 : sides / 10);
    // The last chapter's first spread is in the book (a realm book ends on spread sides / 2 + 2).
    EXPECT_LE(StoryBookChapterSelect::FirstSpreadOf(static_cast<int>(previews->size()) - 1), sides / 2 + 2);
    // The table stores paths without an extension, so .png is added before asking whether the file
    // exists.
    for (const std::string& path : *previews) EXPECT_TRUE(engine::Resources::FilePath(path + ".png").has_value()) << path;
  }
}

}  // namespace
