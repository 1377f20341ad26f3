#pragma once
// The command line of zorbel.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ProcessStart.h"

namespace zorbel {

// The largest screen side: a bigger screen's picture would not fit in memory (16384 squared is
// 1 GiB of pixels already).
inline constexpr int kMaxScreenSide = 16384;

struct AppOptions {
  bool headless = true;
  bool window = false;  // a window of the screen size, in real time (see --window)
  // When the process began (before main, its libraries loaded), for the log line of the window's
  // first presented frame.
  std::chrono::steady_clock::time_point processStart = engine::ProcessStartTime();
  std::optional<long long> frames;
  std::optional<double> seconds;
  std::string dataDir;   // empty: the default persistent folder
  int screenWidth = 1024;
  int screenHeight = 768;
  bool quiet = false;
  std::string buildKind;  // "development", "release" or empty for the build's own kind
  std::string settingsFile;
  std::string clock;       // the wall clock's local date and time for the whole run, stopped (empty: the machine's)
  std::string scriptFile;  // a script of timed steps to run instead of a fixed number of frames
  bool audio = false;      // play the sound through the sound device, also headless
  std::string audioOut;    // write the run's mix, in simulated time, to this WAV file at exit
  std::optional<int> notification;  // started from the desktop notification of this id
};

// Parses the arguments. Returns the exit code to stop with (0 after --help, 2 on bad input), or
// nothing to go on.
std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& out);

}  // namespace zorbel
