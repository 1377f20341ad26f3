/*
 * Registers one script check that compares the name of the currently played character with the
 * name the script expects. The validator has already made sure of one argument, and the handler
 * turns a missing engine and a missing swap component into the same failure text.
 */
#include "app/RealmBehaviourScriptSteps.h"

#include <string>

#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "realms/ulvenne/UlvenneCharacterSwap.h"

namespace zorbel {

void RegisterRealmBehaviourScriptSteps() {
  // expect played NAME: of a two-character realm's characters, NAME is the one now played.
  ScriptRunner::RegisterStep(
      "expect-played",
      [](const ScriptStep& s) -> std::string {
        return s.args.size() == 1 ? "" : "expect played takes the name of a character";
      },
      [](const ScriptStep& s) -> std::string {
        engine::Engine* e = engine::Engine::Current();
        auto* swap = e ? e->FindObjectOfType<OmrikVault::UlvenneCharacterSwap>(false) : nullptr;
        if (!swap) return "no character swap is in the scene";
        OmrikVault::UlvenneCharacterBehaviour* played = swap->CurrentCharacter();
        // With no current character the name becomes "nobody", so a script can also expect that
        // state by writing "nobody" as the name.
        const std::string name = played ? played->gameObject().name() : std::string("nobody");
        if (name == s.args[0]) return "";
        return "expected " + s.args[0] + " to be played, found " + name;
      });
}

}  // namespace zorbel
