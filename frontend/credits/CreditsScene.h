#pragma once
// "10_Credits": the roll in a frame over the parents' corner and its back button, and the line
// templates "Credits/Title", "Credits/SingleColumn", "Credits/TwoColumns", "Credits/Image" and
// "Credits/Space".
namespace OmrikVault {

void RegisterCreditsScene();

}  // namespace OmrikVault
