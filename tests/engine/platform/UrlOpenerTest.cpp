/*
 * Checks which links UrlOpener accepts, what it logs and how it starts an outside program. In
 * Record mode accepted links go to a list that the tests read; in Launch mode the program set with
 * SetLauncher is started and the list stays empty. Mode, launcher and list are static, so the
 * fixture resets them after each test.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::UrlOpener::ClearRecorded(); }
  void TearDown() override {
    engine::UrlOpener::SetMode(engine::UrlOpener::Mode::Record);
    engine::UrlOpener::SetLauncher("");
    engine::UrlOpener::ClearRecorded();
  }
};

TEST_F(UrlOpenerTest, OnlyHttpsLinksWithoutBlanksOrControlsAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  } cases[] = {
      {"https://apps.example/app/id123?ref=zorbel", true},
      {"HTTPS://apps.example/", true},
      {"http://apps.example/", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"Invalid Link", false},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://apps.example/a b", false},
      {"https://apps.example/\nfile:///etc/passwd", false},
      {"-https://apps.example/", false},
      {"market://details?id=x", false},
  };
  for (const Case& c : cases) {
    // A fresh capture for each link, so a warning from an earlier refusal cannot satisfy this one.
    engine::LogCapture log;
    EXPECT_EQ(engine::UrlOpener::Open(c.url), c.opened) << c.url;
    if (!c.opened) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "UrlOpener: refused")) << c.url;
    }
  }
  // Accepted links are recorded in order and as given: the scheme is matched without regard to
  // case, but its capitals are kept.
  EXPECT_EQ(engine::UrlOpener::Recorded(),
            (std::vector<std::string>{"https://apps.example/app/id123?ref=zorbel", "HTTPS://apps.example/"}));
}

TEST_F(UrlOpenerTest, TheLogNamesTheHostButNotTheQuery) {
  engine::LogCapture log;
  ASSERT_TRUE(engine::UrlOpener::Open("https://apps.example/app?token=secret123"));
  EXPECT_TRUE(log.Contains("https://apps.example"));
  EXPECT_FALSE(log.Contains("secret123"));
}

// The desktop's opener gets the link as its one argument, with no shell between: characters a
// shell would act on arrive as they are.
TEST_F(UrlOpenerTest, LaunchingStartsTheOpenerWithTheLinkAsItsOneArgument) {
  const fs::path dir = fs::temp_directory_path() / ("zorbel-opener-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path script = dir / "fake-opener";
  const fs::path out = dir / "args";
  {
    std::ofstream s(script);
    // Writes the argument count, a bar and the first argument, so a link split in two would show
    // as a count other than 1.
    s << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << "'\n";
  }
  ::chmod(script.c_str(), 0755);
  engine::UrlOpener::SetMode(engine::UrlOpener::Mode::Launch);
  engine::UrlOpener::SetLauncher(script.string());
  // A shell would run the touch command here and create the pwned file. The ${IFS} stands in for a
  // blank, since a link with a real blank is refused before launching.
  const std::string link = "https://apps.example/a;touch${IFS}" + (dir / "pwned").string() + "$(id)`id`";
  ASSERT_TRUE(engine::UrlOpener::Open(link));
  // Waits for the script to end; read earlier, its output file could be missing or half written.
  EXPECT_EQ(engine::UrlOpener::WaitForLaunched(), 1);
  std::ifstream in(out);
  const std::string args{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(args, "1|" + link);
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  EXPECT_TRUE(engine::UrlOpener::Recorded().empty()) << "launch mode records nothing";

  // A program that does not exist must make Open itself return false.
  engine::UrlOpener::SetLauncher((dir / "missing-opener").string());
  engine::LogCapture log;
  EXPECT_FALSE(engine::UrlOpener::Open("https://apps.example/"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not be started"));
  fs::remove_all(dir);
}

}  // namespace
