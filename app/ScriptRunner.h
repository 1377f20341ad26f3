#pragma once
// Plain-text scripts of timed steps that drive a headless run, one step a line:
//
//   wait SECONDS            step the frames of that much simulated time
//   frames N                step N frames
//   context NAME [ARG]      change context as the app's buttons do (ARG: the realm for Realm,
//                           the activity for Minigame, set first)
//   back                    go to the previous context
//   expect context NAME     the current context is NAME
//   expect scene NAME       a scene of that name is loaded
//   expect log TEXT         a log line containing TEXT has been written
//
// The app adds the shared steps of app/ScriptSteps.cpp (input, objects by name, the wall clock,
// network, seed, permissions, popups, screenshots); areas add theirs through RegisterStep.
//
// Numbers have stated limits, and a script or flag beyond them is refused before anything runs
// (exit code 2, with the line number): a run or a wait lasts at most kMaxRunSeconds of simulated
// time (kMaxRunFrames frames), a gesture at most kMaxGestureSeconds; frame counts are whole.
//
// Blank lines and lines starting with '#' are skipped. A failed expectation prints what was
// expected and what was found, and the run ends with a non-zero exit code.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace zorbel {

inline constexpr double kMaxRunSeconds = 86400;  // one simulated day
inline constexpr long long kMaxRunFrames = 86400LL * 60;
inline constexpr double kMaxGestureSeconds = 3600;

struct ScriptStep {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;  // the words after the verb; the last one keeps its spaces
  std::string rest;               // everything after the verb, as written
};

struct Script {
  std::string name;
  std::vector<ScriptStep> steps;
};

// A step's number argument: the whole word a finite number, else nothing.
std::optional<float> ParseScriptNumber(const std::string& text);

// Reads a script; nothing (and the reason in *error) when a line is not a known step.
std::optional<Script> ParseScript(const std::string& name, const std::string& text, std::string* error);

class ScriptRunner {
 public:
  explicit ScriptRunner(engine::Engine& engine);

  // Runs every step; 0 when all passed, 1 at the first failure (reported on standard error).
  int Run(const Script& script);
  const std::string& failure() const { return failure_; }

  // Adds a step kind. The validator checks the arguments when the script is read and the handler
  // runs the step; each returns an empty string on success, else what is wrong.
  using StepHandler = std::function<std::string(const ScriptStep&)>;
  static void RegisterStep(const std::string& verb, StepHandler validator, StepHandler handler);
  static std::string ValidateExtraStep(const ScriptStep& step);
  static bool IsKnownStep(const std::string& verb);

 private:
  std::string RunStep(const ScriptStep& step);

  engine::Engine& engine_;
  engine::LogCapture log_;
  std::string failure_;
};

}  // namespace zorbel
