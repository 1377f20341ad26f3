// Numbers in scripts and flags beyond their stated limits are refused before anything runs,
// with the line number, instead of running nothing (or billions of frames) and succeeding.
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

TEST(ScriptLimits, NumbersBeyondTheirLimitsAreRefusedWithTheLineNumber) {
  RegisterAppContent();
  struct Case {
    const char* text;
    const char* error;  // empty: parses
  };
  const Case cases[] = {
      {"wait 86400\nframes 5184000\nhold 1 1 3600\ndrag 0 0 1 1 3600\npinch 5 5 1 2 0", ""},
      {"frames 1e10", "s:1: frames takes at most 5184000 frames"},
      {"frames 1.5", "s:1: frames takes one whole non-negative number"},
      {"wait 1\nwait 1e9", "s:2: wait takes at most 86400 seconds"},
      {"wait 35791395", "s:1: wait takes at most 86400 seconds"},
      {"wait inf", "s:1: wait takes one non-negative number"},
      {"hold 10 10 100000", "s:1: hold takes X Y SECONDS (a gesture lasts 0 to 3600 seconds, not 100000)"},
      {"drag 0 0 10 10 -1", "s:1: drag takes X1 Y1 X2 Y2 SECONDS (a gesture lasts"},
      {"pinch 0 0 1 2 nan", "s:1: pinch takes CX CY FROM TO SECONDS (\"nan\" is not a number)"},
      {"tap 1e30 5", "s:1: tap takes X Y (1e30 is beyond the limit"},
  };
  for (const auto& c : cases) {
    std::string error;
    auto script = ParseScript("s", c.text, &error);
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(script.has_value()) << c.text << ": " << error;
    } else {
      EXPECT_FALSE(script.has_value()) << c.text;
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
  }
  engine::SceneCatalog::Clear();
  engine::TemplateCatalog::Clear();
}

TEST(FlagLimits, RunLengthsBeyondTheLimitsStopWithExitCodeTwo) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> exit;  // nothing: go on
  };
  const Case cases[] = {
      {{"--frames", "100"}, std::nullopt},
      {{"--seconds", "86400"}, std::nullopt},
      {{"--frames", "1e10"}, 2},
      {{"--frames", "5184001"}, 2},
      {{"--seconds", "1e300"}, 2},
      {{"--seconds", "nan"}, 2},
      {{"--seconds", "-1"}, 2},
      {{"--seconds", "86401"}, 2},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words{"zorbel"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    AppOptions options;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    std::optional<int> exit = ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options);
    testing::internal::GetCapturedStdout();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit, c.exit) << c.args[0] << " " << c.args[1] << ": " << said;
  }
}

TEST(SettingsFiles, AMissingOrTooDeepFileIsAnErrorNotSilence) {
  const std::string shipped = std::string(ENGINE_SOURCE_DATA_DIR) + "/settings.json";
  const std::string folder = testing::TempDir();
  const std::string deep = folder + "/deep-settings.json";
  {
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
  engine::Settings::Load(shipped);
  EXPECT_TRUE(engine::JsonNestingWithin("[\"[[[[\"]", 1));  // brackets inside strings do not count
}

}  // namespace
