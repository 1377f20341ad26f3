#pragma once
// The script steps every area shares: input played on points or named objects (tap, hold, drag,
// release, swipe, pinch, press, type, key, choose, slide, scroll), expectations of objects, texts
// and popups, the wall clock, network, random seed and photo permission of the run, popups by
// template, and the screenshot. Areas register their own steps in files of their own through
// ScriptRunner::RegisterStep, reading points with app/ScriptTargets.h.
namespace zorbel {

void RegisterScriptSteps();

}  // namespace zorbel
