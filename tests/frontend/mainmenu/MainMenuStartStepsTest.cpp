/*
 * Checks, as a table, which steps the main menu takes when it opens, given where the child comes
 * from and what the session has already shown. The planner is a plain function from a state to a
 * set of steps, so no engine is needed.
 */
#include "frontend/mainmenu/MainMenuStartSteps.h"

#include <gtest/gtest.h>

using namespace OmrikVault;

namespace {

TEST(MainMenuStartStepsTest, WhereTheChildComesFromDecidesTheStartSteps) {
  struct Case {
    const char* name;
    MainMenuStartState state;
    MainMenuStartSteps steps;
  };
  // Steps a row does not name must stay off, because whole structs are compared. When both book
  // flags are set after the reader, the non-realm book wins and only it is cleared. The review
  // needs both a realm before the menu and a later session.
  const Case cases[] = {
      {"first launch", {.historyEmpty = true}, {.readyCrossPromotion = true, .showAnnouncements = true}},
      {"first menu of a later run, promotion seen", {.historyEmpty = true, .crossPromotionShown = true, .firstSession = false},
       {.showAnnouncements = true}},
      {"after a downloadable book",
       {.historyEmpty = false, .previousWasStorybook = true, .nonRealmBookInProgress = true, .realmBookInProgress = true},
       {.clearNonRealmBook = true, .showAnnouncements = true}},
      {"after a realm book", {.historyEmpty = false, .previousWasStorybook = true, .realmBookInProgress = true},
       {.clearRealmBookAndReopenRealm = true, .showAnnouncements = true}},
      {"after a realm, later session", {.historyEmpty = false, .previousWasRealm = true, .firstSession = false},
       {.showAnnouncements = true, .showReview = true}},
      {"after a realm, first session", {.historyEmpty = false, .previousWasRealm = true, .firstSession = true},
       {.showAnnouncements = true}},
      {"book flags without coming from the reader", {.historyEmpty = false, .nonRealmBookInProgress = true},
       {.showAnnouncements = true}},
      {"no save or popup manager", {.historyEmpty = true, .haveSaveAndPopups = false}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlanStartSteps(c.state), c.steps) << c.name;
}

}  // namespace
