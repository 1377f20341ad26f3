/*
 * Pins down the exact events that the event managers send: their ids, parameter names, values and
 * order. Three tests are tables of steps; a step calls one or more manager methods and lists the
 * lines they should add to the sink, and Run compares the two. The steps of a test share one set
 * of managers, so session counters carry over and the order of steps is part of the expectation.
 * The last test instead steps the engine by a known number of frames and checks the times that the
 * managers worked out.
 */
#include "services/analytics/EventManagers.h"

#include <functional>

#include "AnalyticsTestSupport.h"

namespace {

using namespace OmrikVault;
using nlohmann::json;
using Mini = MinigamesEventsManager;

struct Sent {
  std::string id;
  // An entry written as {} leaves this null, which Run takes to mean an event with an empty params
  // object.
  json params;
};

struct Step {
  std::string what;
  std::function<void()> op;
  // In the order of sending. An empty list is a check too: the step must add no line at all.
  std::vector<Sent> expected;
};

class EventManagersTest : public analyticstest::AnalyticsFixture {
 protected:
  // Start-up is finished before a test body begins, so the tables do not depend on the dependency
  // check. Lines that start-up may have written do not matter either, because Run compares only
  // what a step adds.
  void SetUp() override { StartAnalytics(); }

  // Runs each step and checks the lines it added to the sink: ids, parameter names and values.
  void Run(const std::vector<Step>& steps) {
    // Works on the difference in the sink: it notes the line count, runs the step, reads the file
    // again and compares the lines from the old count onwards. With 5 lines before and 2 expected,
    // it looks at indexes 5 and 6.
    for (const Step& step : steps) {
      // Adds the step's name to the failure output, as the checks below are the same source lines
      // for each step.
      SCOPED_TRACE(step.what);
      const std::size_t before = Lines().size();
      step.op();
      const std::vector<json> lines = Lines();
      // An assertion rather than an expectation, because the loop below indexes by the expected
      // size. On a mismatch it leaves Run, so the later steps do not run, but the calling test
      // goes on after Run.
      ASSERT_EQ(lines.size() - before, step.expected.size());
      for (std::size_t i = 0; i < step.expected.size(); ++i) {
        const json& line = lines[before + i];
        EXPECT_EQ(line["event"], step.expected[i].id);
        // The whole object is compared, so an extra parameter fails as well as a missing one.
        // nlohmann compares numbers by value across integer and floating types, but a number and a
        // string with the same digits differ.
        EXPECT_EQ(line["params"], step.expected[i].params.is_null() ? json::object() : step.expected[i].params);
      }
    }
  }
  // These accessors dereference the hub's pointers unchecked. They rely on the fixture having
  // called CreateSubManagers.
  Mini& mini() { return *events->GetMinigamesEventsManager(); }
  StoryBookEventsManager& book() { return *events->GetStoryBookEventsManager(); }
  RealmsEventsManager& realms() { return *events->GetRealmsEventsManager(); }
  HubEventsManager& hub() { return *events->GetHubEventsManager(); }
  ParentsCornerEventsManager& corner() { return *events->GetParentsCornerEventsManager(); }
  SarandorEventEventsManager& sarandor() { return *events->GetSarandorEventManager(); }
  MainMenuEventsManager& menu() { return *events->GetMainMenuEventsManager(); }
};

TEST_F(EventManagersTest, MinigameEventsCarryTheirIdsParametersAndCounts) {
  const RealmID S = RealmID::Sabrae, U = RealmID::Ulvenne;
  using A = ActivityID;
  // The lambdas capture by reference, which holds because Run calls them before this test body
  // ends. Counters build up from step to step: Catch opens twice for Opened 1 and then 2, and
  // later word search steps rest on the openings made here. Moving or adding a step can change the
  // numbers expected further down.
  std::vector<Step> steps = {
      {"total", [&] { mini().AnalyticsActivitiesTotal("Jigsaw"); }, {{"Activities_triggered_total", {{"Activity", "Jigsaw"}}}}},
      {"catch opened", [&] { mini().AnalyticsActivitySessions(A::CatchGame, U); }, {{"Ulvenne_Catch_opened", {{"Opened", 1}}}}},
      {"catch again", [&] { mini().AnalyticsActivitySessions(A::CatchGame, U); }, {{"Ulvenne_Catch_opened", {{"Opened", 2}}}}},
      {"pairs opened", [&] { mini().AnalyticsActivitySessions(A::MatchingPairsGame, S); }, {{"Sabrae_MatchPairs_opened", {{"Opened", 1}}}}},
      {"maze sends nothing", [&] { mini().AnalyticsActivitySessions(A::MazeGame, S); }, {}},
      {"the other openings", [&] {
         // Ten kinds of activity, each opened for the first time in this realm, so each reports 1.
         // The ids do not follow one pattern: paintings and dotToDot start in lower case and
         // IceSculpture has no _opened ending. They are matched letter for letter.
         for (A a : {A::JigsawGame, A::StickersGame, A::HiddenObjectGame, A::GestureGame, A::WordSearchGame, A::MusicGame,
                     A::PaintingGame, A::DressingUpGame, A::DotToDotGame, A::IceSculptureGame})
           mini().AnalyticsActivitySessions(a, S);
       },
       {{"Sabrae_Jigsaw_opened", {{"Opened", 1}}}, {"Sabrae_StickersActivity_opened", {{"Opened", 1}}},
        {"Sabrae_HiddenObj_opened", {{"Opened", 1}}}, {"Sabrae_Gesture_opened", {{"Opened", 1}}},
        {"Sabrae_Wordsearch_opened", {{"Opened", 1}}}, {"Sabrae_MusicActivity_opened", {{"Opened", 1}}},
        {"Sabrae_paintings_opened", {{"Opened", 1}}}, {"Sabrae_DressUp_opened", {{"Opened", 1}}},
        {"Sabrae_dotToDot_opened", {{"Opened", 1}}}, {"Sabrae_IceSculpture", {{"Opened", 1}}}}},
      {"played", [&] {
         mini().AnalyticsPlayedGames(A::GestureGame, "star", S);
         mini().AnalyticsPlayedGames(A::DotToDotGame, "cat", S);
         mini().AnalyticsPlayedGames(A::PaintingGame, "sun", S);
         // Colouring has no started event, so four calls give three lines.
         mini().AnalyticsPlayedGames(A::ColoringGame, "x", S);
       },
       {{"Sabrae_Gesture_started", {{"Games_Played", 1}, {"Image", "star"}}},
        {"Sabrae_dotToDot_started", {{"Games_Played", 1}, {"Image", "cat"}}},
        {"Sabrae_paintings_started", {{"Games_Played", 1}, {"Image", "sun"}}}}},
      {"completed", [&] {
         mini().AnalyticsTotalCompletedGames(A::DotToDotGame, S, "cat");
         mini().AnalyticsTotalCompletedGames(A::GestureGame, S, "star");
         // A completed painting sends nothing here. The painting count is kept through
         // ModifyPaintingGamesPlayed and reported per session, as a later step shows.
         mini().AnalyticsTotalCompletedGames(A::PaintingGame, S, "sun");
       },
       {{"Sabrae_dotToDot_completed", {{"Games_Completed", 1}, {"Image", "cat"}}},
        {"Sabrae_Gesture_completed", {{"Games_Completed", 1}, {"Image", "star"}}}}},
      {"time to complete", [&] {
         // 12.5 has an exact float form, so it equals the expected double without a tolerance.
         // Keep to such values when adding timed cases.
         mini().AnalyticsTimeToCompleteActivity(A::DotToDotGame, 12.5f, S);
         mini().AnalyticsTimeToCompleteActivity(A::PaintingGame, 3.0f, S);
         // The jigsaw is left out of this event; its times go by puzzle size through
         // AnalyticsJigsawSessionTime.
         mini().AnalyticsTimeToCompleteActivity(A::JigsawGame, 3.0f, S);
       },
       {{"Sabrae_dotToDot_avg_time", {{"Seconds", 12.5}}}, {"Sabrae_painting_avg_time", {{"Seconds", 3.0}}}}},
      {"plays per session", [&] {
         // Passing false adds one painting, so two calls make 2. The painting line below then
         // reports 2 and not the argument 3, while jigsaw, gesture and dot-to-dot report the
         // argument. The music game sends nothing, which leaves four lines from five calls.
         mini().ModifyPaintingGamesPlayed(false);
         mini().ModifyPaintingGamesPlayed(false);
         for (A a : {A::JigsawGame, A::GestureGame, A::PaintingGame, A::DotToDotGame, A::MusicGame})
           mini().AnalyticsSessionCompletedGames(a, 3, S);
         // Passing true sets the painting count back, so the next report says 0 although the
         // argument is again 3.
         mini().ModifyPaintingGamesPlayed(true);
         mini().AnalyticsSessionCompletedGames(A::PaintingGame, 3, S);
       },
       {{"Sabrae_Jigsaw_avg_plays_session", {{"Games_Completed", 3}}}, {"Sabrae_Gesture_avg_plays", {{"Games_Completed", 3}}},
        {"Sabrae_painting_avg_plays_session", {{"Games_Completed", 2}}}, {"Sabrae_dotToDot_avg_plays", {{"Games_Completed", 3}}},
        {"Sabrae_painting_avg_plays_session", {{"Games_Completed", 0}}}}},
      {"session time", [&] {
         // Eight calls give seven lines, as the catch game has no such event. Painting ignores the
         // 4.0 and sends its own measured time. That is 0.0 here, because the fixture's context is
         // empty and no painting time has built up. The timer test covers a total above zero.
         for (A a : {A::JigsawGame, A::StickersGame, A::GestureGame, A::MusicGame, A::PaintingGame, A::DressingUpGame,
                     A::DotToDotGame, A::CatchGame})
           mini().AnalyticsActivitySessionTime(a, 4.0f, S);
       },
       {{"Sabrae_Jigsaw_avg_time_session", {{"Seconds", 4.0}}}, {"Sabrae_StickersActivity_avg_time", {{"Seconds", 4.0}}},
        {"Sabrae_Gesture_avg_time", {{"Seconds", 4.0}}}, {"Sabrae_MusicActivity_avg_time", {{"Seconds", 4.0}}},
        {"Sabrae_painting_avg_time_session", {{"Seconds", 0.0}}}, {"Sabrae_DressUp_avg_time_session", {{"Seconds", 4.0}}},
        {"Sabrae_dotToDot_avg_time_session", {{"Seconds", 4.0}}}}},
      {"jigsaw started and completed", [&] {
         using J = Mini::JigsawSize;
         // The enum value picks the id and the flag picks between started and completed. The image
         // name is the parameter value under either Jigsaw_Started or Jigsaw_Completed, and the
         // number of pieces does not appear in the event.
         mini().AnalyticsJigsawGamesStartedOrCompleted(J::FourPieces, 4, false, S, "owl");
         mini().AnalyticsJigsawGamesStartedOrCompleted(J::SixPieces, 6, false, S, "owl");
         mini().AnalyticsJigsawGamesStartedOrCompleted(J::EightPieces, 8, false, S, "owl");
         mini().AnalyticsJigsawGamesStartedOrCompleted(J::TwentyPieces, 20, false, S, "owl");
         mini().AnalyticsJigsawGamesStartedOrCompleted(J::FourPieces, 4, true, S, "fox");
         mini().AnalyticsJigsawGamesStartedOrCompleted(J::SixPieces, 6, true, S, "fox");
         mini().AnalyticsJigsawGamesStartedOrCompleted(J::EightPieces, 8, true, S, "fox");
         // The completed id for twenty pieces ends in _comp, unlike the three smaller sizes.
         mini().AnalyticsJigsawGamesStartedOrCompleted(J::TwentyPieces, 20, true, S, "fox");
       },
       {{"Sabrae_Jigsaw_fourPiece_started", {{"Jigsaw_Started", "owl"}}}, {"Sabrae_Jigsaw_sixPiece_started", {{"Jigsaw_Started", "owl"}}},
        {"Sabrae_Jigsaw_eightPiece_started", {{"Jigsaw_Started", "owl"}}}, {"Sabrae_Jigsaw_twentyPiece_started", {{"Jigsaw_Started", "owl"}}},
        {"Sabrae_Jigsaw_fourPiece_completed", {{"Jigsaw_Completed", "fox"}}}, {"Sabrae_Jigsaw_sixPiece_completed", {{"Jigsaw_Completed", "fox"}}},
        {"Sabrae_Jigsaw_eightPiece_completed", {{"Jigsaw_Completed", "fox"}}}, {"Sabrae_Jigsaw_twentyPiece_comp", {{"Jigsaw_Completed", "fox"}}}}},
      {"a jigsaw started in the event realm", [&] {
         // The event realm has its own id with no size, image or realm prefix. It is the same id
         // that OnJigsawEntered sends in the realm test.
         mini().AnalyticsJigsawGamesStartedOrCompleted(Mini::JigsawSize::FourPieces, 4, false, RealmID::SarandorEvent, "owl");
       },
       {{"Ombari_Jigsaw_Started", {}}}},
      {"jigsaw time", [&] {
         using J = Mini::JigsawSize;
         // Run in the second realm, which shows that the prefix comes from the realm argument: the
         // fixture's current realm is still Sabrae.
         for (J j : {J::FourPieces, J::SixPieces, J::EightPieces, J::TwentyPieces}) mini().AnalyticsJigsawSessionTime(j, 2.0f, U);
       },
       {{"Ulvenne_Jigsaw_fourPiece_avg_time", {{"Seconds", 2.0}}}, {"Ulvenne_Jigsaw_sixPiece_avg_time", {{"Seconds", 2.0}}},
        {"Ulvenne_Jigsaw_eightPiece_avg_time", {{"Seconds", 2.0}}}, {"Ulvenne_Jigsaw_twentyPiece_avg_time", {{"Seconds", 2.0}}}}},
      {"screenshots", [&] {
         mini().AnalyticsSessionScreenShots(A::DressingUpGame, 4, S);
         mini().AnalyticsSessionScreenShots(A::StickersGame, 2, S);
         // Screenshots are reported for dressing up and stickers; a jigsaw one adds no line.
         mini().AnalyticsSessionScreenShots(A::JigsawGame, 2, S);
       },
       {{"Sabrae_DressUp_images_saved", {{"ScreenShots_Taken", 4}}}, {"Sabrae_Stickers_images_saved", {{"ScreenShots_Taken", 2}}}}},
      {"word search", [&] {
         // The three started events report 1, which matches the one word search opening made so
         // far. The next step tells that apart from a count of starts.
         mini().AnalyticsWordSearchGamesStartedOrCompleted(Difficulty::Easy, 0, false, S);
         mini().AnalyticsWordSearchGamesStartedOrCompleted(Difficulty::Medium, 0, false, S);
         mini().AnalyticsWordSearchGamesStartedOrCompleted(Difficulty::Hard, 0, false, S);
         mini().AnalyticsWordSearchGamesStartedOrCompleted(Difficulty::Easy, 0, true, S);
         mini().AnalyticsWordSearchGamesStartedOrCompleted(Difficulty::Medium, 0, true, S);
         mini().AnalyticsWordSearchGamesStartedOrCompleted(Difficulty::Hard, 0, true, S);
         // Completions are counted by difficulty: the second hard one reports 2, while easy and
         // medium stay at 1.
         mini().AnalyticsWordSearchGamesStartedOrCompleted(Difficulty::Hard, 0, true, S);
         // The experimental difficulty has no event, so eight calls give seven lines.
         mini().AnalyticsWordSearchGamesStartedOrCompleted(Difficulty::Experimental, 0, true, S);
       },
       {{"Sabrae_Wordsearch_easy_started", {{"WordSearch_Started", 1}}}, {"Sabrae_Wordsearch_medium_started", {{"WordSearch_Started", 1}}},
        {"Sabrae_Wordsearch_hard_started", {{"WordSearch_Started", 1}}}, {"Sabrae_Wordsearch_easy_completed", {{"WordSearch_Completed", 1}}},
        {"Sabrae_Wordsearch_medium_completed", {{"WordSearch_Completed", 1}}}, {"Sabrae_Wordsearch_hard_completed", {{"WordSearch_Completed", 1}}},
        {"Sabrae_Wordsearch_hard_completed", {{"WordSearch_Completed", 2}}}}},
      {"word search started after a second opening", [&] {
         // A second opening raises Opened to 2, and both easy starts after it report 2. Were the
         // starts themselves counted, the values would be 2 and then 3, as one easy start came
         // before.
         mini().AnalyticsActivitySessions(A::WordSearchGame, S);
         mini().AnalyticsWordSearchGamesStartedOrCompleted(Difficulty::Easy, 0, false, S);
         mini().AnalyticsWordSearchGamesStartedOrCompleted(Difficulty::Easy, 0, false, S);
       },
       {{"Sabrae_Wordsearch_opened", {{"Opened", 2}}}, {"Sabrae_Wordsearch_easy_started", {{"WordSearch_Started", 2}}},
        {"Sabrae_Wordsearch_easy_started", {{"WordSearch_Started", 2}}}}},
      {"word search time", [&] {
         mini().AnalyticsWordSearchSessionTime(Difficulty::Easy, 1.0f, S);
         mini().AnalyticsWordSearchSessionTime(Difficulty::Medium, 3.0f, S);
         mini().AnalyticsWordSearchSessionTime(Difficulty::Hard, 5.0f, S);
         // As with completions, the experimental difficulty is dropped without a line.
         mini().AnalyticsWordSearchSessionTime(Difficulty::Experimental, 5.0f, S);
       },
       {{"Sabrae_Wordsearch_easy_avg_time", {{"Seconds", 1.0}}}, {"Sabrae_Wordsearch_medium_avg_time", {{"Seconds", 3.0}}},
        {"Sabrae_Wordsearch_hard_avg_time", {{"Seconds", 5.0}}}}},
      {"zoom", [&] { mini().AnalyticsStickersZoomButtonsPressed(); }, {{"_Stickers_zoom_total", {{"Buttons_Pressed", 1}}}}},
      {"hidden object", [&] {
         // A started event passes on the number it is given, here 5 and 6. A completed event
         // ignores that number and reports a count of its own for the clue type, so both
         // completions say 1.
         mini().AnalyticsHOGamesStartedOrCompleted(ClueType::Word, 5, false, S);
         mini().AnalyticsHOGamesStartedOrCompleted(ClueType::Picture, 6, false, S);
         mini().AnalyticsHOGamesStartedOrCompleted(ClueType::Word, 5, true, S);
         mini().AnalyticsHOGamesStartedOrCompleted(ClueType::Picture, 6, true, S);
         mini().AnalyticsHOSessionTime(ClueType::Word, 7.0f, S);
         mini().AnalyticsHOSessionTime(ClueType::Picture, 8.0f, S);
       },
       {{"Sabrae_HiddenObj_words_started", {{"HiddenObject_Started", 5}}}, {"Sabrae_HiddenObj_pictures_started", {{"HiddenObject_Started", 6}}},
        {"Sabrae_HiddenObj_words_completed", {{"HiddenObject_Completed", 1}}}, {"Sabrae_HiddenObj_pictures_comp", {{"HiddenObject_Completed", 1}}},
        {"Sabrae_HiddenObj_words_avg_time", {{"Seconds", 7.0}}}, {"Sabrae_HiddenObj_pictures_avg_time", {{"Seconds", 8.0}}}}},
      {"difficulties", [&] {
         // The number is a difficulty index: 4 gives Hardest and 1 gives Medium in the id.
         mini().DifficultyGameCompletedOrStarted(U, A::CatchGame, 4, true);
         mini().DifficultyGameCompletedOrStarted(S, A::MatchingPairsGame, 1, false);
         // Started and completed have separate counts. The second Medium start reports 2, and the
         // first Medium completion after it reports 1.
         mini().DifficultyGameCompletedOrStarted(S, A::MatchingPairsGame, 1, false);
         mini().DifficultyGameCompletedOrStarted(S, A::MatchingPairsGame, 1, true);
         // An index outside the known difficulties adds no line, and neither does an activity
         // without difficulty events, such as the jigsaw below.
         mini().DifficultyGameCompletedOrStarted(S, A::MatchingPairsGame, 9, true);
         mini().DifficultyGameCompletedOrStarted(S, A::JigsawGame, 0, true);
       },
       {{"Ulvenne_Catch_Hardest_Completed", {{"TotalThisSession", 1}}}, {"Sabrae_MatchPairs_Medium_Started", {{"TotalThisSession", 1}}},
        {"Sabrae_MatchPairs_Medium_Started", {{"TotalThisSession", 2}}}, {"Sabrae_MatchPairs_Medium_Completed", {{"TotalThisSession", 1}}}}},
  };
  Run(steps);
}

TEST_F(EventManagersTest, StorybookAndRealmSelectEventsCarryTheCurrentRealm) {
  // The realm in most of these ids is not passed in; it comes from the CurrentRealm hook, which
  // the fixture sets to Sabrae. In the step named opened, two calls give one line, as a call
  // without a book id sends nothing.
  std::vector<Step> steps = {
      {"chapter from contents", [&] { book().AnalyticsStoryBookChapterFromContents(); }, {{"Sabrae_Storybook_chapterSelect_tot", {{"Opened", 1}}}}},
      {"opened", [&] { book().AnalyticsStoryBookOpened("book7"); book().AnalyticsStoryBookOpened(); }, {{"Storybook_Opened", {{"bookID", "book7"}}}}},
      {"time", [&] { book().AnalyticsTimeOnStoryBook(); }, {{"Sabrae_Storybook_timeSpent_total", {{"Seconds", 0.0}}}}},
      {"pages", [&] {
         // Two pages go to Sabrae and one to Ulvenne. The hub is not counted, so the total is 3
         // rather than 4 and the hub's own report says 0.
         book().UpdateUnlockedPages(RealmID::Sabrae);
         book().UpdateUnlockedPages(RealmID::Sabrae);
         book().UpdateUnlockedPages(RealmID::Ulvenne);
         book().UpdateUnlockedPages(RealmID::Hub);
         book().AnalyticsStoryBookTotalPagesPerSession();
         book().AnalyticsStoryBookPagesPerSession(RealmID::Ulvenne);
         book().AnalyticsStoryBookPagesPerSession(RealmID::Hub);
       },
       {{"Total_Storybook_pgsUnlocked_sess", {{"Pages", 3}}}, {"Ulvenne_Storybook_pgsUnlocked_sess", {{"Pages", 1}}},
        {"Hub_Storybook_pgsUnlocked_sess", {{"Pages", 0}}}}},
      {"opened from the realm", [&] { book().AnalyticsStoryBookOpenedFromRealm(); }, {{"SabraeQmor_Storybook_opened_inRealm", {{"Opened", 0}}}}},
      {"opened from the realm select", [&] { book().AnalyticsStoryBookOpenedFromRealmSelect(); }, {{"Sabrae_Storybook_opened_inBook", {{"Opened", 1}}}}},
      {"realm select from the hub button", [&] { book().AnalyticsRealmSelectOpenedFromHubButton(); }, {{"RealmSelect_opened_fromHubButton", {{"Opened", 0}}}}},
      {"coming soon", [&] {
         using C = StoryBookEventsManager::ComingSoonRealm;
         // Each coming-soon realm has its own count: Zintobo reaches 2 on its second access while
         // the other two stay at 1.
         book().AnalyticsStoryBookComingSoonAccessed(C::Ulvenne);
         book().AnalyticsStoryBookComingSoonAccessed(C::Maxovars);
         book().AnalyticsStoryBookComingSoonAccessed(C::Zintobo);
         book().AnalyticsStoryBookComingSoonAccessed(C::Zintobo);
       },
       {{"Storybook_Ulvenne_comingSoon", {{"Accessed", 1}}}, {"Storybook_Maxovars2_coming", {{"Accessed", 1}}},
        {"Storybook_Zintobo2_coming", {{"Accessed", 1}}}, {"Storybook_Zintobo2_coming", {{"Accessed", 2}}}}},
      {"chapter completed", [&] { book().AnalyticsStoryBookChapterCompleted(3); }, {{"Sabrae_Storybook_comp_chapter_3", {{"Chapter", 3}}}}},
      {"read and downloaded", [&] {
         // The enumerator's name is sent as the BookID text, so renaming a StoryBookID changes the
         // reported data.
         book().AnalyticsStoryBookRead(StoryBookID::Sabrae_TheLostLantern);
         book().AnalyticsStoryBookDownloaded(StoryBookID::Sabrae_MoonlitMeadow);
       },
       {{"Storybook_Read", {{"BookID", "Sabrae_TheLostLantern"}}}, {"Storybook_Downloaded", {{"BookID", "Sabrae_MoonlitMeadow"}}}}},
      {"realm select", [&] {
         // The opened total carries 0 on this call. The three tabs count separately from 1, so the
         // second storybook tab reports 2.
         book().AnalyticsRealmSelectOpened();
         book().AnalyticsRealmSelectCharacterTabSelected();
         book().AnalyticsRealmSelectActivityTabSelected();
         book().AnalyticsRealmSelectStorybookTabSelected();
         book().AnalyticsRealmSelectStorybookTabSelected();
       },
       {{"RealmSelect_opened_total", {{"Opened", 0}}}, {"RealmSelect_CharacterTab", {{"total", 1}}},
        {"RealmSelect_ActivityTab", {{"total", 1}}}, {"RealmSelect_StorybookTab", {{"total", 1}}}, {"RealmSelect_StorybookTab", {{"total", 2}}}}},
      {"in another realm", [&] { realm = RealmID::Kestrow4; book().AnalyticsStoryBookChapterCompleted(1); }, {{"Kestrow4_Storybook_comp_chapter_1", {{"Chapter", 1}}}}},
  };
  Run(steps);
  // Reading a book also leaves a log line with the same enumerator name.
  EXPECT_TRUE(log.Contains("AnalyticsStoryBookRead( Sabrae_TheLostLantern )"));
  const std::size_t before = Lines().size();
  // Disabling the component triggers its closing page report. The table's last step left the
  // current realm at Kestrow4, yet the lines name Sabrae and Ulvenne: the report goes by the realm
  // each page was unlocked in.
  book().SetEnabled(false);
  const auto lines = Lines();
  // The total comes first, then one line for each realm with unlocked pages. Realms without pages,
  // the hub among them, get none, hence three lines. The assertion guards the indexing below.
  ASSERT_EQ(lines.size() - before, 3u) << "the end-of-run page report";
  EXPECT_EQ(lines[before]["event"], "Total_Storybook_pgsUnlocked_sess");
  EXPECT_EQ(lines[before + 1]["event"], "Sabrae_Storybook_pgsUnlocked_sess");
  EXPECT_EQ(lines[before + 1]["params"]["Pages"], 2);
  EXPECT_EQ(lines[before + 2]["event"], "Ulvenne_Storybook_pgsUnlocked_sess");
}

TEST_F(EventManagersTest, RealmHubCornerEventRealmAndMainMenuEvents) {
  using P = RealmsEventsManager::InteractionPoints;
  using H = HubEventsManager::HubObject;
  // Local to this test and accepted by AnalyticsParentsCornerGameGameLength all the same, so that
  // method is not tied to one enum type.
  enum class Preset { NotSet = -1, Short = 0, Normal = 1, Long = 2, UnlimitedTime = 3 };
  std::vector<Step> steps = {
      {"sessions", [&] {
         realms().AnalyticsRealmSessions(RealmID::Sabrae);
         realms().AnalyticsRealmSessions(RealmID::Sabrae);
         // Pellomar has no session event, so three session calls give two lines.
         realms().AnalyticsRealmSessions(RealmID::Pellomar);
         realms().AnalyticsRealmCompletedActivities(RealmID::Hub);
       },
       {{"Sabrae_Realm_started", {{"Sessions", 1}}}, {"Sabrae_Realm_started", {{"Sessions", 2}}},
        {"Hub_Realm_activities_session", {{"Completed_Activities", 1}}}}},
      {"first interaction", [&] {
         realms().AnalyticsRealmFirstInteraction("Jigsaw", RealmID::Ulvenne);
         // The first call marks Ulvenne in the fixture's recorded set through the
         // RecordFirstInteraction hook, so this repeat finds it there and sends nothing.
         realms().AnalyticsRealmFirstInteraction("Jigsaw", RealmID::Ulvenne);
         // Maxovars adds no line even on its first interaction.
         realms().AnalyticsRealmFirstInteraction("Jigsaw", RealmID::Maxovars);
       },
       {{"Ulvenne_Realm_firstActivity", {{"Name", "Jigsaw"}}}}},
      {"characters", [&] {
         // Walks the enum by number from 0 to 14, so the expected lines must stay in the
         // enumerators' order. Inserting an enumerator in the middle shifts the ones after it.
         for (int p = 0; p <= 14; ++p) realms().AnalyticsRealmInteract(static_cast<P>(p));
         // Shows the two kinds of character event. The seven Qmor ones keep a count, so Grimmal
         // now reports 2. The eight Ulvenne ones report 0, so Bimble still says 0 on its second
         // call.
         realms().AnalyticsRealmInteract(P::Grimmal);
         realms().AnalyticsRealmInteract(P::Bimble);
       },
       {{"Qmor_Realm_Grimmal_interactions", {{"Interactions", 1}}}, {"Qmor_Realm_Ostrel_interactions", {{"Interactions", 1}}},
        {"Qmor_Realm_Brundo_interactions", {{"Interactions", 1}}}, {"Qmor_Realm_Clemmet_interaction", {{"Interactions", 1}}},
        {"Qmor_Realm_MrsHollin_interactions", {{"Interactions", 1}}}, {"Qmor_Realm_Minnet_interactions", {{"Interactions", 1}}},
        {"Qmor_Realm_CGrenol_interactions", {{"Interactions", 1}}}, {"Ulvenne_Realm_Bimble_interactions", {{"Interactions", 0}}},
        {"Ulvenne_Realm_Hoska_interactions", {{"Interactions", 0}}}, {"Ulvenne_Realm_Dravik_interact", {{"Interactions", 0}}},
        {"Ulvenne_Realm_Gorrum_interactions", {{"Interactions", 0}}}, {"Ulvenne_Realm_Pellan_interactions", {{"Interactions", 0}}},
        {"Ulvenne_Realm_GrandQuarro_interact", {{"Interactions", 0}}}, {"Ulvenne_Realm_Crunnel_interactions", {{"Interactions", 0}}},
        {"Ulvenne_Realm_Smeel_interactions", {{"Interactions", 0}}}, {"Qmor_Realm_Grimmal_interactions", {{"Interactions", 2}}},
        {"Ulvenne_Realm_Bimble_interactions", {{"Interactions", 0}}}}},
      {"realm behaviours", [&] {
         realms().AnalyticsRealmInteract("Pip");
         realms().AnalyticsSabraeChangeCostume();
         realms().AnalyticsUlvenneChangeCharacter();
         // Both Ulvenne2 times are sent as text and not as numbers, with no padding zeros: 1.5f
         // becomes "1.5" and 42.25f becomes "42.25".
         realms().AnalyticsUlvenne2LoadingTime(1.5f);
         realms().AnalyticsUlvenne2PlayTime(42.25f);
         realms().AnalyticsWelcomePopUps();
         realms().AnalyticsGiftsClaimed("12");
       },
       {{"Sabrae_Realm_Pip_Interaction", {{"Interactions", 0}}}, {"Qmor_Realm_costumeChange_total", {{"Costume_Changed", 1}}},
        {"Sabrae_Realm_CharChange_total", {{"Character_Changed", 0}}}, {"Ulvenne2_Realm_started", {{"loadingTime", "1.5"}}},
        {"Ulvenne2_Realm_avg_time_session", {{"playTime", "42.25"}}}, {"WinterEv_WelcomePopups", {{"Welcome_PopUps", 0}}},
        {"WinterEv_ClaimedGift", {{"Date", "12"}}}}},
      {"main menu", [&] {
         realms().AnalyticsMainMenuContinuePlaying();
         // The chosen realm becomes part of the event id here, whereas the menu choice two calls
         // later is sent as a parameter under a fixed id.
         realms().AnalyticsMainMenuRealmChosen(RealmID::Zintobo2);
         realms().AnalyticsMainMenuRealmViewArrowsClicked();
         realms().AnalyticsMainMenuChoiceClicked("Books");
         menu().AnalyticsCrossPromoShown();
         menu().AnalyticsCrossPromoUserClicked();
       },
       {{"MainMenu_ContinuePlaying", {}}, {"MainMenu_MainMenu_Chosen_Zintobo2", {}}, {"MainMenu_BookView_ArrowUsed", {}},
        {"MainMenu_Choice", {{"MenuChoice", "Books"}}}, {"CrossPromo_ScreenShown", {}}, {"CrossPromo_UserClicked", {}}}},
      {"hub objects", [&] {
         // Seven values are tried but five have an event, so two of them pass without a line.
         for (int h = 0; h <= 6; ++h) hub().AnalyticsHubInteractionTotal(static_cast<H>(h));
         // Each object has its own count; the television is at 2 because the loop has already
         // touched it once.
         hub().AnalyticsHubInteractionTotal(H::TV);
       },
       {{"Hub_alphabetBlocks_total", {{"Interactions", 1}}}, {"Hub_gramophone_total", {{"Interactions", 1}}},
        {"Hub_television_total", {{"Interactions", 1}}}, {"Hub_broom_total", {{"Interactions", 1}}},
        {"Hub_wheel_total", {{"Interactions", 1}}}, {"Hub_television_total", {{"Interactions", 2}}}}},
      {"hub first interaction and returns", [&] {
         hub().AnalyticsHubFirstInteraction("Gramophone");
         // Guarded by the same store as the realms' first interactions, under the hub's own entry.
         // That entry was still free, so the first call sent a line and this one does not.
         hub().AnalyticsHubFirstInteraction("Gramophone");
         hub().AnalyticsHubTotalReturns("Sabrae");
       },
       {{"Hub_firstInteraction", {{"Name", "Gramophone"}}}, {"Hub_total_returns", {{"Scene", "Sabrae"}}}}},
      {"grown-ups' corner", [&] {
         // The eight corner events start their separate counts at 1. The two social media events
         // at the end carry 0.
         corner().AnalyticsParentsCornerOpened();
         corner().AnalyticsParentsCornerCreditsOpened();
         corner().AnalyticsParentsCornerEmailsSuccesfull();
         corner().AnalyticsParentsCornerPinpad();
         corner().AnalyticsParentsCornerMoreInfoOpened();
         corner().AnalyticsParentsCornerRatedButtonsTapped();
         corner().AnalyticsParentsCornerGameLengthInteractions();
         corner().AnalyticsParentsCornerPermissionChanged();
         corner().AnalyticsSocialMedia(ParentsCornerEventsManager::SocialMedia::YouTube);
         corner().AnalyticsSocialMedia(ParentsCornerEventsManager::SocialMedia::Facebook);
       },
       {{"GUC_opened", {{"Opened", 1}}}, {"GUC_Credits_total", {{"Opened", 1}}}, {"GUC_email_total", {{"Email_Success", 1}}},
        {"GUC_attempts", {{"Prompted_PinPad", 1}}}, {"GUC_moreInfo_total", {{"Opened", 1}}}, {"GUC_rated_total", {{"Tapped", 1}}},
        {"GUC_gameLength_total", {{"Game_Length_Interactions", 1}}}, {"GUC_permissions_total", {{"Permissions_Changed", 1}}},
        {"GUC_OmrikYouTube_total", {{"Clicked", 0}}}, {"GUC_OmrikFacebook_total", {{"Clicked", 0}}}}},
      {"play-time presets", [&] {
         // Each preset keeps its own count: Normal climbs to 3, and the others still start at 1.
         // Going by the ids, Short is 10 minutes, Normal 20 and Long 30.
         for (int i = 0; i < 3; ++i) corner().AnalyticsParentsCornerGameGameLength(Preset::Normal);
         corner().AnalyticsParentsCornerGameGameLength(Preset::Short);
         corner().AnalyticsParentsCornerGameGameLength(Preset::Long);
         corner().AnalyticsParentsCornerGameGameLength(Preset::UnlimitedTime);
         // NotSet is the value for no choice and sends nothing, so seven calls give six lines.
         corner().AnalyticsParentsCornerGameGameLength(Preset::NotSet);
       },
       {{"GUC_Length_20mins_total", {{"Game_Length_Changed", 1}}}, {"GUC_Length_20mins_total", {{"Game_Length_Changed", 2}}},
        {"GUC_Length_20mins_total", {{"Game_Length_Changed", 3}}}, {"GUC_Length_10mins_total", {{"Game_Length_Changed", 1}}},
        {"GUC_Length_30mins_total", {{"Game_Length_Changed", 1}}}, {"GUC_Length_unlimited_total", {{"Game_Length_Changed", 1}}}}},
      {"event realm", [&] {
         sarandor().OnRealmEntered();
         // The day is sent as the string "3", under a parameter with the same name as the event.
         sarandor().OnRewardClaimed(3);
         sarandor().OnLastRewardClaimed();
         sarandor().OnPaintingGalleryEntered();
         sarandor().OnPaintingEntered();
         sarandor().OnJigsawGalleryEntered();
         sarandor().OnJigsawEntered();
       },
       {{"Ombari_Opened", {}}, {"Ombari_RewardDay", {{"Ombari_RewardDay", "3"}}}, {"RewardsCompleted", {}},
        {"Ombari_Paintings_Opened", {}}, {"Ombari_Paintings_Started", {}}, {"Ombari_Jigsaw_Opened", {}}, {"Ombari_Jigsaw_Started", {}}}},
  };
  Run(steps);
  // Checks the storing side of the hooks: without it the repeats would still be silent for this
  // run if a manager merely remembered them itself.
  EXPECT_TRUE(recorded.count(RealmID::Hub) && recorded.count(RealmID::Ulvenne)) << "first interactions are stored";
}

TEST_F(EventManagersTest, TimersCountEngineTime) {
  // Reads the value as a double, which throws if the parameter is missing or is not a number.
  auto seconds = [&](const json& line, const char* name) { return line["params"][name].get<double>(); };
  // Screen times share one start time and grow by each visit.
  hub().SetStartTime(HubEventsManager::Context::Hub);
  // The engine's clock moves by frames, not by real time, so the results do not depend on the
  // machine's speed. Sixty frames make one second.
  engine->StepFrames(60);
  hub().AnalyticsTimePerSesion(HubEventsManager::Context::Hub);
  // A new start time begins the second visit without clearing the total: 30 more frames add 0.5 to
  // the first 1.0, so the next report says 1.5.
  hub().SetStartTime(HubEventsManager::Context::Hub);
  engine->StepFrames(30);
  hub().AnalyticsTimePerSesion(HubEventsManager::Context::Hub);
  corner().SetStartTime();
  // 120 frames are the 2.0 seconds expected of the corner, which has its own start time.
  engine->StepFrames(120);
  corner().AnalyticsParentsCornerTimePerSession();
  book().SetStartTimeRealmSelect();
  engine->StepFrames(30);
  book().AnalyticsRealmSelectTime();
  // Painting and reading time count only in their contexts.
  context = GameContextId::Minigame;
  // Painting time needs both the minigame context and the painting activity, so both are set
  // before the frames run.
  activity = ActivityID::PaintingGame;
  engine->StepFrames(60);
  // The activity stays at PaintingGame on purpose of the check: in the storybook context these 90
  // frames add 1.5 seconds to reading and nothing to painting.
  context = GameContextId::Storybook;
  engine->StepFrames(90);
  context = GameContextId::Realm;
  // A second in the realm context belongs to neither total. If it were counted, painting would
  // come to 2.0 or reading to 2.5.
  engine->StepFrames(60);
  // The 99 seconds must not show up in the event, since painting reports what was measured over
  // the frames above.
  mini().AnalyticsActivitySessionTime(ActivityID::PaintingGame, 99.0f, RealmID::Sabrae);
  book().AnalyticsTimeOnStoryBook();
  const auto lines = Lines();
  // Guards the step back from the end below, which would be undefined with fewer than six lines.
  ASSERT_GE(lines.size(), 6u);
  // The six reports sent above are the last lines, whatever start-up wrote before them: two for
  // the hub, then the corner, realm select, painting and the storybook.
  const auto last = lines.end() - 6;
  EXPECT_EQ(last[0]["event"], "Hub_avg_time_session");
  EXPECT_NEAR(seconds(last[0], "Seconds"), 1.0, 1e-3);
  EXPECT_NEAR(seconds(last[1], "Seconds"), 1.5, 1e-3) << "the second visit adds to the first";
  EXPECT_EQ(last[2]["event"], "GUC_totalTime");
  EXPECT_NEAR(seconds(last[2], "Time"), 2.0, 1e-3);
  EXPECT_EQ(last[3]["event"], "RealmSelect_time");
  EXPECT_NEAR(seconds(last[3], "Time"), 0.5, 1e-3);
  EXPECT_EQ(last[4]["event"], "Sabrae_painting_avg_time_session");
  // Wider than the 1e-3 used for the start-and-stop times: 0.05 seconds is three frames, which
  // leaves room for a frame counted on either side of a context change.
  EXPECT_NEAR(seconds(last[4], "Seconds"), 1.0, 0.05) << "the painting total, not the argument";
  EXPECT_EQ(last[5]["event"], "Sabrae_Storybook_timeSpent_total");
  EXPECT_NEAR(seconds(last[5], "Seconds"), 1.5, 0.05);
}

}  // namespace
