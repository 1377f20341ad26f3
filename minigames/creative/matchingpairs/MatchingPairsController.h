#pragma once
// The matching-pairs game: a grid of face-down cards (its size set by the difficulty slider),
// half as many pictures as cards with each picture on exactly two cards, dealt from a stack one
// card every 0.2 s, then turns of two cards: a pair stays face up and turns grey, two others
// turn back after 0.5 s. A deal that cannot be played to its end (no pictures for the realm,
// fewer pictures than half the cards, an odd grid, a sound list that is empty) is refused with
// one error line and leaves the board empty.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "services/analytics/MinigameAnalyticsEnums.h"

namespace OmrikVault {

class MatchingPairsCardHandler;
class GameCompletePopup;

struct MatchingPairsGrid {
  int Rows = 0, Columns = 0;
  MatchingPairsGrid() = default;
  MatchingPairsGrid(int columns, int rows) : Rows(rows), Columns(columns) {}
};

struct MatchingPairsRealmAudio {
  RealmID realmID = RealmID::Hub;
  std::vector<engine::AudioClipPtr> CardDealClips, CardFlipFaceUpClips, CardFlipFaceDownClips;
  engine::AudioClipPtr PairMatched;
};

struct MatchingPairsRealmUiItem {
  RealmID realmID = RealmID::Hub;
  engine::Handle<engine::GameObject> Particles;
  engine::Handle<engine::GameObject> MiscObjects;
  engine::Handle<engine::Image> SlideHandlerImage;
  engine::Handle<engine::RectTransform> SlideHandlerRectTransform;
};

class MatchingPairsController : public OmrikSingleton<MatchingPairsController> {
 public:
  using MatchingPairDifficulty = OmrikVault::MatchingPairDifficulty;
  static constexpr std::string_view cCardPath = "MatchingPairsCard";
  static constexpr std::string_view cEmptyCardPath = "EmptyCard";
  static constexpr std::string_view cDealRoutine = "PlayCardsAnim";
  static constexpr float mWaitForCards = 0.2f, mWaitToCheck = 0.5f, mWaitToStart = 0.7f;

  engine::Handle<engine::GameObject> _InitialCardsRoot, _CardsRoot;
  engine::Handle<engine::GridLayoutGroup> _GridLayout;
  engine::Handle<engine::Slider> _DifficultySlider;
  engine::Handle<engine::GameObject> _Blocker;
  // x = rows, y = columns.
  engine::Vector2 _EasySize{2, 3}, _MediumSize{3, 4}, _HardSize{4, 6};
  float _EasyCardScale = 1.5f, _MediumCardScale = 1.2f, _HardCardScale = 1;
  std::vector<engine::AudioClipPtr> _CardDealClips, _CardFlipFaceUpClips, _CardFlipFaceDownClips;
  engine::AudioClipPtr _PairMatched;
  std::vector<MatchingPairsRealmAudio> _RealmSpecificAudio;
  std::vector<MatchingPairsRealmUiItem> _RealmCanvas;

  void Start() override;
  void OnDisable() override;

  bool IsGameStarted() const { return mIsGameStarted; }
  void OnDifficultyChanged(float value);
  void ResetGrid();
  void SetNewCardId(MatchingPairsCardHandler& card);
  void CheckForPairs();
  void CheckForFinshedGame();
  void EndGamePopup();
  // A uniform whole number in [min, max), drawn under the class-wide lock.
  static int Rnd(int min, int max);

  MatchingPairDifficulty currentDifficulty() const { return mCurrentDifficulty; }
  int amountOfCards() const { return mAmountOfCards; }
  int numberOfImages() const { return mNumberOfImages; }
  int pairsFound() const { return mPairsFound; }
  // Every card of the deal, on the stack or in the grid.
  std::vector<MatchingPairsCardHandler*> Cards() const;
  // Picks the difficulty without the slider (tests, scripts): as a slider change.
  void SetDifficulty(MatchingPairDifficulty d) { OnDifficultyChanged(static_cast<float>(d)); }

 private:
  void Initialise();
  const MatchingPairsGrid& CurrentGrid() const { return mGrids.at(mCurrentDifficulty); }
  // Why the current difficulty cannot be dealt, or nothing.
  std::optional<std::string> DealProblem() const;
  const std::vector<engine::AudioClipPtr>& DealClips() const;
  const std::vector<engine::AudioClipPtr>& FaceUpClips() const;
  const std::vector<engine::AudioClipPtr>& FaceDownClips() const;
  engine::AudioClipPtr PairClip() const;
  void Play(const std::vector<engine::AudioClipPtr>& clips) const;
  void Play(const engine::AudioClipPtr& clip) const;
  void GetInitialTransforms();
  engine::Routine PlayCardsAnim();
  engine::Routine WaitToCheck();

  std::map<MatchingPairDifficulty, MatchingPairsGrid> mGrids;
  std::map<MatchingPairDifficulty, float> mCardScales;
  std::optional<std::vector<std::string>> mGameImages;
  RealmID mRealm = RealmID::Sabrae;
  std::vector<engine::Handle<MatchingPairsCardHandler>> mCardSizes;
  MatchingPairDifficulty mCurrentDifficulty = MatchingPairDifficulty::Easy;
  int mAmountOfCards = 0;
  int mNumberOfImages = 0;
  std::vector<engine::Handle<engine::GameObject>> mCardTransforms;
  bool mIsGameStarted = false;
  int mPairsFound = 0;
  std::vector<engine::Handle<MatchingPairsCardHandler>> mSelectedCards;
  engine::Handle<GameCompletePopup> mGameCompletePopup;
  const MatchingPairsRealmAudio* mRealmSpecificAudio = nullptr;

  static std::mutex syncLock;
};

}  // namespace OmrikVault
