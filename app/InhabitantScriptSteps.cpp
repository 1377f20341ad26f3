/*
 * Registers two script steps, one for the scene's fog and one for the claimed daily rewards. Each
 * pairs a lambda that checks the step's words with one that compares them with the running state;
 * an empty string means success, other text is the failure message. The comparing lambdas use the
 * arguments and parsed numbers without testing them again, so they need the check to have passed.
 */
#include "app/InhabitantScriptSteps.h"

#include <cstdio>
#include <string>

#include "app/ScriptRunner.h"
#include "engine/render/RenderSettings.h"
#include "frame/rewards/DailyRewardManager.h"

namespace zorbel {
namespace {

// Gives one decimal place, for messages only. The fog check compares the full value, so an end at
// 30.04 fails against an END of 30 although the message shows 30.0.
std::string Format(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
  return buffer;
}

}  // namespace

void RegisterInhabitantScriptSteps() {
  // expect fog on [END] | off: whether the scene's fog is on, and with END that it ends no
  // farther than END.
  ScriptRunner::RegisterStep(
      "expect-fog",
      [](const ScriptStep& s) -> std::string {
        const std::string usage = "expect fog takes on [END] or off";
        // The empty test stands first so that args[0] is not read from an empty list.
        if (s.args.empty() || s.args.size() > 2 || (s.args[0] != "on" && s.args[0] != "off")) return usage;
        // END goes only with on: both "off 50" and "on far" get the usage text.
        if (s.args.size() == 2 && (s.args[0] != "on" || !ParseScriptNumber(s.args[1]))) return usage;
        return "";
      },
      [](const ScriptStep& s) -> std::string {
        const bool on = engine::RenderSettings::fog;
        if (s.args[0] == "off") return on ? "expected no fog, found it on" : "";
        if (!on) return "expected fog, found none";
        // A fog that ends exactly at END passes, and without END the distance is not looked at.
        if (s.args.size() == 2 && engine::RenderSettings::fogEndDistance > *ParseScriptNumber(s.args[1]))
          return "expected the fog to end within " + s.args[1] + ", found it ending at " +
                 Format(engine::RenderSettings::fogEndDistance);
        return "";
      });
  // expect rewards N: the daily-reward tracker holds N claimed rewards.
  ScriptRunner::RegisterStep(
      "expect-rewards",
      [](const ScriptStep& s) -> std::string {
        // A negative number is refused here because converting it to the unsigned size below would
        // be undefined.
        if (s.args.size() != 1 || !ParseScriptNumber(s.args[0]) || *ParseScriptNumber(s.args[0]) < 0)
          return "expect rewards takes a number of claimed rewards";
        return "";
      },
      [](const ScriptStep& s) -> std::string {
        OmrikVault::DailyRewardManager* rewards = OmrikVault::DailyRewardManager::Get();
        if (!rewards) return "no daily-reward manager is running";
        const std::size_t want = static_cast<std::size_t>(*ParseScriptNumber(s.args[0]));
        const auto& claimed = rewards->GetDailyRewardTracker().ObjectsData;
        if (claimed.size() == want) return "";
        std::string ids;
        // The failure message lists the ids that were found, with a comma before each one but the
        // first.
        for (const std::string& id : claimed) ids += (ids.empty() ? "" : ", ") + id;
        return "expected " + s.args[0] + " claimed rewards, found " + std::to_string(claimed.size()) +
               (ids.empty() ? "" : " (" + ids + ")");
      });
}

}  // namespace zorbel
