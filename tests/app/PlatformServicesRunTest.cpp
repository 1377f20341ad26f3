// The app as a process with its device services: the reminders it leaves with the notification
// scheduler, the one-time file across two launches, a start from a notification, and the
// analytics lines of a scripted walk.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// POSIX leaves the declaration of environ to the program. Run reads this test process's variables
// from it to build the child's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A full path to the built program, which Run needs because posix_spawn does not search PATH.
const std::string kZorbel = std::string(ZORBEL_BINARY_DIR) + "/app/zorbel";
// The source tree's tests, wherever the build folder is.
const std::string kTests = std::string(ZORBEL_SOURCE_DIR) + "/tests";

// A file that cannot be opened reads as an empty string, with no error of its own. Binary mode
// keeps each byte as it is, zeros included.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class PlatformServicesRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep tests apart when several run at once.
    folder = fs::temp_directory_path() / ("zorbel-services-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would make a first launch look like a
    // second one.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs zorbel on the test's data folder in the given locale; returns its exit code and keeps
  // what it wrote on standard error.
  int Run(std::vector<std::string> args, const std::string& lang = "en_US.UTF-8") {
    // Every Run of a test gets the same data folder, so a second call starts from the files the
    // first one left.
    std::vector<std::string> words{kZorbel, "--quiet", "--data-dir", (folder / "data").string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so words must neither grow nor go away before
    // the spawn. The same holds for env and envp below.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string entry(*e);
      // LC_ALL and LC_MESSAGES take precedence over LANG, so an inherited value would override the
      // locale the test asks for. The session bus address is left out so that the child does not
      // get this desktop session's bus from its environment.
      if (entry.rfind("LANG=", 0) == 0 || entry.rfind("LC_ALL=", 0) == 0 || entry.rfind("LC_MESSAGES=", 0) == 0 ||
          entry.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) == 0)
        continue;
      env.push_back(entry);
    }
    env.push_back("LANG=" + lang);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string errorFile = (folder / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string outputFile = (folder / "stdout.txt").string();
    // O_TRUNC empties the file for each Run, so output and errors hold the last launch alone and
    // counting a message covers one launch.
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // This is EXPECT and not ASSERT because a fatal assertion returns without a value, which a
    // function returning int does not allow.
    EXPECT_EQ(posix_spawn(&pid, kZorbel.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Read only after waitpid, when the child has ended and written all it will write.
    errors = ReadAll(errorFile);
    output = ReadAll(outputFile);
    // A child ended by a signal gives -1, so a crash cannot pass for exit code 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A missing or empty file makes json::parse throw, which gtest reports as a failure of the test.
  json Scheduler() const { return json::parse(ReadAll(folder / "data/notification-scheduler.json")); }
  // Title of each scheduled notification by its data id.
  std::map<std::string, std::string> ScheduledTitles() const {
    // The data field is JSON text inside the JSON, so it is parsed a second time to reach its Id.
    std::map<std::string, std::string> titles;
    const json device = Scheduler();
    for (const auto& n : device["scheduled"])
      titles[json::parse(n["data"].get<std::string>())["Id"].get<std::string>()] = n["title"].get<std::string>();
    return titles;
  }
  std::vector<json> AnalyticsLines() const {
    std::vector<json> lines;
    std::ifstream in(folder / "data/analytics.jsonl");
    // Each line is a JSON document of its own. A missing file gives an empty list, while a broken
    // line throws.
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  fs::path folder;
  std::string errors;
  std::string output;  // the log, warnings included
};

TEST_F(PlatformServicesRun, AFirstRunLeavesFrenchRemindersAndASecondRunNoOneTimeOneAgain) {
  ASSERT_EQ(Run({"--frames", "400"}, "fr_FR.UTF-8"), 0) << errors;
  EXPECT_EQ(Count(output, "Fail retrieving the values from remote config"), 1)
      << "no address is set: the warning once, and start-up goes on";
  const std::map<std::string, std::string> first = ScheduledTitles();
  const std::map<std::string, std::string> expected = {
      {"first_launch_welcome", "Bienvenue dans le monde des histoires !"},
      {"new_games_surprise", "Une petite surprise !"},
      {"come_back_two_days", "Tu nous manques !"},
      {"weekly_story", "C'est l'heure de l'histoire !"}};
  EXPECT_EQ(first, expected);
  // Version 0, one id, its length and its bytes.
  const std::string oneTime = std::string("\0\1\0\0\0\x12", 6) + "new_games_surprise";
  // The literal is built with an explicit length of 6 because it holds zero bytes, at which a
  // plain C string would end. Its last byte, 0x12, is 18, the number of letters in
  // new_games_surprise.
  EXPECT_EQ(ReadAll(folder / "data/oneTimeNotifications.bin"), oneTime);

  ASSERT_EQ(Run({"--frames", "400"}, "fr_FR.UTF-8"), 0) << errors;
  const std::map<std::string, std::string> second = ScheduledTitles();
  EXPECT_EQ(second, (std::map<std::string, std::string>{{"come_back_two_days", "Tu nous manques !"},
                                                        {"weekly_story", "C'est l'heure de l'histoire !"}}))
      << "neither the one-time nor the first-launch reminder again, and no reminder twice";
  // The file is the same byte for byte, so the second launch neither added the id again nor
  // dropped it.
  EXPECT_EQ(ReadAll(folder / "data/oneTimeNotifications.bin"), oneTime);
}

TEST_F(PlatformServicesRun, AStartFromANotificationThatFellDueWhileClosedIsReported) {
  ASSERT_EQ(Run({"--frames", "400"}), 0) << errors;
  // The welcome falls due while the app is closed (the scheduler file is the device's).
  json device = Scheduler();
  // Stays 0 when no scheduled entry carries the welcome, which the assertion below catches before
  // a second launch is made with a useless id.
  int welcome = 0;
  for (auto& n : device["scheduled"])
    if (n["data"].get<std::string>().find("first_launch_welcome") != std::string::npos) {
      n["delivery_ms"] = 1000;
      welcome = n["id"];
    }
  ASSERT_NE(welcome, 0);
  // The unnamed stream closes at the end of this statement, so the changed file is complete before
  // the app starts again.
  std::ofstream(folder / "data/notification-scheduler.json") << device.dump();
  ASSERT_EQ(Run({"--frames", "400", "--notification", std::to_string(welcome)}), 0) << errors;
  int clicked = 0;
  for (const auto& line : AnalyticsLines())
    if (line.value("event", "") == "Notification_Clicked") {
      ++clicked;
      EXPECT_EQ(line["params"]["NotificationId"], "first_launch_welcome");
    }
  // Exactly one: a start from the notification that was reported twice would fail here as well as
  // one not reported.
  EXPECT_EQ(clicked, 1);
}

TEST_F(PlatformServicesRun, AScriptedWalkLeavesItsScreenViewsAndEventsInOrder) {
  ASSERT_EQ(Run({"--script", kTests + "/app/walk.script"}), 0) << errors;
  // Each analytics line is reduced to its kind and name, so the comparison below checks order and
  // completeness without the parameters.
  std::vector<std::string> walk;
  for (const auto& line : AnalyticsLines())
    walk.push_back(line.contains("screen") ? "screen " + line["screen"].get<std::string>() + " " + line["class"].get<std::string>()
                                           : "event " + line["event"].get<std::string>());
  // The intro's screen view is recorded when the dependency check was quicker than the intro.
  if (!walk.empty() && walk.front() == "screen Intro_Screens Other") walk.erase(walk.begin());
  const std::vector<std::string> expected = {
      "screen Sabrae_Realm Realm",     "event Hub_avg_time_session", "screen Sabrae_JigsawGame Activity",
      // Leaving the jigsaw reports the realm's activities and the time spent in it.
      "event Sabrae_Realm_activities_session", "event Sabrae_Jigsaw_avg_time_session",
      "screen Sabrae_Realm Realm",     "event Hub_avg_time_session", "event Total_Storybook_pgsUnlocked_sess",
      "event Sabrae_Storybook_pgsUnlocked_sess", "event Ulvenne_Storybook_pgsUnlocked_sess"};
  EXPECT_EQ(walk, expected);
  for (const auto& line : AnalyticsLines()) {
    EXPECT_FALSE(line.contains("device")) << "no identifier of the device";
    EXPECT_FALSE(line.contains("user"));
  }
}

}  // namespace
