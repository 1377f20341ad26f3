#pragma once
// The script steps that play input (taps, holds, drags, swipes, pinches and button presses) and
// the one that writes the screen to a PNG file (screenshot FILE).
namespace zorbel {

void RegisterScriptSteps();

}  // namespace zorbel
