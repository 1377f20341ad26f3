// Matching pairs: the deal (cards, pictures on two cards each, taps only after it), turns of two
// cards, a new deal from the slider, and the deals that are refused because they could not end.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "frame/contexts/RealmLookup.h"
#include "minigames/creative/matchingpairs/MatchingPairsCardHandler.h"
#include "minigames/creative/matchingpairs/MatchingPairsController.h"
#include "minigames/creative/matchingpairs/MatchingPairsGameScene.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/MinigameSceneRun.h"

using namespace engine;
using namespace OmrikVault;
using State = MatchingPairsCardHandler::CardState;

namespace {

// Plays the matching pairs scene by calling the cards' click handlers and moving the clock. Open
// loads the scene, lets a test change the controller's values and then takes the step that starts
// it; TwelveCards builds on it for the usual 3 by 4 deal. A deal takes 0.7 s plus 0.2 s a card,
// and taps count after it, so most tests wait for it first. A log sink counts refused deals for
// the test that expects them.
class MatchingPairsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetResolution(1024, 768);
    RegisterMatchingPairsGameScene();
    // Counts matching error lines and leaves other log output alone. The callback captures this,
    // so its id is kept to take it out again.
    sink = Log::AddSink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error && text.find("Matching pairs cannot deal") != std::string_view::npos) ++refusals;
    });
  }
  void TearDown() override {
    // Removed first, so that nothing logged while the run closes reaches the counter.
    Log::RemoveSink(sink);
    run.Close();
    MinigameResources::ClearCache();
    Screen::Reset();
  }

  // The game in the realm; `beforeStart` changes the controller's editor values before it starts.
  MatchingPairsController* Open(RealmID realm = RealmID::Sabrae,
                                const std::function<void(MatchingPairsController&)>& beforeStart = {}) {
    run.Open("MatchingPairsGame", realm, 0);
    MatchingPairsController* c = MatchingPairsController::Get();
    // An empty function means no change; calling one would throw, hence the test.
    if (beforeStart) beforeStart(*c);
    engine->Step();
    return c;
  }
  void Seconds(float s) { run.Seconds(s); }
  // A 12-card deal (3 rows of 4) that has just begun.
  MatchingPairsController* TwelveCards() {
    // The vector is rows by columns. Medium alone is changed, so the SetDifficulty call below is
    // what brings the 12 cards.
    MatchingPairsController* c = Open(RealmID::Sabrae, [](MatchingPairsController& m) { m._MediumSize = Vector2(3, 4); });
    c->SetDifficulty(MatchingPairDifficulty::Medium);
    return c;
  }
  // Two cards of different pictures, and the two cards of one picture.
  std::vector<MatchingPairsCardHandler*> OfId(MatchingPairsController* c, int id) {
    std::vector<MatchingPairsCardHandler*> cards;
    // Cards come back in deal order, two for an id in play and none for an unknown one.
    for (MatchingPairsCardHandler* card : c->Cards())
      if (card->CardId() == id) cards.push_back(card);
    return cards;
  }

  minigametest::MinigameSceneRun run;
  std::unique_ptr<Engine>& engine = run.engine;
  int sink = 0;
  int refusals = 0;
};

TEST_F(MatchingPairsTest, ThreeRowsOfFourDealTwelveCardsWithSixPicturesOnTwoCardsEach) {
  MatchingPairsController* c = TwelveCards();
  EXPECT_EQ(c->amountOfCards(), 12);
  EXPECT_EQ(c->numberOfImages(), 6);
  std::map<int, int> perId;
  for (MatchingPairsCardHandler* card : c->Cards()) {
    ++perId[card->CardId()];
    // The name carries the picture's id, so the two cards of a pair share a name.
    EXPECT_EQ(card->gameObject().name(), "MatchingPairsCard_" + std::to_string(card->CardId()));
    EXPECT_NE(card->_IdImage.Get()->sprite(), nullptr);
  }
  ASSERT_EQ(perId.size(), 6u);
  for (const auto& [id, count] : perId) EXPECT_EQ(count, 2) << id;
  EXPECT_EQ(c->_GridLayout.Get()->constraintCount(), 3);
  // The stack's top card (made last) goes to the first placeholder.
  GameObject* stack = c->_InitialCardsRoot.Get();
  // Looked up before time passes, because the card leaves the stack when it is dealt.
  GameObject* top = &stack->transform().GetChild(stack->transform().childCount() - 1)->gameObject();
  // The first card needs 0.7 s of waiting and 0.2 s of travel, so it has arrived by 0.95 s.
  Seconds(0.95f);
  // The card becomes a child of the placeholder itself, not of the root that holds the
  // placeholders.
  EXPECT_EQ(top->transform().parent(), &c->_CardsRoot.Get()->transform().GetChild(0)->gameObject().transform());
}

TEST_F(MatchingPairsTest, TapsCountOnlyAfterTheDealAndOnlyOnFaceDownCards) {
  MatchingPairsController* c = TwelveCards();
  std::vector<MatchingPairsCardHandler*> first = OfId(c, 0);
  // A tap during the deal is dropped, not kept for later.
  first[0]->OnCardClicked();
  EXPECT_EQ(first[0]->state(), State::Unselected);
  // Twelve cards end at 0.7 + 2.4 = 3.1 s; this stops at 3.0 and the next wait goes on to 3.2.
  Seconds(0.7f + 12 * 0.2f - 0.1f);
  EXPECT_FALSE(c->IsGameStarted());
  Seconds(0.2f);
  EXPECT_TRUE(c->IsGameStarted());
  first[0]->OnCardClicked();
  EXPECT_EQ(first[0]->state(), State::Selected);
  EXPECT_EQ(first[0]->_IdImage.Get()->color().a, 1);
  first[0]->OnCardClicked();  // already face up: still one card chosen
  // Were the repeated tap counted as the second card, this one would not complete the pair.
  first[1]->OnCardClicked();
  Seconds(0.6f);
  ASSERT_EQ(first[0]->state(), State::Disabled);
  first[0]->OnCardClicked();  // matched: stays as it is
  EXPECT_EQ(first[0]->state(), State::Disabled);
  EXPECT_EQ(c->pairsFound(), 1);
}

TEST_F(MatchingPairsTest, APairStaysUpAndGreyAndTwoOthersTurnBackAfterHalfASecond) {
  MatchingPairsController* c = TwelveCards();
  // Past the 3.1 s that twelve cards take.
  Seconds(3.3f);
  std::vector<MatchingPairsCardHandler*> a = OfId(c, 0), b = OfId(c, 1);
  a[0]->OnCardClicked();
  b[0]->OnCardClicked();
  // The blocker is up from the second tap until the two cards have been judged.
  EXPECT_TRUE(c->_Blocker.Get()->activeSelf());
  // The checks at 0.45 s and 0.55 s bracket the half second for which both cards stay visible.
  Seconds(0.45f);
  EXPECT_EQ(a[0]->state(), State::Selected);
  Seconds(0.1f);
  EXPECT_EQ(a[0]->state(), State::Unselected);
  EXPECT_EQ(b[0]->state(), State::Unselected);
  EXPECT_EQ(a[0]->_IdImage.Get()->color().a, 0);
  EXPECT_FALSE(c->_Blocker.Get()->activeSelf());
  // Gives the turning animation time to end; the state changes before the card has finished
  // turning.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(a[0]->transform().localScale().x, 1);

  a[0]->OnCardClicked();
  a[1]->OnCardClicked();
  Seconds(0.55f);
  for (MatchingPairsCardHandler* card : a) {
    EXPECT_EQ(card->state(), State::Disabled);
    // The card's own image is greyed, while the picture on it stays fully opaque.
    EXPECT_EQ(card->_CardImage.Get()->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(card->_IdImage.Get()->color().a, 1);
  }
  Seconds(1);
  // A face-up card is mirrored, so its x scale rests at -1, against 1 for a face-down one.
  EXPECT_FLOAT_EQ(a[0]->transform().localScale().x, -1);  // turned, and back from its pulse
}

TEST_F(MatchingPairsTest, TheSliderDuringTheDealDealsAnewAtTheNewDifficulty) {
  MatchingPairsController* c = TwelveCards();
  // One card has arrived (0.9 s) and the second has not (1.1 s), so the change falls in the middle
  // of the deal.
  Seconds(1);
  // The slider drops its fraction: 0.9 gives 0, where rounding would pick Medium.
  c->OnDifficultyChanged(0.9f);  // Easy: 2 rows of 3
  EXPECT_EQ(c->currentDifficulty(), MatchingPairDifficulty::Easy);
  engine->Step();
  EXPECT_EQ(c->Cards().size(), 6u);
  // Six cards take 0.7 + 1.2 = 1.9 s, counted from the new deal.
  Seconds(0.7f + 6 * 0.2f + 0.1f);
  EXPECT_TRUE(c->IsGameStarted());
  // The old deal's twelve placeholders are gone and not added to.
  EXPECT_EQ(c->_CardsRoot.Get()->transform().childCount(), 6);
}

TEST_F(MatchingPairsTest, ADealThatCouldNotEndIsRefusedWithOneErrorLine) {
  const struct {
    const char* what;
    RealmID realm;
    std::function<void(MatchingPairsController&)> setUp;
  } cases[] = {
      {"a realm the table lacks", RealmID::Pavrel, {}},
      {"fewer pictures than half the cards", RealmID::Sabrae,
       [](MatchingPairsController& m) { m._EasySize = m._MediumSize = m._HardSize = Vector2(5, 6); }},
      {"an odd grid", RealmID::Sabrae, [](MatchingPairsController& m) { m._EasySize = m._MediumSize = m._HardSize = Vector2(3, 3); }},
      {"no deal sounds", RealmID::Hub, [](MatchingPairsController& m) { m._CardDealClips.clear(); }},
  };
  for (const auto& k : cases) {
    // The sink adds up over the whole test, so each case starts from zero.
    refusals = 0;
    MatchingPairsController* c = Open(k.realm, k.setUp);
    EXPECT_EQ(refusals, 1) << k.what;
    EXPECT_TRUE(c->Cards().empty()) << k.what;
    // Long enough for a 12-card deal to have ended, so a refused deal that started late would be
    // noticed.
    Seconds(6);
    EXPECT_FALSE(c->IsGameStarted()) << k.what;
    run.Close();
  }
}

}  // namespace
