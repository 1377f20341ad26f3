#pragma once
// Script steps of the minigames (README "Scripts"):
//
//   expect pictures IN_APP GALLERY   ZorbelScreenShots holds IN_APP JPEGs and Gallery/MyScreenshots
//                                    GALLERY
namespace zorbel {

void RegisterMinigameScriptSteps();

}  // namespace zorbel
