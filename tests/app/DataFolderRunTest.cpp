// The app as a process: one instance per data folder, and a run whose saves all fail, or whose
// settings or resources are missing, ends with an error instead of exit code 0.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ZorbelApp.h"
#include "engine/io/Files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kZorbel = std::string(ZORBEL_BINARY_DIR) + "/app/zorbel";

struct Outcome {
  int exit = -1;
  std::string errors;  // what it wrote on standard error
};

// Starts zorbel with the arguments (and extra environment entries), its standard error into a
// file; Wait collects it.
struct Process {
  pid_t pid = -1;
  std::string errorFile;
};

// With `memoryKiB`, the process's address space is limited to that much (through the shell's
// ulimit, set before zorbel starts).
Process Start(const std::vector<std::string>& args, const std::string& errorFile,
              const std::vector<std::string>& extraEnvironment = {}, long memoryKiB = 0) {
  std::vector<std::string> words{kZorbel};
  if (memoryKiB > 0)
    words = {"/bin/sh", "-c", "ulimit -v " + std::to_string(memoryKiB) + " && exec \"$0\" \"$@\"", kZorbel};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Process p;
  p.errorFile = errorFile;
  EXPECT_EQ(posix_spawn(&p.pid, words[0].c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  return p;
}

Outcome Wait(const Process& p) {
  Outcome run;
  int status = 0;
  if (::waitpid(p.pid, &status, 0) == p.pid && WIFEXITED(status)) run.exit = WEXITSTATUS(status);
  std::ifstream in(p.errorFile);
  run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

class DataFolderRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zorbel-run-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string Data() const { return (dir_ / "data").string(); }
  Outcome RunZorbel(std::vector<std::string> args, const std::vector<std::string>& env = {}, long memoryKiB = 0) {
    args.insert(args.begin(), {"--quiet", "--data-dir", Data()});
    return Wait(Start(args, (dir_ / "stderr.txt").string(), env, memoryKiB));
  }
  int SessionCount() const {
    std::ifstream in(dir_ / "data" / "UserDataVersion0057" / "UserSaveData" / "UserSaveData.xml");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find("<SessionCount>");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 14));
  }
  fs::path dir_;
};

TEST_F(DataFolderRun, ASecondInstanceOnTheSameFolderSaysSoAndStops) {
  {
    // Another process holding the folder, as a running instance does.
    std::optional<engine::FolderLock> held = engine::FolderLock::TryAcquire(Data());
    ASSERT_TRUE(held);
    Outcome second = RunZorbel({"--frames", "30"});
    EXPECT_EQ(second.exit, zorbel::kExitDataFolderInUse);
    EXPECT_EQ(second.errors, "zorbel: the data folder " + Data() + " is in use by another instance of zorbel\n");
    EXPECT_FALSE(fs::exists(dir_ / "data" / "UserDataVersion0057"));  // it touched nothing
  }
  EXPECT_EQ(RunZorbel({"--frames", "30"}).exit, 0);
}

// The sanitizers reserve far more address space than any limit that would make the picture fail.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST_F(DataFolderRun, AScreenshotWhosePictureDoesNotFitInMemoryFailsItsStepAndTheRunStillSaves) {
  if (kSanitized) GTEST_SKIP() << "address space limits do not apply under the address sanitizer";
  const fs::path script = dir_ / "big.script";
  std::ofstream(script) << "wait 3\nscreenshot " << (dir_ / "big.png").string() << "\n";
  // 3 GB: the app starts, but a 16384x16384 picture (1 GiB, and as much again to encode) does not fit.
  Outcome run = RunZorbel({"--screen", "16384x16384", "--script", script.string()}, {}, 3'000'000);
  EXPECT_EQ(run.exit, 1) << run.errors;
  EXPECT_NE(run.errors.find("screenshot " + (dir_ / "big.png").string() + ": cannot take the screenshot"),
            std::string::npos)
      << run.errors;
  EXPECT_FALSE(fs::exists(dir_ / "big.png"));
  EXPECT_EQ(SessionCount(), 0) << "the save was written";
}

TEST_F(DataFolderRun, ASettingOfTheWrongFormStopsTheRunNamingTheKeyButNotASecretsValue) {
  const fs::path user = dir_ / "user-settings.json";
  std::ofstream(user) << R"({"values": {"app.is_prod": "notabool"}})";
  Outcome flag = RunZorbel({"--frames", "5", "--settings", user.string()});
  EXPECT_EQ(flag.exit, 1);
  EXPECT_NE(flag.errors.find("setting app.is_prod must be true or false"), std::string::npos) << flag.errors;

  Outcome key = RunZorbel({"--frames", "5"}, {"ZORBEL_SAVE_FILE_KEY=7e57c0ffee15deaZ"});
  EXPECT_EQ(key.exit, 1);
  EXPECT_NE(key.errors.find("setting save_file_key must be 16 hexadecimal digits"), std::string::npos) << key.errors;
  EXPECT_EQ(key.errors.find("7e57c0ffee15deaZ"), std::string::npos) << key.errors;
  EXPECT_FALSE(fs::exists(dir_ / "data" / "UserDataVersion0057")) << "it stopped before touching the saves";
}

TEST_F(DataFolderRun, PairsOfInstancesStartedTogetherLoseNoSession) {
  // The save is written at start-up; each launch that runs counts one session.
  int runs = 0;
  for (int pair = 0; pair < 6; ++pair) {
    Process a = Start({"--quiet", "--data-dir", Data(), "--frames", "300"}, (dir_ / "a.txt").string());
    Process b = Start({"--quiet", "--data-dir", Data(), "--frames", "300"}, (dir_ / "b.txt").string());
    for (const Process* p : {&a, &b}) {
      Outcome run = Wait(*p);
      if (run.exit == 0) {
        ++runs;
        EXPECT_EQ(run.errors.find("Can't save"), std::string::npos) << run.errors;
      } else {
        EXPECT_EQ(run.exit, zorbel::kExitDataFolderInUse) << run.errors;
      }
    }
  }
  ASSERT_GE(runs, 6);
  EXPECT_EQ(SessionCount(), runs - 1);  // the first run starts at 0
}

TEST_F(DataFolderRun, MissingSettingsOrResourcesAndLostSavesEndWithAnError) {
  Outcome settings = RunZorbel({"--frames", "5", "--settings", (dir_ / "absent.json").string()});
  EXPECT_EQ(settings.exit, 1);
  EXPECT_NE(settings.errors.find((dir_ / "absent.json").string() + " does not exist"), std::string::npos)
      << settings.errors;

  Outcome resources = RunZorbel({"--frames", "5"}, {"ZORBEL_RESOURCES_DIR=" + (dir_ / "absent").string()});
  EXPECT_EQ(resources.exit, 1);
  EXPECT_NE(resources.errors.find((dir_ / "absent").string()), std::string::npos) << resources.errors;

  // A file where the save folder should be: every save of the run fails.
  std::ofstream(dir_ / "data" / "UserDataVersion0057") << "in the way";
  Outcome lost = RunZorbel({"--frames", "300"});
  EXPECT_EQ(lost.exit, zorbel::kExitSavesFailed) << lost.errors;
  EXPECT_NE(lost.errors.find("every save of this run failed"), std::string::npos) << lost.errors;
}

}  // namespace
