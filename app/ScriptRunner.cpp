/*
 * Reads plain-text scripts into steps and runs them against the engine, stopping at the first
 * failure. Parsing checks each line in full, so a script with a bad line yields no steps to run,
 * and the run relies on that by dereferencing parsed arguments directly. Five verbs are built in;
 * the rest live in one process-wide table of validators and handlers that other code fills through
 * RegisterStep, which has to happen before a script using them is parsed. An expectation or
 * context with a registered step of its own is rewritten to that step's verb and arguments.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "base/ActivityID.h"
#include "base/RealmID.h"
#include "frame/contexts/GameContextManager.h"
#include "realms/contexts/RealmManager.h"
#include "realms/activities/ActivityManager.h"

namespace zorbel {
namespace {

// The two halves of a registered step: validate runs while the script is read, run at the step's
// turn. Both return an empty string for success.
struct ExtraStep {
  ScriptRunner::StepHandler validate;
  ScriptRunner::StepHandler run;
};

std::map<std::string, ExtraStep>& ExtraSteps() {
  // Built on first use, so steps can be registered from anywhere without depending on the order in
  // which globals are initialised.
  static std::map<std::string, ExtraStep> steps;
  return steps;
}

const char* const kBuiltIn[] = {"wait", "frames", "context", "back", "expect"};


// Accepts a whole word holding a finite number of zero or more. Comparing the characters used with
// the length refuses "12abc", where stod would stop after two; stod throws for words with no
// number or one out of range, which also ends as nothing.
std::optional<double> Number(const std::string& text) {
  try {
    std::size_t used = 0;
    double v = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

std::string FormatLimit(double limit) { return std::to_string(static_cast<long long>(limit)); }

std::string Trim(const std::string& s) {
  // The carriage return is in the set so that scripts saved with Windows line ends parse the same.
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// "expect popup X" as the step "expect-popup X".
ScriptStep AsExtraExpectation(const ScriptStep& step) {
  ScriptStep s = step;
  // Builds the registered verb from the kind and drops the kind from both args and rest, so
  // "expect text Title Hello there" reaches the handler as verb "expect-text" with rest "Title
  // Hello there".
  s.verb = "expect-" + step.args[0];
  s.args.erase(s.args.begin());
  auto space = s.rest.find(' ');
  s.rest = space == std::string::npos ? std::string() : Trim(s.rest.substr(space + 1));
  return s;
}

// Checks a step's arguments when the script is read, so that a typo fails before the run.
std::string Validate(const ScriptStep& step) {
  const auto& a = step.args;
  if (step.verb == "wait") {
    if (a.size() != 1 || !Number(a[0])) return "wait takes one non-negative number of seconds";
    if (*Number(a[0]) > kMaxRunSeconds) return "wait takes at most " + FormatLimit(kMaxRunSeconds) + " seconds";
    return {};
  }
  if (step.verb == "frames") {
    // Comparing with the floor refuses fractions: 2.5 differs from 2, while "3" and "3.0" both
    // pass.
    if (a.size() != 1 || !Number(a[0]) || *Number(a[0]) != std::floor(*Number(a[0])))
      return "frames takes one whole non-negative number";
    if (*Number(a[0]) > static_cast<double>(kMaxRunFrames))
      return "frames takes at most " + std::to_string(kMaxRunFrames) + " frames";
    return {};
  }
  if (step.verb == "back") return a.empty() ? std::string() : "back takes no arguments";
  if (step.verb == "context") {
    if (a.empty() || a.size() > 2) return "context takes a context name and an optional realm or activity";
    auto id = engine::EnumParse<GameContextId>(a[0]);
    if (!id) return "unknown context \"" + a[0] + "\"";
    // A context with a step of its own ("context-<Name>") takes its second argument there.
    if (a.size() == 2 && ExtraSteps().count("context-" + a[0])) {
      ScriptStep own = step;
      own.verb = "context-" + a[0];
      // The context's name moves into the verb, so the step's own validator sees the second
      // argument as its first.
      own.args.erase(own.args.begin());
      return ScriptRunner::ValidateExtraStep(own);
    }
    if (a.size() == 2) {
      // The second argument is looked up in the enum of its context, because the run later
      // dereferences the same lookup without a test.
      if (*id == GameContextId::Realm && !engine::EnumParse<RealmID>(a[1])) return "unknown realm \"" + a[1] + "\"";
      if (*id == GameContextId::Minigame && !engine::EnumParse<ActivityID>(a[1]))
        return "unknown activity \"" + a[1] + "\"";
    }
    return {};
  }
  if (step.verb == "expect") {
    // Only the three built-in kinds need a value at this point. Kinds such as "expect layout" may
    // stand alone, and their own validators judge the number of arguments.
    if (a.empty() || (a.size() < 2 && (a[0] == "context" || a[0] == "scene" || a[0] == "log")))
      return "expect takes a kind (context, scene, log) and a value";
    if (a[0] == "context") return engine::EnumParse<GameContextId>(a[1]) ? "" : "unknown context \"" + a[1] + "\"";
    if (a[0] == "scene" || a[0] == "log") return {};
    // Other kinds of expectation are steps registered as "expect-<kind>".
    if (ExtraSteps().count("expect-" + a[0])) return ScriptRunner::ValidateExtraStep(AsExtraExpectation(step));
    return "unknown expectation \"" + a[0] + "\"";
  }
  return ScriptRunner::ValidateExtraStep(step);
}

}  // namespace

std::optional<float> ParseScriptNumber(const std::string& text) {
  try {
    std::size_t used = 0;
    float v = std::stof(text, &used);
    // Unlike the number parser for built-in verbs, this one lets negative values through, which
    // coordinates need; callers set their own ranges.
    if (used != text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

void ScriptRunner::RegisterStep(const std::string& verb, StepHandler validator, StepHandler handler) {
  // Registering a verb again replaces its earlier pair without notice. The five built-in verbs are
  // tried first in a run, so a registration under one of those names does not take them over.
  ExtraSteps()[verb] = {std::move(validator), std::move(handler)};
}

std::string ScriptRunner::ValidateExtraStep(const ScriptStep& step) {
  auto it = ExtraSteps().find(step.verb);
  // An unregistered verb or an empty validator counts as valid here, so callers have to test for
  // unknown verbs themselves, as the parser does with IsKnownStep.
  if (it == ExtraSteps().end() || !it->second.validate) return {};
  return it->second.validate(step);
}

bool ScriptRunner::IsKnownStep(const std::string& verb) {
  for (const char* v : kBuiltIn)
    if (verb == v) return true;
  return ExtraSteps().count(verb) > 0;
}

std::optional<Script> ParseScript(const std::string& name, const std::string& text, std::string* error) {
  Script script{name, {}};
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counted before blank and comment lines are skipped, so reported numbers match the file as an
    // editor shows it.
    ++lineNo;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    ScriptStep step;
    step.line = lineNo;
    std::istringstream words(line);
    words >> step.verb;
    std::string restOfLine;
    std::getline(words, restOfLine);
    // The text after the verb is kept whole as well as split into words, because steps that take
    // free text need its inner spaces.
    step.rest = Trim(restOfLine);
    std::istringstream argWords(step.rest);
    for (std::string w; argWords >> w;) step.args.push_back(w);
    // "expect log TEXT" keeps the text whole, spaces included.
    if (step.verb == "expect" && step.args.size() >= 2 && step.args[0] == "log")
      step.args = {"log", Trim(step.rest.substr(step.rest.find("log") + 3))};
    std::string problem = ScriptRunner::IsKnownStep(step.verb) ? Validate(step) : "unknown step \"" + step.verb + "\"";
    // The first bad line discards the whole script, including the good steps already read.
    if (!problem.empty()) {
      if (error) *error = name + ":" + std::to_string(lineNo) + ": " + problem;
      return std::nullopt;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

ScriptRunner::ScriptRunner(engine::Engine& engine) : engine_(engine) {}

int ScriptRunner::Run(const Script& script) {
  // A failing step ends the run at once, since later steps build on the state it should have left.
  for (const ScriptStep& step : script.steps) {
    std::string problem = RunStep(step);
    if (!problem.empty()) {
      failure_ = script.name + ":" + std::to_string(step.line) + ": " + step.verb + " " + step.rest + ": " + problem;
      std::fprintf(stderr, "%s\n", failure_.c_str());
      return 1;
    }
  }
  return 0;
}

// Runs one step that the parser has accepted. Do not pass it steps built by hand without
// validation: it indexes the arguments and dereferences parsed values unchecked.
std::string ScriptRunner::RunStep(const ScriptStep& step) {
  using OmrikVault::GameContextManager;
  const auto& a = step.args;
  if (step.verb == "wait") {
    // Within the limits checked when the script was read, so the count fits.
    engine_.StepFrames(static_cast<int>(std::llround(*Number(a[0]) / engine_.frameStep())));
    return {};
  }
  if (step.verb == "frames") {
    engine_.StepFrames(static_cast<int>(*Number(a[0])));
    return {};
  }
  if (step.verb == "context" || step.verb == "back") {
    GameContextManager* contexts = GameContextManager::Get();
    if (!contexts) return "no context manager is running";
    if (step.verb == "back") {
      contexts->GoToPreviousContext();
      return {};
    }
    // Safe to dereference, as the parser has refused names outside the enum.
    GameContextId id = *engine::EnumParse<GameContextId>(a[0]);
    if (a.size() == 2)
      if (auto own = ExtraSteps().find("context-" + a[0]); own != ExtraSteps().end()) {
        // Works on a copy with the context's name removed from the arguments, the same shape its
        // validator saw. The context change below is then left entirely to that handler.
        ScriptStep forwarded = step;
        forwarded.verb = own->first;
        forwarded.args.erase(forwarded.args.begin());
        return own->second.run(forwarded);
      }
    // The realm or activity is set before the context changes, so that the new context finds it
    // already chosen. Without a running manager the choice is skipped and the context still
    // changes.
    if (a.size() == 2 && id == GameContextId::Realm)
      if (auto* realms = OmrikVault::RealmManager::Get()) realms->SetCurrentRealm(*engine::EnumParse<RealmID>(a[1]));
    if (a.size() == 2 && id == GameContextId::Minigame)
      if (auto* activity = OmrikVault::ActivityManager::Get())
        activity->CurrentMiniGame = *engine::EnumParse<ActivityID>(a[1]);
    contexts->ChangeContext(id, true);
    return {};
  }
  if (step.verb == "expect") {
    if (a[0] == "context") {
      GameContextManager* contexts = GameContextManager::Get();
      std::string found = contexts ? std::string(engine::EnumName(contexts->CurrentContextId())) : "no context manager";
      return found == a[1] ? std::string() : "expected context " + a[1] + ", found " + found;
    }
    if (a[0] == "scene") {
      // Looks for a loaded scene of that name, not the active one, so several expected scenes can
      // hold at the same time.
      if (engine_.FindLoadedScene(a[1])) return {};
      std::string loaded;
      for (engine::Scene* s : engine_.scenes())
        if (s->isLoaded()) loaded += (loaded.empty() ? "" : ", ") + s->name();
      return "expected scene " + a[1] + " to be loaded, found " + (loaded.empty() ? "none" : loaded);
    }
    if (a[0] == "log") {
      return log_.Contains(a[1]) ? std::string() : "expected a log line containing \"" + a[1] + "\", found none";
    }
    // The three built-in kinds have all returned by now, so only registered kinds reach this
    // lookup.
    auto extra = ExtraSteps().find("expect-" + a[0]);
    if (extra != ExtraSteps().end()) return extra->second.run(AsExtraExpectation(step));
  }
  auto it = ExtraSteps().find(step.verb);
  if (it != ExtraSteps().end()) return it->second.run(step);
  return "unknown step";
}

}  // namespace zorbel
