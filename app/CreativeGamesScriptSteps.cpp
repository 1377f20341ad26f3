/*
 * Registers two script steps that compare numbers written in a script with the state of the open
 * jigsaw or word search. Each step has one lambda that checks its words and one that asks the
 * game's controller, and in both an empty string means success. The second lambdas dereference
 * Count without a test, so they rely on the first having accepted the same words.
 */
#include "app/CreativeGamesScriptSteps.h"

#include <optional>
#include <string>

#include "app/ScriptRunner.h"
#include "minigames/creative/jigsaw/JigsawPuzzleController.h"
#include "minigames/creative/jigsaw/PuzzleTile.h"
#include "minigames/creative/wordsearch/WordSearchController.h"

namespace zorbel {
namespace {

// Reads a count of one to four digits, 0 to 9999; a sign, a space or a fifth digit gives nothing.
// The tests come before std::stoi because it throws on text without a number and on overflow.
std::optional<int> Count(const std::string& word) {
  if (word.empty() || word.size() > 4 || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(word);
}

}  // namespace

void RegisterCreativeGamesScriptSteps() {
  ScriptRunner::RegisterStep(
      "expect-jigsaw",
      [](const ScriptStep& s) -> std::string {
        return s.args.size() == 2 && Count(s.args[0]) && Count(s.args[1])
                   ? ""
                   : "expect jigsaw takes the numbers of loose and of placed pieces";
      },
      [](const ScriptStep& s) -> std::string {
        OmrikVault::JigsawPuzzleController* controller = OmrikVault::JigsawPuzzleController::Get();
        if (!controller) return "no jigsaw puzzle is open";
        // Loose pieces are counted one by one, leaving out handles without an object and pieces
        // that are deactivated; the placed number is the controller's own. Both must match
        // exactly.
        int loose = 0;
        for (const auto& handle : controller->pieces())
          if (engine::GameObject* go = handle.Get())
            if (auto* piece = go->GetComponent<OmrikVault::PuzzlePiece>(); piece && !piece->Deactivated()) ++loose;
        const int placed = controller->piecesPlaced();
        if (loose == *Count(s.args[0]) && placed == *Count(s.args[1])) return {};
        return "expected " + s.args[0] + " loose and " + s.args[1] + " placed pieces, found " + std::to_string(loose) +
               " and " + std::to_string(placed);
      });
  ScriptRunner::RegisterStep(
      "expect-words",
      [](const ScriptStep& s) -> std::string {
        return s.args.size() == 1 && Count(s.args[0]) ? "" : "expect words takes the number of words still to find";
      },
      [](const ScriptStep& s) -> std::string {
        OmrikVault::WordSearchController* controller = OmrikVault::WordSearchController::Get();
        if (!controller) return "no word search is open";
        // The cast lets the size be compared with Count's int without mixing signed and unsigned.
        const int left = static_cast<int>(controller->wordsToMatch().size());
        if (left == *Count(s.args[0])) return {};
        return "expected " + s.args[0] + " words still to find, found " + std::to_string(left);
      });
}

}  // namespace zorbel
