#pragma once
// Script steps of the action minigames (README "Scripts"):
//
//   drag-through NAME SECONDS   one press moving at an even speed through the screen points of
//                               every active object named NAME, in hierarchy order, or, when
//                               NAME is one object with a line, through the line's points; all
//                               taken when the step starts
namespace zorbel {

void RegisterActionScriptSteps();

}  // namespace zorbel
