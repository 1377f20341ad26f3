// The dated announcements offered when the main menu starts: the local date against each window,
// the save's record of what was shown, the translation filter, and entries with impossible dates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "frame/popups/PopupChooser.h"
#include "frame/popups/PopupWorld.h"
#include "frame/save/UserSaveDataManager.h"

using namespace OmrikVault;
using popuptest::PopupWorld;
using Date = PopupManager::GameStartPopupInfo::DateStruct;

namespace {

namespace fs = std::filesystem;

// 2024-06-10 23:30 UTC: already 2024-06-11 on a clock one hour ahead.
engine::SystemTime LateOnTheTenthUtc() {
  using namespace std::chrono;
  return sys_days{year{2024} / June / 10} + hours{23} + minutes{30};
}

// Gives each test an empty data folder, a hand-driven clock and its own save manager. These
// replace process-wide settings, so the constructor notes the old path and build flag and the
// destructor puts them back.
class AnnouncementTest : public PopupWorld {
 protected:
  AnnouncementTest() {
    // The process id and the test name keep runs in parallel from sharing a folder.
    folder_ = fs::temp_directory_path() /
              ("zorbel-popups-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    // Parameterised test names contain a slash, which makes the folder two levels deep, so the
    // plural form that creates missing parents is needed.
    fs::create_directories(folder_);
    previousPath_ = engine::Application::persistentDataPath();
    previousDevelopment_ = engine::Application::isDevelopmentBuild();
    engine::Application::SetPersistentDataPath(folder_.string());
    engine::Application::SetDevelopmentBuild(true);
    // The offset of 60 minutes puts local time at 00:30 on 11 June while UTC is still on the 10th,
    // so a comparison against the wrong day shows up.
    clock = std::make_shared<engine::ManualClock>(LateOnTheTenthUtc(), std::chrono::minutes(60));
    engine::Clock::SetCurrent(clock);
    // Made after the path and clock are replaced, so its initialisation runs against the test's
    // folder and time.
    save = scene->CreateObject("UserSaveDataManager")->AddComponent<UserSaveDataManager>();
    save->Initialize();
    // All four texts have to be non-empty, because an announcement with a missing translation is
    // left out.
    loc->mMainDictionary = {{"Ann_H", "News"}, {"Ann_D", "Something new"}, {"Ann_OK", "OK"}, {"Ann_Later", "Later"}};
  }
  ~AnnouncementTest() override {
    engine::Clock::SetCurrent(engine::Clock::System());
    engine::Application::SetPersistentDataPath(previousPath_);
    engine::Application::SetDevelopmentBuild(previousDevelopment_);
    std::error_code ignored;
    // The overload taking an error code does not throw, which matters in a destructor: a failed
    // clean-up must not end the test run.
    fs::remove_all(folder_, ignored);
  }

  // Adds an entry with a chooser of its own, using the texts from the fixture's dictionary. Dates
  // are written day, month, year, so {11, 6, 2024} is 11 June.
  void Announce(const std::string& id, Date start, Date end) {
    auto* chooser = scene->CreateObject("Chooser_" + id)->AddComponent<PopupChooser>();
    chooser->_PopupBasic = PopupCanvas::BasicDescriptor("Ann_H", "Ann_D", {"Ann_OK", "Ann_Later"});
    manager->GameStartPopups.push_back({start, end, id, chooser});
  }
  // The first open popup, or null when none is open. Empty handles are skipped.
  GenericOmrikPopup* Shown() const {
    for (const auto& [guid, popup] : manager->LoadedPopUps)
      if (popup && popup->IsOpen()) return popup.Get();
    return nullptr;
  }

  std::shared_ptr<engine::ManualClock> clock;
  UserSaveDataManager* save = nullptr;

 private:
  fs::path folder_;
  std::string previousPath_;
  bool previousDevelopment_ = true;
};

struct WindowCase {
  const char* name;
  Date start;
  Date end;
  int daysLater;  // the clock moved on by that many days
  bool shown;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes. It has
// to stay in the same namespace as the struct.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface rather than TestWithParam, because the fixture already derives from the
// GoogleTest base class and must not do so twice.
class AnnouncementWindowTest : public AnnouncementTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(AnnouncementWindowTest, IsOfferedExactlyOnTheLocalDaysOfItsWindow) {
  const WindowCase& c = GetParam();
  // Whole days move the date but leave the local time at 00:30, so each case is judged just after
  // local midnight.
  clock->Advance(std::chrono::hours(24 * c.daysLater));
  Announce("Summer", c.start, c.end);
  manager->ShowAnnouncementPopups();
  EXPECT_EQ(Shown() != nullptr, c.shown);
  EXPECT_FALSE(save->AlreadyShowedThisPopup("Summer")) << "recorded only when it closes";
}

// Both ends of a window count. With the clock at 11 June local time, a window of just the 11th
// matches and one of just the 10th does not. One day later it is the 12th, which is past a window
// ending on the 11th and is the first day of one starting on the 12th.
INSTANTIATE_TEST_SUITE_P(
    Windows, AnnouncementWindowTest,
    ::testing::Values(WindowCase{"SingleDayOnThatLocalDay", {11, 6, 2024}, {11, 6, 2024}, 0, true},
                      WindowCase{"SingleDayIsNotTheUtcDay", {10, 6, 2024}, {10, 6, 2024}, 0, false},
                      WindowCase{"TheDayAfterItsEnd", {1, 6, 2024}, {11, 6, 2024}, 1, false},
                      WindowCase{"ItsFirstDay", {12, 6, 2024}, {30, 6, 2024}, 1, true},
                      WindowCase{"BeforeItsStart", {12, 6, 2024}, {30, 6, 2024}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnnouncementTest, ClosingRecordsItSoItIsNotOfferedAgain) {
  Announce("Summer", {1, 6, 2024}, {30, 6, 2024});
  manager->ShowAnnouncementPopups();
  GenericOmrikPopup* popup = Shown();
  ASSERT_NE(popup, nullptr);
  popup->Hide();
  StepPastClose();
  EXPECT_TRUE(save->AlreadyShowedThisPopup("Summer"));
  // The date is still inside the window, so the record in the save is what keeps it from being
  // offered again.
  manager->ShowAnnouncementPopups();
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(AnnouncementTest, OneHiddenWhileStillQueuedIsNotRecordedAsShown) {
  Announce("Summer", {1, 6, 2024}, {30, 6, 2024});
  Announce("Autumn", {1, 6, 2024}, {30, 6, 2024});
  manager->ShowAnnouncementPopups();
  ASSERT_EQ(manager->PopUpQueue.size(), 1u);
  // Autumn waits in the queue while Summer is on screen. Hiding it there closes a popup that was
  // not seen, so it must stay unrecorded and can be offered another time.
  GenericOmrikPopup* queued = manager->PopUpQueue.front().Get();
  ASSERT_NE(queued, nullptr);
  ASSERT_FALSE(queued->HasBeenShown());
  queued->Hide();
  StepPastClose();
  EXPECT_FALSE(save->AlreadyShowedThisPopup("Autumn")) << "never on screen";
  // Summer stayed open while the queued one was dropped, and closing it is recorded in the usual
  // way.
  Shown()->Hide();
  StepPastClose();
  EXPECT_TRUE(save->AlreadyShowedThisPopup("Summer"));
}

TEST_F(AnnouncementTest, AnUntranslatedAnnouncementIsNeitherShownNorRecorded) {
  // One empty button text is enough to leave out the whole announcement, although its heading and
  // description are translated.
  loc->mMainDictionary["Ann_Later"] = "";
  Announce("Summer", {1, 6, 2024}, {30, 6, 2024});
  manager->ShowAnnouncementPopups();
  EXPECT_EQ(Shown(), nullptr);
  // The filter works before loading: no popup is built and then discarded.
  EXPECT_TRUE(manager->LoadedPopUps.empty());
  EXPECT_FALSE(save->AlreadyShowedThisPopup("Summer"));
}

// One entry has a bad start, 30 February, and one a bad end, month 13. They stand on either side
// of a good entry, so an early exit at the first error would lose Summer and the second message.
TEST_F(AnnouncementTest, AnEntryWithAnImpossibleDateIsSkippedAndTheRestAreStillOffered) {
  Announce("Broken", {30, 2, 2024}, {30, 6, 2024});
  Announce("Summer", {1, 6, 2024}, {30, 6, 2024});
  Announce("Autumn", {1, 6, 2024}, {13, 13, 2024});
  manager->ShowAnnouncementPopups();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "announcement Broken has a date that is not a calendar date"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "announcement Autumn has a date that is not a calendar date"));
  EXPECT_NE(Shown(), nullptr);
  EXPECT_EQ(manager->LoadedPopUps.size(), 1u);
}

TEST_F(AnnouncementTest, TwoAnnouncementsComeOneAfterTheOther) {
  Announce("First", {1, 6, 2024}, {30, 6, 2024});
  Announce("Second", {1, 6, 2024}, {30, 6, 2024});
  manager->ShowAnnouncementPopups();
  GenericOmrikPopup* first = Shown();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(manager->PopUpQueue.size(), 1u);
  // Fetched while it is still queued, since it leaves the queue once the first popup has closed
  // and it is shown.
  GenericOmrikPopup* second = manager->PopUpQueue.front().Get();
  first->Hide();
  StepPastClose();
  EXPECT_EQ(Shown(), second);
  EXPECT_TRUE(save->AlreadyShowedThisPopup("First"));
  // Second is on screen by now but not yet closed, so it has no record.
  EXPECT_FALSE(save->AlreadyShowedThisPopup("Second"));
}

}  // namespace
