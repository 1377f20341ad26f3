// PopupManager: the GUID registry, one popup on screen with the rest queued, the hide order of
// plain and animated popups, and the loads that must leave nothing behind.
#include <gtest/gtest.h>

#include <set>

#include "frame/popups/PopupBasicPrefab.h"
#include "frame/popups/PopupChooser.h"
#include "frame/popups/PopupWorld.h"
#include "frame/popups/GameCompletePopup.h"

using namespace OmrikVault;
using popuptest::Journal;
using popuptest::PopupWorld;

namespace {

// Every test starts with a fresh engine, canvas and manager from PopupWorld, so registry and queue
// begin empty. Load names a popup, OnScreen reads those names back and the journal keeps the order
// of closings, so a test can check both what is visible and when something closed.
class PopupManagerTest : public PopupWorld {
 protected:
  // A loaded popup that writes its closing to the journal.
  GenericOmrikPopup* Load(const char* templateName, const std::string& tag) {
    GenericOmrikPopup* popup = manager->LoadPopUp(templateName);
    popup->gameObject().SetName(tag);
    // The tag is captured by value because the callback runs long after Load has returned. It is
    // added before any ReadyUpPopUp, so "closed" is written before the next queued popup appears.
    popup->AddCallbackWhenPopupCloses([this, tag] { journal.Add(tag + " closed"); });
    return popup;
  }
  // The names of the manager's popups that are open and on screen.
  std::vector<std::string> OnScreen() const {
    std::vector<std::string> out;
    // The names come in hierarchy order, not in order of showing, and children without a popup
    // component are passed over.
    for (engine::Transform* child : manager->transform().children()) {
      auto* popup = child->gameObject().GetComponent<GenericOmrikPopup>();
      // Both conditions are needed: after HideAllPopups a popup is still open but inactive, and
      // then it does not count as on screen.
      if (popup && popup->IsOpen() && child->gameObject().activeInHierarchy()) out.push_back(child->gameObject().name());
    }
    return out;
  }
  // A popup shown from the queue is still counted here, while one shown directly is not: three
  // readied in a row give 2.
  std::size_t QueueSize() const { return manager->PopUpQueue.size(); }

  Journal journal;
};

TEST_F(PopupManagerTest, EveryLoadIsANewInactivePopupRegisteredUnderItsOwnGuidUntilItsHide) {
  std::set<std::string> guids;
  std::vector<GenericOmrikPopup*> loaded;
  for (int i = 0; i < 3; ++i) {
    GenericOmrikPopup* popup = manager->LoadPopUp("TestPlain");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popup->IsOpen());
    // The text form of a GUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(popup->Uuid.size(), 36u);
    guids.insert(popup->Uuid);
    loaded.push_back(popup);
  }
  EXPECT_EQ(guids.size(), 3u);
  EXPECT_EQ(manager->LoadedPopUps.size(), 3u);

  // Clearing an id that no popup carries must pass quietly and leave the three entries alone.
  manager->ClearPopup("00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(manager->LoadedPopUps.size(), 3u);

  // Hide leads to the object's destruction, so its end is watched through a handle, which turns
  // false where the raw pointer would dangle.
  engine::Handle<GenericOmrikPopup> first(loaded[0]);
  manager->ReadyUpPopUp(loaded[0]);
  loaded[0]->Hide();
  // The registry entry goes inside Hide, but the object lives until the frame ends, which is why
  // its Uuid can still be read here.
  EXPECT_EQ(manager->LoadedPopUps.count(first->Uuid), 0u);
  EXPECT_TRUE(first) << "still there for the rest of the frame";
  engine.Step();
  EXPECT_FALSE(first);

  // A title popup has no GUID: its hide leaves the manager's registry alone.
  GameCompletePopup* title = popups->GameCompletePopup();
  EXPECT_TRUE(title->Uuid.empty());
  title->Show();
  title->Hide();
  StepPastClose();
  // Three were loaded and one was hidden, so 2 remain whatever the title popup does.
  EXPECT_EQ(manager->LoadedPopUps.size(), 2u);
}

TEST_F(PopupManagerTest, PopupsReadiedInARowAppearOneAfterAnotherAsEachCloses) {
  GenericOmrikPopup* a = Load("TestPlain", "A");
  GenericOmrikPopup* b = Load("PopupGeneric", "B");  // animated: closes when its clip ends
  GenericOmrikPopup* c = Load("TestPlain", "C");
  // Nothing is on screen yet, so A is shown at once, and B and C wait.
  for (GenericOmrikPopup* p : {a, b, c}) manager->ReadyUpPopUp(p);
  EXPECT_EQ(OnScreen(), std::vector<std::string>{"A"});
  EXPECT_TRUE(manager->PopUpBeingShown);
  EXPECT_EQ(QueueSize(), 2u);

  // A plain popup closes within Hide, and the next one is shown in the same call: B is there
  // before any frame is stepped.
  a->Hide();
  EXPECT_EQ(OnScreen(), std::vector<std::string>{"B"});
  EXPECT_EQ(QueueSize(), 2u) << "a popup shown from the queue stays its first entry until hidden";
  engine.Step();
  b->Hide();
  EXPECT_EQ(OnScreen(), std::vector<std::string>{"B"}) << "B is open until its closing animation ends";
  StepPastClose();
  EXPECT_EQ(OnScreen(), std::vector<std::string>{"C"});
  // B left the queue when it closed. C is on screen and is now the first entry, hence 1 and not 0.
  EXPECT_EQ(QueueSize(), 1u);
  c->Hide();
  EXPECT_TRUE(OnScreen().empty());
  EXPECT_FALSE(manager->PopUpBeingShown);
  EXPECT_EQ(QueueSize(), 0u);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"A closed", "B closed", "C closed"}));
}

TEST_F(PopupManagerTest, CallbacksAddedBeforeReadyingRunBeforeTheNextPopupShowsAndLaterOnesAfter) {
  GenericOmrikPopup* a = Load("TestPlain", "A");
  GenericOmrikPopup* b = manager->LoadPopUp("TestPlain");
  b->gameObject().SetName("B");
  manager->ReadyUpPopUp(a);
  // Close callbacks run in the order they were added, and the manager's move to the next popup
  // takes its place among them at ReadyUpPopUp. This one comes later, so it finds B already open.
  a->AddCallbackWhenPopupCloses([this, b] { journal.Add(std::string("late, B open: ") + (b->IsOpen() ? "yes" : "no")); });
  manager->ReadyUpPopUp(b);
  a->Hide();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"A closed", "late, B open: yes"}));
}

TEST_F(PopupManagerTest, HidingAQueuedPopupTakesItOutAndTheQueueMovesOnWhenTheShownOneCloses) {
  GenericOmrikPopup* shown = Load("TestPlain", "Shown");
  GenericOmrikPopup* plain = Load("TestPlain", "QueuedPlain");
  GenericOmrikPopup* animated = Load("PopupGeneric", "QueuedAnimated");
  GenericOmrikPopup* last = Load("TestPlain", "Last");
  for (GenericOmrikPopup* p : {shown, plain, animated, last}) manager->ReadyUpPopUp(p);

  plain->Hide();
  animated->Hide();  // inactive, so no animation can run: the hide completes at once
  EXPECT_EQ(OnScreen(), std::vector<std::string>{"Shown"});
  // Three were waiting behind Shown; two were taken out and only Last is left.
  EXPECT_EQ(QueueSize(), 1u);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"QueuedPlain closed", "QueuedAnimated closed"}));

  // The queue must go straight to Last and not stop at the entries hidden while they waited.
  shown->Hide();
  EXPECT_EQ(OnScreen(), std::vector<std::string>{"Last"});
}

TEST_F(PopupManagerTest, APopupDeactivatedWhileOnScreenStillClosesAndReleasesTheQueue) {
  GenericOmrikPopup* a = Load("PopupGeneric", "A");
  GenericOmrikPopup* b = Load("TestPlain", "B");
  manager->ReadyUpPopUp(a);
  manager->ReadyUpPopUp(b);
  engine.Step();
  manager->HideAllPopups();  // a context change hides every popup
  // Deactivating is not closing: A still counts as open, and B stays blocked until A is hidden.
  EXPECT_TRUE(a->IsOpen());
  // The closing clip cannot play on an inactive object, so Hide has to finish in this call.
  // Waiting for the clip would keep B queued for good.
  a->Hide();
  EXPECT_FALSE(a->IsOpen());
  EXPECT_EQ(OnScreen(), std::vector<std::string>{"B"});
  EXPECT_EQ(journal.lines, std::vector<std::string>{"A closed"});
}

TEST_F(PopupManagerTest, AnAnimatedPopupOpensAndClosesThroughItsTwoAnimators) {
  // The last argument turns the translation filter off, so the bare ids load without dictionary
  // entries.
  auto* popup = manager->LoadPopUp<PopupBasicPrefab>("PopupGeneric", PopupCanvas::BasicDescriptor("H", "D", {"OK"}), false);
  ASSERT_NE(popup, nullptr);
  popup->AddCallbackWhenPopupCloses([this] { journal.Add("closed"); });
  manager->ReadyUpPopUp(popup);
  engine.Step();
  EXPECT_EQ(popup->_PopUpAnimator->currentStateName(), "Open");
  EXPECT_EQ(popup->_InputBlockerAnimator->currentStateName(), "Open");

  popup->Hide();
  engine.Step();
  EXPECT_EQ(popup->_PopUpAnimator->currentStateName(), "Close");
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_TRUE(journal.lines.empty());
  // Taken while the popup is certainly alive. The next steps may destroy it, so the check after
  // them accepts either a dead handle or a closed popup.
  engine::Handle<PopupBasicPrefab> handle(popup);
  StepPastClose();
  // A queued popup is cleared away once it has closed.
  EXPECT_TRUE(!handle.IsAlive() || !handle->IsOpen());
  EXPECT_EQ(journal.lines, std::vector<std::string>{"closed"});
}

TEST_F(PopupManagerTest, AnAnimatedPopupWithOneAnimatorHidesAtOnce) {
  // The cast holds because PopupGeneric carries a PopupBasicPrefab, which is an animated popup.
  auto* popup = static_cast<AnimatedOmrikPopup*>(Load("PopupGeneric", "One"));
  popup->_InputBlockerAnimator.Reset();
  manager->ReadyUpPopUp(popup);
  engine.Step();
  EXPECT_EQ(popup->_PopUpAnimator->currentStateName(), "Idle") << "no trigger without both animators";
  // No opening was triggered, so there is no closing clip to wait for and the popup closes within
  // the call.
  popup->Hide();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(journal.lines, std::vector<std::string>{"One closed"});
}

TEST_F(PopupManagerTest, AClosingAnimationThatNeverReportsItsEndClosesAfterTheTimeout) {
  auto* popup = static_cast<AnimatedOmrikPopup*>(Load("TestSilentClose", "Silent"));
  GenericOmrikPopup* next = Load("TestPlain", "Next");
  manager->ReadyUpPopUp(popup);
  manager->ReadyUpPopUp(next);
  engine.Step();
  popup->Hide();
  // Stops 0.2 s short of the timeout; the 0.3 s stepped below end 0.1 s past it, so the close must
  // fall between the two checks.
  engine.StepSeconds(popup->_CloseAnimationTimeout - 0.2);
  EXPECT_TRUE(popup->IsOpen());
  engine::Handle<AnimatedOmrikPopup> handle(popup);
  engine.StepSeconds(0.3);
  EXPECT_TRUE(!handle.IsAlive() || !handle->IsOpen());
  // The timeout has to complete a real close, or the queue would stay stuck behind the silent
  // popup.
  EXPECT_EQ(OnScreen(), std::vector<std::string>{"Next"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "did not report its end"));
}

TEST_F(PopupManagerTest, LoadsThatCannotBeUsedLeaveNothingBehind) {
  // The template carries a popup of another class.
  EXPECT_EQ(manager->LoadPopUp<PopupBasicPrefab>("TestPlain", PopupTypes::PopupBasic{}, false), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TestPlain is not a OmrikVault::PopupBasicPrefab"));
  // A translation filter needs basic options.
  EXPECT_EQ(manager->LoadPopUp<PopupBasicPrefab>("PopupGeneric", PopupTypes::PopupEmpty{}, true), nullptr);
  // A basic popup whose second button has no translation in the current language.
  loc->mMainDictionary = {{"H", "Hello"}, {"D", "News"}, {"OK", "OK"}, {"Later", " "}};
  // Later has an entry, but a blank one: a single space counts as untranslated, and one such
  // button rejects the whole popup although H, D and OK resolve.
  EXPECT_EQ(manager->LoadPopUp<PopupBasicPrefab>("PopupGeneric", PopupCanvas::BasicDescriptor("H", "D", {"OK", "Later"}),
                                                 true),
            nullptr);
  EXPECT_EQ(manager->LoadPopUp("NoSuchPopup"), nullptr);
  // Destroyed objects go when the frame ends, so a step is needed before the children are counted.
  engine.Step();
  EXPECT_TRUE(manager->LoadedPopUps.empty());
  EXPECT_EQ(manager->transform().childCount(), 0);
  // Without the filter the same popup loads.
  EXPECT_NE(manager->LoadPopUp<PopupBasicPrefab>("PopupGeneric", PopupCanvas::BasicDescriptor("H", "D", {"OK", "Later"}),
                                                 false),
            nullptr);
}

TEST_F(PopupManagerTest, ChoosersLoadTheirKindAndTheWildCardByNameWithoutFilter) {
  auto* chooser = scene->CreateObject("Chooser")->AddComponent<PopupChooser>();
  chooser->Type = PopupChooser::PopupType::PopupWildCard;
  chooser->_PopupWildCard.PrefabName = "TestPlain";
  // The wild card has no popup data of its own, so the basic data is returned in its place.
  EXPECT_EQ(&chooser->GetChosenPopupData(), &chooser->_PopupBasic);
  GenericOmrikPopup* wild = chooser->LoadChosenPopup(true);
  ASSERT_NE(wild, nullptr);
  EXPECT_EQ(wild->gameObject().name(), "TestPlain");

  chooser->Type = PopupChooser::PopupType::PopupWithImageOnLeftTextOnRight;
  chooser->_PopupWithImageOnLeftTextOnRight.Header.Text = "H";
  int calls = 0;
  // The wild card popup was loaded but never readied, so it does not hold the screen and this one
  // opens at once.
  GenericOmrikPopup* shown = chooser->ShowChosenPopup([&] { ++calls; });
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->gameObject().name(), "PopupGeneric_ImageOnLeftTextOnRight");
  // The callback has run while the popup is still open, so it marks the showing, not the closing.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(shown->IsOpen());
}

TEST_F(PopupManagerTest, TheNoDiskSpacePopupShowsTheErrorAsItsDescription) {
  manager->ShowNoDiskSpaceAvailablePopup("Only 3 MB left");
  ASSERT_EQ(manager->LoadedPopUps.size(), 1u);
  // The call returns no popup, so it is fetched from the registry, where it is the only entry.
  auto* popup = dynamic_cast<PopupBasicPrefab*>(manager->LoadedPopUps.begin()->second.Get());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsOpen());
  // The message is not a dictionary id, so it comes back inside the missing-text marker, still
  // readable.
  EXPECT_EQ(popup->TextDescription->text(), "[NOTXT: Only 3 MB left]");
}

}  // namespace
