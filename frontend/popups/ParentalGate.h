#pragma once
// Opens the parental gate as every way into the parents' corner does: the gate from the title
// registry, drawn above every popup already up (the time-up popup among them), shown with a fresh
// entry and the action to run once a grown-up passes. False when there is no gate to show.
#include <functional>

namespace OmrikVault {

bool OpenParentalGate(std::function<void()> onSuccess);
// The success action of the corner's doors: the parents' corner, behind the loading screen.
void GoToParentsCornerContext();

}  // namespace OmrikVault
