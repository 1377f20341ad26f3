#pragma once
// The script steps that play input: taps, holds, drags, swipes, pinches and button presses.
namespace zorbel {

void RegisterScriptSteps();

}  // namespace zorbel
