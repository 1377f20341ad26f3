#pragma once
// An attached debugger: asked to pause where the app finds a broken assumption. Without one
// attached (the usual case, tests included) the request is only counted.
namespace engine::Debugger {

// True when a debugger traces this process.
bool IsAttached();
// Pauses in the attached debugger (a trap signal); nothing without one.
void Break();
// How many pauses were asked for in this process, attached or not.
int BreakRequests();

}  // namespace engine::Debugger
