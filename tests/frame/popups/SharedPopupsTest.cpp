// The popups the minigames share: the introduction text, the minigame-complete popup and the
// paged full-screen popup.
#include <gtest/gtest.h>

#include "engine/input/InputInjector.h"
#include "frame/popups/ActivityTextPopUp.h"
#include "frame/popups/FullscreenLayoutBlockPopup.h"
#include "frame/popups/GameCompletePopup.h"
#include "frame/popups/PopupWorld.h"

using namespace OmrikVault;
using popuptest::Journal;
using popuptest::PopupWorld;

namespace {

// Drives the introduction text by the engine's clock. ShowIntro is called before any step, so the
// seconds given to StepTo also count from the moment the text first appears.
class ActivityTextTest : public PopupWorld {
 protected:
  ActivityTextPopUp* ShowIntro() {
    ActivityTextPopUp* popup = popups->ActivityTextPopUp();
    popup->Show();
    return popup;
  }
  // The panel rests at _TextAnchoredPositionY; a greater value while closing means that it is
  // sliding out.
  float PanelY(ActivityTextPopUp& popup) { return popup.BackgroundTransform->anchoredPosition().y; }
  // Takes an absolute time, not a duration, and does nothing if that time has passed. The 1e-9
  // absorbs rounding in the summed frame times, so a clock a hair below the target does not cost
  // an extra frame.
  void StepTo(double seconds) {
    while (engine.time().time + 1e-9 < seconds) engine.Step();
  }
};

// The touch at 1.0 s only marks the text as dismissed; the slide waits for the 5 s minimum. The
// checks at 4.9 and 5.15 s lie on either side of that moment, and by 5.8 s the slide is over.
TEST_F(ActivityTextTest, ATouchOneSecondInDismissesTheTextFiveSecondsAfterItAppeared) {
  ActivityTextPopUp* popup = ShowIntro();
  // The popup is destroyed before the test ends, so the last check goes through this handle and
  // not the raw pointer.
  engine::Handle<ActivityTextPopUp> alive(popup);
  StepTo(0.6);
  EXPECT_FLOAT_EQ(PanelY(*popup), popup->_TextAnchoredPositionY) << "slid in and resting";
  StepTo(1.0);
  input.injector().Tap({300, 300});
  StepTo(4.9);
  EXPECT_TRUE(popup->IsDismissed());
  EXPECT_FLOAT_EQ(PanelY(*popup), popup->_TextAnchoredPositionY) << "the minimum time is not up";
  StepTo(5.15);
  EXPECT_GT(PanelY(*popup), popup->_TextAnchoredPositionY) << "sliding out";
  EXPECT_TRUE(popup->IsOpen());
  StepTo(5.8);
  EXPECT_FALSE(alive) << "hidden at the end of the slide, and destroyed by the registry";
}

TEST_F(ActivityTextTest, HidingAllPopupsDuringTheClosingSlideLeavesItAbleToCloseWhenShownAgain) {
  ActivityTextPopUp* popup = ShowIntro();
  engine::Handle<ActivityTextPopUp> alive(popup);
  StepTo(1.0);
  input.injector().Tap({300, 300});
  StepTo(5.15);
  // Makes sure the slide is under way; otherwise the hide below would not interrupt anything.
  ASSERT_GT(PanelY(*popup), popup->_TextAnchoredPositionY) << "sliding out";
  // Deactivates the popup in mid-slide, so the slide never reaches the end at which the popup
  // would be hidden and destroyed.
  OmrikPopUpHandler::HideAllPopups();
  engine.Step();
  ActivityTextPopUp* again = popups->ActivityTextPopUp();
  ASSERT_EQ(again, popup) << "deactivated, not closed: the same one comes back";
  // Showing must start a new round: neither the earlier touch nor the broken-off slide may count
  // towards it.
  again->Show();
  // Shown again shortly after 5.15 s, the text has its second minimum time up a little after 10 s.
  // The touch at 6.5 s comes before that, and the check at 12 s leaves room for the slide.
  StepTo(6.5);
  input.injector().Tap({300, 300});
  StepTo(12);
  EXPECT_FALSE(alive) << "closed after its minimum time and the touch";
}

TEST_F(ActivityTextTest, WithoutATouchTheTextStays) {
  ActivityTextPopUp* popup = ShowIntro();
  // Six times the minimum time, so time alone is shown not to close the text.
  StepTo(30);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_FLOAT_EQ(PanelY(*popup), popup->_TextAnchoredPositionY);
}

// One row: the minigame and realm the world reports, and the text id they must give.
struct IntroCase {
  ActivityID activity;
  RealmID realm;
  const char* id;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// IntroCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const IntroCase& c, std::ostream* os) { *os << c.id; }

class IntroTextIdTest : public ActivityTextTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(IntroTextIdTest, NamesTheMinigameAndForDressingUpTheRealm) {
  // The lookup installed by the world reads this state at each call, so it can be set now, but it
  // must be set before the popup is shown.
  state.game = GetParam().activity;
  state.realm = GetParam().realm;
  // Only the expected id is in the dictionary, so a wrong id could not produce the text checked
  // below.
  loc->mMainDictionary = {{GetParam().id, "Let's play!"}};
  ActivityTextPopUp* popup = ShowIntro();
  EXPECT_EQ(ActivityTextPopUp::IntroTextId(), GetParam().id);
  EXPECT_EQ(popup->_Text->text(), "Let's play!");
}

// The two jigsaw rows differ in realm alone and share one id; the dressing-up row has its realm as
// a suffix.
INSTANTIATE_TEST_SUITE_P(
    Ids, IntroTextIdTest,
    ::testing::Values(IntroCase{ActivityID::DressingUpGame, RealmID::Ulvenne, "Activity_Intro_DressingUpGame_Ulvenne"},
                      IntroCase{ActivityID::JigsawGame, RealmID::Ulvenne, "Activity_Intro_JigsawGame"},
                      IntroCase{ActivityID::JigsawGame, RealmID::Maxovars, "Activity_Intro_JigsawGame"}));

TEST_F(ActivityTextTest, WithoutAKnownMinigameTheTextIsEmptyRatherThanAPlaceholder) {
  state.game.reset();
  ActivityTextPopUp* popup = ShowIntro();
  // With no minigame there is no id to look up, so the missing-text marker must not appear either.
  EXPECT_EQ(popup->_Text->text(), "");
  EXPECT_TRUE(popup->IsOpen());
}

class GameCompleteTest : public PopupWorld {};

TEST_F(GameCompleteTest, PlayAgainHidesThePopupFirstAndThenRunsTheMinigamesAction) {
  GameCompletePopup* popup = popups->GameCompletePopup();
  Journal journal;
  // Records the popup's state at the moment the action runs. The locals are captured by reference,
  // which holds because the button is pressed while this test body is still running.
  popup->InitialisePlayAgainButton([&] {
    journal.Add(std::string("again: enabled=") + (popup->IsEnabled ? "yes" : "no") +
                " closing=" + (popup->IsClosing() ? "yes" : "no") +
                " button=" + (popup->_PlayButton->activeSelf() ? "shown" : "hidden"));
  });
  popup->Show();
  engine.StepSeconds(1.9);
  EXPECT_FALSE(popup->_PlayButton->activeSelf());
  engine.StepSeconds(0.2);
  ASSERT_TRUE(popup->_PlayButton->activeSelf()) << "the button appears after 2 s";

  // Press runs the action within the call, so the journal is read without a step. Closing is "yes"
  // because the action does not wait for the closing animation.
  popup->_PlayButton->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(journal.lines, std::vector<std::string>{"again: enabled=no closing=yes button=hidden"});
}

TEST_F(GameCompleteTest, HeartsInTheZintobo2RealmAndStarsElsewhere) {
  for (RealmID realm : {RealmID::Zintobo2, RealmID::Sabrae}) {
    state.realm = realm;
    GameCompletePopup* popup = popups->GameCompletePopup();
    popup->Show();
    const bool hearts = realm == RealmID::Zintobo2;
    EXPECT_EQ(popup->_HeartParticles->activeSelf(), hearts);
    EXPECT_EQ(popup->_StarParticles->activeSelf(), !hearts);
    popup->Hide();
    // The closing has to end before the next round asks the registry for the popup and shows it
    // under the other realm.
    StepPastClose();
  }
}

TEST_F(GameCompleteTest, AHideJustBeforeTheDelayKeepsThePlayButtonHiddenWhileClosing) {
  GameCompletePopup* popup = popups->GameCompletePopup();
  popup->Show();
  engine.StepSeconds(1.9);
  // Hidden 0.1 s before the button is due. The steps below reach 2.1 s, and the assertion that the
  // popup is still closing keeps the last check meaningful.
  popup->Hide();
  engine.StepSeconds(0.2);
  ASSERT_TRUE(popup->IsClosing());
  EXPECT_FALSE(popup->_PlayButton->activeSelf());
}

class PagedPopupTest : public PopupWorld {};

TEST_F(PagedPopupTest, SetActiveTabsKeepsTheFirstPagesAndResetPutsEveryPageBack) {
  FullscreenLayoutBlockPopup* popup = popups->FullscreenLayoutBlockPopup();
  popup->Show();
  engine.Step();
  popup->SetActiveTabs(2);
  // Elements shrinks to the pages in use, while toggles keeps all four and the spare ones are only
  // deactivated.
  ASSERT_EQ(popup->Elements.size(), 2u);
  ASSERT_EQ(popup->toggles.size(), 4u);
  EXPECT_EQ(popup->InactiveElements().size(), 2u);
  // The first two pages are read from Elements, the others from the taken-out list: 3 - i gives
  // index 1 for page 2 and index 0 for page 3.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(popup->toggles[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i < 2) << "toggle " << i;
    bool pageActive = i < 2 ? popup->Elements[static_cast<std::size_t>(i)]->gameObject().activeSelf()
                            : popup->InactiveElements()[static_cast<std::size_t>(3 - i)]->gameObject().activeSelf();
    EXPECT_EQ(pageActive, i < 2) << "page " << i;
  }
  EXPECT_EQ(popup->_PaginationManager->scrollSnap()->ChildCount(), 2);

  popup->Reset();
  EXPECT_EQ(popup->Elements.size(), 4u);
  EXPECT_EQ(popup->_PaginationManager->scrollSnap()->ChildCount(), 4);
  for (const auto& toggle : popup->toggles) EXPECT_TRUE(toggle->gameObject().activeSelf());
  // The count alone would not show a wrong order; the last page must be back in its old place.
  EXPECT_EQ(popup->_PaginationManager->scrollSnap()->GetChild(3)->name(), "Page_3");
}

TEST_F(PagedPopupTest, ASecondSetActiveTabsFindsEveryPageAndTheTakenOutPagesGoWithThePopup) {
  FullscreenLayoutBlockPopup* popup = popups->FullscreenLayoutBlockPopup();
  popup->Show();
  engine.Step();
  popup->SetActiveTabs(1);
  // Goes from 1 to 3 without a Reset, so the call has to reckon from all four pages and not from
  // the one left: 4 - 3 = 1 taken out.
  popup->SetActiveTabs(3);
  ASSERT_EQ(popup->Elements.size(), 3u);
  EXPECT_EQ(popup->InactiveElements().size(), 1u);
  EXPECT_EQ(popup->_PaginationManager->scrollSnap()->ChildCount(), 3);
  popup->Reset();
  EXPECT_EQ(popup->Elements.size(), 4u);

  popup->SetActiveTabs(2);
  // A copy of the handles, because the popup's own list goes when the popup is destroyed.
  std::vector<engine::Handle<FullscreenPopupElement>> takenOut = popup->InactiveElements();
  ASSERT_EQ(takenOut.size(), 2u);
  engine::GameObject::Destroy(&popup->gameObject());
  engine.Step();
  for (const auto& page : takenOut) EXPECT_FALSE(page) << "no page left behind in the scene";
}

TEST_F(PagedPopupTest, MorePagesThanThereAreIsAnErrorAndChangesNothing) {
  FullscreenLayoutBlockPopup* popup = popups->FullscreenLayoutBlockPopup();
  popup->SetActiveTabs(5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[FullscreenLayoutBlockPopup] Amount given bigger than array length"));
  // A refused call must not have moved some pages first: all four are still in place and active.
  EXPECT_EQ(popup->Elements.size(), 4u);
  for (const auto& page : popup->Elements) EXPECT_TRUE(page->gameObject().activeSelf());
}

}  // namespace
