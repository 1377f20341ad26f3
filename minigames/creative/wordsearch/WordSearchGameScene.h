#pragma once

namespace OmrikVault {

// The scene "WordSearchGame": the letter grid (60 cells, as many shown as the difficulty uses),
// the word list and the difficulty slider.
void RegisterWordSearchGameScene();

}  // namespace OmrikVault
