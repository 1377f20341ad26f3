/*
 * Holds the texts of the analytics event ids as compile-time constants. Some entries are whole ids
 * that can be sent as they are; others are pieces that must first be joined with a name, and an
 * underscore at the edge marks the side where it goes. Constant names and texts do not always
 * agree. The text is what identifies an event, so search reports by the text, and keep it
 * unchanged when renaming a constant, or the event's counts split in two.
 */
#pragma once
// The analytics event ids and id parts. An id part that begins with an underscore follows a realm
// member name; one that ends with an underscore is followed by a further name.
#include <string_view>

namespace OmrikVault {

// The views point at string literals and stay valid for the whole run. Two string views cannot be
// added with +, so joining needs a std::string: "Ulvenne" and RealmSessions give
// Ulvenne_Realm_started. Firebase Analytics takes event names of at most 40 characters that begin
// with a letter, so a piece with a leading underscore cannot go out alone. The longest such pieces
// here have 28 characters, which leaves 12 for the name in front.
struct OmrikFireBaseEventIds {
  using Id = std::string_view;
  // Minigames
  static constexpr Id ActivitiesTotal = "Activities_triggered_total";
  // A piece, unlike ActivitiesTotal above, which is whole: with Ulvenne in front it becomes
  // Ulvenne_Jigsaw_opened.
  static constexpr Id JigsawOpened = "_Jigsaw_opened";
  static constexpr Id StickerActivityOpened = "_StickersActivity_opened";
  static constexpr Id HiddenObjectOpened = "_HiddenObj_opened";
  static constexpr Id GestureActivityOpened = "_Gesture_opened";
  static constexpr Id WordSearchOpened = "_Wordsearch_opened";
  static constexpr Id MusicOpened = "_MusicActivity_opened";
  // The stem is the plural _paintings here and in PaintingStarted, but the singular _painting in
  // the time, play and session ids, so the ids cannot be built from one shared stem.
  static constexpr Id PaintingOpen = "_paintings_opened";
  static constexpr Id DressUpOpened = "_DressUp_opened";
  static constexpr Id DotToDotOpen = "_dotToDot_opened";
  static constexpr Id CatchGameOpened = "_Catch_opened";
  static constexpr Id MatchingPairsOpened = "_MatchPairs_opened";
  static constexpr Id IceSculptureID = "_IceSculpture";
  static constexpr Id GestureStarted = "_Gesture_started";
  static constexpr Id DotToDotStarted = "_dotToDot_started";
  static constexpr Id PaintingStarted = "_paintings_started";
  static constexpr Id GestureCompleted = "_Gesture_completed";
  static constexpr Id DotToDotCompleted = "_dotToDot_completed";
  // DotToDotTimeSession has this text plus _session, and PaintingTime and PaintingTimeSession are
  // paired the same way. Compare whole ids, since a match on the beginning finds both.
  static constexpr Id DotToDotTime = "_dotToDot_avg_time";
  static constexpr Id PaintingTime = "_painting_avg_time";
  static constexpr Id JigsawPlays = "_Jigsaw_avg_plays_session";
  // Has no _session ending, unlike the jigsaw and painting play ids.
  static constexpr Id GesturePlays = "_Gesture_avg_plays";
  static constexpr Id PaintingPlays = "_painting_avg_plays_session";
  static constexpr Id DotToDotPlays = "_dotToDot_avg_plays";
  static constexpr Id JigsawTimeSession = "_Jigsaw_avg_time_session";
  static constexpr Id StickerAverageTime = "_StickersActivity_avg_time";
  // The constant's name mentions a session, but the text sent does not.
  static constexpr Id GestureAvTimeSession = "_Gesture_avg_time";
  static constexpr Id MusicAverageTime = "_MusicActivity_avg_time";
  static constexpr Id PaintingTimeSession = "_painting_avg_time_session";
  static constexpr Id DressUpAverageTimeSession = "_DressUp_avg_time_session";
  static constexpr Id DotToDotTimeSession = "_dotToDot_avg_time_session";
  // The piece count is spelled as a word, so a caller with a number has to map 4, 6, 8 and 20 to
  // these entries. Each count has a started, a completed and an average-time id.
  static constexpr Id JigsawFourPieceStarted = "_Jigsaw_fourPiece_started";
  static constexpr Id JigsawSixPieceStarted = "_Jigsaw_sixPiece_started";
  static constexpr Id JigsawEightPieceStarted = "_Jigsaw_eightPiece_started";
  static constexpr Id JigsawTwentyPieceStarted = "_Jigsaw_twentyPiece_started";
  static constexpr Id JigsawFourPieceCompleted = "_Jigsaw_fourPiece_completed";
  static constexpr Id JigsawSixPieceCompleted = "_Jigsaw_sixPiece_completed";
  static constexpr Id JigsawEightPieceCompleted = "_Jigsaw_eightPiece_completed";
  // Ends in _comp where the three smaller counts end in _completed, so a count word plus a common
  // ending does not give this id.
  static constexpr Id JigsawTwentyPieceCompleted = "_Jigsaw_twentyPiece_comp";
  static constexpr Id JigsawFourPieceAverageTime = "_Jigsaw_fourPiece_avg_time";
  static constexpr Id JigsawSixPieceAverageTime = "_Jigsaw_sixPiece_avg_time";
  static constexpr Id JigsawEightPieceAverageTime = "_Jigsaw_eightPiece_avg_time";
  static constexpr Id JigsawTwentyPieceAverageTime = "_Jigsaw_twentyPiece_avg_time";
  static constexpr Id DressUpImagesSaved = "_DressUp_images_saved";
  // The stem is _Stickers here but _StickersActivity in the opened and average-time ids.
  static constexpr Id StickerActivitySaved = "_Stickers_images_saved";
  // The level is in lower case, so the member name of Difficulty, such as Easy, cannot be spliced
  // in. Experimental has no id at all, and a caller must deal with it before choosing one.
  static constexpr Id WordSearchEasyStarted = "_Wordsearch_easy_started";
  static constexpr Id WordSearchMediumStarted = "_Wordsearch_medium_started";
  static constexpr Id WordSearchHardStarted = "_Wordsearch_hard_started";
  static constexpr Id WordSearchEasyCompleted = "_Wordsearch_easy_completed";
  static constexpr Id WordSearchMediumCompleted = "_Wordsearch_medium_completed";
  static constexpr Id WordSearchHardCompleted = "_Wordsearch_hard_completed";
  static constexpr Id WordSearchEasyAverageTime = "_Wordsearch_easy_avg_time";
  static constexpr Id WordSearchMediumAverageTime = "_Wordsearch_medium_avg_time";
  static constexpr Id WordSearchHardAverageTime = "_Wordsearch_hard_avg_time";
  // The constant's name mentions one realm, yet the text is a piece that still needs a name in
  // front.
  static constexpr Id SabraeStickerZoomTotal = "_Stickers_zoom_total";
  // The texts say words and pictures while the members of ClueType are Word and Picture, so the
  // entry is to be picked by clue kind and not put together from the member name.
  static constexpr Id HiddenObjectWordsStarted = "_HiddenObj_words_started";
  static constexpr Id HiddenObjectPicturesStarted = "_HiddenObj_pictures_started";
  static constexpr Id HiddenObjectWordsCompleted = "_HiddenObj_words_completed";
  // Shortened to _comp, while the words id above ends in _completed.
  static constexpr Id HiddenObjectPicturesCompleted = "_HiddenObj_pictures_comp";
  static constexpr Id HiddenObjectWordsAverageTime = "_HiddenObj_words_avg_time";
  static constexpr Id HiddenObjectPicturesAverageTime = "_HiddenObj_pictures_avg_time";
  // Only the activity's stem, with no action at the end, like CatchGameID and IceSculptureID.
  // MatchingPairsOpened is this text plus _opened.
  static constexpr Id MatchingPairsID = "_MatchPairs";
  static constexpr Id CatchGameID = "_Catch";
  // Storybook and realm select
  static constexpr Id SotyrbookChapterSelectTotal = "_Storybook_chapterSelect_tot";
  static constexpr Id StorybookOpened = "Storybook_Opened";
  static constexpr Id StorybookTimeSpentTotal = "_Storybook_timeSpent_total";
  // A whole id with the realm already in its text; putting a realm name in front would make a
  // different event. The next entry is a piece again.
  static constexpr Id StorybookOpenedFromRealmTotal = "Qmor_Storybook_opened_inRealm";
  static constexpr Id StorybookOpenedFromRealmSelect = "_Storybook_opened_inBook";
  static constexpr Id RealmSelectOpenedFromHubButton = "RealmSelect_opened_fromHubButton";
  static constexpr Id UlvenneComingSoon = "Storybook_Ulvenne_comingSoon";
  // Ends in _coming, as the Zintobo id does, while the Ulvenne one ends in _comingSoon.
  static constexpr Id MaxovarsComingSoon = "Storybook_Maxovars2_coming";
  static constexpr Id ZintoboComingSoon = "Storybook_Zintobo2_coming";
  // Open at both ends: Ulvenne in front and 3 behind give Ulvenne_Storybook_comp_chapter_3. Its 24
  // characters leave 16 for the two additions together.
  static constexpr Id SotyrbookChapterCompleted = "_Storybook_comp_chapter_";
  static constexpr Id StorybookRead = "Storybook_Read";
  static constexpr Id StorybookDownloaded = "Storybook_Downloaded";
  static constexpr Id RealmSelectOpened = "RealmSelect_opened_total";
  static constexpr Id RealmSelectTimeTotal = "RealmSelect_time";
  static constexpr Id RealmSelectCharacterTabSelected = "RealmSelect_CharacterTab";
  static constexpr Id RealmSelectActivityTabSelected = "RealmSelect_ActivityTab";
  static constexpr Id RealmSelectStorybookTabSelected = "RealmSelect_StorybookTab";
  // Realms
  static constexpr Id RealmSessions = "_Realm_started";
  static constexpr Id RealmActivitiesPerSession = "_Realm_activities_session";
  static constexpr Id RealmFirstInteraction = "_Realm_firstActivity";
  // Joins two names. Ulvenne, this piece, Bimble and GenericInteractCharacterPostfix give
  // Ulvenne_Realm_Bimble_Interaction, which is a different event from UlvenneBimbleInteractions,
  // whose text ends in _interactions.
  static constexpr Id GenericInteractRealmPostfix = "_Realm_";
  static constexpr Id GenericInteractCharacterPostfix = "_Interaction";
  static constexpr Id SabraeCostumeChanged = "Qmor_Realm_costumeChange_total";
  static constexpr Id CharacterChanged = "_Realm_CharChange_total";
  // The same text as Ulvenne2 followed by RealmSessions, so both ways of forming it count towards
  // one event.
  static constexpr Id Ulvenne2_Realm_started = "Ulvenne2_Realm_started";
  static constexpr Id Ulvenne2_Realm_avg_time_session = "Ulvenne2_Realm_avg_time_session";
  static constexpr Id WelcomePopUpShow = "WinterEv_WelcomePopups";
  static constexpr Id ClaimedGift = "WinterEv_ClaimedGift";
  static constexpr Id MainMenuContinuePlaying = "MainMenu_ContinuePlaying";
  // The text repeats MainMenu, and a further name has to follow. Its 25 characters leave 15 for
  // that name.
  static constexpr Id MainMenuChosenPrefix = "MainMenu_MainMenu_Chosen_";
  static constexpr Id MainMenuBookViewArrowUsed = "MainMenu_BookView_ArrowUsed";
  static constexpr Id MainMenuChoice = "MainMenu_Choice";
  // The ids for single characters are written out whole because their endings vary: _interactions,
  // _interaction for Clemmet, _interact for Dravik. Pick the entry; do not build it from the
  // character's name.
  static constexpr Id SabraeGrimmalInteractions = "Qmor_Realm_Grimmal_interactions";
  static constexpr Id SabraeOstrelInteractions = "Qmor_Realm_Ostrel_interactions";
  static constexpr Id SabraeBrundoInteractions = "Qmor_Realm_Brundo_interactions";
  static constexpr Id SabraeClemmetInteractions = "Qmor_Realm_Clemmet_interaction";
  static constexpr Id SabraeMrsHollinInteractions = "Qmor_Realm_MrsHollin_interactions";
  static constexpr Id SabraeMinnetInteractions = "Qmor_Realm_Minnet_interactions";
  static constexpr Id SabraeChefGrenolInteractions = "Qmor_Realm_CGrenol_interactions";
  static constexpr Id UlvenneBimbleInteractions = "Ulvenne_Realm_Bimble_interactions";
  static constexpr Id UlvenneHoskaInteractions = "Ulvenne_Realm_Hoska_interactions";
  static constexpr Id UlvenneDravikInteractions = "Ulvenne_Realm_Dravik_interact";
  static constexpr Id UlvenneGorrumInteractions = "Ulvenne_Realm_Gorrum_interactions";
  static constexpr Id UlvennePellanInteractions = "Ulvenne_Realm_Pellan_interactions";
  // The constant and the text name the character differently; reports show GrandQuarro.
  static constexpr Id UlvenneGrandVornInteractions = "Ulvenne_Realm_GrandQuarro_interact";
  static constexpr Id UlvenneCrunnelInteractions = "Ulvenne_Realm_Crunnel_interactions";
  static constexpr Id UlvenneSmeelInteractions = "Ulvenne_Realm_Smeel_interactions";
  // Hub
  static constexpr Id HubBlocksTotal = "Hub_alphabetBlocks_total";
  static constexpr Id HubGramophoneTotal = "Hub_gramophone_total";
  static constexpr Id HubTVTotal = "Hub_television_total";
  static constexpr Id HubBroomTotal = "Hub_broom_total";
  static constexpr Id HubWheelTotal = "Hub_wheel_total";
  static constexpr Id HubFirstInteraction = "Hub_firstInteraction";
  // A piece among whole hub ids. After Ulvenne2_Realm it gives the text of
  // Ulvenne2_Realm_avg_time_session.
  static constexpr Id RealmTimePerSession = "_avg_time_session";
  static constexpr Id HubTotalReturns = "Hub_total_returns";
  // Grown-ups' corner
  static constexpr Id GrownUpCornerOpened = "GUC_opened";
  static constexpr Id GrownUpsTimeTotal = "GUC_totalTime";
  // Each length on offer has its own id, while GrownUpCornerGameLengthTotal further down is a
  // separate event with the stem GUC_gameLength.
  static constexpr Id GrownUpCornerGameLength10Mins = "GUC_Length_10mins_total";
  static constexpr Id GrownUpCornerGameLength20Mins = "GUC_Length_20mins_total";
  static constexpr Id GrownUpCornerGameLength30Mins = "GUC_Length_30mins_total";
  static constexpr Id GrownUpCornerGameLengthUnlimitedTotal = "GUC_Length_unlimited_total";
  static constexpr Id GrownUpsCornerCreditsTotal = "GUC_Credits_total";
  static constexpr Id GrownUpCornerEmailTotal = "GUC_email_total";
  static constexpr Id GrownUpCornerAttempts = "GUC_attempts";
  static constexpr Id GrownUpCornerMoreInfoTotal = "GUC_moreInfo_total";
  static constexpr Id GrownUpCornerRatedTotal = "GUC_rated_total";
  static constexpr Id GrownUpCornerGameLengthTotal = "GUC_gameLength_total";
  static constexpr Id GrownUpCornerGamePermissionsTotal = "GUC_permissions_total";
  static constexpr Id GrownUpsSocialMedia = "GUC_Omrik";
  // Cross-promotion and notifications
  static constexpr Id CrossPromo_ScreenShown = "CrossPromo_ScreenShown";
  static constexpr Id CrossPromo_UserClicked = "CrossPromo_UserClicked";
  static constexpr Id NotificationShown = "Notification_Shown";
  static constexpr Id NotificationClicked = "Notification_Clicked";
};

}  // namespace OmrikVault
