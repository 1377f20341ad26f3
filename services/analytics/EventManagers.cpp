/*
 * Turns what happens in the game into analytics events. A reporting method typically picks an
 * event id, often with the realm's name in front, adds a count, a time or a text, and hands it to
 * one of the shared send helpers, which pass it to the analytics manager. Counts and summed times
 * live in the manager objects, so they run across calls and, in most cases, across realms. Realm,
 * context, activity and the first-interaction flags are asked for through AnalyticsHooks. Update
 * has to run each frame for the painting and storybook times to grow.
 */
#include "services/analytics/EventManagers.h"

#include <charconv>
#include <optional>

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/analytics/AnalyticsHooks.h"
#include "services/analytics/EventsManager.h"
#include "services/analytics/OmrikAnalaticsManager.h"
#include "services/analytics/OmrikFireBaseEventIds.h"

namespace OmrikVault {
namespace {

using Ids = OmrikFireBaseEventIds;
using engine::AnalyticsParameter;

// Joins two pieces into a string of its own. Callers pass the result straight on as a view, which
// holds because the temporary lives until the end of the full call expression; keeping such a view
// in a variable would leave it dangling.
std::string Cat(std::string_view a, std::string_view b) {
  std::string s;
  s.reserve(a.size() + b.size());
  s.append(a).append(b);
  return s;
}

// A float in its shortest decimal form that reads back the same ("1.5", "0.25").
std::string DecimalText(float value) {
  // Ample for a float: the shortest form needs a sign, at most nine digits, a point and a short
  // exponent.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the string is built from the range up to the returned
  // end.
  return std::string(buffer, result.ptr);
}

// Tells whether a number cast to the enum is one of its named values, by looking for a name. The
// cast itself accepts numbers that match no enumerator, so callers check here before they build an
// id from the name.
template <class E>
bool IsMember(E value) {
  return !engine::EnumName(value).empty();
}

}  // namespace

// ---------------------------------------------------------------- shared

void AnalyticsEventManager::Send(std::string_view id) {
  // Without an analytics manager the event is dropped, not queued. The same holds for the other
  // send helpers. Callers have by then raised their counters, so the next event that does go out
  // carries a count that includes the dropped ones.
  if (auto* a = OmrikAnalaticsManager::Get()) a->LogAnalaticEvent(id);
}
void AnalyticsEventManager::Send(std::string_view id, std::string_view parameter, int value) {
  if (auto* a = OmrikAnalaticsManager::Get()) a->LogAnalaticEvent(id, parameter, value);
}
void AnalyticsEventManager::SendText(std::string_view id, std::string_view parameter, std::string_view value) {
  if (auto* a = OmrikAnalaticsManager::Get()) a->LogAnalaticEvent(id, parameter, value);
}
void AnalyticsEventManager::SendSeconds(std::string_view id, std::string_view parameter, float seconds) {
  if (auto* a = OmrikAnalaticsManager::Get()) a->LogAnalaticEvent(id, parameter, static_cast<double>(seconds));
}
void AnalyticsEventManager::SendList(std::string_view id, std::span<const AnalyticsParameter> parameters) {
  if (auto* a = OmrikAnalaticsManager::Get()) a->LogAnalaticEvent(id, parameters);
}
// Seconds on the engine's clock, or 0 when no engine is current. Durations are differences of two
// such readings, so a start time has to come from the same clock.
float AnalyticsEventManager::Now() {
  engine::Engine* e = engine::Engine::Current();
  return e ? static_cast<float>(e->time().time) : 0.0f;
}
// The length of the current frame in seconds; 0 without an engine, so the summed times then stand
// still.
float AnalyticsEventManager::FrameLength() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}
std::string AnalyticsEventManager::CurrentRealmName() { return RealmName(AnalyticsHooks::Realm()); }

// ---------------------------------------------------------------- minigames

MinigamesEventsManager::MinigamesEventsManager() {
  // Gives these difficulties an entry of 0 up front, so the dictionaries list levels that nobody
  // has played yet.
  for (auto d : {MatchingPairDifficulty::Easy, MatchingPairDifficulty::Medium, MatchingPairDifficulty::Hard}) {
    MatchingPairsDifficultyStartedDictionary[d] = 0;
    MatchingPairsDifficultyCompletedDictionary[d] = 0;
  }
  for (auto d : {CatchGameDifficulty::Easiest, CatchGameDifficulty::Easy, CatchGameDifficulty::Medium,
                 CatchGameDifficulty::Hard, CatchGameDifficulty::Hardest}) {
    CatchGameDifficultyStartedDictionary[d] = 0;
    CatchGameDifficultyCompletedDictionary[d] = 0;
  }
}

void MinigamesEventsManager::Update() {
  // Sums frame lengths while painting is open: 60 frames of 0.05 seconds add 3 seconds.
  // AnalyticsActivitySessionTime sends this sum.
  if (UserIsOnPainting()) mTimeUsingPainting += FrameLength();
}

bool MinigamesEventsManager::UserIsOnPainting() const {
  // Both conditions are needed, as the activity is asked for separately from the context. An empty
  // context compares unequal to Minigame, so no time is counted while no context is known.
  return AnalyticsHooks::Context() == GameContextId::Minigame && AnalyticsHooks::Activity() == ActivityID::PaintingGame;
}

void MinigamesEventsManager::AnalyticsActivitiesTotal(std::string_view activity) {
  SendText(Ids::ActivitiesTotal, "Activity", activity);
}

// Counts an opened activity and sends the new count. The switch picks the id suffix and the
// counter together, so a new activity needs both in its case. The counters are per activity, not
// per realm: a jigsaw opened in Sabrae and then one in Ulvenne send 1 and 2 under two different
// ids.
void MinigamesEventsManager::AnalyticsActivitySessions(ActivityID activity, RealmID realm) {
  std::string_view suffix;
  int* counter = nullptr;
  switch (activity) {
    case ActivityID::JigsawGame: suffix = Ids::JigsawOpened; counter = &mJigsawOpen; break;
    case ActivityID::StickersGame: suffix = Ids::StickerActivityOpened; counter = &mStickersOpen; break;
    case ActivityID::HiddenObjectGame: suffix = Ids::HiddenObjectOpened; counter = &mHOOpen; break;
    case ActivityID::GestureGame: suffix = Ids::GestureActivityOpened; counter = &mGestureOpen; break;
    case ActivityID::WordSearchGame: suffix = Ids::WordSearchOpened; counter = &mWordSearchOpen; break;
    case ActivityID::MusicGame: suffix = Ids::MusicOpened; counter = &mMusicOpen; break;
    case ActivityID::PaintingGame: suffix = Ids::PaintingOpen; counter = &mPaintingOpen; break;
    case ActivityID::DressingUpGame: suffix = Ids::DressUpOpened; counter = &mDressingUpOpen; break;
    case ActivityID::DotToDotGame: suffix = Ids::DotToDotOpen; counter = &mDotToDotOpen; break;
    case ActivityID::CatchGame: suffix = Ids::CatchGameOpened; counter = &mCatchGameOpen; break;
    case ActivityID::MatchingPairsGame: suffix = Ids::MatchingPairsOpened; counter = &mMatchingPairsOpen; break;
    case ActivityID::IceSculptureGame: suffix = Ids::IceSculptureID; counter = &mIceSculptureOpen; break;
    // Leaves before the counter is used; it is still null for an activity without a case.
    default: return;
  }
  Send(Cat(RealmName(realm), suffix), "Opened", ++*counter);
}

// Reports a started game with its running number and the picture used. Activities other than these
// three send nothing here; jigsaws, word searches and hidden objects report their starts in
// methods of their own.
void MinigamesEventsManager::AnalyticsPlayedGames(ActivityID activity, std::string_view imageName, RealmID realm) {
  std::string_view suffix;
  int* counter = nullptr;
  switch (activity) {
    case ActivityID::GestureGame: suffix = Ids::GestureStarted; counter = &mGestureStarted; break;
    case ActivityID::DotToDotGame: suffix = Ids::DotToDotStarted; counter = &mDotToDotStarted; break;
    case ActivityID::PaintingGame: suffix = Ids::PaintingStarted; counter = &mPaintingStarted; break;
    default: return;
  }
  // The count is raised while the parameter is built, so the first game is sent as 1.
  const AnalyticsParameter parameters[] = {AnalyticsParameter::Integer("Games_Played", ++*counter),
                                           AnalyticsParameter::Text("Image", imageName)};
  SendList(Cat(RealmName(realm), suffix), parameters);
}

// The counterpart of AnalyticsPlayedGames for finished games, with separate counters. Painting has
// a start there but no completion here, so a call for it returns without an event.
void MinigamesEventsManager::AnalyticsTotalCompletedGames(ActivityID activity, RealmID realm, std::string_view imageName) {
  std::string_view suffix;
  int* counter = nullptr;
  switch (activity) {
    case ActivityID::GestureGame: suffix = Ids::GestureCompleted; counter = &mGestureCompleted; break;
    case ActivityID::DotToDotGame: suffix = Ids::DotToDotCompleted; counter = &mDotToDotCompleted; break;
    default: return;
  }
  const AnalyticsParameter parameters[] = {AnalyticsParameter::Integer("Games_Completed", ++*counter),
                                           AnalyticsParameter::Text("Image", imageName)};
  SendList(Cat(RealmName(realm), suffix), parameters);
}

// Sends the time of one game as the caller measured it. Nothing is summed or stored, in contrast
// to the session times below.
void MinigamesEventsManager::AnalyticsTimeToCompleteActivity(ActivityID activity, float time, RealmID realm) {
  std::string_view suffix;
  switch (activity) {
    case ActivityID::DotToDotGame: suffix = Ids::DotToDotTime; break;
    case ActivityID::PaintingGame: suffix = Ids::PaintingTime; break;
    default: return;
  }
  SendSeconds(Cat(RealmName(realm), suffix), "Seconds", time);
}

void MinigamesEventsManager::AnalyticsSessionCompletedGames(ActivityID activity, int completedGames, RealmID realm) {
  std::string_view suffix;
  switch (activity) {
    case ActivityID::JigsawGame: suffix = Ids::JigsawPlays; break;
    case ActivityID::GestureGame: suffix = Ids::GesturePlays; break;
    // Painting ignores the caller's number and sends the count that ModifyPaintingGamesPlayed
    // keeps; the other activities send what they are given.
    case ActivityID::PaintingGame: suffix = Ids::PaintingPlays; completedGames = mPaintingPlayed; break;
    case ActivityID::DotToDotGame: suffix = Ids::DotToDotPlays; break;
    default: return;
  }
  Send(Cat(RealmName(realm), suffix), "Games_Completed", completedGames);
}

void MinigamesEventsManager::AnalyticsActivitySessionTime(ActivityID activity, float time, RealmID realm) {
  std::string_view suffix;
  switch (activity) {
    case ActivityID::JigsawGame: suffix = Ids::JigsawTimeSession; break;
    case ActivityID::StickersGame: suffix = Ids::StickerAverageTime; break;
    case ActivityID::GestureGame: suffix = Ids::GestureAvTimeSession; break;
    case ActivityID::MusicGame: suffix = Ids::MusicAverageTime; break;
    // Painting replaces the caller's time with the sum gathered in Update, so the argument has no
    // effect for it.
    case ActivityID::PaintingGame: suffix = Ids::PaintingTimeSession; time = mTimeUsingPainting; break;
    case ActivityID::DressingUpGame: suffix = Ids::DressUpAverageTimeSession; break;
    case ActivityID::DotToDotGame: suffix = Ids::DotToDotTimeSession; break;
    default: return;
  }
  SendSeconds(Cat(RealmName(realm), suffix), "Seconds", time);
}

// Reports a jigsaw's start or completion by its size, with the picture's name as the text. The
// piece count argument is not used. A size without a case sends nothing and leaves the counters as
// they are.
void MinigamesEventsManager::AnalyticsJigsawGamesStartedOrCompleted(JigsawSize size, int /*number*/, bool isCompleted,
                                                                    RealmID realm, std::string_view imagenName) {
  // Only starts are diverted. A completion in the event realm goes on to the common code below and
  // is sent like that of any other realm.
  if (realm == RealmID::SarandorEvent && !isCompleted) {
    // The event realm counts its own jigsaw starts.
    if (EventsManager* events = EventsManager::Get(); events && events->GetSarandorEventManager())
      events->GetSarandorEventManager()->OnJigsawEntered();
    // Returns even when the event manager is absent, so such a start is then not reported at all.
    return;
  }
  std::string_view started, completed;
  // Points at the completion counter of the chosen size. It is set for starts too but raised only
  // for completions.
  int* counter = nullptr;
  switch (size) {
    case JigsawSize::FourPieces:
      started = Ids::JigsawFourPieceStarted; completed = Ids::JigsawFourPieceCompleted; counter = &mFourPiecesCompleted;
      break;
    case JigsawSize::SixPieces:
      started = Ids::JigsawSixPieceStarted; completed = Ids::JigsawSixPieceCompleted; counter = &mSixPiecesCompleted;
      break;
    case JigsawSize::EightPieces:
      started = Ids::JigsawEightPieceStarted; completed = Ids::JigsawEightPieceCompleted; counter = &mEightPiecesCompleted;
      break;
    case JigsawSize::TwentyPieces:
      started = Ids::JigsawTwentyPieceStarted; completed = Ids::JigsawTwentyPieceCompleted;
      counter = &mTwentyPiecesCompleted;
      break;
    default: return;
  }
  if (isCompleted) {
    // The tally is kept apart from the event, which carries only the picture's name.
    // ResetJigsawCompleted sets it back to 0.
    ++*counter;
    SendText(Cat(RealmName(realm), completed), "Jigsaw_Completed", imagenName);
  } else {
    SendText(Cat(RealmName(realm), started), "Jigsaw_Started", imagenName);
  }
}

void MinigamesEventsManager::AnalyticsJigsawSessionTime(JigsawSize size, float time, RealmID realm) {
  std::string_view suffix;
  switch (size) {
    case JigsawSize::FourPieces: suffix = Ids::JigsawFourPieceAverageTime; break;
    case JigsawSize::SixPieces: suffix = Ids::JigsawSixPieceAverageTime; break;
    case JigsawSize::EightPieces: suffix = Ids::JigsawEightPieceAverageTime; break;
    case JigsawSize::TwentyPieces: suffix = Ids::JigsawTwentyPieceAverageTime; break;
    default: return;
  }
  SendSeconds(Cat(RealmName(realm), suffix), "Seconds", time);
}

// Sends the caller's number of saved pictures. Only dressing up and stickers have an id for it;
// other activities are left out.
void MinigamesEventsManager::AnalyticsSessionScreenShots(ActivityID activity, int numberScreenShots, RealmID realm) {
  std::string_view suffix;
  switch (activity) {
    case ActivityID::DressingUpGame: suffix = Ids::DressUpImagesSaved; break;
    case ActivityID::StickersGame: suffix = Ids::StickerActivitySaved; break;
    default: return;
  }
  Send(Cat(RealmName(realm), suffix), "ScreenShots_Taken", numberScreenShots);
}

// Reports a word search by difficulty. Only completions raise a counter here; the value sent with
// a start is the open count that AnalyticsActivitySessions keeps, so that method has to run first
// for it to include the current game.
void MinigamesEventsManager::AnalyticsWordSearchGamesStartedOrCompleted(Difficulty difficulty, int /*number*/,
                                                                        bool isCompleted, RealmID realm) {
  std::string_view started, completed;
  int* counter = nullptr;
  switch (difficulty) {
    case Difficulty::Easy: started = Ids::WordSearchEasyStarted; completed = Ids::WordSearchEasyCompleted; counter = &mEasyCompleted; break;
    case Difficulty::Medium: started = Ids::WordSearchMediumStarted; completed = Ids::WordSearchMediumCompleted; counter = &mMediumCompleted; break;
    case Difficulty::Hard: started = Ids::WordSearchHardStarted; completed = Ids::WordSearchHardCompleted; counter = &mHardCompleted; break;
    default: return;
  }
  if (isCompleted)
    Send(Cat(RealmName(realm), completed), "WordSearch_Completed", ++*counter);
  else
    Send(Cat(RealmName(realm), started), "WordSearch_Started", mWordSearchOpen);
}

void MinigamesEventsManager::AnalyticsWordSearchSessionTime(Difficulty difficulty, float time, RealmID realm) {
  std::string_view suffix;
  switch (difficulty) {
    case Difficulty::Easy: suffix = Ids::WordSearchEasyAverageTime; break;
    case Difficulty::Medium: suffix = Ids::WordSearchMediumAverageTime; break;
    case Difficulty::Hard: suffix = Ids::WordSearchHardAverageTime; break;
    default: return;
  }
  SendSeconds(Cat(RealmName(realm), suffix), "Seconds", time);
}

// The id is fixed to one realm, so this event takes no realm and uses no name prefix.
void MinigamesEventsManager::AnalyticsStickersZoomButtonsPressed() {
  Send(Ids::SabraeStickerZoomTotal, "Buttons_Pressed", ++mStickersZoomPressed);
}

// The number matters only for a start, which sends it unchanged. A completion ignores it and sends
// its own running count for the clue type, so the third finished word game sends 3 whatever the
// caller passed.
void MinigamesEventsManager::AnalyticsHOGamesStartedOrCompleted(ClueType type, int number, bool isCompleted,
                                                                RealmID realm) {
  std::string_view started, completed;
  int* counter = nullptr;
  switch (type) {
    case ClueType::Word: started = Ids::HiddenObjectWordsStarted; completed = Ids::HiddenObjectWordsCompleted; counter = &mHOWordsCompleted; break;
    case ClueType::Picture: started = Ids::HiddenObjectPicturesStarted; completed = Ids::HiddenObjectPicturesCompleted; counter = &mHOPicturesCompleted; break;
    default: return;
  }
  if (isCompleted)
    Send(Cat(RealmName(realm), completed), "HiddenObject_Completed", ++*counter);
  else
    Send(Cat(RealmName(realm), started), "HiddenObject_Started", number);
}

void MinigamesEventsManager::AnalyticsHOSessionTime(ClueType type, float time, RealmID realm) {
  std::string_view suffix;
  switch (type) {
    case ClueType::Word: suffix = Ids::HiddenObjectWordsAverageTime; break;
    case ClueType::Picture: suffix = Ids::HiddenObjectPicturesAverageTime; break;
    default: return;
  }
  SendSeconds(Cat(RealmName(realm), suffix), "Seconds", time);
}

// Counts starts and completions per difficulty for the two games whose level arrives as a plain
// number. The number is cast to the game's own enum, so the same value can mean different levels
// in the two games. The chosen dictionary supplies the count, and game, level and outcome make up
// the id.
void MinigamesEventsManager::DifficultyGameCompletedOrStarted(RealmID realm, ActivityID activity, int difficulty,
                                                              bool isCompleted) {
  std::string_view game, level;
  int* count = nullptr;
  if (activity == ActivityID::MatchingPairsGame) {
    const auto d = static_cast<MatchingPairDifficulty>(difficulty);
    // Must come before the dictionary is touched: indexing with an unknown value would add an
    // entry for it, and the id would have an empty level.
    if (!IsMember(d)) return;
    auto& map = isCompleted ? MatchingPairsDifficultyCompletedDictionary : MatchingPairsDifficultyStartedDictionary;
    game = Ids::MatchingPairsID;
    level = engine::EnumName(d);
    count = &map[d];
  } else if (activity == ActivityID::CatchGame) {
    const auto d = static_cast<CatchGameDifficulty>(difficulty);
    if (!IsMember(d)) return;
    auto& map = isCompleted ? CatchGameDifficultyCompletedDictionary : CatchGameDifficultyStartedDictionary;
    game = Ids::CatchGameID;
    level = engine::EnumName(d);
    count = &map[d];
  } else {
    return;
  }
  *count += 1;
  std::string id = Cat(RealmName(realm), game);
  // For an easy matching-pairs game that was finished, this adds "_Easy_Completed" after the realm
  // and game.
  id.append("_").append(level).append("_").append(isCompleted ? "Completed" : "Started");
  Send(id, "TotalThisSession", *count);
}

// Keeps the count that AnalyticsSessionCompletedGames sends for painting. A reset must come after
// that report, or the report says 0.
void MinigamesEventsManager::ModifyPaintingGamesPlayed(bool reset) {
  if (reset)
    mPaintingPlayed = 0;
  else
    ++mPaintingPlayed;
}

void MinigamesEventsManager::ResetJigsawCompleted() {
  mFourPiecesCompleted = mSixPiecesCompleted = mEightPiecesCompleted = mTwentyPiecesCompleted = 0;
}

// ---------------------------------------------------------------- storybook

void StoryBookEventsManager::Update() {
  // Time grows only while the context is Storybook; AnalyticsTimeOnStoryBook sends the sum so far
  // without clearing it.
  if (IsInStoryBook()) mTimeOnStoryBook += FrameLength();
}

// Sends the page counts when the component is disabled: the sum first, then one event for each of
// the two realms that make it up. The counts are not cleared, so being disabled again sends them
// once more.
void StoryBookEventsManager::OnDisable() {
  AnalyticsStoryBookTotalPagesPerSession();
  AnalyticsStoryBookPagesPerSession(RealmID::Sabrae);
  AnalyticsStoryBookPagesPerSession(RealmID::Ulvenne);
}

bool StoryBookEventsManager::IsInStoryBook() const { return AnalyticsHooks::Context() == GameContextId::Storybook; }

void StoryBookEventsManager::AnalyticsStoryBookChapterFromContents() {
  Send(Cat(CurrentRealmName(), Ids::SotyrbookChapterSelectTotal), "Opened", ++mStoryBookChapterFromContents);
}
void StoryBookEventsManager::AnalyticsStoryBookOpened(std::string_view storyBookId) {
  SendText(Ids::StorybookOpened, "bookID", storyBookId);
}
// The id uses the realm current at the time of the call, though the time itself is summed over all
// realms.
void StoryBookEventsManager::AnalyticsTimeOnStoryBook() {
  SendSeconds(Cat(CurrentRealmName(), Ids::StorybookTimeSpentTotal), "Seconds", mTimeOnStoryBook);
}
void StoryBookEventsManager::AnalyticsStoryBookTotalPagesPerSession() {
  // With 3 pages in Sabrae and 2 in Ulvenne this sends 5. A realm that gets a page counter of its
  // own has to be added here as well.
  Send("Total_Storybook_pgsUnlocked_sess", "Pages", mSabraeStoryBookPagesUnlocked + mUlvenneStoryBookPagesUnlocked);
}
// A realm without a page counter still sends its event, with 0 pages.
void StoryBookEventsManager::AnalyticsStoryBookPagesPerSession(RealmID realm) {
  const int pages = realm == RealmID::Ulvenne  ? mUlvenneStoryBookPagesUnlocked
                    : realm == RealmID::Sabrae ? mSabraeStoryBookPagesUnlocked
                                               : 0;
  Send(Cat(RealmName(realm), "_Storybook_pgsUnlocked_sess"), "Pages", pages);
}
void StoryBookEventsManager::AnalyticsStoryBookOpenedFromRealm() {
  // The 0 is a fixed value, not a count: the event itself is the message. Other events in these
  // managers that pass 0 work the same way.
  Send(Cat(CurrentRealmName(), Ids::StorybookOpenedFromRealmTotal), "Opened", 0);
}
void StoryBookEventsManager::AnalyticsStoryBookOpenedFromRealmSelect() {
  Send(Cat(CurrentRealmName(), Ids::StorybookOpenedFromRealmSelect), "Opened", ++mStoryBookOpenedFromHub);
}
void StoryBookEventsManager::AnalyticsRealmSelectOpenedFromHubButton() {
  Send(Ids::RealmSelectOpenedFromHubButton, "Opened", 0);
}
// Each announced realm has its own id and its own counter; a value without a case sends nothing.
void StoryBookEventsManager::AnalyticsStoryBookComingSoonAccessed(ComingSoonRealm realm) {
  switch (realm) {
    case ComingSoonRealm::Ulvenne: Send(Ids::UlvenneComingSoon, "Accessed", ++mComingSoonUlvenne); break;
    case ComingSoonRealm::Maxovars: Send(Ids::MaxovarsComingSoon, "Accessed", ++mComingSoonMaxovars); break;
    case ComingSoonRealm::Zintobo: Send(Ids::ZintoboComingSoon, "Accessed", ++mComingSoonZintobo); break;
    default: break;
  }
}
void StoryBookEventsManager::AnalyticsStoryBookChapterCompleted(int chapterNumber) {
  // The chapter is both part of the id and the value: chapter 3 ends the id in 3 and sends 3, so
  // every chapter is a separate event.
  Send(Cat(CurrentRealmName(), Ids::SotyrbookChapterCompleted) + std::to_string(chapterNumber), "Chapter",
       chapterNumber);
}
// Turns the book into its enum name and goes on to the text overload, so both ways of calling log
// and send alike.
void StoryBookEventsManager::AnalyticsStoryBookRead(StoryBookID bookID) { AnalyticsStoryBookRead(engine::EnumName(bookID)); }
void StoryBookEventsManager::AnalyticsStoryBookRead(std::string_view name) {
  engine::Log::Info(Cat(Cat("AnalyticsStoryBookRead( ", name), " )"));
  SendText(Ids::StorybookRead, "BookID", name);
}
void StoryBookEventsManager::AnalyticsStoryBookDownloaded(StoryBookID bookID) {
  const std::string_view name = engine::EnumName(bookID);
  engine::Log::Info(Cat(Cat("AnalyticsStoryBookDownloaded( ", name), " )"));
  SendText(Ids::StorybookDownloaded, "BookID", name);
}
void StoryBookEventsManager::AnalyticsRealmSelectOpened() { Send(Ids::RealmSelectOpened, "Opened", 0); }
void StoryBookEventsManager::AnalyticsRealmSelectTime() {
  // Measures from the stored start time, which therefore has to be set when the realm selection
  // opens. Each call sends the whole span since then.
  SendSeconds(Ids::RealmSelectTimeTotal, "Time", Now() - mStartTime);
}
void StoryBookEventsManager::AnalyticsRealmSelectCharacterTabSelected() {
  Send(Ids::RealmSelectCharacterTabSelected, "total", ++mCharacterTabSelected);
}
void StoryBookEventsManager::AnalyticsRealmSelectActivityTabSelected() {
  Send(Ids::RealmSelectActivityTabSelected, "total", ++mActivityTabSelected);
}
void StoryBookEventsManager::AnalyticsRealmSelectStorybookTabSelected() {
  Send(Ids::RealmSelectStorybookTabSelected, "total", ++mStorybookTabSelected);
}
// Raises the count that the page reports send later; no event goes out here. Realms other than
// these two are ignored.
void StoryBookEventsManager::UpdateUnlockedPages(RealmID realm) {
  if (realm == RealmID::Ulvenne) ++mUlvenneStoryBookPagesUnlocked;
  if (realm == RealmID::Sabrae) ++mSabraeStoryBookPagesUnlocked;
}

// ---------------------------------------------------------------- realms

void RealmsEventsManager::Start() {
  // Only realms entered here are counted by the two methods that follow, and before Start has run
  // they send nothing. emplace leaves an existing entry alone, so running Start again keeps the
  // counts.
  for (RealmID realm : {RealmID::Sabrae, RealmID::Ulvenne, RealmID::Zintobo2, RealmID::Kestrow4, RealmID::Hub})
    RealmAnalyticsDictionary.emplace(realm, RealmsEventsAnalyticParameters{});
}

void RealmsEventsManager::AnalyticsRealmSessions(RealmID realm) {
  auto it = RealmAnalyticsDictionary.find(realm);
  // Looked up with find because indexing would add the unlisted realm and start counting it.
  if (it == RealmAnalyticsDictionary.end()) return;
  Send(Cat(RealmName(realm), Ids::RealmSessions), "Sessions", ++it->second.mSessions);
}

void RealmsEventsManager::AnalyticsRealmCompletedActivities(RealmID realm) {
  auto it = RealmAnalyticsDictionary.find(realm);
  if (it == RealmAnalyticsDictionary.end()) return;
  Send(Cat(RealmName(realm), Ids::RealmActivitiesPerSession), "Completed_Activities", ++it->second.mActivitiesCompleted);
}

// Reports the first thing touched in a realm, once per save when the hooks are set. The hub is not
// among the accepted realms, as HubEventsManager reports it under a fixed id.
void RealmsEventsManager::AnalyticsRealmFirstInteraction(std::string_view name, RealmID realm) {
  if (realm != RealmID::Sabrae && realm != RealmID::Ulvenne && realm != RealmID::Zintobo2 && realm != RealmID::Kestrow4)
    return;
  // The flag is checked before sending and recorded after; recording first would make this check
  // swallow the event.
  if (AnalyticsHooks::FirstInteractionRecorded && AnalyticsHooks::FirstInteractionRecorded(realm)) return;
  SendText(Cat(RealmName(realm), Ids::RealmFirstInteraction), "Name", name);
  // Recorded whether or not an analytics manager was there to take the event, so a dropped first
  // interaction is not sent later.
  if (AnalyticsHooks::RecordFirstInteraction) AnalyticsHooks::RecordFirstInteraction(realm);
}

// Reports a tap on a known character. The ids name their realm themselves, so the current realm
// plays no part. A point without a case sends nothing.
void RealmsEventsManager::AnalyticsRealmInteract(InteractionPoints point) {
  using P = InteractionPoints;
  std::string_view id;
  // Stays 0 for the Ulvenne characters, which have no counter; the Sabrae ones overwrite it with
  // their running count.
  int count = 0;
  switch (point) {
    case P::Grimmal: id = Ids::SabraeGrimmalInteractions; count = ++mSabraeGrimmalInteractions; break;
    case P::Ostrel: id = Ids::SabraeOstrelInteractions; count = ++mSabraeOstrelInteractions; break;
    case P::Brundo: id = Ids::SabraeBrundoInteractions; count = ++mSabraeBrundoInteractions; break;
    case P::Clemmet: id = Ids::SabraeClemmetInteractions; count = ++mSabraeClemmetInteractions; break;
    case P::MrsHollin: id = Ids::SabraeMrsHollinInteractions; count = ++mSabraeMrsHollinInteractions; break;
    case P::Minnet: id = Ids::SabraeMinnetInteractions; count = ++mSabraeMinnetInteractions; break;
    case P::ChefGrenol: id = Ids::SabraeChefGrenolInteractions; count = ++mSabraeChefInteractions; break;
    // From here on the cases set only the id.
    case P::Bimble: id = Ids::UlvenneBimbleInteractions; break;
    case P::Hoska: id = Ids::UlvenneHoskaInteractions; break;
    case P::Dravik: id = Ids::UlvenneDravikInteractions; break;
    case P::Gorrum: id = Ids::UlvenneGorrumInteractions; break;
    case P::Pellan: id = Ids::UlvennePellanInteractions; break;
    case P::GrandVorn: id = Ids::UlvenneGrandVornInteractions; break;
    case P::Crunnel: id = Ids::UlvenneCrunnelInteractions; break;
    case P::Smeel: id = Ids::UlvenneSmeelInteractions; break;
    default: return;
  }
  Send(id, "Interactions", count);
}

// For characters known only by name: the id is put together from the current realm, the name and
// two fixed pieces. The name goes in unchanged, so differently spelled names become different
// events. No count is kept.
void RealmsEventsManager::AnalyticsRealmInteract(std::string_view characterName) {
  std::string id = Cat(CurrentRealmName(), Ids::GenericInteractRealmPostfix);
  id.append(characterName).append(Ids::GenericInteractCharacterPostfix);
  Send(id, "Interactions", 0);
}

void RealmsEventsManager::AnalyticsSabraeChangeCostume() {
  Send(Ids::SabraeCostumeChanged, "Costume_Changed", ++mSabraeCostumeChanged);
}
void RealmsEventsManager::AnalyticsUlvenneChangeCharacter() {
  Send(Cat(CurrentRealmName(), Ids::CharacterChanged), "Character_Changed", 0);
}
void RealmsEventsManager::AnalyticsUlvenne2LoadingTime(float loadingTime) {
  // Sent as text, not as a number, so 1.5 seconds arrive as "1.5". The play time below is sent the
  // same way.
  SendText(Ids::Ulvenne2_Realm_started, "loadingTime", DecimalText(loadingTime));
}
void RealmsEventsManager::AnalyticsUlvenne2PlayTime(float playedTime) {
  SendText(Ids::Ulvenne2_Realm_avg_time_session, "playTime", DecimalText(playedTime));
}
void RealmsEventsManager::AnalyticsWelcomePopUps() { Send(Ids::WelcomePopUpShow, "Welcome_PopUps", 0); }
void RealmsEventsManager::AnalyticsGiftsClaimed(std::string_view dayNumber) {
  SendText(Ids::ClaimedGift, "Date", dayNumber);
}
void RealmsEventsManager::AnalyticsMainMenuContinuePlaying() { Send(Ids::MainMenuContinuePlaying); }
void RealmsEventsManager::AnalyticsMainMenuRealmChosen(RealmID realm) {
  // Here the realm's name comes last, after the prefix, and the event has no parameter: the choice
  // can be read only from the id.
  Send(Cat(Ids::MainMenuChosenPrefix, RealmName(realm)));
}
void RealmsEventsManager::AnalyticsMainMenuRealmViewArrowsClicked() { Send(Ids::MainMenuBookViewArrowUsed); }
void RealmsEventsManager::AnalyticsMainMenuChoiceClicked(std::string_view choiceSelected) {
  SendText(Ids::MainMenuChoice, "MenuChoice", choiceSelected);
}

// ---------------------------------------------------------------- hub

void HubEventsManager::AnalyticsHubInteractionTotal(HubObject object) {
  // Every counted object has its own id and counter, so the value is the number of times that one
  // object was used.
  switch (object) {
    case HubObject::Blocks: Send(Ids::HubBlocksTotal, "Interactions", ++mBlocksInteractions); break;
    case HubObject::Gramophone: Send(Ids::HubGramophoneTotal, "Interactions", ++mGramophoneInteractions); break;
    case HubObject::TV: Send(Ids::HubTVTotal, "Interactions", ++mTVInteractions); break;
    case HubObject::Broom: Send(Ids::HubBroomTotal, "Interactions", ++mBroomInteractions); break;
    case HubObject::Wheel: Send(Ids::HubWheelTotal, "Interactions", ++mWheelInteractions); break;
    default: break;  // the telescope and the globe are not counted
  }
}

void HubEventsManager::AnalyticsHubFirstInteraction(std::string_view name) {
  // Works like the realms' first interaction but with the Hub flag, so touching something in the
  // hub leaves the realms' flags open.
  if (AnalyticsHooks::FirstInteractionRecorded && AnalyticsHooks::FirstInteractionRecorded(RealmID::Hub)) return;
  SendText(Ids::HubFirstInteraction, "Name", name);
  if (AnalyticsHooks::RecordFirstInteraction) AnalyticsHooks::RecordFirstInteraction(RealmID::Hub);
}

// Adds the time since the stored start to the screen's total and sends the total, not the single
// visit: TV visits of 30 and 45 seconds send 30 and then 75. The start time must be set on
// entering the screen, because this method reads it but does not move it.
void HubEventsManager::AnalyticsTimePerSesion(Context screen) {
  float* total = nullptr;
  switch (screen) {
    case Context::Hub: total = &mHubTimePerSession; break;
    case Context::TV: total = &mTVTimePerSession; break;
    case Context::Sabrae: total = &mSabraeTimePerSession; break;
    case Context::Ulvenne: total = &mUlvenneTimePerSession; break;
    case Context::Zintobo: total = &mZintoboTimePerSession; break;
    case Context::Kestrow4: total = &mKestrow4TimePerSession; break;
    // Screens without a total end here, before the null pointer could be used.
    default: return;
  }
  *total += Now() - mStartTime;
  // The id starts with the enum's name of the screen instead of a realm name, since the TV is a
  // screen but no realm. Renaming an enumerator would thus change the event id.
  SendSeconds(Cat(engine::EnumName(screen), Ids::RealmTimePerSession), "Seconds", *total);
}

void HubEventsManager::AnalyticsHubTotalReturns(std::string_view prevContext) {
  SendText(Ids::HubTotalReturns, "Scene", prevContext);
}

// ---------------------------------------------------------------- parents' corner

void ParentsCornerEventsManager::AnalyticsParentsCornerOpened() {
  Send(Ids::GrownUpCornerOpened, "Opened", ++mParentsCornerOpened);
}
void ParentsCornerEventsManager::AnalyticsParentsCornerTimePerSession() {
  // Adds the span since the stored time to the running total, so that time has to be set anew for
  // each visit. The event carries the total of all visits.
  mParentsCornerTime += Now() - mCurrentTime;
  SendSeconds(Ids::GrownUpsTimeTotal, "Time", mParentsCornerTime);
}
// The preset is the position of the choice: 0, 1 and 2 stand for 10, 20 and 30 minutes and 3 for
// unlimited. Each has its own count, and other values are ignored. Reordering the choices means
// reordering these cases.
void ParentsCornerEventsManager::ReportGameLength(int preset) {
  switch (preset) {
    case 0: Send(Ids::GrownUpCornerGameLength10Mins, "Game_Length_Changed", ++mParentsCorner10mins); break;
    case 1: Send(Ids::GrownUpCornerGameLength20Mins, "Game_Length_Changed", ++mParentsCorner20mins); break;
    case 2: Send(Ids::GrownUpCornerGameLength30Mins, "Game_Length_Changed", ++mParentsCorner30mins); break;
    case 3: Send(Ids::GrownUpCornerGameLengthUnlimitedTotal, "Game_Length_Changed", ++mParentsCornerUnlimited); break;
    default: break;
  }
}
void ParentsCornerEventsManager::AnalyticsParentsCornerCreditsOpened() {
  Send(Ids::GrownUpsCornerCreditsTotal, "Opened", ++mParentsCornerCreditsOpened);
}
void ParentsCornerEventsManager::AnalyticsParentsCornerEmailsSuccesfull() {
  Send(Ids::GrownUpCornerEmailTotal, "Email_Success", ++mParentsCornerSuccessfull);
}
void ParentsCornerEventsManager::AnalyticsParentsCornerPinpad() {
  // Counts how often the pin pad was shown; the event does not say whether the entry succeeded.
  Send(Ids::GrownUpCornerAttempts, "Prompted_PinPad", ++mNumberOfPromptPinPad);
}
void ParentsCornerEventsManager::AnalyticsParentsCornerMoreInfoOpened() {
  Send(Ids::GrownUpCornerMoreInfoTotal, "Opened", ++mParentsCornerMoreInfoOpened);
}
void ParentsCornerEventsManager::AnalyticsParentsCornerRatedButtonsTapped() {
  Send(Ids::GrownUpCornerRatedTotal, "Tapped", ++mParentsCornerRatedTapped);
}
void ParentsCornerEventsManager::AnalyticsParentsCornerGameLengthInteractions() {
  // Counts handling of the setting as such, separately from the counts per chosen length in
  // ReportGameLength.
  Send(Ids::GrownUpCornerGameLengthTotal, "Game_Length_Interactions", ++mParentsCornerGameLength);
}
void ParentsCornerEventsManager::AnalyticsParentsCornerPermissionChanged() {
  Send(Ids::GrownUpCornerGamePermissionsTotal, "Permissions_Changed", ++mParentsCornerPermissions);
}
void ParentsCornerEventsManager::AnalyticsSocialMedia(SocialMedia media) {
  // An unnamed value would leave a gap in the id where the network's name belongs, so nothing is
  // sent for it.
  if (!IsMember(media)) return;
  std::string id = Cat(Ids::GrownUpsSocialMedia, engine::EnumName(media));
  id.append("_total");
  Send(id, "Clicked", 0);
}

// ---------------------------------------------------------------- main menu

void MainMenuEventsManager::AnalyticsCrossPromoShown() { Send(Ids::CrossPromo_ScreenShown); }
// Sent without a parameter, like the event for showing the screen; how often it happened has to be
// read from the number of events.
void MainMenuEventsManager::AnalyticsCrossPromoUserClicked() { Send(Ids::CrossPromo_UserClicked); }

}  // namespace OmrikVault
