// Flags beyond their stated limits, missing settings or resources, and runs in which every save
// failed end with an error and a non-zero exit instead of succeeding in silence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ScriptRunner.h"
#include "app/ZorbelApp.h"
#include "engine/core/Scene.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"

using namespace zorbel;

namespace {

TEST(FlagLimits, RunLengthsBeyondTheLimitsStopWithExitCodeTwo) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> exit;  // nothing: go on
  };
  // Rows sit on both sides of a limit: 86400 seconds go on and 86401 stop, a side of 16384 goes on
  // and 16385 stops. 5184001 frames is 86400 x 60 + 1, one frame over a day at 60 frames a second.
  // NaN compares false with both bounds, so a plain check for too small or too large would let it
  // through.
  const Case cases[] = {
      {{"--frames", "100"}, std::nullopt},
      {{"--seconds", "86400"}, std::nullopt},
      {{"--frames", "1e10"}, 2},
      {{"--frames", "5184001"}, 2},
      {{"--seconds", "1e300"}, 2},
      {{"--seconds", "nan"}, 2},
      {{"--seconds", "-1"}, 2},
      {{"--seconds", "86401"}, 2},
      {{"--screen", "16384x16384"}, std::nullopt},
      {{"--screen", "16385x768"}, 2},
      {{"--screen", "1024x99999"}, 2},
      {{"--screen", "99999x99999"}, 2},
      {{"--data-dir", "/tmp/zorbel-folder"}, std::nullopt},
      {{"--data-dir", ""}, 2},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words{"zorbel"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change until the parse is done.
    for (auto& w : words) argv.push_back(w.data());
    AppOptions options;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    std::optional<int> exit = ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options);
    testing::internal::GetCapturedStdout();
    const std::string said = testing::internal::GetCapturedStderr();
    // An accepted row must give no exit code at all: a returned 0 fails too, since an empty
    // optional differs from one holding 0.
    EXPECT_EQ(exit, c.exit) << c.args[0] << " " << c.args[1] << ": " << said;
  }
}

TEST(SettingsFiles, AMissingOrTooDeepFileIsAnErrorNotSilence) {
  const std::string shipped = std::string(ENGINE_SOURCE_DATA_DIR) + "/settings.json";
  const std::string folder = testing::TempDir();
  const std::string deep = folder + "/deep-settings.json";
  {
    // The brackets balance, so only the depth is wrong: 100000 arrays inside two objects.
    std::string text = "{\"values\":{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    FILE* f = std::fopen(deep.c_str(), "w");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  struct Case {
    std::string shipped, user;
    const char* says;  // empty: loads
  };
  const Case cases[] = {
      {shipped, "", ""},
      {shipped, folder + "/absent-settings.json", "does not exist"},
      {folder + "/absent-shipped.json", "", "does not exist"},
      {shipped, deep, "nested more than 100 levels deep"},
  };
  for (const Case& c : cases) {
    std::string error;
    const bool loaded = engine::Settings::Load(c.shipped, c.user, &error);
    EXPECT_EQ(loaded, std::string(c.says).empty()) << c.user << ": " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::remove(deep.c_str());
  // The last row failed to load, so the shipped settings are loaded again for whatever runs next
  // in this process.
  engine::Settings::Load(shipped);
  // The outer array is the one real level; counting any of the four quoted brackets would exceed
  // the limit of 1.
  EXPECT_TRUE(engine::JsonNestingWithin("[\"[[[[\"]", 1));  // brackets inside strings do not count
}

}  // namespace
