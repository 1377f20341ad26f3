/*
 * Turns moments of play into analytics events, through one manager component per area of the game
 * on a common base. Game code calls an operation when something happens; the operation works out
 * an id and value and passes them to the base class's static senders. Timed screens need a call
 * that marks the start before the one that reports the time. Marks begin at 0, the engine's start,
 * so a duration measured from an unset mark covers the whole run. The enum name tables at the end
 * supply the text for ids built from member names.
 */
#pragma once
// The analytics event managers held by EventsManager. Each keeps counters and timers for the run
// (they start at 0 and are never stored) and has one operation per event: the operation bumps a
// counter or reads a timer, builds the event id (fixed, or a member name plus a fixed part) and
// hands id, parameter name and value to OmrikAnalaticsManager. Times are seconds of engine time.
// Enumeration values outside the cases an operation lists send nothing and count nothing.
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "base/ActivityID.h"
#include "base/RealmID.h"
#include "base/StoryBookID.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/AnalyticsService.h"
#include "services/analytics/MinigameAnalyticsEnums.h"

namespace OmrikVault {

// What the event managers share: the hand-over to the analytics manager and the engine's time.
class AnalyticsEventManager : public engine::Component {
 protected:
  static void Send(std::string_view id);
  // Whole numbers only. A float passed here converts silently and loses its fraction, so 2.7 would
  // go out as 2; durations belong in SendSeconds.
  static void Send(std::string_view id, std::string_view parameter, int value);
  static void SendText(std::string_view id, std::string_view parameter, std::string_view value);
  static void SendSeconds(std::string_view id, std::string_view parameter, float seconds);
  // For an event with several parameters. The span does not own them, so the caller's array must
  // stay alive for the whole call.
  static void SendList(std::string_view id, std::span<const engine::AnalyticsParameter> parameters);
  // The engine's time since start (0 without an engine) and the length of the last frame.
  static float Now();
  static float FrameLength();
  // Returns an owning string rather than a view, so that a caller can append the fixed part of an
  // event id to it directly.
  static std::string RealmName(RealmID realm) { return std::string(engine::EnumName(realm)); }
  static std::string CurrentRealmName();
};

class MinigamesEventsManager : public AnalyticsEventManager {
 public:
  // The values are ordinals, not piece counts: TwentyPieces is 3. Casting a piece count such as 20
  // gives a value that matches no member.
  enum class JigsawSize : int { FourPieces = 0, SixPieces = 1, EightPieces = 2, TwentyPieces = 3 };

  MinigamesEventsManager();

  void Update() override;

  void AnalyticsActivitiesTotal(std::string_view activity);
  void AnalyticsActivitySessions(ActivityID activity, RealmID realm);
  void AnalyticsPlayedGames(ActivityID activity, std::string_view imageName, RealmID realm);
  // Realm and image name stand in the opposite order to AnalyticsPlayedGames. Their types differ,
  // so swapping them fails to compile instead of sending wrong data.
  void AnalyticsTotalCompletedGames(ActivityID activity, RealmID realm, std::string_view imageName);
  // The caller measures this duration, as it does for the other operations here that take a time.
  // Painting is the one activity whose time is held in a field of this class.
  void AnalyticsTimeToCompleteActivity(ActivityID activity, float time, RealmID realm);
  void AnalyticsSessionCompletedGames(ActivityID activity, int completedGames, RealmID realm);
  void AnalyticsActivitySessionTime(ActivityID activity, float time, RealmID realm);
  void AnalyticsJigsawGamesStartedOrCompleted(JigsawSize size, int number, bool isCompleted, RealmID realm,
                                              std::string_view imagenName);
  void AnalyticsJigsawSessionTime(JigsawSize size, float time, RealmID realm);
  void AnalyticsSessionScreenShots(ActivityID activity, int numberScreenShots, RealmID realm);
  void AnalyticsWordSearchGamesStartedOrCompleted(Difficulty difficulty, int number, bool isCompleted, RealmID realm);
  void AnalyticsWordSearchSessionTime(Difficulty difficulty, float time, RealmID realm);
  void AnalyticsStickersZoomButtonsPressed();
  void AnalyticsHOGamesStartedOrCompleted(ClueType type, int number, bool isCompleted, RealmID realm);
  void AnalyticsHOSessionTime(ClueType type, float time, RealmID realm);
  // For MatchingPairsGame (difficulty a MatchingPairDifficulty) and CatchGame (a CatchGameDifficulty).
  void DifficultyGameCompletedOrStarted(RealmID realm, ActivityID activity, int difficulty, bool isCompleted);

  void ModifyPaintingGamesPlayed(bool reset);
  // Clears the time alone; the painting counters keep their values. Read TimeUsingPainting first,
  // because the total cannot be recovered afterwards.
  void ResetPaintingTime() { mTimeUsingPainting = 0; }
  void ResetJigsawCompleted();
  // While the current context is Minigame and the current activity is PaintingGame.
  bool UserIsOnPainting() const;

  float TimeUsingPainting() const { return mTimeUsingPainting; }

 private:
  int mDotToDotOpen = 0, mDotToDotStarted = 0, mDotToDotCompleted = 0;
  int mPaintingOpen = 0, mPaintingStarted = 0, mPaintingPlayed = 0;
  float mTimeUsingPainting = 0;
  int mJigsawOpen = 0, mFourPiecesCompleted = 0, mSixPiecesCompleted = 0, mEightPiecesCompleted = 0,
      mTwentyPiecesCompleted = 0;
  int mDressingUpOpen = 0, mWordSearchOpen = 0, mEasyCompleted = 0, mMediumCompleted = 0, mHardCompleted = 0;
  int mMusicOpen = 0, mStickersOpen = 0, mStickersZoomPressed = 0;
  int mHOOpen = 0, mHOWordsCompleted = 0, mHOPicturesCompleted = 0;
  int mGestureOpen = 0, mGestureStarted = 0, mGestureCompleted = 0;
  int mMatchingPairsOpen = 0;
  // Started and completed games are counted apart, per difficulty. Reading a missing key with
  // operator[] inserts it with 0, so a first increment gives 1, whereas at() throws for such a
  // key.
  std::map<MatchingPairDifficulty, int> MatchingPairsDifficultyStartedDictionary, MatchingPairsDifficultyCompletedDictionary;
  int mCatchGameOpen = 0;
  // The key type differs from the matching pairs maps. DifficultyGameCompletedOrStarted receives a
  // plain int, so the activity has to settle which enumeration that number is cast to before it
  // can serve as a key.
  std::map<CatchGameDifficulty, int> CatchGameDifficultyStartedDictionary, CatchGameDifficultyCompletedDictionary;
  int mIceSculptureOpen = 0;
};

class StoryBookEventsManager : public AnalyticsEventManager {
 public:
  // A numbering of its own. Nothing here ties it to RealmID, so convert between the two by member,
  // not by cast.
  enum class ComingSoonRealm : int { Ulvenne = 0, Maxovars = 1, Zintobo = 2 };

  void Update() override;
  // The end-of-run page report.
  void OnDisable() override;

  void AnalyticsStoryBookChapterFromContents();
  void AnalyticsStoryBookOpened(std::string_view storyBookId);
  // Sends nothing and counts nothing. A caller with a book to report passes its id to the other
  // overload.
  void AnalyticsStoryBookOpened() {}
  void AnalyticsTimeOnStoryBook();
  void AnalyticsStoryBookTotalPagesPerSession();
  void AnalyticsStoryBookPagesPerSession(RealmID realm);
  void AnalyticsStoryBookOpenedFromRealm();
  void AnalyticsStoryBookOpenedFromRealmSelect();
  void AnalyticsRealmSelectOpenedFromHubButton();
  void AnalyticsStoryBookComingSoonAccessed(ComingSoonRealm realm);
  void AnalyticsStoryBookChapterCompleted(int chapterNumber);
  void AnalyticsStoryBookRead(StoryBookID bookID);
  // A realm's book is reported by the realm's member name.
  void AnalyticsStoryBookRead(std::string_view bookName);
  void AnalyticsStoryBookDownloaded(StoryBookID bookID);
  void AnalyticsRealmSelectOpened();
  void AnalyticsRealmSelectTime();
  void AnalyticsRealmSelectCharacterTabSelected();
  void AnalyticsRealmSelectActivityTabSelected();
  void AnalyticsRealmSelectStorybookTabSelected();

  void UpdateUnlockedPages(RealmID realm);
  // Call when realm select opens, before AnalyticsRealmSelectTime. Each call overwrites the mark:
  // set at 40 and again at 55, it holds 55 and the first 15 seconds can no longer be measured.
  void SetStartTimeRealmSelect() { mStartTime = Now(); }
  bool IsInStoryBook() const;

  float TimeOnStoryBook() const { return mTimeOnStoryBook; }

 private:
  // Unlocked pages have a field for Sabrae and one for Ulvenne. Counting another realm's pages
  // takes a new field as well as a new case.
  int mStoryBookOpenedFromHub = 0, mSabraeStoryBookPagesUnlocked = 0, mUlvenneStoryBookPagesUnlocked = 0;
  float mTimeOnStoryBook = 0;
  int mStoryBookChapterFromContents = 0, mComingSoonUlvenne = 0, mComingSoonMaxovars = 0, mComingSoonZintobo = 0;
  int mCharacterTabSelected = 0, mActivityTabSelected = 0, mStorybookTabSelected = 0;
  float mStartTime = 0;
};

// Counts for one realm, the value type of RealmAnalyticsDictionary. The initialisers make a new
// entry start at 0 and 0, even one that operator[] inserts.
struct RealmsEventsAnalyticParameters {
  int mSessions = 0;
  int mActivitiesCompleted = 0;
};

class RealmsEventsManager : public AnalyticsEventManager {
 public:
  enum class InteractionPoints : int {
    Grimmal = 0, Ostrel = 1, Brundo = 2, Clemmet = 3, MrsHollin = 4, Minnet = 5, ChefGrenol = 6, Bimble = 7,
    Hoska = 8, Dravik = 9, Gorrum = 10, Pellan = 11, GrandVorn = 12, Crunnel = 13, Smeel = 14,
  };

  // Has to run before anything relies on RealmAnalyticsDictionary, which is empty until then. A
  // realm outside the filled set has no entry, so at() would throw for it and operator[] would add
  // it.
  void Start() override;

  void AnalyticsRealmSessions(RealmID realm);
  void AnalyticsRealmCompletedActivities(RealmID realmID);
  void AnalyticsRealmFirstInteraction(std::string_view name, RealmID realm);
  void AnalyticsRealmInteract(InteractionPoints interactionPoint);
  void AnalyticsRealmInteract(std::string_view interactionCharacterName);
  void AnalyticsSabraeChangeCostume();
  void AnalyticsUlvenneChangeCharacter();
  // Loading and play time arrive already measured. This class has no start mark, so the caller
  // does the timing.
  void AnalyticsUlvenne2LoadingTime(float loadingTime);
  void AnalyticsUlvenne2PlayTime(float playedTime);
  void AnalyticsWelcomePopUps();
  void AnalyticsGiftsClaimed(std::string_view dayNumber);
  void AnalyticsMainMenuContinuePlaying();
  void AnalyticsMainMenuRealmChosen(RealmID realm);
  void AnalyticsMainMenuRealmViewArrowsClicked();
  void AnalyticsMainMenuChoiceClicked(std::string_view choiceSelected);

  // Filled when the component starts, with Sabrae, Ulvenne, Zintobo2, Kestrow4 and Hub.
  std::map<RealmID, RealmsEventsAnalyticParameters> RealmAnalyticsDictionary;

 private:
  // The order differs from InteractionPoints, where Grimmal is 0 and Brundo 2, so an enumeration
  // value must not be used as a position among these fields. Points from Bimble (7) onwards have
  // no counter here.
  int mSabraeCostumeChanged = 0, mSabraeBrundoInteractions = 0, mSabraeGrimmalInteractions = 0,
      mSabraeOstrelInteractions = 0, mSabraeClemmetInteractions = 0, mSabraeMrsHollinInteractions = 0,
      mSabraeMinnetInteractions = 0, mSabraeChefInteractions = 0;
};

class HubEventsManager : public AnalyticsEventManager {
 public:
  enum class HubObject : int { Blocks = 0, Gramophone = 1, TV = 2, Broom = 3, Wheel = 4, Telescope = 5, Globe = 6 };
  // Separate from HubObject even where names match: TV is 1 here and 2 there, so a cast between
  // them picks the wrong member.
  enum class Context : int { Hub = 0, TV = 1, Sabrae = 2, Ulvenne = 3, Zintobo = 4, Kestrow4 = 5 };

  void AnalyticsHubInteractionTotal(HubObject interactableObject);
  void AnalyticsHubFirstInteraction(std::string_view name);
  // Report the screen being left before SetStartTime marks the next one. If Hub is marked at 10
  // and TV at 25, the shared mark holds 25 and the hub's 15 seconds are lost unless they were
  // reported first.
  void AnalyticsTimePerSesion(Context screen);
  void AnalyticsHubTotalReturns(std::string_view prevContext);
  // One start time is shared by every screen.
  void SetStartTime(Context) { mStartTime = Now(); }

 private:
  // Blocks to Wheel (0 to 4) have counters; Telescope and Globe have none.
  int mBlocksInteractions = 0, mGramophoneInteractions = 0, mTVInteractions = 0, mBroomInteractions = 0,
      mWheelInteractions = 0;
  // One total per Context member, so a new screen needs a field here and an entry in the name
  // table below.
  float mHubTimePerSession = 0, mTVTimePerSession = 0, mSabraeTimePerSession = 0, mUlvenneTimePerSession = 0,
        mZintoboTimePerSession = 0, mKestrow4TimePerSession = 0;
  float mStartTime = 0;
};

class ParentsCornerEventsManager : public AnalyticsEventManager {
 public:
  enum class SocialMedia : int { Facebook = 0, Twitter = 1, YouTube = 2, Instagram = 3 };

  void AnalyticsParentsCornerOpened();
  void AnalyticsParentsCornerTimePerSession();
  // Takes the parents' play-time preset (Short 0, Normal 1, Long 2, UnlimitedTime 3).
  template <class GameLengthPreset>
  void AnalyticsParentsCornerGameGameLength(GameLengthPreset gameLength) {
    // The template accepts the preset enumeration without this header including its definition,
    // and only the number goes on to the ordinary function. The cast checks nothing: Long arrives
    // as 2, but so would a member with value 2 of an unrelated enumeration.
    ReportGameLength(static_cast<int>(gameLength));
  }
  void AnalyticsParentsCornerCreditsOpened();
  void AnalyticsParentsCornerEmailsSuccesfull();
  void AnalyticsParentsCornerPinpad();
  void AnalyticsParentsCornerMoreInfoOpened();
  void AnalyticsParentsCornerRatedButtonsTapped();
  void AnalyticsParentsCornerGameLengthInteractions();
  void AnalyticsParentsCornerPermissionChanged();
  void AnalyticsSocialMedia(SocialMedia media);
  // Despite its name, mCurrentTime holds the moment of this call and does not advance. Call it
  // before AnalyticsParentsCornerTimePerSession.
  void SetStartTime() { mCurrentTime = Now(); }

 private:
  void ReportGameLength(int preset);

  int mNumberOfPromptPinPad = 0, mParentsCornerOpened = 0, mParentsCornerMoreInfoOpened = 0,
      mParentsCornerRatedTapped = 0, mParentsCornerSuccessfull = 0, mParentsCornerGameLength = 0,
      mParentsCorner10mins = 0, mParentsCorner20mins = 0, mParentsCorner30mins = 0, mParentsCornerUnlimited = 0,
      mParentsCornerPermissions = 0, mParentsCornerCreditsOpened = 0;
  float mParentsCornerTime = 0, mCurrentTime = 0;
};

// Unlike the managers above, this one has no fields. Each call sends its event again, so the
// caller decides when something counts as having happened.
class SarandorEventEventsManager : public AnalyticsEventManager {
 public:
  // These texts are sent as they stand, so editing one makes it a different event to whoever reads
  // the data. The views point at string literals, which live for the whole run.
  static constexpr std::string_view cRealmOpened = "Ombari_Opened";
  static constexpr std::string_view cRewardDay = "Ombari_RewardDay";
  static constexpr std::string_view cRewardsCompleted = "RewardsCompleted";
  static constexpr std::string_view cPaintingsOpened = "Ombari_Paintings_Opened";
  static constexpr std::string_view cPaintingsStarted = "Ombari_Paintings_Started";
  static constexpr std::string_view cJigsawOpened = "Ombari_Jigsaw_Opened";
  static constexpr std::string_view cJigsawStarted = "Ombari_Jigsaw_Started";

  void OnRealmEntered() { Send(cRealmOpened); }
  // The id doubles as the parameter name, and the day goes out as text: day 3 sends "3". The
  // temporary string lives until the call returns, long enough for the view made from it. The day
  // is not range checked.
  void OnRewardClaimed(int day) { SendText(cRewardDay, cRewardDay, std::to_string(day)); }
  // Carries no day. The last day's own claim is reported only if OnRewardClaimed is called as
  // well.
  void OnLastRewardClaimed() { Send(cRewardsCompleted); }
  void OnPaintingGalleryEntered() { Send(cPaintingsOpened); }
  void OnPaintingEntered() { Send(cPaintingsStarted); }
  void OnJigsawGalleryEntered() { Send(cJigsawOpened); }
  void OnJigsawEntered() { Send(cJigsawStarted); }
};

class MainMenuEventsManager : public AnalyticsEventManager {
 public:
  void AnalyticsCrossPromoShown();
  void AnalyticsCrossPromoUserClicked();
};

}  // namespace OmrikVault

// Stands outside OmrikVault because a template of namespace engine cannot be specialised from
// inside another namespace, and after the class because the nested enumeration must be declared
// first. The list is kept by hand: a new Context member needs an entry too.
template <>
struct engine::EnumTraits<OmrikVault::HubEventsManager::Context> {
  using C = OmrikVault::HubEventsManager::Context;
  static constexpr engine::EnumEntry<C> kEntries[] = {ENGINE_ENUM_ENTRY(C, Hub),      ENGINE_ENUM_ENTRY(C, TV),
                                                      ENGINE_ENUM_ENTRY(C, Sabrae),   ENGINE_ENUM_ENTRY(C, Ulvenne),
                                                      ENGINE_ENUM_ENTRY(C, Zintobo),  ENGINE_ENUM_ENTRY(C, Kestrow4)};
};
// Covers all the hub objects, including Telescope and Globe, which have a name here but no counter
// in the manager.
template <>
struct engine::EnumTraits<OmrikVault::HubEventsManager::HubObject> {
  using H = OmrikVault::HubEventsManager::HubObject;
  static constexpr engine::EnumEntry<H> kEntries[] = {
      ENGINE_ENUM_ENTRY(H, Blocks), ENGINE_ENUM_ENTRY(H, Gramophone), ENGINE_ENUM_ENTRY(H, TV),
      ENGINE_ENUM_ENTRY(H, Broom),  ENGINE_ENUM_ENTRY(H, Wheel),      ENGINE_ENUM_ENTRY(H, Telescope),
      ENGINE_ENUM_ENTRY(H, Globe)};
};
// Must be visible before code first uses these traits for SocialMedia, which including this header
// ensures.
template <>
struct engine::EnumTraits<OmrikVault::ParentsCornerEventsManager::SocialMedia> {
  using S = OmrikVault::ParentsCornerEventsManager::SocialMedia;
  static constexpr engine::EnumEntry<S> kEntries[] = {ENGINE_ENUM_ENTRY(S, Facebook), ENGINE_ENUM_ENTRY(S, Twitter),
                                                      ENGINE_ENUM_ENTRY(S, YouTube), ENGINE_ENUM_ENTRY(S, Instagram)};
};
