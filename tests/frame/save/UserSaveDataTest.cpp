// The player save across launches: the first and later launches, the migration at every load,
// records of other versions and of the platform serialiser's hand, damaged files, and the
// manager's operations.
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "services/notifications/OmrikLocalNotificationManager.h"

namespace savetest {
namespace {

using namespace OmrikVault;
using Preset = ParentsCornerSettings::GameLengthPreset;

// Taken from the enumeration's own table, so a realm added there is expected in the maps without a
// change to these tests.
std::vector<RealmID> AllRealms() {
  std::vector<RealmID> realms;
  for (const auto& entry : engine::EnumTraits<RealmID>::kEntries) realms.push_back(entry.value);
  return realms;
}

// Every realm, in order, with the value `of` gives it.
template <class F>
void ExpectEveryRealm(const DictionarySerializable<RealmID, int>& map, F of) {
  // Comparing the key lists catches a missing realm, an extra one and a wrong order, which the
  // value checks below would not all show.
  EXPECT_EQ(map.Keys(), AllRealms());
  for (RealmID realm : AllRealms()) EXPECT_EQ(map.At(realm), of(realm)) << engine::EnumName(realm);
}

void ExpectEveryRealmAt(const DictionarySerializable<RealmID, int>& map, int value) {
  ExpectEveryRealm(map, [value](RealmID) { return value; });
}

// Lists only the direct children of the root, in file order, so nested elements such as the map
// items don't appear.
std::vector<std::string> RootElementNames(const std::string& xml) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(xml.c_str()));
  std::vector<std::string> names;
  for (pugi::xml_node child : document.document_element().children()) names.emplace_back(child.name());
  return names;
}

class UserSaveDataTest : public SaveManagerTest {
 protected:
  // A record written straight to the save file, as an earlier run would have left it.
  void WriteRecord(const UserSaveData& record) {
    // The file takes the form of the current build kind, plain XML in development and encrypted in
    // release, so UseRelease has to come before this. A failed assertion leaves only this helper;
    // the calling test runs on.
    ASSERT_TRUE(Serialization::WriteFileToXML(record, UserSaveDataManager::mFilePath));
  }
};

TEST_F(UserSaveDataTest, TheFirstLaunchStartsAFreshRecordAndWritesItAtTheFirstSave) {
  // Builds the scene by hand, because Launch adds no notification manager and InitNotifications is
  // checked further down. Both fixture members are still filled in, so Quit in TearDown ends this
  // run like any other.
  engine_ = std::make_unique<engine::Engine>();
  engine::Scene& scene = engine_->CreateScene("05_GlobalManagers");
  scene.CreateObject("NotificationManager")->AddComponent<OmrikLocalNotificationManager>();
  manager_ = scene.CreateObject("UserSaveDataManager")->AddComponent<UserSaveDataManager>();
  manager_->Initialize();
  UserSaveDataManager& save = *manager_;

  const UserSaveData& record = save.UserSaveData();
  EXPECT_TRUE(save.IsFirstSession());
  EXPECT_EQ(record.Version, 18);
  EXPECT_EQ(record.SessionCount, 0);
  EXPECT_EQ(record.ParentGameLength, Preset::UnlimitedTime);
  EXPECT_FALSE(record.ParentsCornerSettings);
  EXPECT_EQ(record.Language, eLanguage::French);  // the device language
  // Created now, in local time.
  EXPECT_EQ(record.ParentGameStartTime.Kind(), engine::DateTimeKind::Local);
  // The fixed clock stands at 13:23:11 UTC with an offset of 60 minutes, so the local hour is 14,
  // while the conversion back to system time gives 13:23:11 UTC again.
  EXPECT_EQ(record.ParentGameStartTime.Hour(), 14);
  EXPECT_EQ(record.ParentGameStartTime.ToSystemTime(), FixedNow());
  EXPECT_FALSE(record.StoryBookProgress.AllBooksUnlocked);
  ExpectEveryRealmAt(record.StoryBookProgress.ChaptersUnlocked, 99);
  ExpectEveryRealmAt(record.StoryBookProgress.PagesUnlocked, 99);
  EXPECT_EQ(record.AnnouncementPopUpShown.Keys(),
            (std::vector<RealmID>{RealmID::Kestrow4, RealmID::SarandorEvent, RealmID::Hub}));
  ASSERT_TRUE(record.EventPopUpShown);
  EXPECT_EQ(record.EventPopUpShown->Keys(), (std::vector<std::string>{"Tibbit", "Summer", "BackToSchool", "Halloween",
                                                                      "Orvessa", "Christmas"}));
  for (const auto& [popup, shown] : *record.EventPopUpShown) EXPECT_FALSE(shown) << popup;
  EXPECT_TRUE(record.HighScores.empty());

  save.InitNotifications();
  EXPECT_TRUE(log_.Contains("[SYSTEM]  - ScheduleOneTimeAndRecurringNotifications"));
  EXPECT_TRUE(log_.Contains("[SYSTEM]  - ScheduleAllFirstSessionNotifications"));

  // A fresh record exists only in memory until something saves it. This differs from a launch that
  // finds a file, where the updated record is written during the load.
  EXPECT_FALSE(fs::exists(SaveFile()));
  EXPECT_EQ(save.saveCount(), 0);
  save.SavePlayerData();
  EXPECT_EQ(save.saveCount(), 1);
  ASSERT_TRUE(fs::exists(SaveFile()));
  // Every element in its place; the parents' settings element stays out while it is empty.
  EXPECT_EQ(RootElementNames(ReadFile(SaveFile())),
            (std::vector<std::string>{
                "Version", "StoryBookProgress", "ParentGameLength", "ParentGameStartTime", "isUserLaunchedBefore",
                "IsUserFirstInteractOnHub", "IsUserFirstInteractOnSabraeRealm", "IsUserFirstInteractOnUlvenneRealm",
                "IsUserFirstInteractOnZintoboRealm", "IsUserFirstInteractOnKestrow4Realm", "IsPromoStarted",
                "IsUserFinishHubOnBoarding", "IsUserFinishSabraeOnBoarding", "EasterEventVisited",
                "IsInAppReviewPopUpShown", "IsNotificationPopUpShown", "AnnouncementPopUpShown", "EventPopUpShown",
                "HighScores", "SessionCount", "ChristmasRewardsClaimed", "Language"}));
  EXPECT_NE(ReadFile(SaveFile()).find("<ParentGameStartTime>2024-03-05T14:23:11+01:00</ParentGameStartTime>"),
            std::string::npos);
}

TEST_F(UserSaveDataTest, LaterLaunchesCountSessionsKeepFlagsAndReopenTheStorybook) {
  for (bool release : {false, true}) {
    SCOPED_TRACE(release ? "release" : "development");
    UseRelease(release);
    // The first turn of the loop runs on development files, the second on release files; the same
    // expectations hold for both.
    UserSaveDataManager& first = Launch();
    EXPECT_EQ(first.UserSaveData().SessionCount, 0);
    first.SabraeOnBoardingFinished();
    // Puts the chapter and page counts at 0, so the 99 seen after the next launch must come from
    // the load and not from values left in the file.
    first.ResetBookProgress();
    // These three fields are set straight on the record, which saves nothing by itself; they reach
    // the file only through the save made by Quit.
    first.UserSaveData().IsInAppReviewPopUpShown = true;
    first.UserSaveData().isUserLaunchedBefore = true;
    first.UserSaveData().ChristmasRewardsClaimed = 2;
    Quit();  // saves as the manager goes

    UserSaveDataManager& second = Launch();
    const UserSaveData& record = second.UserSaveData();
    EXPECT_EQ(record.SessionCount, 1);
    EXPECT_FALSE(second.IsFirstSession());
    EXPECT_TRUE(record.IsUserFinishSabraeOnBoarding);
    EXPECT_EQ(record.ChristmasRewardsClaimed, 2);
    // Both flags went into the file as true and come back false: the load clears them, while the
    // onboarding flag and the reward count above are kept.
    EXPECT_FALSE(record.IsInAppReviewPopUpShown);
    EXPECT_FALSE(record.isUserLaunchedBefore);
    EXPECT_FALSE(record.StoryBookProgress.AllBooksUnlocked);
    ExpectEveryRealmAt(record.StoryBookProgress.ChaptersUnlocked, 99);
    ExpectEveryRealmAt(record.StoryBookProgress.PagesUnlocked, 99);
    EXPECT_EQ(second.saveCount(), 1);  // the brought-up-to-date record is written at load

    // Launch ends the second run first, so `second` and `record` must not be used from here on.
    // The count goes from 1 to 2.
    EXPECT_EQ(Launch().UserSaveData().SessionCount, 2);
    // The order matters: the manager saves as it goes, so removing the folder first would let that
    // save put a file back, and the release turn would not be sure to start without one.
    Quit();
    fs::remove_all(VersionFolder());
  }
}

TEST_F(UserSaveDataTest, ARecordOfAnotherVersionIsKeptAsideAndReplacedByAFreshOne) {
  struct Case {
    const char* name;
    std::string file;
    int version;
  };
  UserSaveData newer = UserSaveData::CreateNewSaveData();
  // This build writes version 18, so 19 stands for a later one. The session count and score are
  // there to show that nothing of the record is carried over.
  newer.Version = 19;
  newer.SessionCount = 5;
  newer.HighScores.Set("LongJump", 12);
  const std::string newerText = *engine::XmlSerialize(newer);
  // A file without a Version element reads as version 4, also another version.
  const Case cases[] = {{"from a newer build", newerText, 19},
                        {"without a version", "<UserSaveData><SessionCount>8</SessionCount></UserSaveData>", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The copy carries the version that was read, for example UserSaveData.xml.version19, and a
    // second one becomes UserSaveData.xml.version19.2.
    const fs::path aside = SaveFile().string() + ".version" + std::to_string(c.version);
    // Two rounds per case: in the first the plain name is free, in the second it is taken by the
    // first round's copy, so the new copy must get ".2".
    for (const char* copy : {"", ".2"}) {
      // The manager of the previous round has to end before the file is planted, or its closing
      // save would overwrite it.
      Quit();
      WriteFile(SaveFile(), c.file);
      log_.Clear();
      UserSaveDataManager& save = Launch();
      EXPECT_EQ(save.UserSaveData().Version, 18);
      EXPECT_EQ(save.UserSaveData().SessionCount, 0);
      EXPECT_TRUE(save.UserSaveData().HighScores.empty());
      // Kept before anything is saved, numbered so that an earlier copy is never overwritten.
      EXPECT_EQ(ReadFile(aside.string() + copy), c.file);
      EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "kept as " + aside.string() + copy));
      EXPECT_FALSE(fs::exists(UnreadableCopy()));
      save.SavePlayerData();
      // The save replaced the foreign file with a version 18 record of session 0, which now loads
      // normally and counts up to 1.
      EXPECT_EQ(Launch().UserSaveData().SessionCount, 1);
    }
    EXPECT_EQ(ReadFile(aside), c.file);
  }
}

// A newer build's save names a language and a realm this build lacks: those two take their
// defaults, the child's progress loads, and the file is kept as it was before it is saved over.
TEST_F(UserSaveDataTest, AnEnumerationValueThisBuildDoesNotKnowTakesItsDefaultAndTheRestLoads) {
  for (bool release : {false, true}) {
    SCOPED_TRACE(release ? "release" : "development");
    Quit();
    UseRelease(release);
    fs::remove_all(VersionFolder());
    UserSaveData earned = UserSaveData::CreateNewSaveData();
    earned.SessionCount = 41;
    earned.EasterEventVisited = true;
    earned.Language = eLanguage::German;
    earned.StoryBookProgress.ChaptersUnlocked.Set(RealmID::Sabrae, 3);
    earned.StoryBookProgress.ChaptersUnlocked.Set(RealmID::Ulvenne, 2);
    std::string text = *engine::XmlSerialize(earned);
    // The counts 8 and 9 are the lengths of the texts being replaced, angle brackets included. If
    // either text were absent, find would give npos and replace would throw, so the test can't
    // pass on an unchanged file.
    text.replace(text.find(">German<"), 8, ">Klingon<");
    text.replace(text.find(">Ulvenne<"), 9, ">Atlantis<");
    // Holds the exact bytes put on disk, encrypted for release, so that the copy is later compared
    // with the file as it was and not with its decoded text.
    const std::string file = release ? *SerializationBase::EncryptBytes(text) : text;
    WriteFile(SaveFile(), file);

    log_.Clear();
    UserSaveDataManager& save = Launch();
    const UserSaveData& loaded = save.UserSaveData();
    // 41 from the file plus this launch. A fresh record would give 0, so this shows that the rest
    // of the record was loaded.
    EXPECT_EQ(loaded.SessionCount, 42);
    EXPECT_TRUE(loaded.EasterEventVisited);
    // Checks only that the value from before the edit is gone; which default takes its place is
    // left open.
    EXPECT_NE(loaded.Language, eLanguage::German);
    const fs::path copy = SaveFile().string() + ".unknown-value";
    EXPECT_EQ(ReadFile(copy), file);
    // One message about the file, although two values in it are unknown; the two lines below check
    // that each value is named as well.
    EXPECT_EQ(log_.Count("values this build does not know"), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "'Klingon' is not a member of"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "'Atlantis' is not a member of"));
    EXPECT_FALSE(fs::exists(UnreadableCopy()));

    log_.Clear();
    // The record saved since then holds only values this build knows, so the next load gives 42 +
    // 1 with no warning and makes no second copy.
    EXPECT_EQ(Launch().UserSaveData().SessionCount, 43) << "the save written since reads whole";
    EXPECT_EQ(log_.Count("values this build does not know"), 0);
    EXPECT_FALSE(fs::exists(copy.string() + ".2"));
  }
}

TEST_F(UserSaveDataTest, AFileThatCannotBeReadIsLeftAndNeverSavedOver) {
  UserSaveData earned = UserSaveData::CreateNewSaveData();
  earned.SessionCount = 41;
  WriteRecord(earned);
  const std::string good = ReadFile(SaveFile());

  // The fault covers just the load and is lifted right after it. The refusals that follow
  // therefore come from what the manager remembers about the failed load, not from reads that
  // still fail.
  engine::SetFileFaultForTesting(engine::FileCall::Read, EIO);
  log_.Clear();
  UserSaveDataManager& save = Launch();
  engine::SetFileFaultForTesting(engine::FileCall::Read, 0);
  // The game goes on with a fresh record in memory, but a non-empty refusal blocks saving, since
  // writing that record would replace progress that may still be intact on disk.
  EXPECT_EQ(save.UserSaveData().SessionCount, 0);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Input/output error"));
  EXPECT_FALSE(save.saveRefusal().empty());
  save.OnBoardingFinished();
  save.SavePlayerData();
  // One message from OnBoardingFinished, which saves by itself, and one from the explicit save.
  // The refused save made by Quit comes later and isn't in this count.
  EXPECT_EQ(log_.Count("Can't save player data: the save file could not be read"), 2);
  EXPECT_EQ(save.saveCount(), 0);
  Quit();  // the last save of the run is refused too
  EXPECT_EQ(ReadFile(SaveFile()), good);
  // No copy is set aside, because the file never left its place. That is for content that was read
  // and turned out to be damaged.
  EXPECT_FALSE(fs::exists(UnreadableCopy()));

  // Once it reads again, nothing was lost.
  EXPECT_EQ(Launch().UserSaveData().SessionCount, 42);
}

TEST_F(UserSaveDataTest, AnUnreadableCopyNeverReplacesWhatHasItsName) {
  // The first name for the copy is taken by a folder of the user's.
  WriteFile(UnreadableCopy() / "note.txt", "mine");
  // Cut off inside a closing tag, so it can't be parsed as XML.
  WriteFile(SaveFile(), "<UserSaveData><Version>18</Vers");
  UserSaveDataManager& save = Launch();
  EXPECT_EQ(save.UserSaveData().SessionCount, 0);
  EXPECT_EQ(ReadFile(UnreadableCopy().string() + ".2"), "<UserSaveData><Version>18</Vers");
  EXPECT_EQ(ReadFile(UnreadableCopy() / "note.txt"), "mine");
  // Unlike after a failed read, saving stays allowed: the damaged bytes have been kept under
  // another name, so writing a new file loses nothing.
  EXPECT_TRUE(save.saveRefusal().empty());
}

TEST_F(UserSaveDataTest, AnUnchangedRecordIsNotWrittenAgain) {
  UserSaveDataManager& save = Launch();
  save.SavePlayerData();
  // writeCount counts the times the file was really written, saveCount the saves that succeeded,
  // including those that found nothing to write. After three saves of the same record they stand
  // at 1 and 3.
  EXPECT_EQ(save.writeCount(), 1);
  const auto stamp = engine::StampOf(SaveFile().string());
  clock_->Advance(std::chrono::seconds(5));  // a later header time alone is no change
  save.SavePlayerData();
  save.Save();
  EXPECT_EQ(save.writeCount(), 1);
  EXPECT_EQ(save.saveCount(), 3);
  // The stamp shows from the file's side that it was not touched, independently of the manager's
  // own counter.
  EXPECT_EQ(engine::StampOf(SaveFile().string()), stamp);

  save.OnBoardingFinished();
  EXPECT_EQ(save.writeCount(), 2);
  // A file changed behind the manager's back is written again.
  WriteFile(SaveFile(), "someone else's bytes");
  // The record hasn't changed since the last write, so comparing records alone would skip this
  // save. The file on disk has to be compared as well, or the foreign bytes would stay.
  save.SavePlayerData();
  EXPECT_EQ(save.writeCount(), 3);
  EXPECT_TRUE(Launch().UserSaveData().IsUserFinishHubOnBoarding);
}

// Several elements are left out of this file on purpose, such as IsUserFirstInteractOnSabraeRealm,
// and the maps hold fewer keys than a fresh record. The checks show which gaps the load fills and
// which it leaves.
TEST_F(UserSaveDataTest, AFileInThePlatformSerialisersOwnFormLoads) {
  // As the platform writes it: a byte-order mark, namespace declarations on the root, the
  // schema declarations repeated on each lone value, an element this version does not know.
  WriteFile(SaveFile(),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<!--* written by hand *-->\n"
            "<UserSaveData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
            "\t<Version>18</Version>\n"
            "\t<StoryBookProgress>\n"
            "\t\t<AllBooksUnlocked>true</AllBooksUnlocked>\n"
            "\t\t<ChaptersUnlocked>\n"
            "\t\t\t<item><key><RealmID>Sabrae</RealmID></key><value><int>3</int></value></item>\n"
            "\t\t</ChaptersUnlocked>\n"
            "\t\t<PagesUnlocked />\n"
            "\t</StoryBookProgress>\n"
            "\t<ParentGameLength>Long</ParentGameLength>\n"
            "\t<ParentGameStartTime>2023-11-02T09:15:30.1234567+01:00</ParentGameStartTime>\n"
            "\t<isUserLaunchedBefore>true</isUserLaunchedBefore>\n"
            "\t<IsUserFirstInteractOnHub>true</IsUserFirstInteractOnHub>\n"
            "\t<IsUserFinishHubOnBoarding>true</IsUserFinishHubOnBoarding>\n"
            "\t<EasterEventVisited>true</EasterEventVisited>\n"
            "\t<IsNotificationPopUpShown>true</IsNotificationPopUpShown>\n"
            "\t<AnnouncementPopUpShown>\n"
            "\t\t<item>\n"
            "\t\t\t<key><RealmID xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">Hub</RealmID></key>\n"
            "\t\t\t<value><boolean xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">true</boolean></value>\n"
            "\t\t</item>\n"
            "\t</AnnouncementPopUpShown>\n"
            "\t<EventPopUpShown>\n"
            "\t\t<item><key><string>Tibbit</string></key><value><boolean>true</boolean></value></item>\n"
            "\t\t<item><key><string>Summer</string></key><value><boolean>false</boolean></value></item>\n"
            "\t</EventPopUpShown>\n"
            "\t<HighScores>\n"
            "\t\t<item><key><string>LongJump</string></key><value><int>12</int></value></item>\n"
            "\t</HighScores>\n"
            "\t<SessionCount>3</SessionCount>\n"
            "\t<FavouriteColour>Blue</FavouriteColour>\n"
            "\t<ChristmasRewardsClaimed>1</ChristmasRewardsClaimed>\n"
            "\t<Language>German</Language>\n"
            "</UserSaveData>");
  const UserSaveData& record = Launch().UserSaveData();
  // The file says 3 and this launch adds one.
  EXPECT_EQ(record.SessionCount, 4);
  EXPECT_TRUE(record.StoryBookProgress.AllBooksUnlocked);
  // The file has only Sabrae, with 3 chapters. The load replaces that with 99 for all realms,
  // while the AllBooksUnlocked flag keeps its value from the file.
  ExpectEveryRealmAt(record.StoryBookProgress.ChaptersUnlocked, 99);
  EXPECT_EQ(record.ParentGameLength, Preset::Long);
  // All seven digits of the fraction and the +01:00 offset must survive; a time cut to
  // milliseconds or turned into UTC would give another text.
  EXPECT_EQ(record.ParentGameStartTime.ToXmlString(), "2023-11-02T09:15:30.1234567+01:00");
  EXPECT_FALSE(record.isUserLaunchedBefore);
  EXPECT_TRUE(record.IsUserFirstInteractOnHub);
  EXPECT_FALSE(record.IsUserFirstInteractOnSabraeRealm);
  EXPECT_TRUE(record.IsUserFinishHubOnBoarding);
  EXPECT_TRUE(record.EasterEventVisited);
  EXPECT_TRUE(record.IsNotificationPopUpShown);
  // This map stays as the file has it, with Hub alone. The event map below is treated differently:
  // Christmas is appended to it as not shown, but Halloween and the other names of a fresh record
  // are not.
  EXPECT_EQ(record.AnnouncementPopUpShown.Keys(), std::vector<RealmID>{RealmID::Hub});
  EXPECT_TRUE(record.AnnouncementPopUpShown.At(RealmID::Hub));
  ASSERT_TRUE(record.EventPopUpShown);
  EXPECT_EQ(record.EventPopUpShown->Keys(), (std::vector<std::string>{"Tibbit", "Summer", "Christmas"}));
  EXPECT_TRUE(record.EventPopUpShown->At("Tibbit"));
  EXPECT_FALSE(record.EventPopUpShown->At("Christmas"));
  EXPECT_EQ(record.HighScores.At("LongJump"), 12);
  EXPECT_EQ(record.ChristmasRewardsClaimed, 1);
  EXPECT_EQ(record.Language, eLanguage::German);
}

TEST_F(UserSaveDataTest, ARecordWithoutEventPopupsGetsTheOlderSetAndChristmas) {
  UserSaveData record = UserSaveData::CreateNewSaveData();
  record.EventPopUpShown.reset();
  WriteRecord(record);
  // Makes sure the precondition holds: an empty map leaves its element out of the file altogether,
  // so the load really meets a record without it.
  EXPECT_EQ(ReadFile(SaveFile()).find("EventPopUpShown"), std::string::npos);
  const auto& loaded = Launch().UserSaveData().EventPopUpShown;
  ASSERT_TRUE(loaded);
  // Four names, not the six of a fresh record: Halloween and Orvessa are not added to a record
  // that lacks the map.
  EXPECT_EQ(loaded->Keys(), (std::vector<std::string>{"Tibbit", "Summer", "BackToSchool", "Christmas"}));
  for (const auto& [popup, shown] : *loaded) EXPECT_FALSE(shown) << popup;
}

TEST_F(UserSaveDataTest, EventPopupsAreRememberedAcrossLaunches) {
  UserSaveDataManager& save = Launch();
  EXPECT_FALSE(save.AlreadyShowedThisPopup("Christmas"));
  save.AddEventPopupShown("Christmas", true);
  EXPECT_TRUE(save.AlreadyShowedThisPopup("Christmas"));
  save.AddEventPopupShown("PopupCrossPromotionVantor", false);
  save.AddEventPopupShown("PopupCrossPromotionVantor", true);
  // Each of the three calls saved, including the one that stored false.
  EXPECT_EQ(save.saveCount(), 3);
  const auto& shown = *save.UserSaveData().EventPopUpShown;
  // The six names of a fresh record plus the new one. The second call for the same name changed
  // its value and added no entry.
  EXPECT_EQ(shown.Count(), 7u);
  EXPECT_TRUE(shown.At("PopupCrossPromotionVantor"));
  // A popup stored as false and one that has no entry at all give the same answer, so callers
  // needn't register a name before they ask.
  EXPECT_FALSE(save.AlreadyShowedThisPopup("Summer"));
  EXPECT_FALSE(save.AlreadyShowedThisPopup("NeverHeardOf"));

  // Ends the first run, so `save` and `shown` are no longer valid after this line.
  UserSaveDataManager& next = Launch();
  EXPECT_TRUE(next.AlreadyShowedThisPopup("Christmas"));
  EXPECT_TRUE(next.AlreadyShowedThisPopup("PopupCrossPromotionVantor"));
}

TEST_F(UserSaveDataTest, OnlyABetterScoreReplacesTheStoredOneAndEveryScoreSaves) {
  UserSaveDataManager& save = Launch();
  struct Step {
    const char* event;
    int score;
    bool higherBetter;
    bool best;
    int stored;
  };
  // The steps build on each other. The first score of an event is a best one whatever its size;
  // after that only a strictly better score counts, so a second 7 in LongJump is no best. For
  // Hurdles lower is better: 25 replaces 30, and 28 leaves 25 in place.
  const Step steps[] = {
      {"LongJump", 5, true, true, 5},  {"LongJump", 7, true, true, 7},  {"LongJump", 6, true, false, 7},
      {"LongJump", 7, true, false, 7}, {"Hurdles", 30, false, true, 30}, {"Hurdles", 25, false, true, 25},
      {"Hurdles", 28, false, false, 25},
  };
  int saves = save.saveCount();
  for (const Step& step : steps) {
    EXPECT_EQ(save.SaveActivityScore(step.event, step.score, step.higherBetter), step.best)
        << step.event << " " << step.score;
    EXPECT_EQ(save.UserSaveData().HighScores.At(step.event), step.stored);
    // The count goes up by one for each step, also for those that leave the stored score as it
    // was.
    EXPECT_EQ(save.saveCount(), ++saves);
  }
  EXPECT_EQ(Launch().UserSaveData().HighScores.At("LongJump"), 7);
}

TEST_F(UserSaveDataTest, FirstInteractionsOfTheFiveTrackedRealmsOnly) {
  struct Case {
    RealmID realm;
    // A pointer to member lets one loop check a different flag for each realm. Note that the
    // Zintobo flag belongs to the realm value Zintobo2.
    bool UserSaveData::*flag;
  };
  const Case cases[] = {
      {RealmID::Hub, &UserSaveData::IsUserFirstInteractOnHub},
      {RealmID::Sabrae, &UserSaveData::IsUserFirstInteractOnSabraeRealm},
      {RealmID::Ulvenne, &UserSaveData::IsUserFirstInteractOnUlvenneRealm},
      {RealmID::Zintobo2, &UserSaveData::IsUserFirstInteractOnZintoboRealm},
      {RealmID::Kestrow4, &UserSaveData::IsUserFirstInteractOnKestrow4Realm},
  };
  UserSaveDataManager& save = Launch();
  // Has to be a copy. A reference would show the live record, and the comparison below would then
  // hold whatever the calls did.
  const UserSaveData before = save.UserSaveData();
  save.UserRealmFirstInteraction(RealmID::Maxovars);
  save.UserRealmFirstInteraction(RealmID::ChristmasEvent);
  EXPECT_EQ(save.saveCount(), 0);
  EXPECT_FALSE(fs::exists(SaveFile()));
  EXPECT_EQ(save.UserSaveData(), before);
  for (const Case& c : cases) {
    save.UserRealmFirstInteraction(c.realm);
    EXPECT_TRUE(save.UserSaveData().*c.flag) << engine::EnumName(c.realm);
  }
  // One save for each of the five tracked realms; the two untracked ones before them added none.
  EXPECT_EQ(save.saveCount(), 5);
}

TEST_F(UserSaveDataTest, LanguageAndOnboardingChoicesSurviveTheNextLaunch) {
  UserSaveDataManager& save = Launch();
  // An empty language makes GetSavedLanguage fall back on the device and store what it finds,
  // which is why asking for it counts as a save.
  save.UserSaveData().Language.reset();
  EXPECT_EQ(save.GetSavedLanguage(), eLanguage::French);  // the device language, saved
  EXPECT_EQ(save.saveCount(), 1);
  save.SaveLanguageChoice(eLanguage::German);
  save.OnBoardingFinished();
  save.EasterEventVisited();
  save.PromoStarted();
  const UserSaveData& next = Launch().UserSaveData();
  // German differs from the device language, French, so it can only have come from the file.
  EXPECT_EQ(next.Language, eLanguage::German);
  EXPECT_TRUE(next.IsUserFinishHubOnBoarding);
  EXPECT_TRUE(next.EasterEventVisited);
  EXPECT_TRUE(next.IsPromoStarted);
}

TEST_F(UserSaveDataTest, TheParentsStorybookSwitch) {
  UserSaveDataManager& save = Launch();
  save.ResetBookProgress();
  // A reference into the live record, so the checks after UnlockAllPages see the new values
  // without fetching it again.
  const StoryBookProgress& progress = save.UserSaveData().StoryBookProgress;
  EXPECT_FALSE(progress.AllBooksUnlocked);
  ExpectEveryRealmAt(progress.ChaptersUnlocked, 0);
  ExpectEveryRealmAt(progress.PagesUnlocked, 0);

  save.UnlockAllPages({{RealmID::Sabrae, 4}, {RealmID::Ulvenne, 6}});
  EXPECT_TRUE(progress.AllBooksUnlocked);
  ExpectEveryRealm(progress.ChaptersUnlocked, [](RealmID realm) {
    // Sabrae and Ulvenne take the numbers passed in; the realms that were not passed stay at the 0
    // that ResetBookProgress gave them.
    return realm == RealmID::Sabrae ? 4 : realm == RealmID::Ulvenne ? 6 : 0;
  });
  ExpectEveryRealmAt(progress.PagesUnlocked, 0);  // pages stay as they were
  EXPECT_EQ(save.saveCount(), 2);
}

// Damaged files of each build kind. Each must give a fresh record, keep the old bytes beside
// the new file under a name that says so, and say so once.
TEST_F(UserSaveDataTest, ADamagedSaveStartsFreshAndIsKeptAside) {
  struct Case {
    const char* name;
    bool release;
    // Receives the bytes of a good file in the case's build kind, XML for development and cipher
    // text for release, and returns what goes on disk instead. The lambdas capture nothing, so
    // they convert to this plain function pointer.
    std::string (*damage)(const std::string& good);
  };
  // The two cut cipher texts differ on purpose. 13 bytes is not a multiple of the 8-byte DES
  // block, so the length alone gives it away; dropping the last 8 bytes leaves whole blocks, and
  // the damage shows only once they are decrypted. The noise case passes its length of 12, because
  // its first byte is a NUL and would otherwise end the text.
  const Case cases[] = {
      {"truncated XML", false, [](const std::string& good) { return good.substr(0, good.size() / 2); }},
      {"broken XML", false,
       [](const std::string& good) {
         std::string bad = good;
         // Two letters swapped within the same 10 characters: the length stays the same, but the
         // closing tag no longer matches its opening one.
         bad.replace(bad.find("</Version>"), 10, "</Versoin>");
         return bad;
       }},
      {"wrong value", false,
       [](const std::string& good) {
         std::string bad = good;
         // Still well-formed XML; what fails is reading the text as a number. Version is the first
         // element written, so the first ">18<" is its value.
         bad.replace(bad.find(">18<"), 4, ">eighteen<");
         return bad;
       }},
      {"empty file", false, [](const std::string&) { return std::string(); }},
      {"binary noise", false, [](const std::string&) { return std::string("\x00\x01\xFE\xFF garbage", 12); }},
      {"truncated cipher", true, [](const std::string& good) { return good.substr(0, 13); }},
      {"cut at a block", true, [](const std::string& good) { return good.substr(0, good.size() - 8); }},
      {"flipped last cipher byte", true,
       [](const std::string& good) {
         std::string bad = good;
         // XOR with a non-zero constant changes the byte whatever it was. In CBC mode a change in
         // the last block spoils what that block decrypts to, including the padding.
         bad.back() = static_cast<char>(bad.back() ^ 0x5A);
         return bad;
       }},
      {"another key", true,
       [](const std::string& good) {
         engine::DesBlock other{1, 2, 3, 4, 5, 6, 7, 8};
         // Encrypts the same valid XML again under a different key, so the file is whole and has a
         // proper length, and only decrypting with the usual key goes wrong.
         const std::string plain = *SerializationBase::DecryptBytes(good);
         auto cipher = engine::DesCbcEncrypt({reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()},
                                             other, other);
         return std::string(cipher.bytes.begin(), cipher.bytes.end());
       }},
      {"plain XML in a release folder", true,
       [](const std::string& good) { return *SerializationBase::DecryptBytes(good); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's manager ends first, while its own build kind and folder are still in
    // place. Ending it after the lines below would let its closing save write a file into the new
    // case.
    Quit();
    UseRelease(c.release);
    fs::remove_all(VersionFolder());
    UserSaveData earned = UserSaveData::CreateNewSaveData();
    earned.SessionCount = 41;
    WriteRecord(earned);
    const std::string damaged = c.damage(ReadFile(SaveFile()));
    WriteFile(SaveFile(), damaged);

    log_.Clear();
    UserSaveDataManager& save = Launch();
    // A loaded record would give 42, so 0 shows that nothing of the damaged file was used.
    EXPECT_EQ(save.UserSaveData().SessionCount, 0);
    EXPECT_EQ(save.UserSaveData().Version, 18);
    ASSERT_TRUE(fs::exists(UnreadableCopy()));
    EXPECT_EQ(ReadFile(UnreadableCopy()), damaged);
    EXPECT_EQ(log_.Count("could not be read"), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "kept as " + UnreadableCopy().string()));

    save.SavePlayerData();
    EXPECT_EQ(Launch().UserSaveData().SessionCount, 1);
    // The copy still holds the damaged bytes after a save and a further launch, so neither of them
    // reused its name.
    EXPECT_EQ(ReadFile(UnreadableCopy()), damaged);
  }
}

TEST_F(UserSaveDataTest, WithoutAUsableKeyTheFileIsLeftAloneAndTheKeyIsNeverLogged) {
  UseRelease(true);
  // A copy taken before the loop replaces the setting; it is needed to put the key back and to
  // search the log for it.
  const std::string key = *engine::Settings::Find(SerializationBase::ENCRYPTION_KEY_SETTING);
  // Changes the record in memory; Quit then writes it, which gives the encrypted file that has to
  // stay the same through the loop.
  Launch().UserSaveData().SessionCount = 6;
  Quit();
  const std::string good = ReadFile(SaveFile());

  // None of these can serve as a key. The file itself is fine, so it must be neither set aside as
  // unreadable nor replaced by the fresh record the launch falls back on.
  for (const char* broken : {"", "0123", "zzzzzzzzzzzzzzzz"}) {
    SCOPED_TRACE(broken);
    engine::Settings::Set(SerializationBase::ENCRYPTION_KEY_SETTING, broken);
    log_.Clear();
    UserSaveDataManager& save = Launch();
    EXPECT_EQ(save.UserSaveData().SessionCount, 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "save_file_key"));
    save.SavePlayerData();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Can't save player data: "));
    Quit();
    // Compared after Quit, so the save made as the manager goes is covered as well as the explicit
    // one.
    EXPECT_EQ(ReadFile(SaveFile()), good);
    EXPECT_FALSE(fs::exists(UnreadableCopy()));
  }
  engine::Settings::Set(SerializationBase::ENCRYPTION_KEY_SETTING, key);
  log_.Clear();
  // With the key back, the untouched file loads: 6 plus this launch. A fresh record written during
  // the loop would give 1 instead.
  EXPECT_EQ(Launch().UserSaveData().SessionCount, 7);
  Quit();
  // Looks through the records made since the last Clear, those of the run that loaded and saved
  // with the real key.
  for (const auto& record : log_.Records()) EXPECT_EQ(record.text.find(key), std::string::npos) << record.text;
}

TEST_F(UserSaveDataTest, AFailedWriteIsLoggedAndTheNextSaveTriesAgain) {
  UserSaveDataManager& save = Launch();
  // A file where the save's folder should be makes every write fail.
  fs::remove_all(VersionFolder() / "UserSaveData");
  WriteFile(VersionFolder() / "UserSaveData", "in the way");
  save.OnBoardingFinished();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Can't save player data: "));
  // A failed save isn't counted, so the counter tells successful saves apart from attempts.
  EXPECT_EQ(save.saveCount(), 0);
  EXPECT_TRUE(save.UserSaveData().IsUserFinishHubOnBoarding);  // kept in memory

  fs::remove(VersionFolder() / "UserSaveData");
  // Nothing in the record changed since the failure, yet this save must write: the failed attempt
  // may not be remembered as the last one written.
  save.Save();
  EXPECT_EQ(save.saveCount(), 1);
  EXPECT_TRUE(Launch().UserSaveData().IsUserFinishHubOnBoarding);
}

TEST_F(UserSaveDataTest, NothingIsWrittenBeforeARecordIsLoaded) {
  // The lambda is called on the spot to build the record as an argument. Its count of 9 sets the
  // file apart from a fresh record.
  WriteRecord([] {
    UserSaveData earned = UserSaveData::CreateNewSaveData();
    earned.SessionCount = 9;
    return earned;
  }());
  const std::string before = ReadFile(SaveFile());
  engine_ = std::make_unique<engine::Engine>();
  // Initialize is not called, so the manager exists without a loaded record. The engine is kept in
  // the fixture's member, so Quit can still destroy it.
  auto* save = engine_->CreateScene("S").CreateObject("Save")->AddComponent<UserSaveDataManager>();
  save->SavePlayerData();
  save->Save();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "no save record is loaded"));
  Quit();
  // Checked after Quit, so it covers three attempts: the two calls above and the save made as the
  // manager is destroyed.
  EXPECT_EQ(ReadFile(SaveFile()), before);
}

}  // namespace
}  // namespace savetest
