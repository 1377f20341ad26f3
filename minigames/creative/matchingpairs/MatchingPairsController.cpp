/*
 * Runs a matching-pairs round from deal to completion. ResetGrid clears the board, checks that a
 * deal is possible, hands each picture to two random cards and starts the dealing routine, which
 * opens the game for taps once it ends. Cards then report themselves through SetNewCardId; the
 * second one starts a delayed check that counts a pair or turns both back. When the pairs found
 * equal the pictures dealt, the popup is shown, and its callback deals again. Start must fill the
 * grids and scales and find the realm before the first deal.
 */
#include "minigames/creative/matchingpairs/MatchingPairsController.h"

#include <cmath>

#include "base/ActivityID.h"
#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/ui/RectTransform.h"
#include "frame/anim/OmrikUIAnimator.h"
#include "frame/popups/GameCompletePopup.h"
#include "minigames/creative/matchingpairs/MatchingPairsCardHandler.h"
#include "minigames/creative/matchingpairs/MatchingPairsDataHandler.h"
#include "minigames/shared/MinigamePopupKit.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/MinigameSounds.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {

std::mutex MatchingPairsController::syncLock;

namespace {

MinigamesEventsManager* Games() {
  EventsManager* events = EventsManager::Get();
  return events ? events->GetMinigamesEventsManager() : nullptr;
}

// A missing root is accepted, since ResetGrid passes whatever its handles yield.
void DestroyChildren(engine::GameObject* root) {
  if (!root) return;
  for (engine::Transform* child : root->transform().children()) engine::GameObject::Destroy(&child->gameObject());
}

}  // namespace

int MatchingPairsController::Rnd(int min, int max) {
  std::lock_guard<std::mutex> lock(syncLock);
  // The upper bound is left out, so Rnd(0, size) is a valid index of any list that is not empty.
  return engine::Random::Shared().Range(min, max);
}

void MatchingPairsController::Start() {
  auto whole = [](float v) { return static_cast<int>(v); };
  // The sizes hold rows in x and columns in y, while the constructor takes columns first, hence y
  // before x. The default easy size {2, 3} becomes 2 rows of 3, which is 6 cards.
  mGrids[MatchingPairDifficulty::Easy] = MatchingPairsGrid(whole(_EasySize.y), whole(_EasySize.x));
  mGrids[MatchingPairDifficulty::Medium] = MatchingPairsGrid(whole(_MediumSize.y), whole(_MediumSize.x));
  mGrids[MatchingPairDifficulty::Hard] = MatchingPairsGrid(whole(_HardSize.y), whole(_HardSize.x));
  mCardScales = {{MatchingPairDifficulty::Easy, _EasyCardScale},
                 {MatchingPairDifficulty::Medium, _MediumCardScale},
                 {MatchingPairDifficulty::Hard, _HardCardScale}};
  mRealm = CurrentMinigameRealm();
  // Without a table, or without an entry for the realm, mGameImages stays unset, and DealProblem
  // turns that into a refused deal.
  if (std::optional<MatchingPairsTable> table = MatchingPairsDataHandler::Load())
    if (const std::vector<std::string>* names = table->Find(mRealm)) mGameImages = *names;
  for (const MatchingPairsRealmUiItem& item : _RealmCanvas) {
    // Each realm's objects are switched on or off here, so only those of the current realm remain
    // visible.
    const bool mine = item.realmID == mRealm;
    for (const auto* shown : {&item.Particles, &item.MiscObjects})
      if (engine::GameObject* go = shown->Get()) go->SetActive(mine);
    if (engine::Image* handle = item.SlideHandlerImage.Get()) {
      handle->gameObject().SetActive(mine);
      if (mine)
        if (engine::Slider* slider = _DifficultySlider.Get()) {
          // The slider has to use the handle of this realm, as the handles of the others have just
          // been hidden.
          slider->SetTargetGraphic(handle);
          slider->SetHandleRect(item.SlideHandlerRectTransform.Get());
        }
    }
  }
  // This points into _RealmSpecificAudio, so that vector must not grow or shrink afterwards. Null
  // means that the default clips are used.
  mRealmSpecificAudio = nullptr;
  for (const MatchingPairsRealmAudio& set : _RealmSpecificAudio)
    if (set.realmID == mRealm) mRealmSpecificAudio = &set;
  Initialise();
  if (MinigamesEventsManager* games = Games()) games->AnalyticsActivitySessions(ActivityID::MatchingPairsGame, mRealm);
  StartRoutine(ShowIntroWhenLoaded(), "OnboardingPopup");
}

void MatchingPairsController::OnDisable() {
  if (EventsManager* events = EventsManager::Get())
    if (RealmsEventsManager* realms = events->GetRealmsEventsManager()) realms->AnalyticsRealmCompletedActivities(mRealm);
}

void MatchingPairsController::Initialise() {
  mCurrentDifficulty = static_cast<MatchingPairDifficulty>(engine::Random::Shared().Range(0, 3));
  // Set without notifying, because a notification would run OnDifficultyChanged and deal once more
  // before the ResetGrid below.
  if (engine::Slider* slider = _DifficultySlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(mCurrentDifficulty));
  StopRoutine(cDealRoutine);
  if (engine::GameObject* blocker = _Blocker.Get()) blocker->SetActive(false);
  ResetGrid();
}

void MatchingPairsController::OnDifficultyChanged(float value) {
  if (GameCompletePopup* popup = mGameCompletePopup.Get()) popup->Hide();
  if (AudioController::Get()) PlayGameSound(GameSFX::SFX::CLICK);
  const int d = static_cast<int>(std::floor(value));
  // The slider value maps to Easy, Medium and Hard as 0, 1 and 2; with anything else the current
  // board stays as it is.
  if (d < 0 || d > 2) return;
  mCurrentDifficulty = static_cast<MatchingPairDifficulty>(d);
  // A deal still running would otherwise go on, moving cards of the new stack alongside the new
  // routine.
  StopRoutine(cDealRoutine);
  ResetGrid();
}

const std::vector<engine::AudioClipPtr>& MatchingPairsController::DealClips() const {
  // The choice is made per set, not per list: a realm set with an empty list does not fall back to
  // the defaults, and DealProblem refuses the deal.
  return mRealmSpecificAudio ? mRealmSpecificAudio->CardDealClips : _CardDealClips;
}
const std::vector<engine::AudioClipPtr>& MatchingPairsController::FaceUpClips() const {
  return mRealmSpecificAudio ? mRealmSpecificAudio->CardFlipFaceUpClips : _CardFlipFaceUpClips;
}
const std::vector<engine::AudioClipPtr>& MatchingPairsController::FaceDownClips() const {
  return mRealmSpecificAudio ? mRealmSpecificAudio->CardFlipFaceDownClips : _CardFlipFaceDownClips;
}
engine::AudioClipPtr MatchingPairsController::PairClip() const {
  return mRealmSpecificAudio ? mRealmSpecificAudio->PairMatched : _PairMatched;
}

void MatchingPairsController::Play(const std::vector<engine::AudioClipPtr>& clips) const {
  // Rnd needs a range that is not empty.
  if (clips.empty()) return;
  Play(clips[static_cast<std::size_t>(Rnd(0, static_cast<int>(clips.size())))]);
}

void MatchingPairsController::Play(const engine::AudioClipPtr& clip) const {
  if (!clip) return;
  if (AudioController* audio = AudioController::Get())
    if (auto* handler = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) handler->PlayClip(clip, 1);
}

// Checks in the order in which the later steps depend on them: pictures, then an even card count
// above zero, then enough different pictures, then the sounds. A 4 x 6 grid has 24 cards and so
// needs 12 pictures.
std::optional<std::string> MatchingPairsController::DealProblem() const {
  const std::string realm(engine::EnumName(mRealm));
  if (!mGameImages) return "the picture table has no pictures for " + realm;
  const MatchingPairsGrid& grid = CurrentGrid();
  const int cards = grid.Rows * grid.Columns;
  if (cards <= 0 || cards % 2 != 0)
    return "a grid of " + std::to_string(grid.Rows) + " x " + std::to_string(grid.Columns) + " cards has no pairs for every card";
  if (static_cast<int>(mGameImages->size()) < cards / 2)
    return realm + " has " + std::to_string(mGameImages->size()) + " pictures, not the " + std::to_string(cards / 2) +
           " that " + std::to_string(cards) + " cards need";
  if (DealClips().empty() || FaceUpClips().empty() || FaceDownClips().empty() || !PairClip())
    return "the sounds of dealing, turning or a pair are missing for " + realm;
  return std::nullopt;
}

void MatchingPairsController::ResetGrid() {
  // Everything of the last round is cleared before the check, so a refused deal leaves an empty
  // board that ignores taps and counts no pictures.
  mIsGameStarted = false;
  DestroyChildren(_CardsRoot.Get());
  DestroyChildren(_InitialCardsRoot.Get());
  mCardSizes.clear();
  mCardTransforms.clear();
  mSelectedCards.clear();
  mPairsFound = 0;
  mAmountOfCards = 0;
  mNumberOfImages = 0;
  if (std::optional<std::string> problem = DealProblem()) {
    DebugUtils::LogError("Matching pairs cannot deal: {0}", *problem);
    return;
  }
  const MatchingPairsGrid& grid = CurrentGrid();
  if (engine::GridLayoutGroup* layout = _GridLayout.Get()) {
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    layout->SetConstraintCount(grid.Rows);
  }
  const float scale = mCardScales.at(mCurrentDifficulty);
  // Stack and grid get the same scale, so a card keeps its size when it moves from one to the
  // other.
  for (auto* root : {_InitialCardsRoot.Get(), _CardsRoot.Get()})
    if (root) root->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
  mAmountOfCards = grid.Rows * grid.Columns;
  engine::GameObject* stack = _InitialCardsRoot.Get();
  if (!stack) return;
  for (int k = 0; k < mAmountOfCards; ++k) {
    engine::GameObject* card = engine::Resources::Instantiate(cCardPath, &stack->transform());
    if (!card) {
      DebugUtils::LogError("Matching pairs cannot deal: the card template {0} is missing", cCardPath);
      return;
    }
    // Each card lies 3 units above the one before, which makes the stack visible: the last of 24
    // is 69 units up.
    card->transform().SetPosition(stack->transform().position() + engine::Vector3(0, 3.0f * static_cast<float>(k), 0));
    // Here mCardSizes serves as the pool of cards that have no picture yet.
    mCardSizes.emplace_back(card->GetComponent<MatchingPairsCardHandler>());
  }
  mNumberOfImages = mAmountOfCards / 2;
  // Drawing from a copy and erasing each pick keeps the pictures of a round distinct and leaves
  // the realm's list whole for the next deal.
  std::vector<std::string> remaining = *mGameImages;
  std::vector<std::string> pictures;
  for (int i = 0; i < mNumberOfImages; ++i) {
    const int at = Rnd(0, static_cast<int>(remaining.size()));
    pictures.push_back(remaining[static_cast<std::size_t>(at)]);
    remaining.erase(remaining.begin() + at);
  }
  for (int j = 0; j < mNumberOfImages; ++j) {
    engine::SpritePtr sprite =
        MinigameResources::LoadSprite(MatchingPairsDataHandler::PicturePath(mRealm, pictures[static_cast<std::size_t>(j)]));
    // Two draws per picture empty the pool exactly. With 6 cards and 3 pictures the pool sizes at
    // the draws are 6, 5, 4, 3, 2 and 1, so Rnd never gets an empty range.
    for (int twice = 0; twice < 2; ++twice) {
      const int at = Rnd(0, static_cast<int>(mCardSizes.size()));
      if (MatchingPairsCardHandler* card = mCardSizes[static_cast<std::size_t>(at)].Get()) {
        card->SetCardId(j, sprite);
        card->gameObject().SetName("MatchingPairsCard_" + std::to_string(j));
      }
      mCardSizes.erase(mCardSizes.begin() + at);
    }
  }
  mCardSizes.clear();
  // The placeholders must exist before the routine starts, as it deals one card for each of them.
  GetInitialTransforms();
  StartRoutine(PlayCardsAnim(), cDealRoutine);
}

void MatchingPairsController::GetInitialTransforms() {
  engine::GameObject* root = _CardsRoot.Get();
  if (!root) return;
  for (int k = 0; k < mAmountOfCards; ++k) {
    engine::GameObject* slot = engine::Resources::Instantiate(cEmptyCardPath, &root->transform());
    if (!slot) return;
    // Placeholders are invisible; they only hold a grid cell to which a card can fly.
    if (auto* image = slot->GetComponent<engine::Image>()) image->SetAlpha(0);
    mCardTransforms.emplace_back(slot);
  }
}

std::vector<MatchingPairsCardHandler*> MatchingPairsController::Cards() const {
  std::vector<MatchingPairsCardHandler*> cards;
  // Dealt cards have moved from the stack to placeholders under the grid, so both roots are
  // searched.
  for (auto* root : {_InitialCardsRoot.Get(), _CardsRoot.Get()})
    if (root)
      for (MatchingPairsCardHandler* card : root->GetComponentsInChildren<MatchingPairsCardHandler>(true))
        if (!card->gameObject().IsDestroyed()) cards.push_back(card);
  return cards;
}

engine::Routine MatchingPairsController::PlayCardsAnim() {
  // The pause also gives the layout time to place the new placeholders.
  co_await engine::Seconds(mWaitToStart);
  // The layout places the placeholders; their places are read as each card flies.
  engine::GameObject* stack = _InitialCardsRoot.Get();
  for (std::size_t j = 0; j < mCardTransforms.size(); ++j) {
    if (!stack || stack->transform().childCount() == 0) break;
    // The last child is the top of the stack. Moving it to its slot below shortens the stack, so
    // the next round of the loop finds the next card down.
    engine::Transform* card = stack->transform().GetChild(stack->transform().childCount() - 1);
    engine::GameObject* slot = mCardTransforms[j].Get();
    if (!slot) break;
    Play(DealClips());
    if (OmrikUIAnimator* animator = OmrikUIAnimator::Get())
      animator->PlaySmoothTransition(card, mWaitForCards, slot->transform().position(), nullptr, eEaseType::Exponential);
    // Waits as long as the flight takes. With the starting pause, 6 cards take about 1.9 s and 24
    // cards about 5.5 s.
    co_await engine::Seconds(mWaitForCards);
    card->SetParent(&slot->transform(), true);
    // Puts the card exactly on its slot, wherever the animation left it, or even if no animator
    // ran.
    card->SetLocalPosition(engine::Vector3(0, 0, 0));
    card->SetLocalScale(engine::Vector3(1, 1, 1));
  }
  // OnCardClicked reads this flag, so cards cannot be turned while others are still being dealt.
  mIsGameStarted = true;
  if (MinigamesEventsManager* games = Games())
    games->DifficultyGameCompletedOrStarted(mRealm, ActivityID::MatchingPairsGame, static_cast<int>(mCurrentDifficulty), false);
}

void MatchingPairsController::SetNewCardId(MatchingPairsCardHandler& card) {
  Play(FaceUpClips());
  mSelectedCards.emplace_back(&card);
  if (mSelectedCards.size() == 2) {
    // The blocker covers the cards until the check is done, so no third card can join the two
    // being compared.
    if (engine::GameObject* blocker = _Blocker.Get()) blocker->SetActive(true);
    StartRoutine(WaitToCheck(), "WaitToCheck");
  }
}

engine::Routine MatchingPairsController::WaitToCheck() {
  // The wait lets the second card finish its turn and be seen before it may turn back.
  co_await engine::Seconds(mWaitToCheck);
  CheckForPairs();
}

void MatchingPairsController::CheckForPairs() {
  // A reset during the wait empties the selection; then nothing is compared and only the blocker
  // is lifted.
  if (mSelectedCards.size() >= 2) {
    MatchingPairsCardHandler* first = mSelectedCards[0].Get();
    MatchingPairsCardHandler* second = mSelectedCards[1].Get();
    // Both cards of a pair carry the same picture index. If either card is gone, the turn counts
    // as a mismatch, and the remaining one turns back.
    if (first && second && first->CardId() == second->CardId()) {
      Play(PairClip());
      ++mPairsFound;
      second->ChangeState(MatchingPairsCardHandler::CardState::Disabled);
      first->ChangeState(MatchingPairsCardHandler::CardState::Disabled);
    } else {
      Play(FaceDownClips());
      if (second) second->ChangeState(MatchingPairsCardHandler::CardState::Unselected);
      if (first) first->ChangeState(MatchingPairsCardHandler::CardState::Unselected);
    }
    mSelectedCards.erase(mSelectedCards.begin(), mSelectedCards.begin() + 2);
  }
  if (engine::GameObject* blocker = _Blocker.Get()) blocker->SetActive(false);
  CheckForFinshedGame();
}

void MatchingPairsController::CheckForFinshedGame() {
  // Without the zero test, an empty board would count as finished, since 0 pairs equal 0 pictures.
  if (mNumberOfImages == 0 || mPairsFound != mNumberOfImages) return;
  if (MinigamesEventsManager* games = Games())
    games->DifficultyGameCompletedOrStarted(mRealm, ActivityID::MatchingPairsGame, static_cast<int>(mCurrentDifficulty), true);
  EndGamePopup();
}

void MatchingPairsController::EndGamePopup() {
  // The callback holds a handle instead of a bare pointer, so it does nothing if the controller no
  // longer exists. Otherwise it deals again at the same difficulty.
  engine::Handle<MatchingPairsController> self(this);
  ShowGameComplete([self] {
    if (MatchingPairsController* c = self.Get()) c->ResetGrid();
  });
  // Kept so that a difficulty change can hide the popup before it deals a new board.
  mGameCompletePopup = dynamic_cast<GameCompletePopup*>(LoadNamedPopup(kGameCompletePopup));
}

}  // namespace OmrikVault
