// The play-time limit as a function of the save's preset, its start time and the wall clock, and
// the parents' settings file on a first start, a start with a damaged file and a start after a
// newer build wrote fields this one keeps as they are.
#include "frontend/parents/ParentsCornerManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "frame/save/SerializationPersistent.h"
#include "frame/save/UserSaveData.h"
#include "frontend/parents/ParentsSettingHandler.h"

using namespace OmrikVault;
namespace fs = std::filesystem;
using Preset = ParentsCornerSettings::GameLengthPreset;

namespace {

// Gives a moment on 1 June 2025 in UTC. The parts must form a real date and time, as the result is
// dereferenced directly; the milliseconds are added afterwards to the finished time point.
engine::SystemTime At(int hour, int minute, int second, int millis = 0) {
  return engine::DateTime::FromParts(2025, 6, 1, hour, minute, second, 0, engine::DateTimeKind::Utc)->ToSystemTime() +
         std::chrono::milliseconds(millis);
}

// With a start at 10:00, Short ends at 10:10, Normal at 10:20 and Long at 10:30, and at the exact
// end the time is not yet up. NotSet, UnlimitedTime, Total and numbers outside the presets have no
// length, so even 13 hours later the answer is false.
TEST(PlayTimeLimitTest, TheLimitIsUpOnlyStrictlyAfterStartPlusLengthAndNeverWithoutALength) {
  struct Case {
    Preset preset;
    engine::SystemTime now;
    bool up;
  } cases[] = {
      {Preset::Short, At(10, 9, 59), false},
      {Preset::Short, At(10, 10, 0), false},  // exactly start + 10 minutes
      {Preset::Short, At(10, 10, 0, 1), true},
      {Preset::Normal, At(10, 20, 0), false},
      {Preset::Normal, At(10, 20, 1), true},
      {Preset::Long, At(10, 30, 0), false},
      {Preset::Long, At(10, 30, 1), true},
      {Preset::NotSet, At(23, 0, 0), false},
      {Preset::UnlimitedTime, At(23, 0, 0), false},
      {Preset::Total, At(23, 0, 0), false},
      {static_cast<Preset>(9), At(23, 0, 0), false},
      {static_cast<Preset>(-7), At(23, 0, 0), false},
  };
  UserSaveData record;
  // The start is the instant 10:00 UTC, held as local time two hours east, so its clock face reads
  // 12:00. The limit has to compare instants: taking 12:00 for UTC would leave Short not yet up at
  // 10:10:00.001.
  record.ParentGameStartTime = engine::DateTime::FromSystemTime(At(10, 0, 0), engine::DateTimeKind::Local, std::chrono::minutes(120));
  for (const Case& c : cases) {
    record.ParentGameLength = c.preset;
    EXPECT_EQ(ParentsCornerManager::IsGameTimeUp(record, c.now), c.up)
        << engine::EnumName(c.preset) << " " << static_cast<int>(c.preset) << " at "
        << engine::DateTime::FromSystemTime(c.now, engine::DateTimeKind::Utc, {}).ToXmlString();
  }
}

class ParentsSettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("zorbel-parents-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    // The data path comes before AddFullPath, so that the path the tests read and write lies under
    // this test's own root.
    engine::Application::SetPersistentDataPath(root.string());
    // A clock set by hand gives the default LastSessionAt a known base: 08:00 UTC, 10:00 local.
    engine::Clock::SetCurrent(std::make_shared<engine::ManualClock>(At(8, 0, 0), std::chrono::minutes(120)));
    file = *SerializationPersistent::AddFullPath(ParentsSettingHandler::PARENTS_CORNER_SETTINGS);
    // The folder is made here because some tests write the file before any handler has run.
    fs::create_directories(fs::path(file).parent_path());
  }
  void TearDown() override {
    engine::Clock::SetCurrent(nullptr);
    fs::remove_all(root);
  }

  // A handler wakes in a scene, as on the global managers' scene; returns its settings, then the
  // scene goes.
  ParentsCornerSettings Start(ParentsCornerSettings* change = nullptr) {
    // The engine is local, so returning destroys the scene and the handler with it. Each call is
    // therefore a whole start and end of the program, and two calls share their settings only
    // through the file.
    engine::Engine engine;
    auto& scene = engine.CreateScene("05_GlobalManagers");
    auto* handler = scene.CreateObject("ParentsSettingHandler")->AddComponent<ParentsSettingHandler>();
    engine.Step();
    // Copied before the change is applied, so the caller gets what the handler loaded, not what it
    // will save.
    ParentsCornerSettings seen = handler->Settings;
    // This only changes the handler's memory; the file is written when the handler is destroyed on
    // return.
    if (change) handler->Settings = *change;
    return seen;
  }
  std::string Read(const std::string& path) const {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path root;
  std::string file;
};

TEST_F(ParentsSettingsFileTest, AFirstStartWritesTheDefaults) {
  ParentsCornerSettings seen = Start();
  EXPECT_TRUE(seen.EmailAddress.empty());
  EXPECT_EQ(seen.PINNumbers, (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_FALSE(seen.PinLocked);
  EXPECT_FALSE(seen.AllowNotifications);
  EXPECT_EQ(seen.GameLength, Preset::UnlimitedTime);
  // 1.01 days as a float, widened: 87263.999... seconds back.
  const auto back = At(8, 0, 0) - seen.LastSessionAt.ToSystemTime();
  // 1.01 days are about 87264 s, or 24 h 14 min 24 s, which puts the last session at 07:45:36 UTC
  // the day before. The tolerance of a millisecond covers the rounding.
  EXPECT_NEAR(std::chrono::duration<double>(back).count(), 1.0099999904632568 * 86400, 1e-3);
  EXPECT_EQ(seen.LastSessionAt.Kind(), engine::DateTimeKind::Local);

  const std::string text = Read(file);
  EXPECT_EQ(text.find("EmailAddress"), std::string::npos) << "no address, no element:\n" << text;
  EXPECT_NE(text.find("<PINNumbers>"), std::string::npos) << text;
  EXPECT_NE(text.find("<int>-1</int>"), std::string::npos) << text;
  EXPECT_NE(text.find("<GameLength>UnlimitedTime</GameLength>"), std::string::npos) << text;
  // The whole record is compared, so the second start must also keep LastSessionAt from the file
  // and not work out a new default.
  EXPECT_EQ(Start(), seen) << "read back as written";
}

TEST_F(ParentsSettingsFileTest, KeptFieldsAreWrittenBackAsReadAndChangesAreSavedWhenTheHandlerGoes) {
  {
    // The stream lives in a block of its own, so the text is flushed and the file closed before
    // the handler reads it.
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ParentsCornerSettings>"
           "<EmailAddress>parent@example.org</EmailAddress><PINNumbers><int>1</int><int>9</int><int>8</int><int>0</int>"
           "</PINNumbers><PinLocked>true</PinLocked><AllowNotifications>true</AllowNotifications>"
           "<GameLength>Long</GameLength><LastSessionAt>2020-01-02T03:04:05+01:00</LastSessionAt></ParentsCornerSettings>";
  }
  ParentsCornerSettings seen = Start();
  EXPECT_EQ(seen.EmailAddress, "parent@example.org");
  EXPECT_EQ(seen.PINNumbers, (std::vector<int>{1, 9, 8, 0}));
  EXPECT_TRUE(seen.PinLocked);
  EXPECT_EQ(seen.GameLength, Preset::Long);
  // The offset in the file, +01:00, differs from the clock's +02:00, so getting the same text back
  // shows that the stored offset is kept and not converted.
  EXPECT_EQ(seen.LastSessionAt.ToXmlString(), "2020-01-02T03:04:05+01:00");

  ParentsCornerSettings changed = seen;
  changed.EmailAddress = "other@example.org";
  // The returned value is the old record and is ignored; the next start reads what this one left
  // in the file.
  Start(&changed);
  EXPECT_EQ(Start(), changed) << "written when the handler was destroyed";
}

TEST_F(ParentsSettingsFileTest, AnUnreadableFileIsKeptAsideAndTheDefaultsAreUsed) {
  // Damaged in two ways: "maybe" is not a boolean, and the root element is not closed.
  const std::string damaged = "<ParentsCornerSettings><PinLocked>maybe</PinLocked>";
  { std::ofstream(file) << damaged; }
  // The capture has to exist before the start, which is when the warning is logged.
  engine::LogCapture log;
  ParentsCornerSettings seen = Start();
  EXPECT_EQ(seen.GameLength, Preset::UnlimitedTime);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The parents' settings could not be read"));
  // The copy must match the damaged text exactly, so that nothing the parents had entered is lost.
  EXPECT_EQ(Read(file + ".unreadable"), damaged);
  EXPECT_NE(Read(file).find("<ParentsCornerSettings"), std::string::npos) << "a fresh file with the defaults";
}

}  // namespace
