/*
 * Adds two script steps for the painting game: one opens the canvas scene on a chosen picture, the
 * other compares the number of strokes in a picture's saved file with an expected count. Each is
 * registered as a pair, a validator that sees the arguments while the script is read and a handler
 * that runs at the step's turn, so the handlers index the arguments without checking their number
 * again. The second step reads the XML file, not the live canvas.
 */
#include "app/PaintingScriptSteps.h"

#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/save/Serialization.h"
#include "minigames/creative/painting/PaintingGameLevelSelectManager.h"
#include "minigames/creative/painting/PaintingGameSavedLine.h"
#include "minigames/creative/painting/PaintingGameSerialization.h"

namespace zorbel {

void RegisterPaintingScriptSteps() {
  ScriptRunner::RegisterStep(
      "open-painting",
      [](const ScriptStep& s) -> std::string {
        return s.args.size() == 1 ? "" : "open-painting takes a picture path (PaintingGamePictures/Hub/colouring_01)";
      },
      [](const ScriptStep& s) -> std::string {
        engine::Engine* e = engine::Engine::Current();
        if (!e) return "no engine is running";
        auto* gallery = engine::GameObject::Create("PaintingGameLevelSelect")
                            ->AddComponent<OmrikVault::PaintingGameLevelSelectManager>();
        // Set before the scene loads, so that the picture is in place by the time the scene's own
        // code runs.
        gallery->LevelPath = s.args[0];
        return e->LoadSceneNow("PaintingGame") ? "" : "the scene PaintingGame is not registered";
      });
  ScriptRunner::RegisterStep(
      "expect-painting",
      [](const ScriptStep& s) -> std::string {
        return s.args.size() == 2 && s.args[1].find_first_not_of("0123456789") == std::string::npos &&
                       !s.args[1].empty() && s.args[1].size() < 7
                   ? ""
                   : "expect painting takes a picture name and a number of strokes";
      },
      [](const ScriptStep& s) -> std::string {
        if (!OmrikVault::PaintingGameSerialization::IsPlainFileName(s.args[0])) return "not a plain picture name";
        auto read = OmrikVault::Serialization::ReadFileFromXML<std::vector<OmrikVault::PaintingGameSavedLineData>>(
            OmrikVault::PaintingGameSerialization::PathOf(s.args[0]));
        if (!read) return "the painting of " + s.args[0] + " does not read: " + read.Error();
        // The count is compared as text, so it has to be written plainly: 7 strokes match "7" but
        // not "007".
        if (std::to_string(read->size()) == s.args[1]) return {};
        return "expected " + s.args[1] + " strokes, found " + std::to_string(read->size());
      });
}

}  // namespace zorbel
