/*
 * Turns the command line into an AppOptions with CLI11 and tells the caller whether to go on. Some
 * options are bound straight to fields of out; others land in locals and are copied after the
 * parse, so that an optional field stays empty unless its option was given. Most checks run inside
 * the parse, while the empty data folder and the screen size are checked after it. When an exit
 * code comes back, out may already be partly written.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "app/ScriptRunner.h"
#include "engine/platform/WallClock.h"

namespace zorbel {

std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& out) {
  CLI::App cli{"zorbel: a children's reading-and-play app (headless unless a window is asked for)"};
  long long frames = 0;
  double seconds = 0;
  std::string screen;
  auto* headlessOpt = cli.add_flag("--headless", out.headless, "Run without a window (the default)");
  cli.add_flag("--window", out.window,
               "Open a window of the --screen size and run in real time until it is closed (mouse as finger 0)")
      ->excludes(headlessOpt);
  // The same limits as a script's frames and wait steps.
  auto* framesOpt = cli.add_option("--frames", frames, "Run this many frames, then exit")
                        ->check(CLI::Range(0LL, kMaxRunFrames));
  auto* secondsOpt =
      cli.add_option("--seconds", seconds, "Run this many simulated seconds (60 frames each), then exit")
          ->check(CLI::Validator(
              [](std::string& text) -> std::string {
                // strtod leaves end at the first character it cannot read: end at the start means
                // no number at all, and a remainder, such as the s of 5s, is refused too. The
                // isfinite test is needed for nan, which strtod accepts and which would pass both
                // range comparisons, as each of them is false for nan.
                char* end = nullptr;
                const double value = std::strtod(text.c_str(), &end);
                if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value < 0 || value > kMaxRunSeconds)
                  return "expected a number of seconds from 0 to " + std::to_string(static_cast<long long>(kMaxRunSeconds)) +
                         ", got " + text;
                return {};
              },
              "SECONDS"));
  auto* dataDirOpt = cli.add_option("--data-dir", out.dataDir,
                                    "Persistent data folder (default $ZORBEL_DATA_DIR or ~/.local/share/zorbel)");
  cli.add_option("--screen", screen, "Screen size as WIDTHxHEIGHT (default 1024x768)");
  cli.add_flag("--quiet", out.quiet, "Print only warnings and errors");
  cli.add_option("--build-kind", out.buildKind, "File form for this run: development or release")
      ->check(CLI::IsMember({"development", "release"}));
  cli.add_option("--settings", out.settingsFile, "A settings file read over the shipped defaults");
  auto* scriptOpt = cli.add_option("--script", out.scriptFile, "Run a script of timed steps (see the README)")
                       ->check(CLI::ExistingFile);
  cli.add_option("--clock", out.clock,
                 "Stop the wall clock the app reads at this local date and time, YYYY-MM-DD[THH:MM:SS]")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // An empty string tells CLI11 that the value is valid. The parsed time is dropped
            // here, and out.clock keeps the text as typed.
            return engine::WallClock::ParseLocal(text) ? std::string() : "expected YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, got " + text;
          },
          "DATE"));
  auto* audioOpt = cli.add_flag("--audio", out.audio, "Play the sound through the sound device, also headless");
  auto* audioOutOpt = cli.add_option("--audio-out", out.audioOut,
                                     "Write the run's sound, in simulated time, to this WAV file (48 kHz, 16-bit stereo) at exit");
  audioOutOpt->excludes(audioOpt);
  int notificationId = 0;
  auto* notificationOpt =
      cli.add_option("--notification", notificationId, "Started from the desktop notification of this id (a launcher passes it)")
          ->check(CLI::Range(1, 2147483647));
  // The length of a run has one source: frames, seconds or a script. Giving two of them is a parse
  // error.
  framesOpt->excludes(secondsOpt);
  scriptOpt->excludes(framesOpt)->excludes(secondsOpt);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11's own codes differ per kind of error; this app stops with 2 on any bad input.
    const int code = cli.exit(e);
    // CLI11 reports --help through the same exception, with exit code 0, so asking for help ends
    // with 0 and a real mistake with 2.
    return code == 0 ? 0 : 2;
  }
  // An empty folder name is a mistake (an unset variable in a launcher), not a wish for the
  // default folder: the run would use another child's saves.
  if (*dataDirOpt && out.dataDir.empty()) {
    std::fprintf(stderr, "--data-dir: expected a folder, got an empty name\n");
    return 2;
  }
  // headless starts as true, so --window has to clear it; the exclusion above keeps both flags
  // from being given together.
  if (out.window) out.headless = false;
  // The option is tested and not the value, so --frames 0 sets zero frames while a missing
  // --frames leaves the field empty.
  if (*framesOpt) out.frames = frames;
  if (*notificationOpt) out.notification = notificationId;
  if (*secondsOpt) out.seconds = seconds;
  if (!screen.empty()) {
    std::smatch m;
    // One to five digits without a leading zero, so std::stoi cannot overflow below. 99999x1
    // matches here and is stopped by the side limit, while 0x768 does not match at all.
    static const std::regex kSize(R"(^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$)");
    if (!std::regex_match(screen, m, kSize)) {
      std::fprintf(stderr, "--screen: expected WIDTHxHEIGHT such as 1024x768, got \"%s\"\n", screen.c_str());
      return 2;
    }
    out.screenWidth = std::stoi(m[1]);
    out.screenHeight = std::stoi(m[2]);
    if (out.screenWidth > kMaxScreenSide || out.screenHeight > kMaxScreenSide) {
      std::fprintf(stderr, "--screen: each side is at most %d pixels, got \"%s\"\n", kMaxScreenSide, screen.c_str());
      return 2;
    }
  }
  return std::nullopt;
}

}  // namespace zorbel
