#pragma once
// What the main menu does as it starts, after building its page, worked out from where the child
// comes from: back from a downloadable book the page just shows; back from a realm's book the
// realm carousel reopens on that realm without the flying-book animation; the one-time
// cross-promotion is readied only on the first menu of a run and only until it has been shown;
// dated announcements are readied whenever the save and popup manager exist; the review prompt
// follows a realm visit, never in the first session.
namespace OmrikVault {

struct MainMenuStartState {
  bool historyEmpty = true;           // no context left yet in this run
  bool previousWasStorybook = false;  // the most recent context left was the reader
  bool previousWasRealm = false;      // the most recent context left was a realm
  bool nonRealmBookInProgress = false;
  bool realmBookInProgress = false;
  bool crossPromotionShown = false;   // the save holds the cross-promotion as shown
  bool firstSession = true;
  bool haveSaveAndPopups = true;
};

struct MainMenuStartSteps {
  bool clearNonRealmBook = false;
  bool clearRealmBookAndReopenRealm = false;
  bool readyCrossPromotion = false;
  bool showAnnouncements = false;
  bool showReview = false;

  friend bool operator==(const MainMenuStartSteps&, const MainMenuStartSteps&) = default;
};

constexpr MainMenuStartSteps PlanStartSteps(const MainMenuStartState& s) {
  MainMenuStartSteps steps;
  if (s.previousWasStorybook) {
    if (s.nonRealmBookInProgress)
      steps.clearNonRealmBook = true;
    else if (s.realmBookInProgress)
      steps.clearRealmBookAndReopenRealm = true;
  }
  steps.readyCrossPromotion = s.historyEmpty && !s.crossPromotionShown && s.haveSaveAndPopups;
  steps.showAnnouncements = s.haveSaveAndPopups;
  steps.showReview = s.previousWasRealm && !s.firstSession;
  return steps;
}

}  // namespace OmrikVault
