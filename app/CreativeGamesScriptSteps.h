#pragma once
namespace zorbel {
// Steps that read the state of the jigsaw, matching-pairs, word-search, dot-to-dot and music
// games (see the README's step table).
void RegisterCreativeGamesScriptSteps();
}  // namespace zorbel
